// The train over the shipped menu scene and "main-menu" bundle, on the real asset manager: a tap
// on a wagon (through the event system and the menu camera's 2D raycaster) queues the game's
// missing bundle at priority 2000 and shows the sticker; a tap on a game that is on the device
// opens it; every wagon plays its skeleton's "Idle"; the camera stays level; one wagon per menu
// takes a notification.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/SceneLoader.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/context/IContentState.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/GameContentId.h"
#include "shell/menu/ContentDownloadProgressSticker.h"
#include "shell/menu/ContentSelectionItem.h"
#include "shell/menu/LocalizedHintController.h"
#include "shell/menu/MainMenuConfig.h"
#include "shell/menu/MainMenuControllerTrain.h"
#include "shell/menu/MenuAnalytics.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/menu/WagonNotifications.h"
#include "tests/shell/content/bundles/BundlesFixture.h"
#include "tests/shell/menu/MenuTest.h"

namespace Velmoor::App::MainMenu::Testing {
namespace {

namespace fs = std::filesystem;
using Brisola::Funvale::AssetBundles::AssetBundleCacheState;
using Brisola::Funvale::AssetBundles::AssetsManager;
using Brisola::Funvale::AssetBundles::Testing::ShippedBundleFiles;

std::string Wagon(int id, const std::string& baseName, const std::string& wagon) {
  return R"({"type": "BundlesTest.TestContent", "fields": {"_id": )" + std::to_string(id) +
         R"(, "_baseName": ")" + baseName +
         R"(", "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/)" + wagon +
         R"(.prefab", "_bundleName": "main-menu"}}})";
}

// Every record due; a tap on a shown one is counted.
class DueNotifications final : public IWagonNotifications {
 public:
  std::vector<WagonNotice> Stored;
  int Consumed = 0;
  std::optional<std::vector<WagonNotice>> Items() override { return Stored; }
  void RemoveItemsAndSave(const std::vector<WagonNotice>&) override {}
  void ConsumeWagonNotification() override { ++Consumed; }
  void ResetCurrentNotificationWagon() override {}
};

WagonNotice DueFor(GameContentId id) {
  WagonNotice notice;
  notice.GameID = id;
  notice.NotifyDateTimeUtc = notice.CreationDateTimeUtc = Base::DateTime(2020, 1, 1);
  notice.Flags = WagonNotice::MainMenuFlag;
  return notice;
}

class MenuTrainTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override {
    BundlesTest::SetUp();
    // A menu of an earlier test may have left its scene request waiting (class-wide).
    Quarn::Engine::SceneLoader::CallbacksLoadingScenes().clear();
    // The wagons' shapes draw the content's panel sprite.
    fs::create_directories(resources / "Sampler");
    for (const char* file : {"Panel.png", "Panel.sprite.json"})
      fs::copy_file(fs::path(FUNVALE_CONTENT_DIR) / "Resources" / "Sampler" / file,
                    resources / "Sampler" / file);
    // The scene's filter-change animation.
    fs::create_directories(resources / "MainMenu");
    fs::copy_file(
        fs::path(FUNVALE_CONTENT_DIR) / "Resources" / "MainMenu" / "ChangeFilter.controller",
        resources / "MainMenu" / "ChangeFilter.controller");
    // Alphabet's bundle waits on the server; Numbers' ships with the app.
    Pack({{"main-menu", ShippedBundleFiles("main-menu"), {}, true},
          {"alpha-content", {{"Alpha/Ball.txt", "ball"}}, {}, false},
          {"numbers-content", {{"Numbers/One.txt", "1"}}, {}, true}});
    Describe(Games());
    StartServices();
    Account()->SetAbTestSelectedOptionBySetName("MainMenuABTests", MenuOrder());
    MenuAnalytics::Observer = [this](const std::string& event, const std::string& game,
                                     std::int32_t) { events.push_back(event + ":" + game); };

