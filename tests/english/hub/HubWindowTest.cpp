// The hub's window over the shipped content: built with its seven tiles (coming soon until their
// locations come) and the big avatar, set up once the welcome completes (tiles around the last
// selected one, the avatar aside, the buttons shown), a tap on a coming-soon tile, the close
// button and its lock, the avatar's place and the gauge per screen and language, and a missing
// window that leads back to the menu; right to left, the mirrored index and the avatar on the
// right.

#include "english/hub/MainMenuWindowController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/avatar/CustomizationModel.h"
#include "english/awards/AwardView.h"
#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationController.h"
#include "english/hub/MainMenuItemController.h"
#include "english/hub/MainMenuItemHierarchy.h"
#include "english/hub/MainMenuItemSwipePanel.h"
#include "english/hub/MainMenuWindowHierarchy.h"
#include "english/hub/ShakeController.h"
#include "english/hub/WelcomeConversationController.h"
#include "english/learning/MiniGamesPlayHistoryModel.h"
#include "english/learning/PlayerModel.h"
#include "english/services/MainCamera.h"
#include "english/services/UiManager.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/root/IUIController.h"
#include "tests/english/avatar/AvatarFixture.h"
#include "tests/english/conversations/ConversationFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;
// The one name under which OpenHub adds the hub's services. TearDown and the tests dispose the
// layer by the same name, so the window, its event proxy, the shake detector and an added award
// view go together.
constexpr std::string_view kHubLayer = "MainMenuLayer";

// Climbs four levels from the voices folder and goes down into content: a voices path of
// /r/a/b/c/d gives /r/content. A trailing slash on the macro would use up one of the four steps,
// and moving the voices folder to another depth means changing the count here.
std::filesystem::path HubContentFolder() {
  return std::filesystem::path(FUNVALE_TEST_VOICES_DIR)
             .parent_path()
             .parent_path()
             .parent_path()
             .parent_path() /
         "content";
}

// The app's root UI as far as the window asks: a canvas whose panel takes the windows.
class HubRootUI final : public Quarn::Service::ServiceBase, public IUIController {
 public:
  // One panel is kept for the whole test, and the show parameters are ignored: whatever form is
  // shown, and however, it lands under this transform.
  explicit HubRootUI(Platform::Ref<Platform::Transform> panel) : panel_(std::move(panel)) {}

  Platform::Ref<Platform::Camera> UICamera() const override { return {}; }
  Platform::Ref<Platform::Transform> PanelOf(FormShowParams) const override { return panel_; }
  void ApplyShowParams(const Platform::Ref<Platform::Transform>& form, FormShowParams) override {
    form->SetParent(panel_, false);
  }
  // Counts the request and builds nothing. The created callback is never run, so code that waits
  // for a modal's controller gets none here; a test can only ask how many modals were wanted.
  void BeginShowModal(std::string, std::optional<std::string>,
                      const std::vector<ConfirmWindowButton>*, const ModalCreated&,
                      std::optional<std::string>, WindowIconType, const MessageParams*) override {
    ++Modals;
  }
  // Gives back no window and drops both callbacks, so the caller has to cope with a null
  // controller.
  std::shared_ptr<ConfirmWindowController> ShowCheckConnection(const ModalCreated&,
                                                               const ModalCreated&) override {
    return nullptr;
  }
  // The fades take no time: the callback runs inside the call, before it returns, so whatever
  // follows a fade needs no frames to be stepped. An empty callback is allowed.
  void FadeInAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  void FadeOutAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  Platform::Bounds GetWorldBounds() const override { return {}; }
  Platform::Ref<Platform::CanvasScaler> CanvasScaler() const override { return {}; }
  void EnableBackgroundSound(float) override {}
  void DisableBackgroundSound() override {}

  int Modals = 0;

 protected:
  // Hands out no template, so a form cannot be built through this root UI.
  Platform::Ref<Platform::GameObject> InstantiateFormTemplate(const Base::Reflection::Type*,
                                                              const std::string&,
                                                              const std::optional<std::string>&,
                                                              FormShowParams) override {
    return {};
  }

 private:
  Platform::Ref<Platform::Transform> panel_;
};

