// The video content: saves flushed only on a change (the video time every time), the server's
// flags merged into the configuration, the quality sources in the content language, and the
// videos offered.

#include <gtest/gtest.h>

#include "base/reflection/Registry.h"
#include "platform/testing/EngineTest.h"
#include "shell/ShellTypes.h"
#include "shell/content/video/VideoGameState.h"

namespace Velmoor::App {
namespace {

class RecordingStorage final : public IVideoStateStorage {
 public:
  VideoStateData& Data() override { return data; }
  void FlushBuffers() override { ++flushes; }
  VideoStateData data;
  int flushes = 0;
};

class VideoGameStateTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterShellTypes(Base::Reflection::Registry::Global());
    config = Platform::Object::CreateAsset<VideoConfig>();
    for (int id : {1, 2, 3}) {
      auto video = Platform::Object::CreateAsset<VideoData>();
      video->Id = id;
      video->Qualities = {"https://v.example/English/" + std::to_string(id) + "_hd.mp4",
                          "https://v.example/English/" + std::to_string(id) + "_English_sd.mp4"};
      config->Videos.push_back(video);
    }
    storage = std::make_shared<RecordingStorage>();
  }
  std::unique_ptr<VideoGameState> Make(std::shared_ptr<VideoSettings> settings,
                                       const std::string& language = "English") {
    return std::make_unique<VideoGameState>(config, storage, std::move(settings), language,
                                            VideoGameState::Host{"Cartoons", {}, {}, {}, nullptr});
  }

  Platform::Ref<VideoConfig> config;
  std::shared_ptr<RecordingStorage> storage;
};

TEST_F(VideoGameStateTest, SavesFlushOnlyOnAChangeAndTheVideoTimeEveryTime) {
  auto state = Make(nullptr);
  EXPECT_EQ(state->LastShownVideoIndex(), -1);
  EXPECT_EQ(state->VideoQuality(), VideoQuality::HD);

  struct Step {
    std::function<void()> call;
    int flushesAfter;
  };
  const std::vector<Step> steps = {
      {[&] { state->SaveVideoQuality(VideoQuality::HD); }, 0},
      {[&] { state->SaveVideoQuality(VideoQuality::SD); }, 1},
      {[&] { state->SaveLastShownVideoIndex(-1); }, 1},
      {[&] { state->SaveLastShownVideoIndex(2); }, 2},
      {[&] { state->SaveShownVideo(7); }, 3},
      {[&] { state->SaveShownVideo(7); }, 3},
      {[&] { state->RemoveSavedVideoTime(7); }, 3},
      {[&] { state->SaveVideoTime(7, 42); }, 4},
      {[&] { state->SaveVideoTime(7, 42); }, 5},
      {[&] { state->RemoveSavedVideoTime(7); }, 6},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].call();
    EXPECT_EQ(storage->flushes, steps[i].flushesAfter) << "step " << i;
  }
  EXPECT_TRUE(state->VideoIsShown(7));
  EXPECT_EQ(state->GetSavedVideoTime(7), 0.0f);
  state->SaveVideoTime(3, 12);
  EXPECT_EQ(state->GetSavedVideoTime(3), 12.0f);
  EXPECT_EQ(state->VideoQuality(), VideoQuality::SD);
}

TEST_F(VideoGameStateTest, ServerFlagsMergeAndComingSoonVideosAreNotOffered) {
  auto settings = std::make_shared<VideoSettings>();
  settings->ServerUrl = "https://v.example/";
  settings->MinStartSeconds = 5;
  settings->Videos = {{"2", {true, true}}, {"9", {false, true}}};
  auto state = Make(settings, "French");
  EXPECT_TRUE(config->Videos[1]->IsNew);
  EXPECT_TRUE(config->Videos[1]->ComingSoon);
  EXPECT_FALSE(config->Videos[0]->ComingSoon);
  ASSERT_EQ(state->AvailableVideos().size(), 2u);
  EXPECT_EQ(state->AvailableVideos()[1]->Id, 3);
  EXPECT_EQ(state->Videos().size(), 3u);
  EXPECT_EQ(config->Videos[0]->Qualities,
            (std::vector<std::string>{"https://v.example/French/1_hd.mp4",
                                      "https://v.example/French/1_French_sd.mp4"}));
  EXPECT_EQ(state->ServerUrl(), "https://v.example/");
  EXPECT_EQ(state->MinStartSeconds(), 5);
}

TEST_F(VideoGameStateTest, WithoutAVideoMapOrInEnglishTheSourcesStay) {
  const auto before = config->Videos[0]->Qualities;
  Make(std::make_shared<VideoSettings>(), "French");
  EXPECT_EQ(config->Videos[0]->Qualities, before);
  auto settings = std::make_shared<VideoSettings>();
  settings->Videos = {{"1", {false, false}}};
  Make(settings, "English");
  EXPECT_EQ(config->Videos[0]->Qualities, before);
}

TEST_F(VideoGameStateTest, TheContentLanguageIsTheCurrentOneWhenTheContentHasIt) {
  EXPECT_EQ(
      VideoGameState::ContentLanguage("French", std::vector<std::string>{"English", "French"}),
      "French");
  EXPECT_EQ(VideoGameState::ContentLanguage("German", std::vector<std::string>{"French"}),
            "English");
  EXPECT_EQ(VideoGameState::ContentLanguage("French", std::nullopt), "English");
}

TEST_F(VideoGameStateTest, ThePlayerHearsOfTheNetworkGoingAndComing) {
  auto state = Make(nullptr);
  std::vector<bool> heard;
  state->OnConnectionAvailableChanged().Subscribe(
      [&](bool available) { heard.push_back(available); });
  state->OnConnectionChanged(false);
  state->OnConnectionChanged(true);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Velmoor::App