    notifications = std::make_shared<DueNotifications>();
    notifications->Stored = {DueFor(GameContentId::Alphabet), DueFor(GameContentId::Numbers)};
    WagonNotifications::Source = notifications;

    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(pointer);
    const auto system = CreateObject("EventSystem");
    system->AddComponent<Platform::EventSystem>();
    system->AddComponent<Platform::StandaloneInputModule>();

    auto bundle = Manager()->GetLastCachedBundleAndLoadIfNeeded("main-menu", false);
    ASSERT_TRUE(bundle);
    auto config = bundle->LoadAsset<MainMenuConfig>(MainMenuConfig::AssetPath);
    ASSERT_TRUE(config);
    train = std::make_shared<MainMenuControllerTrain>(
        bundle, config, std::make_shared<MenuStateContext>(), std::make_shared<FakeNeighbours>());
    train->OnNotLoadedContentClicked = [this] { ++notLoaded; };
    train->OnContentClicked = [this](const Platform::Ref<AppContentBase>& content) {
      opened.push_back(content ? content->ID() : GameContentId::Unknown);
    };
    train->Init();
    Step(10);
    ASSERT_TRUE(train->Train());
  }
  void TearDown() override {
    if (train) train->Dispose();
    MenuAnalytics::Observer = nullptr;
    WagonNotifications::Source = nullptr;
    Platform::Input::SetSource(nullptr);
    BundlesTest::TearDown();
  }
  // The games described and the menu's wagon order.
  virtual std::vector<std::pair<std::string, std::string>> Games() const {
    return {{"Alphabet", Wagon(3, "alpha", "WagonAlphabet")},
            {"Numbers", Wagon(5, "numbers", "WagonNumbers")}};
  }
  virtual std::string MenuOrder() const { return "Menu_{0,3,5}"; }
  void TapOn(GameContentId id) {
    const auto wagon = train->WagonOf(id);
    ASSERT_TRUE(wagon);
    const Platform::Vector3 screen =
        train->MenuCamera()->WorldToScreenPoint(wagon->Transform()->Position());
    pointer->Tap({screen.x, screen.y});
    Step(3);
  }

  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  std::shared_ptr<DueNotifications> notifications;
  std::shared_ptr<MainMenuControllerTrain> train;
  std::vector<std::string> events;
  std::vector<GameContentId> opened;
  int notLoaded = 0;
};

TEST_F(MenuTrainTest, ATapOnAMissingGameQueuesItsBundleAtTwoThousandAndShowsTheSticker) {
  const auto alphabet = train->WagonOf(GameContentId::Alphabet);
  ASSERT_TRUE(alphabet->ItemSticker());  // the download offer
  EXPECT_FALSE(alphabet->IsDownloading());

  TapOn(GameContentId::Alphabet);
  EXPECT_EQ(notLoaded, 1);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Manager()->GetEntry("alpha-content")->Priority, AssetsManager::HighPriority);
  EXPECT_TRUE(alphabet->IsDownloading());
  EXPECT_TRUE(alphabet->ItemSticker()->GameObject()->ActiveSelf());

  TapOn(GameContentId::Alphabet);  // the same query again, the sticker unchanged
  EXPECT_EQ(events, (std::vector<std::string>{"game_section_clicked:Alphabet",
                                              "game_section_download_started:Alphabet",
                                              "game_section_clicked:Alphabet"}));
}

// "Menu_{0,3,5}": each wagon's front coupling at the previous one's rear, under the train's
// anchor.
TEST_F(MenuTrainTest, WagonsCoupleInTheAccountsOrderBehindTheLocomotive) {
  auto x = [](const Platform::Ref<Platform::Transform>& t) { return t->LocalPosition().x; };
  const auto locomotive = train->Train();
  const auto alphabet = train->WagonOf(GameContentId::Alphabet);
  const auto numbers = train->WagonOf(GameContentId::Numbers);
  EXPECT_FLOAT_EQ(x(alphabet->Transform()),
                  x(locomotive->Transform()) + x(locomotive->EndAnchor) - x(alphabet->StartAnchor));
  EXPECT_FLOAT_EQ(x(numbers->Transform()),
                  x(alphabet->Transform()) + x(alphabet->EndAnchor) - x(numbers->StartAnchor));
}

