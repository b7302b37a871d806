#pragma once
// The video player's fixture: the app shell's headless engine and preferences store, the shared
// player view cloned from "Prefabs/UI/VideoUIView" with its events recorded, and raw clips
// (10 frames a second, 16 x 8) written under the content folder so that the engine player has a
// real video to time.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "onboarding/video/VideoPlayerView.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Video::Testing {

class VideoFixture : public App::Testing::ShellAppTest {
 protected:
  using Stage = std::tuple<std::int32_t, std::int32_t, VideoQuality>;

  void SetUp() override;
  void TearDown() override;

  // A clip of `seconds` in the content folder's "Videos"; its file name.
  std::string Clip(const std::string& name, double seconds);
  // A file of any bytes under the content folder; its file name.
  std::string Junk(const std::string& name, const std::string& bytes);
  static Platform::Ref<VideoData> Video(std::int32_t id, std::vector<std::string> qualities,
                                        std::int32_t order = 1);
  // The videos' base: the content folder's "Videos".
  std::string Base() const;
  // Steps frames of 1/20 s until `done` or `seconds` of game time passed; whether it is done.
  template <class F>
  bool StepUntil(F done, float seconds = 15.0f) {
    for (float t = 0; t < seconds; t += 0.05f) {
      if (done()) return true;
      Step(1, 0.05f);
    }
    return done();
  }
  // Frames of no game time until `done`, for at most `wallSeconds` of real time: for background
  // work (a file read, a download), which must not race the game clock on a loaded machine.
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
  bool WaitForState(VideoPlayerView::States state, float seconds = 15.0f) {
    return StepUntil([&] { return view->CurrentState() == state; }, seconds);
  }

  Platform::Ref<VideoPlayerView> view;
  std::vector<Stage> stages;
  std::vector<VideoQuality> qualities;
  std::vector<bool> pauses;
  std::vector<bool> subtitleChanges;
  int backs = 0, nexts = 0, prevs = 0, errors = 0;

 private:
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Velmoor::Video::Testing
