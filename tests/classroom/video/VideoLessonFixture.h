#pragma once
// The video lesson's fixture: the app's entry scene (root UI, account, connectivity service and
// the classroom service over the real preferences store), a sound player whose mixer shows the
// music channel, a classroom configuration whose video view is the app's player template and
// whose video roots are the data folder's "Videos", where the tests write raw clips (10 frames a
// second, 16 x 8) and subtitle files, and a level screen made in code (content, the buttons the
// modes switch) whose accept and restart commands are counted.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/activities/video/ClassroomActivityVideoView.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "onboarding/video/VideoPlayerView.h"
#include "platform/audio/AudioMixer.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Platform::Device {
class IDeviceAudio;
}

namespace Velmoor::App::Classroom::Testing {

class VideoLessonTest : public App::Testing::ShellAppTest {
 protected:
  using Properties = std::vector<std::pair<std::string, std::string>>;
  using States = Video::VideoPlayerView::States;

  void SetUp() override;
  void TearDown() override;

  // A clip of `seconds` at `relative` below the video root.
  void Clip(const std::string& relative, double seconds = 1.0);
  // A SubRip file at `relative` below the video root with one line of `text`.
  void SubtitleFile(const std::string& relative, const std::string& text);
  // The root the configuration names (the data folder's "Videos").
  std::string Root() const;
  // The lesson's parameters with clips at "Math/English/lesson_<lines>.y4m" (written here).
  Properties LessonProperties();
  // A video lesson shown on the level screen with these parameters.
  Platform::Ref<ClassroomActivityVideoView> ShowLesson(const Properties& properties);
  // The player view the level screen holds; none before the first video.
  Platform::Ref<Video::VideoPlayerView> View() const;
  // Frames of 1/20 s until `done` or `seconds` of game time passed; whether it is done.
  template <class F>
  bool StepUntil(F done, float seconds = 15.0f) {
    for (float t = 0; t < seconds; t += 0.05f) {
      if (done()) return true;
      Step(1, 0.05f);
    }
    return done();
  }
  // Frames of no game time until `done`, for background work (a subtitle file read).
  template <class F>
  bool WaitUntil(F done, double wallSeconds = 15.0) {
    const auto limit =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      Step(1, 0.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // After the frame in which a video was asked for: the shared view keeps the state of the
  // video it played before until then.
  bool WaitForState(States state, float seconds = 15.0f) {
    Step(1, 0.05f);
    return StepUntil([&] { return View() && View()->CurrentState() == state; }, seconds);
  }
  bool ContentShown() const { return content->ActiveSelf(); }
  // The music channel's level in decibels (0 on, -80 off).
  float MusicDecibels() const;
  void SetLanguage(const std::string& language);
  // The connectivity service reports the connection as gone or back.
  void Connection(bool available);
  // The check-connection windows open now.
  std::size_t OpenConnectionWindows() const;

  std::shared_ptr<ClassroomService> service;
  std::shared_ptr<Rarerar::Account::AccountBase> account;
  std::shared_ptr<Rarerar::Connection::ConnectionCheckService> connection;
  Platform::Ref<ClassroomLevelViewInformer> screenView;
  std::shared_ptr<ClassroomLevelViewController> screen;
  Platform::Ref<Platform::GameObject> content;
  Platform::Ref<Platform::AudioMixer> mixer;
  int accepts = 0;
  int restarts = 0;

 private:
  std::shared_ptr<Platform::Device::IDeviceAudio> previousDevice_;
};

}  // namespace Velmoor::App::Classroom::Testing