TEST_F(MenuTrainTest, ATapOnAGameOnTheDeviceOpensItAndTheCameraStaysLevel) {
  EXPECT_FALSE(train->WagonOf(GameContentId::Numbers)->ItemSticker());
  for (const auto& [content, wagon] : train->ContentSelectionItems()) {
    ASSERT_TRUE(wagon->_skeletonRenderer);
    const auto idle = wagon->_skeletonRenderer->AnimationState()->GetCurrent(0);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->Animation()->Name(), "Idle");
  }
  const float y = train->MenuCamera()->Transform()->Position().y;
  Step(2);  // a bounds box lower than the view would flip the camera between frames
  EXPECT_FLOAT_EQ(train->MenuCamera()->Transform()->Position().y, y);

  TapOn(GameContentId::Numbers);
  EXPECT_EQ(opened, (std::vector<GameContentId>{GameContentId::Numbers}));
  EXPECT_EQ(notLoaded, 0);
  EXPECT_EQ(Manager()->GetEntry("alpha-content")->CacheState, AssetBundleCacheState::Unknown);
}

// A fake game state left behind.
class LeftGame final : public IContentState {
 public:
  Platform::Ref<Platform::ScriptableObject> Content() const override { return {}; }
  void Init(const Platform::Ref<Platform::ScriptableObject>&) override {}
};

// The stored camera x is read only when returning from a game, and only when it is a number.
TEST_F(MenuTrainTest, TheCameraReturnsWhereItWasOnlyAfterAGame) {
  const float start = train->MenuCamera()->Transform()->Position().x;
  auto again = [this] {
    train->Dispose();
    Step(5);
    train = std::make_shared<MainMenuControllerTrain>(
        Manager()->GetEntry("main-menu"),
        Manager()->GetEntry("main-menu")->LoadAsset<MainMenuConfig>(MainMenuConfig::AssetPath),
        std::make_shared<MenuStateContext>(), std::make_shared<FakeNeighbours>());
    train->Init();
    Step(10);
    return train->MenuCamera()->Transform()->Position().x;
  };
  Platform::PlayerPrefs::SetFloat(MainMenuControllerTrain::MenuCameraPositionKey, start + 3);
  train->MenuCamera()->Transform()->SetPosition({start + 3, 0, -10});
  EXPECT_FLOAT_EQ(again(), start) << "a fresh start shows the locomotive";

  AppContext::PreviousContentState = std::make_shared<LeftGame>();
  train->MenuCamera()->Transform()->SetPosition({start + 3, 0, -10});
  EXPECT_FLOAT_EQ(again(), start + 3);
  train->MenuCamera()->Transform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, -10});
  EXPECT_FLOAT_EQ(again(), start);
  EXPECT_GE(CountLog("Ignored a stored menu camera position that is no number"), 1);
  AppContext::PreviousContentState = nullptr;
}

// The scene's animation re-lays the train halfway and ends the change; a second change while
// it runs is dropped, not queued.
TEST_F(MenuTrainTest, AFilterChangeDuringOneIsDropped) {
  const auto alphabet = train->WagonOf(GameContentId::Alphabet);
  const auto numbers = train->WagonOf(GameContentId::Numbers);
  // A skills toggle's filter names the locomotive with its games.
  train->ChangeFilterAnimator({GameContentId::Train, GameContentId::Numbers}, true);
  EXPECT_TRUE(train->IsFilterChanging());
  Step(2);
  train->ChangeFilterAnimator({GameContentId::Train, GameContentId::Alphabet}, true);
  StepSeconds(1.5f);
  EXPECT_FALSE(train->IsFilterChanging());
  EXPECT_FALSE(alphabet->GameObject()->ActiveSelf());
  EXPECT_TRUE(numbers->GameObject()->ActiveSelf());
  EXPECT_TRUE(train->Train()->GameObject()->ActiveSelf());
  EXPECT_EQ(numbers->Transform()->Parent(), alphabet->Transform()->Parent())
      << "every wagon is back under the train's anchor";

  train->ChangeFilterAnimator({}, true);  // the next change runs again
  StepSeconds(1.5f);
  EXPECT_TRUE(alphabet->GameObject()->ActiveSelf());
}

