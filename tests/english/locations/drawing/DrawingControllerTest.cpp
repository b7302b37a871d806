// The drawing location's gallery in its own layer over the English layer's models, with a gallery
// window, page scene and avatar built in code: the unlock of the pages opened since the stored
// level after the scroll to the first of them, the stored level raised at once, the locked
// caption and the coming-soon item last; the hint's wait restarted by the child's scrolling and
// not by the hint's own; no hint without an open page; a page opened once however often it is
// tapped, stored on leaving with it open; a broken page back to the gallery; experience once per
// visit; a gallery without its window leaves to the hub.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/MiniGameResult.h"
#include "english/learning/MiniGameWindowHierarchy.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/drawing/DrawingController.h"
#include "english/locations/drawing/DrawingDataProvider.h"
#include "english/locations/drawing/DrawingDescription.h"
#include "english/locations/drawing/DrawingLevelController.h"
#include "english/locations/drawing/DrawingMenuItemController.h"
#include "english/locations/drawing/DrawingPencilHierarchies.h"
#include "english/services/MainCamera.h"
#include "english/services/UiManager.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "framework/engine/RectTransformUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/ui/root/IUIController.h"
#include "tests/english/avatar/AvatarFixture.h"
#include "tests/english/locations/drawing/DrawingFixture.h"
#include "tests/english/speech/FakeRecognitionManager.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Quarn::Components::Events::PointerEventProxyComponent;
using Quarn::Service::ServiceContainer;
using State = DrawingMenuItemController::VisualState;
namespace fs = std::filesystem;

// The app's root UI as far as the location asks: a canvas whose panel takes the windows.
class GalleryRootUI final : public Quarn::Service::ServiceBase, public IUIController {
 public:
  // The panel is kept for the stub's whole life and handed out whatever show parameters are asked
  // for, so a window opened by the location ends up under the same parent.
  explicit GalleryRootUI(Ref<Platform::Transform> panel) : panel_(std::move(panel)) {}
  Ref<Platform::Camera> UICamera() const override { return {}; }
  Ref<Platform::Transform> PanelOf(FormShowParams) const override { return panel_; }
  // The false keeps the form's local placement when its parent changes, so a window built around
  // the origin lies around the panel's origin instead of holding its old world position.
  void ApplyShowParams(const Ref<Platform::Transform>& form, FormShowParams) override {
    form->SetParent(panel_, false);
  }
  void BeginShowModal(std::string, std::optional<std::string>,
                      const std::vector<ConfirmWindowButton>*, const ModalCreated&,
                      std::optional<std::string>, WindowIconType, const MessageParams*) override {}
  std::shared_ptr<ConfirmWindowController> ShowCheckConnection(const ModalCreated&,
                                                               const ModalCreated&) override {
    return nullptr;
  }
  // There is no fade to wait for, so the callback runs before the call returns. Code that goes on
  // in a fade's callback therefore goes on within the same frame, and an empty callback is
  // skipped.
  void FadeInAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  void FadeOutAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  Platform::Bounds GetWorldBounds() const override { return {}; }
  Ref<Platform::CanvasScaler> CanvasScaler() const override { return {}; }
  void EnableBackgroundSound(float) override {}
  void DisableBackgroundSound() override {}

 protected:
  Ref<Platform::GameObject> InstantiateFormTemplate(const Base::Reflection::Type*,
                                                    const std::string&,
                                                    const std::optional<std::string>&,
                                                    FormShowParams) override {
    return {};
  }

 private:
  Ref<Platform::Transform> panel_;
};

// 40 × 40 with four boxes (zones 2 to 5), the rest background.
bool FourBoxes(int x, int y) {
  // Cuts the grid to x 4..36 and y 12..28. Without it the two horizontal lines would reach the
  // picture's edges and the five vertical ones its full height, splitting the background into
  // several zones. Inside, (12, 20) is line because (12 - 4) % 8 is 0, and (8, 20) is box because
  // 4 is left over.
  if (x < 4 || x > 36 || y < 12 || y > 28) return false;
  return y == 12 || y == 28 || (x - 4) % 8 == 0;
}

