/*
 * Clones the shared player view for each test, records its events in the fixture's lists and
 * counters, and writes the small video files the tests play. SetUp subscribes before the first
 * frame, so events from the view's start are recorded too, and TearDown drops the subscriptions
 * before the shell goes down.
 */
#include "tests/onboarding/video/VideoFixture.h"

#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Video::Testing {

void VideoFixture::SetUp() {
  ShellAppTest::SetUp();
  // Clip and Junk open their files with ofstream, which creates no folders.
  std::filesystem::create_directories(Platform::Application::DataPath() / "Videos");
  const auto prefab = Platform::Resources::Load<Platform::GameObject>(
      App::Parents::VideoPlayerViewBase::ResourcePath);
  // A failed ASSERT here makes gtest skip the test body but still run TearDown, which disposes
  // whatever was subscribed by then.
  ASSERT_TRUE(prefab);
  view = Platform::Object::Instantiate(prefab)->GetComponent<VideoPlayerView>();
  ASSERT_TRUE(view);
  subscriptions_.push_back(view->OnVideoWatchingProgressChanged.Subscribe(
      [this](std::int32_t id, std::int32_t stage, VideoQuality quality) {
        stages.emplace_back(id, stage, quality);
      }));
  subscriptions_.push_back(
      view->OnVideoQualityChanged.Subscribe([this](VideoQuality q) { qualities.push_back(q); }));
  subscriptions_.push_back(view->OnPauseChanged.Subscribe([this](bool p) { pauses.push_back(p); }));
  subscriptions_.push_back(
      view->OnSubtitlesEnabledChanged.Subscribe([this](bool s) { subtitleChanges.push_back(s); }));
  subscriptions_.push_back(view->OnBackClicked.Subscribe([this] { ++backs; }));
  subscriptions_.push_back(view->OnNextVideoClicked.Subscribe([this] { ++nexts; }));
  subscriptions_.push_back(view->OnPrevVideoClicked.Subscribe([this] { ++prevs; }));
  subscriptions_.push_back(view->OnError.Subscribe([this] { ++errors; }));
  Step();  // the view starts and follows its engine player
}

void VideoFixture::TearDown() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  ShellAppTest::TearDown();
}

std::string VideoFixture::Clip(const std::string& name, double seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.8 s gives 8 frames.
  const int frames = static_cast<int>(seconds * 10 + 0.5);
  std::ofstream out(Platform::Application::DataPath() / "Videos" / name, std::ios::binary);
  out << "YUV4MPEG2 W16 H8 F10:1 Ip A1:1 C420jpeg\n";
  // A 4:2:0 frame holds 16 x 8 brightness bytes and half as many for colour, 192 in all. The
  // header above must agree with this size.
  for (int frame = 0; frame < frames; ++frame)
    out << "FRAME\n" << std::string(16 * 8 * 3 / 2, static_cast<char>(frame));
  return name;
}

std::string VideoFixture::Junk(const std::string& name, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // name is returned.
  std::ofstream(Platform::Application::DataPath() / "Videos" / name, std::ios::binary) << bytes;
  return name;
}

Platform::Ref<VideoData> VideoFixture::Video(std::int32_t id, std::vector<std::string> files,
                                             std::int32_t order) {
  auto video = VideoData::Create("Video_" + std::to_string(id), VideoData::ItemType::Cartoon,
                                 std::move(files));
  video->Id = id;
  video->Order = order;
  return video;
}

std::string VideoFixture::Base() const {
  return (Platform::Application::DataPath() / "Videos").string();
}

}  // namespace Velmoor::Video::Testing