// Alphabet's notification waits for its download; Numbers', on the device, takes the menu's one
// place even though the configuration has no sprite for it (so no bubble shows and a tap on the
// wagon consumes nothing).
TEST_F(MenuTrainTest, TheFirstReadyWagonTakesTheMenusOneNotification) {
  ASSERT_TRUE(train->ShowedNotification());
  EXPECT_EQ(train->ShowedNotification()->GameID, GameContentId::Numbers);
  EXPECT_FALSE(train->WagonOf(GameContentId::Numbers)->IfWagonNotificationShowed());
  TapOn(GameContentId::Numbers);
  EXPECT_EQ(notifications->Consumed, 0);
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing

namespace Velmoor::App::MainMenu::Testing {
namespace {

// The train with the longest name ("Bedtime stories") between two others.
class MenuTrainCaptionsTest : public MenuTrainTest {
 protected:
  std::vector<std::pair<std::string, std::string>> Games() const override {
    return {{"BedtimeStories", Wagon(19, "bedtimestories", "WagonBedtimeStories")},
            {"Numbers", Wagon(5, "numbers", "WagonNumbers")},
            {"Classroom", Wagon(16, "classroom", "WagonClassroom")}};
  }
  std::string MenuOrder() const override { return "Menu_{0,19,5,16}"; }
};

TEST_F(MenuTrainCaptionsTest, EveryWagonsNameStaysOnItsBody) {
  for (const GameContentId id :
       {GameContentId::BedtimeStories, GameContentId::Numbers, GameContentId::Classroom}) {
    const auto wagon = train->WagonOf(id);
    ASSERT_TRUE(wagon);
    const auto caption = wagon->Transform()->Find("Caption");
    const auto body = wagon->Transform()->Find("Body");
    ASSERT_TRUE(caption && body);
    const float text =
        caption->GameObject()->GetComponent<Platform::RichTextWorld>()->TextBounds().Size().x;
    const float width = body->GameObject()->GetComponent<Platform::SpriteRenderer>()->Size().x;
    EXPECT_GT(text, 0.0f) << GameContentIds::Name(id);
    EXPECT_LE(text, width) << GameContentIds::Name(id);
  }
}

TEST_F(MenuTrainTest, ALocalizedCaptionShowsItsTextInACloudSizedToIt) {
  const auto wagon = train->WagonOf(GameContentId::Numbers);
  ASSERT_TRUE(wagon && wagon->_localizedHintHierarchy);
  const auto& cloud = wagon->_localizedHintHierarchy;
  EXPECT_EQ(cloud->LocalizedText->Key(), "MainMenu_Wagon_Numbers");
  // A long caption (as the text table may give): the cloud is sized on it.
  cloud->LocalizedText->SetOverrideText("Numbers and counting");
  wagon->ShowCloudHint(true);
  EXPECT_TRUE(cloud->GameObject()->ActiveSelf());
  EXPECT_FALSE(wagon->_cloudHint->ActiveSelf());
  const std::string text = cloud->Title->Text();
  EXPECT_EQ(text, "Numbers and counting");
  const Platform::Vector3 size = cloud->Title->Bounds().Size();
  const Platform::Vector2 scale = LocalizedHintController::CloudScale(size.x, size.y);
  EXPECT_GT(scale.x, 1.0f);
  EXPECT_FLOAT_EQ(cloud->CloudTransform->LocalScale().x, scale.x);
  EXPECT_FLOAT_EQ(cloud->CloudTransform->LocalScale().y, scale.y);

  wagon->HideHints();
  EXPECT_FALSE(cloud->GameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