// Three service layers are stacked for each test: Permanent with the asset provider and the root
// UI, the English layer with the player, speech and customization services, and the hub's own
// layer, which OpenHub adds last. Tests change shipped, assets or the last selected index before
// they open the hub.
class HubWindowTest : public ConversationTest {
 protected:
  void SetUp() override {
    ConversationTest::SetUp();
    // The window's sound is cloned with it: the audio types are registered as the app does.
    Platform::RegisterAudioTypes(Base::Reflection::Registry::Global());
    // The welcome's state and the last selected index are static and outlive a fixture. They are
    // reset here and again in TearDown, so neither an earlier test nor this one leaks a played
    // welcome or a chosen tile into the next.
    WelcomeConversationController::ResetStatics();
    MainMenuWindowController::SetLastSelectedIndex(-1);
    Platform::Resources::SetRoot(HubContentFolder() / "Resources");
    // The bundle is packed from the content folder in memory for each test. The bytes stay in a
    // member declared before bundle, and as members are destroyed in reverse order they outlive
    // the fixture's own reference to it.
    packed = Platform::BundleWriter::Pack("wordvale-content",
                                          HubContentFolder() / "Bundles" / "wordvale-content")
                 .bytes;
    bundle = Platform::AssetBundle::LoadFromMemory(packed);
    ASSERT_TRUE(bundle);
    assets = std::make_shared<PathAssetProvider>();
    // The provider is shared with the service container, so a test that clears its Bundle later
    // makes the assets unreachable for the hub while the parts loaded below stay in hand.
    assets->Bundle = bundle;
    ServiceContainer::Add<Quarn::Engine::IAssetProviderService>("Permanent", assets);
    // The shipped description's parts (its music needs the app's audio import).
    shipped = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    const std::string folder = "Assets/AssetBundle/Wordvale/";
    shipped->AvatarDescription =
        bundle->LoadAsset<AvatarDescription>(folder + "Avatar/AvatarDescription.asset");
    shipped->WelcomeDescription =
        bundle->LoadAsset<WelcomeDescription>(folder + "General/Description/Welcome.asset");
    // The order is relied on below: index 2 is Drawing here, and the coming-soon test changes
    // shipped->MiniGames[2] and then expects tile 2 to report Drawing.
    for (const char* name :
         {"Market", "Bathroom", "Drawing", "Laundry", "Emotions", "Labyrinth", "VideoCall"}) {
      shipped->MiniGames.push_back(bundle->LoadAsset<MiniGameHeaderDescription>(
          folder + "MainMenu/MiniGames/" + name + ".asset"));
      ASSERT_TRUE(shipped->MiniGames.back()) << name;
    }
    ASSERT_TRUE(shipped->AvatarDescription && shipped->WelcomeDescription);
    shipped->MutableRecognitionSettings().RecognitionPeriodSettings = {100, 3600};
    // The game state gets the same object that shipped refers to, so a test can still change the
    // description after SetUp, as long as it does so before opening the hub.
    WordvaleGameState::SetGeneralDescription(shipped);

    auto canvas = CreateObject("UI", {}, true);
    canvas->AddComponent<Platform::Canvas>();
    auto panel = CreateObject("Windows", canvas->Transform(), true);
    // The window ends up under this panel, itself a child of the canvas.
    rootUi = std::make_shared<HubRootUI>(panel->Transform());
    ServiceContainer::Add<IUIController>("Permanent", rootUi);
    camera = CreateObject("Camera")->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    // The aspect decides how far aside the avatar stands: 16:9 is where the 4.58 in the tests
    // comes from.
    camera->SetAspect(16.0f / 9.0f);

    // The English layer as the game makes it, as far as the hub asks.
    Restart();
    Add(std::make_shared<EngineEventProxy>());
    Add(std::make_shared<WQKSoundsService>());
    Add(std::make_shared<PhraseProvider>());
    Add(std::make_shared<RecognitionAbTest>());
    statistics = Add(std::make_shared<WordStatisticProvider>());
    counters = Add(std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    bags = Add(std::make_shared<BalancedRandomProvider>("WQk.BalancedRandom"));
    // The recognizer is registered under its interface, and the tests steer the speech service by
    // raising its events: a final result makes availability true, a retry on a network error makes
    // it false.
    ServiceContainer::Add<IRecognitionManager>(kLayer, recognizer);
    player = Add(std::make_shared<PlayerModel>());
    history = Add(std::make_shared<MiniGamesPlayHistoryModel>());
    availability =
        Add(std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    CustomizationModelNeighbours neighbours;
    // Read through the fixture at each call, not copied once, so the model sees what shipped holds
    // at that moment.
    neighbours.Description = [this] { return shipped->AvatarDescription; };
    // The level is fixed at 1 for the customization, whatever the player model holds.
    neighbours.PlayerLevel = [] { return 1; };
    // Player must already be set when the model subscribes, which is why PlayerModel is added
    // further up. Through this link a raised ModelChanged reaches the customization model.
    neighbours.SubscribePlayerModelChanged = [this](Base::Action<> handler) {
      return player->ModelChanged().Subscribe(std::move(handler));
    };
    neighbours.ResetPlayer = [] {};
    // There is no account: the model gets null user properties, and the reset and the scheduled
    // update do nothing.
    neighbours.UserProperties = [] { return std::shared_ptr<Rarerar::Account::UserProperties>(); };
    neighbours.ScheduleUserPropertiesUpdate = [] {};
    customization = Add(std::make_shared<CustomizationModel>(std::move(neighbours)));
    Add(std::make_shared<UiManager>());
    Add(std::make_shared<MainCamera>(camera));
    locator = Add(std::make_shared<ConversationPlayerLocator>());
    // Comes after the last Add, so that services which look each other up while initialising find
    // the whole layer registered.
    Initialize();
  }

  void TearDown() override {
    // A test may never have opened the hub, or may have disposed it itself, hence the check. The
    // hub goes first and Permanent last, so the asset provider and the root UI are still
    // registered while the hub and the base fixture clean up.
    if (ServiceContainer::HasLayer(kHubLayer)) ServiceContainer::Dispose(kHubLayer);
    WelcomeConversationController::ResetStatics();
    MainMenuWindowController::SetLastSelectedIndex(-1);
    ConversationTest::TearDown();
    ServiceContainer::Dispose("Permanent");
  }

  // The hub's layer as the hub state makes it, initialised.
  void OpenHub() {
    // The three services are added before the layer is initialised. The window is not started
    // here: the caller first sets the speech service's state and then calls Start.
    window = ServiceContainer::Add(kHubLayer, std::make_shared<MainMenuWindowController>());
    ServiceContainer::Add(kHubLayer, std::make_shared<EngineEventProxy>());
    ServiceContainer::Add(kHubLayer, std::make_shared<ShakeController>(4.4f, 2.0f));
    ServiceContainer::InitializeLayer(kHubLayer);
    // Subscribed before Start, so an exit raised during Start is counted too; the missing-window
    // test depends on this.
    subscriptions.push_back(window->ExitClicked().Subscribe([this] { ++exits; }));
    subscriptions.push_back(window->Clicked().Subscribe(
        [this](MiniGameType type, bool active) { clicks.emplace_back(type, active); }));
  }

  // Without the speech service the welcome completes at once and the hub sets itself up.
  void OpenHubWithoutSpeech() {
    // Has to come before Start, because the welcome's choice between playing and completing at
    // once rests on the availability it finds.
    recognizer->RetryOnNetworkErrorStarted().Raise();
    ASSERT_FALSE(availability->Available());
    OpenHub();
    window->Start();
    // One second in sixty frames, enough for the tiles, the avatar and the buttons to reach the
    // places the tests check.
    Step(60, 1.0f / 60.0f);
  }

  Platform::Vector3 AvatarPosition() const { return window->Avatar()->ModelRoot()->Position(); }
  // The tile's offset from the carousel's centre: 0 is the middle, and neighbours are 380 apart.
  float X(int i) const { return window->Items()[static_cast<std::size_t>(i)]->LocalX(); }

  std::vector<std::uint8_t> packed;
  Platform::Ref<Platform::AssetBundle> bundle;
  std::shared_ptr<PathAssetProvider> assets;
  Platform::Ref<GeneralDescription> shipped;
  std::shared_ptr<HubRootUI> rootUi;
  Platform::Ref<Platform::Camera> camera;
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<MiniGamesPlayHistoryModel> history;
  std::shared_ptr<RecognitionAvailabilityService> availability;
  std::shared_ptr<CustomizationModel> customization;
  std::shared_ptr<ConversationPlayerLocator> locator;
  std::shared_ptr<MainMenuWindowController> window;
  // One entry per reported tap, in order: the game, and whether its tile was active. A coming-soon
  // tile gives false.
  std::vector<std::pair<MiniGameType, bool>> clicks;
  int exits = 0;
};

TEST_F(HubWindowTest, TheWindowOpensWithTheBigAvatarAndItsTilesWaitingForTheWelcome) {
  OpenHub();
  // The window takes the player's role as soon as its layer is initialised, before Start.
  EXPECT_EQ(locator->ConversationPlayer(), window.get());
  recognizer->FinalResultReceived().Raise(Heard(""));  // the speech service is there
  ASSERT_TRUE(availability->Available());
  ASSERT_FALSE(player->IsResting());
  window->Start();
  const auto& h = window->Hierarchy();
  ASSERT_TRUE(h);
  ASSERT_EQ(window->Items().size(), 7u);
  for (int i = 0; i < 7; ++i) {
    // Seven tiles wait off to the right, shifted by a whole carousel: tile 0 at 7 x 380 = 2660 and
    // tile 6 at 13 x 380 = 4940. They move to the centre once the welcome completes.
    EXPECT_FLOAT_EQ(X(i), (7 + i) * 380.0f) << i;
    // Coming soon until its location is written.
    const auto& item = window->Items()[static_cast<std::size_t>(i)];
    EXPECT_EQ(item->IsComingSoon(), item->MiniGameHeaderHeader()->ComingSoon) << i;
  }
  // In the content's order of Index: Market first, VideoCall last.
  EXPECT_EQ(window->Items().front()->GetMiniGameType(), MiniGameType::Market);
  EXPECT_EQ(window->Items().back()->GetMiniGameType(), MiniGameType::VideoCall);
  EXPECT_FALSE(h->MainMenuItemPrefab->ActiveSelf());
  EXPECT_FALSE(h->MenuButtonsCanvasGroup->GameObject()->ActiveSelf());
  EXPECT_FALSE(h->HintArrows->ActiveSelf());
  const Platform::Vector3 big = AvatarPosition();
  EXPECT_NEAR(big.x, 0.0f, 1e-4f);
  EXPECT_NEAR(big.y, -2.38f, 1e-4f);
  EXPECT_NEAR(window->Avatar()->ModelRoot()->LocalScale().x, 1.8f, 1e-4f);
  // The first start listens for the child: the welcome runs, nothing else yet.
  ASSERT_TRUE(window->Welcome());
  ASSERT_TRUE(window->Welcome()->Conversation());
  // No panel exists while the welcome runs, so code that reads SwipePanel has to expect null until
  // then.
  EXPECT_FALSE(window->SwipePanel());
  EXPECT_EQ(h->AvatarLevel->Text(), "1");
}

TEST_F(HubWindowTest, OnceTheWelcomeCompletesTheHubSetsItselfUpAroundTheLastSelectedTile) {
  // Set before the hub opens, over the -1 from SetUp.
  MainMenuWindowController::SetLastSelectedIndex(2);
  OpenHubWithoutSpeech();
  const auto& h = window->Hierarchy();
  ASSERT_TRUE(window->SwipePanel());
  // Places are relative to the stored tile: tile i of these three stands at (i - 2) x 380, so 2 is
  // centred, 3 is one step right and 1 is one step left.
  EXPECT_NEAR(X(2), 0.0f, 0.01f);
  EXPECT_NEAR(X(3), 380.0f, 0.01f);
  EXPECT_NEAR(X(1), -380.0f, 0.01f);
  EXPECT_TRUE(h->MenuButtonsCanvasGroup->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(h->MenuButtonsCanvasGroup->Alpha(), 1.0f);
  EXPECT_TRUE(h->BackgroundSleep->ActiveSelf()) << "the speech service is away";
  EXPECT_GE(rootUi->Modals, 1) << "the no-internet window";
  // 16:9: aside to the left at 4.58, smaller.
  EXPECT_NEAR(AvatarPosition().x, -4.58f, 0.01f);
  EXPECT_NEAR(AvatarPosition().y, -1.5f, 1e-3f);
  EXPECT_NEAR(window->Avatar()->ModelRoot()->LocalScale().x, 1.3f, 1e-3f);
  // Every tile is coming soon: no hint points anywhere.
  EXPECT_FALSE(h->HintArrows->ActiveSelf());
}

TEST_F(HubWindowTest, AComingSoonTapPlaysTheLockedSoundAndItsConversationAndIsReported) {
  // The shipped locations open as they are written: this tile is made coming soon here.
  shipped->MiniGames[2]->ComingSoon = true;
  OpenHubWithoutSpeech();
  const auto& tile = window->Items()[2];
  // Raising the tile's own event stands in for the tap, so no pointer or raycast is involved and
  // the handlers have run when Raise returns.
  tile->Clicked().Raise(*tile);
  EXPECT_EQ(MainMenuWindowController::LastSelectedIndex(), 2);
  EXPECT_EQ(CountLog("Last Selected Index 2"), 1);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], std::make_pair(MiniGameType::Drawing, false));
  EXPECT_TRUE(window->Hierarchy()->ClickOnLockedItemSound->IsPlaying());
  ASSERT_TRUE(window->CustomConversation()) << "the coming-soon conversation";
  // Compares the description object itself, so a different conversation with the same text would
  // not pass.
  EXPECT_EQ(window->CustomConversation()->Description(),
            shipped->WelcomeDescription->ComingSoonGameConversation->Conversation());
  EXPECT_EQ(history->History().size(), 0u) << "a coming-soon game is not counted as played";
}

TEST_F(HubWindowTest, RightToLeftTheTapStoresTheMirroredIndexAndTheAvatarStandsOnTheRight) {
  using Quarn::Engine::Localization::LanguageInfo;
  using Quarn::Engine::Localization::Localizator;
  auto arabic = std::make_shared<LanguageInfo>("Arabic", true, "ar");
  arabic->MarkLoaded();
  // The language is switched before the hub opens, so the window is built and set up right to left
  // from the start.
  Localizator::SetLanguages({english, russian, robo, arabic});
  Localizator::SetCurrentLanguage(arabic);
  OpenHubWithoutSpeech();
  EXPECT_NEAR(AvatarPosition().x, 4.58f, 0.01f);
  const auto& tile = window->Items()[2];
  tile->Clicked().Raise(*tile);
  // Seven tiles less index 2 gives 5; left to right the same tap stores 2. Code that reads the
  // stored index has to keep this mirroring in mind.
  EXPECT_EQ(MainMenuWindowController::LastSelectedIndex(), 5);
}

TEST_F(HubWindowTest, TheCloseAndCustomizationButtonsWaitWhileAStartConversationPlays) {
  OpenHubWithoutSpeech();
  int customizations = 0;
  subscriptions.push_back(window->CustomizationClicked().Subscribe([&] { ++customizations; }));
  window->Hierarchy()->OnClosePressed();
  EXPECT_EQ(exits, 1);

  int done = 0;
  window->LockButtonsAndPlay(Conversation("Start", {Marker("Start")}), [&] { ++done; });
  EXPECT_TRUE(window->ButtonsLocked());
  // A press while locked is dropped, not kept for later: after the unlock one more press brings
  // the count to 2, where a replayed press would have made it 3.
  window->Hierarchy()->OnClosePressed();
  EXPECT_EQ(exits, 1);
  // Unlocked by hand: no frame is stepped, so the result does not depend on the conversation
  // reaching its end.
  window->UnlockButtons();
  window->Hierarchy()->OnClosePressed();
  EXPECT_EQ(exits, 2);
}

// The app's overlay canvas draws the window over every scene renderer, the award view's among
// them: while the view presents its dimmed back, box and items the window is hidden and lets
// the taps through to the view's catcher, and it comes back when the view has ended.
TEST_F(HubWindowTest, AnAwardHidesTheWindowUntilTheAwardViewHasEnded) {
  // Both prefabs are named by their path in the bundle and must be set before the hub opens and
  // the award view looks for them.
  shipped->AwardView = Quarn::Engine::AssetReference<Platform::GameObject>(
      "Assets/AssetBundle/Wordvale/Awards/AwardView.prefab");
  shipped->UfoGameObject = Quarn::Engine::AssetReference<Platform::GameObject>(
      "Assets/AssetBundle/Wordvale/Awards/Ufo.prefab");
  player->ModelChanged().Raise();  // level 1 earns its items
  ASSERT_FALSE(customization->GetAwardParts().empty());
  // Added ahead of OpenHub, which puts the window into the same layer and initialises them all in
  // one go.
  const auto award = ServiceContainer::Add(kHubLayer, std::make_shared<AwardView>());
  OpenHubWithoutSpeech();
  ASSERT_TRUE(award->Hierarchy()) << "the award view presents";
  const auto group = window->Hierarchy()->GetComponent<Platform::CanvasGroup>();
  ASSERT_TRUE(group);
  // The window is hidden through its canvas group, not deactivated. Alpha alone would still
  // swallow taps, so blocking raycasts has to go off with it and come back with it.
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(group->BlocksRaycasts());
  Step(240, 1.0f / 60.0f);  // the box is down
  // Five seconds have passed without a tap and the window is still hidden: time alone does not
  // bring it back.
  EXPECT_EQ(group->Alpha(), 0.0f);
  Platform::PointerEventData data(nullptr);
  award->Hierarchy()->Back->PointerUp.Raise(data);
  Step(180, 1.0f / 60.0f);  // the hand-over, the view's end and the window's return
  EXPECT_FALSE(award->Hierarchy()) << "the view has ended";
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_TRUE(group->BlocksRaycasts());
}

TEST_F(HubWindowTest, TheHubLeavesForTheMenuWhenItsWindowIsMissing) {
  // Only the provider loses the bundle; the description's parts are already loaded, so the
  // window's prefab is what the hub fails to find.
  assets->Bundle = nullptr;
  OpenHub();
  window->Start();
  // The exit is raised within Start itself, as no frame has been stepped.
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(CountLog("The English hub has no window "
                     "\"Assets/AssetBundle/Wordvale/MainMenu/Prefab/MainMenuWindow.prefab\"",
                     Platform::LogType::Error),
            1);
  EXPECT_FALSE(window->Hierarchy());
}

TEST_F(HubWindowTest, DisposingTheLayerRemovesTheWindowAndTheConversationPlayer) {
  OpenHubWithoutSpeech();
  // The handle is taken before the disposal, since the window is the way to reach it. It reads as
  // false once the object is destroyed, even though this reference is still held.
  const auto object = window->Hierarchy()->GameObject();
  ServiceContainer::Dispose(kHubLayer);
  // A frame of zero length lets a removal that waits for the frame's end happen before the check.
  Step(1, 0.0f);
  EXPECT_FALSE(object);
  EXPECT_EQ(locator->ConversationPlayer(), nullptr);
}

// Needs no fixture: both functions are static and work from their arguments alone.
TEST(HubWindowPlaces, TheAvatarStandsAsideByTheScreensShapeAndTheGaugeTurnsByTheExperience) {
  struct Aside {
    float aspect;
    float x;
  };
  // The aspect is held between 4:3 and 7:3, and in between x grows by 0.9 per unit of aspect. 16:9
  // gives 4.18 + 0.9 x 0.4444 = 4.58, 7:3 gives 4.18 + 0.9 = 5.08, while 1.2 and 3.0 fall outside
  // and get the values at the ends. Left to right the result is negative, right to left positive.
  for (const Aside c : {Aside{4.0f / 3.0f, 4.18f}, Aside{1.2f, 4.18f},
                        Aside{16.0f / 9.0f, 4.18f + 0.9f * (16.0f / 9.0f - 1.3333334f)},
                        Aside{7.0f / 3.0f, 5.08f}, Aside{3.0f, 5.08f}}) {
    EXPECT_NEAR(MainMenuWindowController::AvatarAsideX(c.aspect, false), -c.x, 1e-4f) << c.aspect;
    EXPECT_NEAR(MainMenuWindowController::AvatarAsideX(c.aspect, true), c.x, 1e-4f) << c.aspect;
  }
  EXPECT_NEAR(MainMenuWindowController::AvatarAsideX(16.0f / 9.0f, false), -4.58f, 0.001f);

  struct Gauge {
    float fraction;
    float degrees;
  };
  // The fraction is held to 0..1 and spread over a half turn: 0.25 x 180 = 45 degrees, -0.5 counts
  // as 0 and 1.5 as 1.
  for (const Gauge c : {Gauge{0.25f, 45.0f}, Gauge{0.0f, 0.0f}, Gauge{1.0f, 180.0f},
                        Gauge{-0.5f, 0.0f}, Gauge{1.5f, 180.0f}}) {
    EXPECT_FLOAT_EQ(MainMenuWindowController::ProgressAngle(c.fraction, false), c.degrees);
    // Right to left the gauge turns the other way. At fraction 0 the expected value is -0, which
    // the float comparison takes as equal to 0.
    EXPECT_FLOAT_EQ(MainMenuWindowController::ProgressAngle(c.fraction, true), -c.degrees);
  }
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
