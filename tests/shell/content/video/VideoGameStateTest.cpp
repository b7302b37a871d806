// The video content's state: a visit binds the player to it, merges the server's flags for its
// content into the configuration and releases the player at its stop; saves are flushed only on
// a change (the video time every time); the quality sources take the content language; the
// player hears of the network.

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "onboarding/video/VideoController.h"
#include "onboarding/video/VideoInformer.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/video/VideoGameState.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App {
namespace {

using Platform::Ref;

// Runs visits of a video content on a state machine, with the services in a newly filled permanent
// layer. The configuration lives in memory, so a test can change it before Start and read back
// afterwards what the visit merged into it.
class VideoGameStateTest : public Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    // Drops what an earlier test left in the permanent layer. The layer is fetched after that, so
    // the services below go into the new one.
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
    account = layer->Add<FunvaleAccount>(std::make_shared<FunvaleAccount>());
    machine = layer->Add(std::make_shared<AppStateMachine>());
    config = MakeConfig();
    std::filesystem::create_directories(Platform::Application::PersistentDataPath());
  }
  void TearDown() override {
    // Scheduling another state and stepping once stops the running visit while its services are
    // still there. The file is removed later, so a save written at the stop goes as well.
    if (machine) machine->ScheduleState(std::make_shared<Testing::PuzzleState>());
    Step(1);
    if (!saveFile.empty()) std::filesystem::remove(saveFile);
    ShellAppTest::TearDown();
  }

  static Ref<VideoConfig> MakeConfig() {
    auto made = Platform::Object::CreateAsset<VideoConfig>();
    for (int id : {1, 2, 3}) {
      auto video = Platform::Object::CreateAsset<VideoData>();
      video->Id = id;
      // The language stands once in the first link (English/1_hd.mp4) and twice in the second
      // (English/1_English_sd.mp4), so a replacement that stops at the first hit would be noticed.
      video->Qualities = {"https://v.example/English/" + std::to_string(id) + "_hd.mp4",
                          "https://v.example/English/" + std::to_string(id) + "_English_sd.mp4"};
      made->Videos.push_back(video);
    }
    return made;
  }
  // The server's video settings of both contents.
  void SetServerVideos(std::shared_ptr<VideoSettings> cartoons,
                       std::shared_ptr<VideoSettings> songs) {
    auto settings = std::make_shared<ServerSettings>();
    settings->CartoonsSettings = std::move(cartoons);
    settings->SongsSettings = std::move(songs);
    account->ServerSettingsSetting().SetValue(settings);
  }
  // A visit of the content as the app starts it.
  std::shared_ptr<VideoGameState> Start(GameContentId id = GameContentId::Cartoons) {
    auto content = Platform::Object::CreateAsset<VideoGameContent>();
    content->_id = id;
    content->_analyticName = "Cartoons";
    content->_bundleBaseName = "cartoons";
    content->_contentBundleName = "cartoons-content";
    content->_saveFileName = "video-test.json";
    saveFile = content->SaveFilePath();
    content->_config = Quarn::Engine::AssetReference<VideoConfig>("Assets/Video/Config.asset");
    // Fills the reference with the fixture's config instead of an asset from disk. It is the same
    // object, not a copy, which lets the tests read the merged flags from config.
    content->_config.GetCachedOrLoad([this](Quarn::Engine::AssetReference<>&, const Base::Any&) {
      return std::pair<Base::Any, Ref<Platform::Object>>{Base::Any{}, config};
    });
    content->RegisterContentData(*account);
    auto state = std::make_shared<VideoGameState>();
    state->Init(content);
    // The change of state takes a frame, so Start steps once before it hands the state back.
    machine->ScheduleState(state);
    Step(1);
    return state;
  }

  std::shared_ptr<FunvaleAccount> account;
  std::shared_ptr<AppStateMachine> machine;
  Ref<VideoConfig> config;
  std::string saveFile;
};

TEST_F(VideoGameStateTest, AVisitBindsThePlayerAndItsStopReleasesIt) {
  auto player = CreateObject("Player", nullptr, true);
  player->AddComponent<Video::VideoInformer>();
  // The player has to be in the configuration before Start, because the visit makes its own copy
  // of it; the checks below make sure that the template itself is not used.
  config->Video = player;
  auto state = Start();
  EXPECT_EQ(state->TrackName(), "Cartoons");
  EXPECT_EQ(state->MiniGame(), "Cartoons");
  EXPECT_EQ(state->ContentLanguage(), "English");
  ASSERT_NE(state->InGameSM(), nullptr);

  const auto clone = state->VideoTransform();
  ASSERT_TRUE(clone);
  EXPECT_NE(clone->GameObject(), player);
  const auto informer = clone->GameObject()->GetComponent<Video::VideoInformer>();
  ASSERT_TRUE(informer && informer->Controller());
  EXPECT_EQ(state->VideoController(), informer->Controller());
  // Without templates the section has neither a selection nor a theater; the back command
  // leaves it so.
  informer->Controller()->Back();
  EXPECT_FALSE(informer->Controller()->IsInTheater());

  state->SaveShownVideo(2);
  EXPECT_TRUE(state->HasNewSaveForServer);
  EXPECT_TRUE(std::filesystem::exists(saveFile));

  // Held on its own, so that it can still be asked for IsDisposed after the informer is gone.
  const auto controller = informer->Controller();
  machine->ScheduleState(std::make_shared<Testing::PuzzleState>());
  Step(1);
  EXPECT_TRUE(controller->IsDisposed());
  // The section's root goes with it.
  EXPECT_FALSE(informer);
  EXPECT_EQ(AppContext::PreviousContentState, state);

  // The next visit finds what the child watched.
  EXPECT_TRUE(Start()->VideoIsShown(2));
}

