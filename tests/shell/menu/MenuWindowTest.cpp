// The menus' windows from their shipped templates: the train's window and its parents' panel,
// its daily-quests button and the other apps' icons; the tiled window's tiles, arrows, cat and
// banner; the skills progress window's template.

#include <gtest/gtest.h>

#include <optional>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/backend/panel/ParentPanelViewController.h"
#include "shell/menu/ContentSelectionInformer.h"
#include "shell/menu/CrossPromoAppIcon.h"
#include "shell/menu/MainMenuControllerTiled.h"
#include "shell/menu/TiledMainMenuBanner.h"
#include "shell/menu/TiledMainMenuInformer.h"
#include "shell/skills/SkillsLevelProgressViewController.h"
#include "tests/shell/menu/MenuTest.h"

namespace Velmoor::App::MainMenu::Testing {
namespace {

// Opens the menus' windows from their resource templates and drives them as a player would, then
// reads the outcome back from the view. Open yields one component of a fresh instance;
// OpenTrainWindow and OpenTiles put a controller on it and leave the view in the fixture, so one
// of them has to run before a test touches window, view or tiles. Clicks are invoked on the
// buttons directly, and Step lets frames pass where an animation or a destruction needs time. The
// index, position and config helpers are checked on their own, without a window.
template <class T>
Platform::Ref<T> Open(MenuTest&, const char* path) {
  // A path that loads nothing gives an empty reference instead of an attempt to instantiate it, so
  // the test's own assertion reports the missing template.
  const auto templ = Platform::Resources::Load<Platform::GameObject>(path);
  if (!templ) return {};
  return Platform::Object::Instantiate(templ)->GetComponent<T>();
}

class MenuWindowTest : public MenuTest {
 protected:
  // Returns null when the template or its view is missing, so callers assert on the result before
  // using window. The fixture keeps only the view; the caller's pointer is what it holds the
  // controller by.
  std::shared_ptr<ContentSelectionController> OpenTrainWindow() {
    window = Open<ContentSelectionInformer>(*this, ContentSelectionInformer::ResourcePath);
    if (!window) return nullptr;
    auto controller = std::make_shared<ContentSelectionController>(window);
    controller->Initialize();
    return controller;
  }
  // Tests false once its object is destroyed, which is how a test sees that a closed window is
  // really gone.
  Platform::Ref<ContentSelectionInformer> window;
};

TEST_F(MenuWindowTest, EveryMenuWindowTemplateCarriesItsView) {
  EXPECT_TRUE(Open<ContentSelectionInformer>(*this, ContentSelectionInformer::ResourcePath));
  EXPECT_TRUE(Open<TiledMainMenuInformer>(*this, MainMenuControllerTiled::ViewPath));
  const auto progress = Open<Skills::SkillsLevelProgressViewInformer>(
      *this, Skills::SkillsLevelProgressViewController::ResourcePath);
  ASSERT_TRUE(progress);
  // Finding the component is not enough: its references to the text, the animator and the
  // background button must also be filled in by the template.
  EXPECT_TRUE(progress->Text && progress->ProgressAnimator && progress->BackgroundBtn);
}

TEST_F(MenuWindowTest, TheParentsPanelsButtonsReachTheTrain) {
  const auto controller = OpenTrainWindow();
  ASSERT_TRUE(controller);
  std::vector<std::string> pressed;
  // Assigned after the controller's Initialize, so these recorders are the callbacks in place when
  // the buttons are pressed.
  window->OnPrintoutsClicked = [&] { pressed.push_back("printouts"); };
  window->OnSkillsClicked = [&] { pressed.push_back("skills"); };
  window->OnNestoraClicked = [&] { pressed.push_back("nestora"); };
  const auto& panel = window->_parentPanelViewHierarchy;
  ASSERT_TRUE(panel && window->ParentPanel());
  panel->PrintoutsButtonNew->OnClick().Invoke();
  panel->SkillsButton->OnClick().Invoke();
  panel->NestoraButton->OnClick().Invoke();
  // Comparing the whole list shows that each press reached its own callback, exactly once and in
  // order.
  EXPECT_EQ(pressed, (std::vector<std::string>{"printouts", "skills", "nestora"}));
  // The cross-promotion top bar stays hidden; no quests service: no quests button.
  EXPECT_FALSE(window->_crosspromoTopBarHierarchy->ActiveSelf());
  EXPECT_FALSE(window->IsDailyQuestsButtonActive());
  EXPECT_TRUE(window->CrossPromoAppIcons().empty());

  // The window is checked only after two frames, since it need not be gone at the moment Close
  // returns.
  controller->Close();
  Step(2);
  // A press after the close reaches nothing.
  EXPECT_FALSE(window);
}

TEST_F(MenuWindowTest, AWindowWithoutQuestsButtonNeverOpensTheDressUp) {
  const auto controller = OpenTrainWindow();
  ASSERT_TRUE(controller);
  // With the reference cleared, the query has to answer false and not reach through the missing
  // button.
  window->_dailyQuestsButton = nullptr;
  EXPECT_FALSE(window->IsDailyQuestsButtonActive());
}

TEST_F(MenuWindowTest, TheBlinkNeverRepeatsAnIconWhileThereAreOthers) {
  struct Case {
    int random, last, count, next;
  };
  // A draw equal to the last index moves on by one and wraps: 1 after 1 of 3 gives 2, and 2 after
  // 2 of 3 gives 0. A different draw is kept, as 1 after 0. A lone icon may repeat, and a last
  // index of -1 matches no icon, so the draw stands.
  for (const Case& c : {Case{0, 0, 1, 0}, Case{1, 1, 3, 2}, Case{2, 2, 3, 0}, Case{1, 0, 3, 1},
                        Case{0, -1, 2, 0}}) {
    SCOPED_TRACE(std::to_string(c.random) + " after " + std::to_string(c.last));
    EXPECT_EQ(ContentSelectionInformer::NextBlinkIndex(c.random, c.last, c.count), c.next);
  }
}

TEST_F(MenuWindowTest, TheQuestsButtonPushesTheIconsOneSpacingIn) {
  // The position is the spacing times the icon's index, plus one place when the quests button is
  // there: index 2 gives -220 * (2 + 1) = -660.
  EXPECT_FLOAT_EQ(ContentSelectionInformer::IconX(-220.0f, 0, true), -220.0f);
  EXPECT_FLOAT_EQ(ContentSelectionInformer::IconX(-220.0f, 0, false), 0.0f);
  EXPECT_FLOAT_EQ(ContentSelectionInformer::IconX(-220.0f, 2, true), -660.0f);
}

TEST_F(MenuWindowTest, AnIconBlinksOnlyOnceLoadedAndNotOverItsOwnBlink) {
  const auto controller = OpenTrainWindow();
  ASSERT_TRUE(controller);
  // The copy goes under the prefab's own parent, so it sits in the window's layout like the icons
  // the window would make.
  auto icon = Platform::Object::Instantiate(
      window->_crossPromoAppIconPrefab, window->_crossPromoAppIconPrefab->Transform()->Parent());
  // Switched on here so that the checks below do not depend on the prefab's own active state.
  icon->GameObject()->SetActive(true);
  Rarerar::Account::CrossPromoApp app;
  app.AppId = "other";
  // No icon address: a bare icon that never blinks, still a button.
  icon->Init(app, window);
  icon->PlayAnimation();
  EXPECT_FALSE(icon->IconLoaded());
  EXPECT_FALSE(icon->_skeletonAnimation->GameObject()->ActiveSelf());
  std::vector<std::string> tapped;
  icon->OnButtonClicked.Subscribe(
      [&](const Rarerar::Account::CrossPromoApp& a) { tapped.push_back(a.AppId); });
  icon->GameObject()->GetComponent<AdvancedButton>()->OnClick().Invoke();
  EXPECT_EQ(tapped, std::vector<std::string>{"other"});

  auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(4, 4);
  icon->SetIcon(texture);
  ASSERT_TRUE(icon->IconLoaded());
  EXPECT_EQ(icon->_appIcon->Sprite()->Texture(), texture);
  // SetIcon has started the blink by itself, as no PlayAnimation call comes between. The track
  // entry is kept because its identity tells a blink still running from a new one.
  const auto first = icon->_skeletonAnimation->AnimationState()->GetCurrent(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Animation()->Name(), "animation");
  // A call during the blink must leave the same entry on track 0; a restart would put a new one
  // there.
  icon->PlayAnimation();
  EXPECT_EQ(icon->_skeletonAnimation->AnimationState()->GetCurrent(0), first);
  // Sixty frames let the first blink run out, after which a call is free to start another.
  Step(60);
  icon->PlayAnimation();
  EXPECT_NE(icon->_skeletonAnimation->AnimationState()->GetCurrent(0), first);

  // The icon owns the texture given to SetIcon: destroying the icon takes the texture with it, so
  // a caller must not share one between icons or use it afterwards.
  Platform::Object::Destroy(icon->GameObject());
  Step(1);
  EXPECT_FALSE(texture);
}

TEST_F(MenuWindowTest, TheArrowsMoveByHalfTheRowAndNotAtAllForOneTile) {
  struct Case {
    float from;
    int direction;
    std::size_t tiles;
    std::optional<float> to;
  };
  // The expected moves fit a step of 2 / tiles: 4 tiles move by 0.5 and 8 by 0.25. Results are
  // held within 0 and 1, so 0.8 + 0.5 stops at 1 and 0.3 - 0.5 at 0. One tile or none gives no
  // target at all, which differs from a target equal to the start.
  for (const Case& c :
       {Case{0.0f, 1, 4, 0.5f}, Case{0.8f, 1, 4, 1.0f}, Case{0.3f, -1, 4, 0.0f},
        Case{0.0f, 1, 8, 0.25f}, Case{0.0f, 1, 1, std::nullopt}, Case{0.0f, 1, 0, std::nullopt}}) {
    SCOPED_TRACE(std::to_string(c.tiles) + " tiles from " + std::to_string(c.from));
    EXPECT_EQ(TiledMainMenuController::MoveTarget(c.from, c.direction, c.tiles), c.to);
  }
}

TEST_F(MenuWindowTest, TheBannerTakesOneSlidePerPageTypePart) {
  using Types = std::vector<PageType>;
  // Repeated parts are kept, each as a slide of its own.
  EXPECT_EQ(TiledMainMenuBannerController::ParseConfig("Marwen|Marwen"),
            (Types{PageType::Marwen, PageType::Marwen}));
  // A part may also be a number, as 0 for Marwen, while an unknown name is dropped without
  // spoiling the parts beside it.
  EXPECT_EQ(TiledMainMenuBannerController::ParseConfig("0|Other"), Types{PageType::Marwen});
  EXPECT_TRUE(TiledMainMenuBannerController::ParseConfig("Other").empty());
}

class TiledWindowTest : public MenuWindowTest {
 protected:
  Platform::Ref<AppContentBase> Content(GameContentId id, std::vector<std::string> bookmarks,
                                        bool isNew = false, bool comingSoon = false) {
    auto content = Platform::ScriptableObject::CreateInstance<PlainContent>();
    content->_id = id;
    for (auto& text : bookmarks) content->_tiledItem.BookmarkItems.push_back({text, nullptr});
    content->_tiledItem.New = isNew;
    content->_tiledItem.ComingSoon = comingSoon;
    return content;
  }
  // The banner option is written before the controller is made, and ItemClicked is set before Init
  // hands over the contents, so both are in place when the tiles are built.
  void OpenTiles(const std::vector<Platform::Ref<AppContentBase>>& contents,
                 const std::string& banners = "") {
    SetOption("TiledMenuBanners", banners);
    view = Open<TiledMainMenuInformer>(*this, MainMenuControllerTiled::ViewPath);
    ASSERT_TRUE(view);
    tiles = std::make_shared<TiledMainMenuController>(view);
    tiles->Initialize();
    tiles->ItemClicked = [this](const Platform::Ref<AppContentBase>& c) { opened.push_back(c); };
    tiles->Init(contents);
  }
  // A test may end without a controller, hence the check. Closing comes before the base fixture
  // takes down what the controller may still use.
  void TearDown() override {
    if (tiles) tiles->Close();
    MenuWindowTest::TearDown();
  }
  Platform::Ref<TiledMainMenuInformer> view;
  std::shared_ptr<TiledMainMenuController> tiles;
  std::vector<Platform::Ref<AppContentBase>> opened;
};

TEST_F(TiledWindowTest, TilesShowTheirBookmarksWithColoursRunningOnAndTheirBadges) {
  OpenTiles({Content(GameContentId::Alphabet, {"A", "B"}),
             Content(GameContentId::Numbers, {"1"}, false, true)});
  ASSERT_EQ(tiles->Items().size(), 2u);
  // The tile prefab sits inside the window itself, so it has to be hidden or it would show as an
  // extra tile.
  EXPECT_FALSE(view->ItemSmallPrefab->GameObject()->ActiveSelf());
  const auto& colours = view->BookmarkColors;
  const auto& first = tiles->Items()[0]->Informer();
  const auto& second = tiles->Items()[1]->Informer();
  // A and B take indexes 0 and 1. The running count is then 2, which in a palette of two comes
  // round to index 0 for the next tile.
  EXPECT_EQ(first->Bookmarks[1].Background->Color(), colours[1].Background);
  // The second tile's colours go on from where the first's ended.
  EXPECT_EQ(second->Bookmarks[0].Background->Color(), colours[0].Background);
  // A tile has more bookmark places than this content has bookmarks; the places left over are
  // hidden.
  EXPECT_FALSE(second->Bookmarks[1].Background->GameObject()->ActiveSelf());
  EXPECT_EQ(second->Bookmarks[0].Text->Text(), "1");
  EXPECT_FALSE(first->NewBadge.Item->GameObject()->ActiveSelf());
  EXPECT_TRUE(second->ComingSoonBadge.Item->GameObject()->ActiveSelf());
  // The coming-soon badge also recolours the whole tile, not just its own corner.
  EXPECT_EQ(second->Background->Color(), second->ComingSoonBadge.BackgroundColor);
  // A game without bundles shows no overlay and opens on a tap.
  EXPECT_FALSE(second->LoadingObject.Parent->ActiveSelf());
  // This is the coming-soon tile: its badge does not keep the tap from being reported.
  second->Button->OnClick().Invoke();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->ID(), GameContentId::Numbers);
}

TEST_F(TiledWindowTest, TheArrowsDimAtTheEndsAndTheCatPlaysOneAtATime) {
  OpenTiles({Content(GameContentId::Alphabet, {})});
  // The handler is called directly with the scroll position, 0 being the left end and 1 the right.
  // At an end the arrow stops taking presses as well as fading to half alpha.
  tiles->OnScrollValueChanged(0.0f);
  EXPECT_FALSE(view->LeftArrow->Interactable());
  EXPECT_FLOAT_EQ(view->LeftArrowIcon->Color().a, 0.5f);
  EXPECT_TRUE(view->RightArrow->Interactable());
  tiles->OnScrollValueChanged(1.0f);
  EXPECT_TRUE(view->LeftArrow->Interactable());
  EXPECT_FALSE(view->RightArrow->Interactable());

  const auto state = view->Cat->AnimationState();
  ASSERT_TRUE(state);
  // The cat is already playing when the window opens, before any tap.
  const auto playing = state->GetCurrent(0);
  ASSERT_TRUE(playing);
  const std::string name = playing->Animation()->Name();
  // Either animation is accepted, so the test does not depend on which one is chosen first.
  EXPECT_TRUE(name == "Hello" || name == "Page_Flip") << name;
  // A tap while an animation plays is ignored: the entry on the track stays the very same one.
  view->CatButton->OnClick().Invoke();
  EXPECT_EQ(state->GetCurrent(0), playing);
  Step(120);
  // Back to idle, and a tap plays the next one.
  view->CatButton->OnClick().Invoke();
  EXPECT_NE(state->GetCurrent(0), playing);
}

TEST_F(TiledWindowTest, TheBannerShowsOnlyWithSlides) {
  OpenTiles({}, "Other");
  ASSERT_TRUE(tiles->Banner());
  // The banner's controller exists even when no part of the option is known; only its object is
  // hidden.
  EXPECT_TRUE(tiles->Banner()->ItemTypes().empty());
  EXPECT_FALSE(view->Banner->GameObject()->ActiveSelf());
  // Closed by hand because OpenTiles replaces view and tiles, and TearDown closes only the
  // controller held last.
  tiles->Close();
  SetOption("TiledMenuBanners", "");
  OpenTiles({}, "Marwen|Marwen");
  ASSERT_TRUE(tiles->Banner());
  EXPECT_EQ(tiles->Banner()->ItemTypes().size(), 2u);
  EXPECT_TRUE(view->Banner->GameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