// SetUp prepares the models and descriptions but does not start the location. A test first changes
// the player's level, the stored counter or the drawing description, then calls Run, because the
// gallery's items and the unlocking are settled from those values during Run.
class DrawingControllerTest : public AvatarFixture {
 protected:
  static constexpr const char* kLayer = DrawingController::LayerName;

  void SetUp() override {
    AvatarFixture::SetUp();
    // Set before any service is made, so that nothing is stored outside this test's own folder.
    // The pages' files land below it in Drawing.
    Platform::Application::SetPersistentDataPath(Folder());
    auto canvas = CreateObject("UI", {}, true);
    canvas->AddComponent<Platform::Canvas>();
    auto panel = CreateObject("Windows", canvas->Transform(), true);
    ServiceContainer::Add<IUIController>("Permanent",
                                         std::make_shared<GalleryRootUI>(panel->Transform()));
    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(20);
    camera->Transform()->SetPosition({0, 0, -10});

    // The English layer: the models, the window service, the camera, the avatar's neighbours.
    using Code::Lib::Quarn::Storage::FileStorageService;
    ServiceContainer::Add(kWqk, std::make_shared<FileStorageService>("wordvale-settings.json"));
    ServiceContainer::Add(kWqk, std::make_shared<EngineEventProxy>());
    counters =
        ServiceContainer::Add(kWqk, std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    ServiceContainer::Add(kWqk, std::make_shared<WordStatisticProvider>());
    ServiceContainer::Add<IRecognitionManager>(kWqk, std::make_shared<FakeRecognitionManager>());
    // After the first level each further one costs ten points, and a new player stands at level 1.
    // SetPlayerLevel counts on that step of ten, so the two have to change together.
    player = ServiceContainer::Add(kWqk, std::make_shared<PlayerModel>([] {
                                     return PlayerLevelTable{{0, 10, 10, 10, 10, 10}, 6};
                                   }));
    ServiceContainer::Add(
        kWqk, std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    // The callbacks reach the fixture's members through this each time they are called. The player
    // therefore has to be assigned before the model asks for a level, and the fixture has to
    // outlive the English layer.
    CustomizationModelNeighbours neighbours;
    neighbours.Description = [this] { return description; };
    neighbours.PlayerLevel = [this] { return player->AvatarLevel(); };
    neighbours.SubscribePlayerModelChanged = [this](Base::Action<> handler) {
      return player->ModelChanged().Subscribe(std::move(handler));
    };
    neighbours.ResetPlayer = [] {};
    neighbours.UserProperties = [this] { return properties; };
    neighbours.ScheduleUserPropertiesUpdate = [] {};
    ServiceContainer::Add(kWqk, std::make_shared<CustomizationModel>(std::move(neighbours)));
    ServiceContainer::Add(kWqk, std::make_shared<UiManager>());
    ServiceContainer::Add(kWqk, std::make_shared<MainCamera>(camera));
    layerMade = true;
    // Comes after the last Add to this layer, so that a service that looks up another one while
    // initializing finds it there.
    ServiceContainer::InitializeLayer(kWqk);

    general = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    general->AvatarDescription = description;
    description->AvatarGameObject =
        Quarn::Engine::AssetReference<Platform::GameObject>("Drawing/Avatar.prefab");
    assets->Assets["Drawing/Avatar.prefab"] = MakeAvatar();
    WordvaleGameState::SetGeneralDescription(general);

    // The references carry paths only, and assets maps the same strings to the objects built here.
    // A path without an entry is thus a load that fails, which the tests with Drawing/Gone.png and
    // Drawing/NoMenu.prefab make use of.
    drawing = Platform::ScriptableObject::CreateInstance<DrawingDescription>();
    drawing->MenuLocation = Reference("Drawing/Menu.prefab");
    drawing->DrawingWindow = Reference("Drawing/Window.prefab");
    drawing->Location = Reference("Drawing/Page.prefab");
    drawing->Experience = 7;
    assets->Assets["Drawing/Menu.prefab"] = MenuTemplate();
    assets->Assets["Drawing/Window.prefab"] = WindowTemplate();
    assets->Assets["Drawing/Page.prefab"] = PageTemplate();
    assets->Assets["Drawing/Boxes.png"] = WholeSprite(LinePicture(40, 40, FourBoxes));
    assets->Assets["Drawing/Description.asset"] = drawing;
    // The list is not in level order, while the gallery is: "five" is Levels[0] here and
    // Items()[3] there. Tests that index Levels depend on this order, with Levels[1] being "one".
    // No page has level 4, so reaching that level would open nothing.
    for (const auto& [id, level] : std::vector<std::pair<std::string, int>>{
             {"five", 5}, {"one", 1}, {"two", 2}, {"three", 3}})
      drawing->Levels.push_back(Page(id, level));
    header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
    header->MiniGameName = "Drawing";
    header->miniGameType = MiniGameType::Drawing;
    header->MiniGameDescription =
        Quarn::Engine::AssetReference<MiniGameDescription>("Drawing/Description.asset");
  }
  void TearDown() override {
    // The subscription goes first, so that an exit raised while the layer is taken down no longer
    // counts. Then the fixture drops its own references, and the drawing layer is disposed before
    // the English one whose models it uses.
    exit.Dispose();
    controller.reset();
    pages.reset();
    // The layer may be gone already, since one test disposes it itself to see what is stored on
    // leaving.
    if (ServiceContainer::HasLayer(kLayer)) ServiceContainer::Dispose(kLayer);
    WordvaleGameState::SetGeneralDescription(nullptr);
    AvatarFixture::TearDown();
    // The folder is removed after the services have been taken down, so that files written while
    // they close go with it. With the error code a failed removal does not throw out of TearDown.
    std::error_code error;
    fs::remove_all(Folder(), error);
  }
  // The path is worked out anew at each call from the running test's name. It stays the same
  // within a test and differs between the tests of this fixture, so files left by one cannot be
  // read by another.
  static fs::path Folder() {
    return fs::temp_directory_path() /
           ("drawing-controller-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  }
  // T cannot be deduced from the path, so this overload is taken only when the type is spelled
  // out, as in Reference<Platform::Sprite>. A plain Reference(path) goes to the overload for game
  // objects below.
  template <class T>
  static Quarn::Engine::AssetReference<T> Reference(const std::string& path) {
    return Quarn::Engine::AssetReference<T>(path);
  }
  static Quarn::Engine::AssetReference<Platform::GameObject> Reference(const std::string& path) {
    return Quarn::Engine::AssetReference<Platform::GameObject>(path);
  }

  // The word's level decides when the page opens, and the id names its stored files. The pages
  // share one outline picture, so a test can break a single page by giving it another reference.
  Ref<DrawingLevelDescription> Page(const std::string& id, int level) {
    auto page = Platform::ScriptableObject::CreateInstance<DrawingLevelDescription>();
    page->Id = id;
    page->MinimalZonesDrawen = 2;
    page->Word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    page->Word->AvatarLevel = level;
    page->Word->EnglishName = id;
    page->BorderSprite = Reference<Platform::Sprite>("Drawing/Boxes.png");
    return page;
  }
  // Adds what is missing to the current level: from 1 to 3 that is 10 * 2 = 20 points. It is meant
  // for going up, as a lower level would give a negative result. The closing ASSERT ends this
  // helper but not the test that called it.
  void SetPlayerLevel(int level) {
    MiniGameResult result;
    result.Experience = 10 * (level - player->AvatarLevel());
    player->AddResult(result);
    ASSERT_EQ(player->AvatarLevel(), level);
  }

  // A gallery of 300-unit items 100 apart in a 500-unit viewport, the content starting left of
  // it.
  Ref<Platform::GameObject> MenuTemplate() {
    auto root = CreateObject("Menu", {}, true);
    auto menu = root->AddComponent<DrawingMenuLocationHierarchy>();
    auto scroll = CreateObject("Scroll", root->Transform(), true);
    auto scrollRect = scroll->AddComponent<Platform::ScrollRect>();
    auto viewport = CreateObject("Viewport", scroll->Transform(), true);
    const auto viewRect = viewport->Transform().As<Platform::RectTransform>();
    viewRect->SetSizeDelta({500, 400});
    auto content = CreateObject("Content", viewport->Transform(), true);
    // Anchor and pivot both sit at the left edge, so the anchored position is the distance between
    // the two left edges, and -250 starts the content 250 units before the viewport.
    const auto contentRect = content->Transform().As<Platform::RectTransform>();
    contentRect->SetAnchorMin({0, 0.5f});
    contentRect->SetAnchorMax({0, 0.5f});
    contentRect->SetPivot({0, 0.5f});
    contentRect->SetAnchoredPosition({-250, 0});
    auto layout = content->AddComponent<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(100);
    // With control and expansion off, the group only places the items and leaves them their own
    // 300 × 300 size.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // The content grows with the items, which gives the scroll something to move over: four pages
    // and the coming-soon item need 5 * 300 + 4 * 100 = 1900 units against the viewport's 500.
    content->AddComponent<Platform::ContentSizeFitter>()->SetHorizontalFit(
        Platform::ContentSizeFitter::FitMode::PreferredSize);
    scrollRect->SetContent(contentRect);
    scrollRect->SetViewport(viewRect);
    auto item =
        CreateObject("Item", content->Transform(), true)->AddComponent<DrawingMenuItemHierarchy>();
    item->Transform().As<Platform::RectTransform>()->SetSizeDelta({300, 300});
    // The icon hangs under the anchor and the anchor under the item. The unlock test climbs these
    // two steps from an icon to measure its item, so another level in between would make it
    // measure the wrong rectangle.
    item->Anchor = CreateObject("Anchor", item->Transform(), true)->Transform();
    item->Button = item->GameObject()->AddComponent<PointerEventProxyComponent>();
    item->Icon = CreateObject("Icon", item->Anchor, true)->AddComponent<Platform::Image>();
    item->Locked = CreateObject("Locked", item->Anchor, true);
    item->ComingSoon = CreateObject("ComingSoon", item->Anchor, true);
    item->LockedTitle = CreateWith<Platform::RichTextWorld>("Title", item->Locked->Transform());
    item->PadLockRoot = CreateObject("PadLock", item->Locked->Transform(), true)->Transform();
    menu->GalleryItemPrefabs = {item};
    menu->HintArrow = CreateObject("HintArrow", root->Transform(), true)->Transform();
    root->SetActive(false);
    return root;
  }
  Ref<Platform::GameObject> WindowTemplate() {
    auto root = CreateObject("Window", {}, true);
    auto window = root->AddComponent<MiniGameWindowHierarchy>();
    window->BackButton =
        CreateObject("Back", root->Transform(), true)->AddComponent<Platform::Button>();
    root->SetActive(false);
    return root;
  }
  // Unlike the menu and the window, the page has its outlines in a SpriteRenderer, so it is drawn
  // by the scene's camera and not by the canvas.
  Ref<Platform::GameObject> PageTemplate() {
    auto root = CreateObject("PageTemplate");
    auto page = root->AddComponent<DrawingLevelHierarchy>();
    page->Borders = CreateWith<Platform::SpriteRenderer>("Borders", root->Transform());
    page->DrawingZone = CreateWith<PointerEventProxyComponent>("Zone", root->Transform());
    page->CloseButton = CreateWith<PointerEventProxyComponent>("Close", root->Transform());
    auto panel = CreateWith<DrawingPencilPanelHierarchy>("Panel", root->Transform());
    panel->PencilRoot = CreateObject("Pencils", panel->Transform())->Transform();
    // The pencil is itself a template inside the page's template: the panel refers to it as the
    // prefab while it already lies under the root for pencils.
    auto pencil = CreateWith<DrawingLevelPencilHierarchy>("Pencil", panel->PencilRoot);
    pencil->PencilRoot = CreateObject("Inner", pencil->Transform())->Transform();
    panel->PencilPrefab = pencil;
    page->PencilPanel = panel;
    root->SetActive(false);
    return root;
  }

  // Starts the location as a layer of its own. The gallery is there when this returns, since tests
  // read the items straight afterwards, so whatever should affect it has to be set before.
  void Run() {
    pages = std::make_shared<DrawingDataProvider>();
    pages->SetGameCounters(counters);
    controller = std::make_shared<DrawingController>(header);
    // Subscribed before the layer is initialized because a gallery that cannot load leaves during
    // initialization. A later subscription would miss that exit and exits would stay 0.
    exit = controller->Exit().Subscribe([this] { ++exits; });
    ServiceContainer::Add(kLayer, pages);
    ServiceContainer::Add(kLayer, std::make_shared<EngineEventProxy>());
    ServiceContainer::Add(kLayer, controller);
    ServiceContainer::InitializeLayer(kLayer);
  }
  // Gives the states in the gallery's order, with the coming-soon item at the end, so one
  // comparison checks the order, the number and the state of the items.
  std::vector<State> States() const {
    std::vector<State> states;
    for (const auto& item : controller->Items()) states.push_back(item->State());
    return states;
  }
  Ref<Platform::RectTransform> Content() const {
    return controller->Gallery()
        ->GetComponentsInChildren<Platform::ScrollRect>(true)
        .front()
        ->Content();
  }
  // Looks at the arrow's own switch and not at its parents', so hiding the gallery alone does not
  // change the answer. It needs a gallery that has loaded.
  bool HintShown() const { return controller->Gallery()->HintArrow->GameObject()->ActiveSelf(); }
  // Raises the scroll event without moving the content. The event does not say who scrolled, so
  // the same call can stand for the child's scrolling and for the hint's own, depending on when it
  // is made.
  void ChildScrolls() {
    controller->Gallery()
        ->GetComponentsInChildren<Platform::ScrollRect>(true)
        .front()
        ->OnValueChanged()
        .Invoke(Platform::Vector2(0.5f, 0));
  }

  static constexpr std::string_view kWqk = WordvaleGameState::WordvaleLayerName;
  Ref<Platform::Camera> camera;
  std::shared_ptr<GameCountersProvider> counters;
  std::shared_ptr<PlayerModel> player;
  Ref<GeneralDescription> general;
  Ref<DrawingDescription> drawing;
  Ref<MiniGameHeaderDescription> header;
  std::shared_ptr<DrawingDataProvider> pages;
  std::shared_ptr<DrawingController> controller;
  // The handler writes to exits through this, so the subscription must not outlive the fixture.
  Base::Subscription exit;
  int exits = 0;
};

// With 1 stored and the player at 3, the pages above 1 and up to 3 are due: "two" and "three".
// Page "one" counts as opened before, and "five" is still out of reach.
TEST_F(DrawingControllerTest, PagesOpenedSinceTheStoredLevelUnlockTogetherAfterTheScroll) {
  SetPlayerLevel(3);
  counters->SetCounterValue("Drawing", "LastLevelOpened", 1);
  Run();
  ASSERT_EQ(exits, 0);
  // Pages two and three start out locked although the player's level already allows them, because
  // their opening is left to the animation.
  EXPECT_EQ(States(), (std::vector<State>{State::Open, State::Locked, State::Locked, State::Locked,
                                          State::ComingSoon}));
  EXPECT_EQ(controller->Items()[3]->LevelDescription()->Id, "five");
  // The item template lies in the same content, and the search includes inactive objects, so it is
  // found as well. Keeping the active ones leaves four pages and the coming-soon item.
  std::vector<Ref<DrawingMenuItemHierarchy>> clones;
  for (const auto& item :
       controller->Gallery()->GetComponentsInChildren<DrawingMenuItemHierarchy>(true))
    if (item->GameObject()->ActiveSelf()) clones.push_back(item);
  ASSERT_EQ(clones.size(), 5u) << "the template stays hidden";
  EXPECT_EQ(clones[3]->LockedTitle->Text(), "Level\r\n5");
  ASSERT_EQ(controller->UnlockingItems().size(), 2u);
  EXPECT_EQ(controller->UnlockingItems()[0]->LevelDescription()->Id, "two");
  EXPECT_EQ(controller->UnlockingItems()[1]->LevelDescription()->Id, "three");
  // Since the level is raised before the animation ends, leaving halfway does not bring the same
  // unlock back on the next visit: 3 stored against a player at 3 leaves no page due.
  EXPECT_EQ(pages->LastLevelOpened(), 3) << "stored as the animation starts";

  // Compares the item's world rectangle with the viewport's, left and right only. The half unit of
  // slack absorbs rounding where the scroll stops.
  const auto inView = [this](const DrawingMenuItemController& item) {
    const auto scroll = controller->Gallery()->GetComponentsInChildren<Platform::ScrollRect>(true);
    const auto view = Quarn::Engine::RectTransformUtil::GetWorldBounds(scroll.front()->Viewport());
    const auto bounds = Quarn::Engine::RectTransformUtil::GetWorldBounds(
        item.Icon()->Transform()->Parent()->Parent().As<Platform::RectTransform>());
    return bounds.Min().x >= view.Min().x - 0.5f && bounds.Max().x <= view.Max().x + 0.5f;
  };
  ASSERT_FALSE(inView(*controller->UnlockingItems()[0])) << "the layout puts page 2 out of view";
  // The steps add up from the start of the visit: at 0.55 s page two is still locked, by 0.65 s it
  // is in view, and by 2.45 s both pages are open.
  StepSeconds(0.55f);
  EXPECT_EQ(States()[1], State::Locked) << "still scrolling";
  StepSeconds(0.1f);
  EXPECT_TRUE(inView(*controller->UnlockingItems()[0])) << "the gallery scrolled to page 2";
  StepSeconds(1.8f);
  EXPECT_EQ(States(), (std::vector<State>{State::Open, State::Open, State::Open, State::Locked,
                                          State::ComingSoon}));
  EXPECT_TRUE(controller->Items()[1]->Icon()->GameObject()->ActiveSelf());
}

// Were 4 kept for a player at level 2, page three would pass for one opened earlier once level 3
// was reached, and its unlock would be lost.
TEST_F(DrawingControllerTest, AStoredLevelAboveThePlayersIsLoweredAndNothingUnlocks) {
  SetPlayerLevel(2);
  counters->SetCounterValue("Drawing", "LastLevelOpened", 4);
  Run();
  EXPECT_EQ(pages->LastLevelOpened(), 2);
  EXPECT_TRUE(controller->UnlockingItems().empty());
  EXPECT_EQ(States(), (std::vector<State>{State::Open, State::Open, State::Locked, State::Locked,
                                          State::ComingSoon}));
}

// The stored level equals the player's, so no unlock animation comes before the hint and the times
// below measure the hint's wait alone.
TEST_F(DrawingControllerTest, TheChildsScrollingRestartsTheHintsWaitAndTheHintsOwnDoesNot) {
  SetPlayerLevel(2);
  counters->SetCounterValue("Drawing", "LastLevelOpened", 2);
  Run();
  // The scroll splits 16 s into two halves of 8, neither long enough for the hint. A wait that
  // ignored the scroll would have ended by then. At 2.5 s more, 10.5 s after the scroll, the arrow
  // is out.
  StepSeconds(8.0f);
  ChildScrolls();
  StepSeconds(8.0f);
  EXPECT_FALSE(HintShown()) << "the wait began again at the scroll";
  StepSeconds(2.5f);
  ASSERT_TRUE(HintShown());
  // Keeps a handle to this very sequence, because HintSequence() gives a different one after the
  // hint has started anew. Only by comparing the two can a restart be told from a hint that simply
  // goes on.
  const Platform::Sequence hint = controller->HintSequence();
  ChildScrolls();  // what the hint's own scroll raises
  EXPECT_TRUE(hint.IsActive()) << "the hint's own scrolling does not restart it";
  StepSeconds(11.0f);
  EXPECT_FALSE(hint.IsActive()) << "its second saying starts the hint anew";
  EXPECT_TRUE(controller->HintSequence().IsActive());
  // Between two hints the avatar must not be left in its talking pose.
  EXPECT_FALSE(controller->Avatar()->Hierarchy()->EmotionAnimator->GetBool("Talk"));
}

// The player stays at level 1 and the one page needs 5, so there is nothing to point at. The 12 s
// are longer than the 10.5 s by which the hint shows in the test above.
TEST_F(DrawingControllerTest, WithNoOpenPageThereIsNoHint) {
  drawing->Levels = {Page("five", 5)};
  Run();
  ASSERT_EQ(exits, 0);
  EXPECT_FALSE(controller->HintSequence().IsActive());
  StepSeconds(12.0f);
  EXPECT_FALSE(HintShown());
}

// The open page blocks further selection, whether the tap is on the same page or on another one.
// CurrentLevel() returning the same object shows that the page was not rebuilt either.
TEST_F(DrawingControllerTest, APageOpensOnceAndIsStoredWhenTheLocationIsLeftWithItOpen) {
  Run();
  const auto page = drawing->Levels[1];  // "one", open at level 1
  controller->StartSelectLevel(page);
  const auto opened = controller->CurrentLevel();
  ASSERT_TRUE(opened);
  EXPECT_FALSE(controller->Gallery()->GameObject()->ActiveSelf()) << "the gallery hides";
  controller->StartSelectLevel(page);
  controller->StartSelectLevel(drawing->Levels[0]);
  EXPECT_EQ(controller->CurrentLevel(), opened) << "a second tap opens nothing";

  // Leaves in the order TearDown uses. The page is never closed by its button, so the three files
  // can only come from taking the layer down.
  exit.Dispose();
  controller.reset();
  ServiceContainer::Dispose(kLayer);
  for (const char* file : {"one.png", "one_thumbnail.png", "one_custom.json"})
    EXPECT_TRUE(fs::exists(Folder() / "Drawing" / file)) << file;
}

// Closing clears the current level, and that lets the same page be selected again at the end,
// where a tap on a page still open is ignored.
TEST_F(DrawingControllerTest, ClosingAPageStoresItRefreshesItsThumbnailAndShowsTheGallery) {
  Run();
  controller->StartSelectLevel(drawing->Levels[1]);
  ASSERT_TRUE(controller->CurrentLevel());
  Platform::PointerEventData up({});
  controller->CurrentLevel()->Hierarchy()->CloseButton->OnPointerUp(up);
  EXPECT_FALSE(controller->CurrentLevel());
  EXPECT_TRUE(controller->Gallery()->GameObject()->ActiveSelf());
  EXPECT_EQ(CountLog("Thumbnail assigned one=one_thumbnail"), 1);
  EXPECT_TRUE(fs::exists(Folder() / "Drawing" / "one_custom.json"));
  Step(2);
  controller->StartSelectLevel(drawing->Levels[1]);
  EXPECT_TRUE(controller->CurrentLevel()) << "the page opens again";
}

// A page whose outlines do not load costs that page and not the visit: the error is logged once,
// the gallery comes back and no exit is raised. A missing gallery, in contrast, ends the visit.
TEST_F(DrawingControllerTest, ABrokenPageIsLoggedAndTheGalleryShowsAgain) {
  drawing->Levels[1]->BorderSprite = Reference<Platform::Sprite>("Drawing/Gone.png");
  Run();
  controller->StartSelectLevel(drawing->Levels[1]);
  EXPECT_FALSE(controller->CurrentLevel());
  EXPECT_TRUE(controller->Gallery()->GameObject()->ActiveSelf());
  EXPECT_EQ(CountLog("Drawing/Gone.png", Platform::LogType::Error), 1);
  EXPECT_EQ(exits, 0);
}

// The second report adds nothing, so the sum grows by the description's 7 and not by 14. The
// handler is called directly, without drawing any zones.
TEST_F(DrawingControllerTest, TheExperienceComesOncePerVisit) {
  Run();
  const auto before = player->Experience();
  controller->HandleMinimalAreaDrawn();
  controller->HandleMinimalAreaDrawn();
  EXPECT_EQ(player->Experience(), before + 7);
  EXPECT_TRUE(controller->Awarded());
}

// The exit comes while the layer is being initialized, so it is already counted when Run returns,
// with no frame stepped.
TEST_F(DrawingControllerTest, AGalleryWithoutItsWindowTemplateLeavesToTheHub) {
  drawing->MenuLocation = Reference("Drawing/NoMenu.prefab");
  Run();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(CountLog("No drawing gallery \"Drawing/NoMenu.prefab\"", Platform::LogType::Error), 1);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