TEST_F(VideoGameStateTest, SavesFlushOnlyOnAChangeAndTheVideoTimeEveryTime) {
  auto state = Start();
  ASSERT_NE(state->SaveStorage(), nullptr);
  EXPECT_EQ(state->LastShownVideoIndex(), -1);
  EXPECT_EQ(state->VideoQuality(), VideoQuality::HD);
  int flushes = 0;
  // Subscribed after the start, so flushes made while the visit began are not counted.
  state->SaveStorage()->Flushed().Subscribe([&flushes] { ++flushes; });

  // Inside this test the struct hides the fixture's Step method.
  struct Step {
    std::function<void()> call;
    // A running total, not the flushes of this one call, so the steps depend on their order.
    int flushesAfter;
  };
  // HD and -1 are the values a new save begins with, so saving them again flushes nothing. Marking
  // 7 as shown flushes once (2 to 3), removing a time that is not stored does not, and the same
  // time saved twice flushes twice (3 to 5).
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
    EXPECT_EQ(flushes, steps[i].flushesAfter) << "step " << i;
  }
  EXPECT_TRUE(state->VideoIsShown(7));
  // The 42 was removed, and a video without a stored time reads 0. The shown mark of 7 outlives
  // that removal.
  EXPECT_EQ(state->GetSavedVideoTime(7), 0.0f);
  state->SaveVideoTime(3, 12);
  EXPECT_EQ(state->GetSavedVideoTime(3), 12.0f);
  EXPECT_EQ(state->VideoQuality(), VideoQuality::SD);
}

TEST_F(VideoGameStateTest, EachContentTakesItsOwnServerFlagsAndComingSoonVideosAreNotOffered) {
  auto cartoons = std::make_shared<VideoSettings>();
  cartoons->ServerUrl = "https://cartoons.example/";
  cartoons->MinStartSeconds = 5;
  // The key is the video's id as text, and the flags are, in order, new and coming soon. "2" is
  // coming soon, so Cartoons offers 1 and 3; "9" names no video of the configuration and adds
  // none, so Videos stays at 3.
  cartoons->Videos = {{"2", {true, true}}, {"9", {false, true}}};
  auto songs = std::make_shared<VideoSettings>();
  songs->ServerUrl = "https://songs.example/";
  songs->Videos = {{"3", {false, true}}};
  SetServerVideos(cartoons, songs);

  struct Case {
    GameContentId id;
    const char* serverUrl;
    std::vector<int> available;
  };
  for (const Case& c : {Case{GameContentId::Cartoons, "https://cartoons.example/", {1, 3}},
                        Case{GameContentId::Songs, "https://songs.example/", {1, 2}}}) {
    // A visit writes flags into the configuration, so each round gets a new one; otherwise those
    // of the Cartoons visit could still be there when Songs starts.
    config = MakeConfig();
    auto state = Start(c.id);
    std::vector<int> available;
    for (const auto& video : state->AvailableVideos()) available.push_back(video->Id);
    EXPECT_EQ(available, c.available) << c.serverUrl;
    EXPECT_EQ(state->Videos().size(), 3u);
    EXPECT_EQ(state->ServerUrl(), c.serverUrl);
  }
  EXPECT_TRUE(config->Videos[2]->ComingSoon);
  EXPECT_FALSE(config->Videos[2]->IsNew);
}

TEST_F(VideoGameStateTest, QualitySourcesTakeTheContentLanguageOnlyWithAVideoMap) {
  // A copy, since UpdateConfigs changes the list in place.
  const auto before = config->Videos[0]->Qualities;
  VideoGameState::UpdateConfigs(*config, nullptr, "French");
  VideoSettings empty;
  VideoGameState::UpdateConfigs(*config, &empty, "French");
  EXPECT_EQ(config->Videos[0]->Qualities, before);
  VideoSettings settings;
  settings.Videos = {{"1", {false, false}}};
  VideoGameState::UpdateConfigs(*config, &settings, "English");
  EXPECT_EQ(config->Videos[0]->Qualities, before);
  // Comes last because it rewrites the links: the comparisons with before would fail after it.
  VideoGameState::UpdateConfigs(*config, &settings, "French");
  EXPECT_EQ(config->Videos[0]->Qualities,
            (std::vector<std::string>{"https://v.example/French/1_hd.mp4",
                                      "https://v.example/French/1_French_sd.mp4"}));
}

TEST_F(VideoGameStateTest, TheContentLanguageIsTheCurrentOneWhenTheContentHasIt) {
  EXPECT_EQ(
      VideoGameState::ContentLanguage("French", std::vector<std::string>{"English", "French"}),
      "French");
  // English comes back though the list holds French alone: it is a fixed fallback, not a pick from
  // the list.
  EXPECT_EQ(VideoGameState::ContentLanguage("German", std::vector<std::string>{"French"}),
            "English");
  EXPECT_EQ(VideoGameState::ContentLanguage("French", std::nullopt), "English");
}

TEST_F(VideoGameStateTest, ThePlayerHearsOfTheNetworkGoingAndComing) {
  auto state = Start();
  std::vector<bool> heard;
  state->OnConnectionAvailableChanged().Subscribe(
      [&](bool available) { heard.push_back(available); });
  // The handler is called directly in place of a real loss of network. The list keeps order as
  // well as values, so a swapped or doubled notice fails.
  state->OnConnectionChanged(false);
  state->OnConnectionChanged(true);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Velmoor::App
