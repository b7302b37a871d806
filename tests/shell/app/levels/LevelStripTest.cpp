// The level strip and the level navigation over the real bundle catalogue (cache states set by
// the test): selection and its locks, missing levels, and the navigation's fades and radius.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "framework/core/services/IService.h"
#include "framework/binding/BindingUtil.h"
#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/binding/lists/ListBinding.h"
#include "framework/binding/lists/ListBindingItemCallback.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "shell/app/levels/IGameLevelContainer.h"
#include "shell/app/levels/NavigationController.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/levels/NavigationViewInformer.h"
#include "shell/app/ui/orientation/FadingViewHandler.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/GlobalPlatformSettings.h"
#include "shell/backend/account/ServerSettings.h"
#include "tests/shell/app/levels/LevelsFixture.h"

namespace Velmoor::App::Testing {
namespace {

using Level = Platform::Ref<SelectableLevel>;

// Tests two layers of level switching. The strip decides what a tap, an arrow or a navigation call
// does with a level and may raise one of three events, which Strip() records by name; the
// navigation controller takes swipes and decides when to clear, wait and build, which FakeLevels
// records in a journal. In the navigation tests the controller is called directly, with a real
// strip beside it. Settings and locks are put in place before the strip is made, and bundle states
// decide whether a level counts as missing.
class LevelStripTest : public LevelsTest {
 protected:
  void SetUp() override {
    LevelsTest::SetUp();
    // With the content's own bundle there, whether a level is missing depends on its own bundles.
    Cache("alpha-content");
  }
  // Levels start with their bundles cached; a test takes one away with Uncache().
  std::vector<Level> Levels(int count) { return MakeLevels(count, true); }
  Platform::Ref<NavigationPanel> Strip(const std::vector<Level>& levels, std::size_t current) {
    auto strip = CreateWith<NavigationPanel>("Strip");
    strip->SwipeLevel.Subscribe([this](const Level& l) { events.push_back("swipe " + l->Name()); });
    strip->SwipeToNotLoadedLevel.Subscribe(
        [this](const Level& l) { events.push_back("missing " + l->Name()); });
    strip->LockedSelected.Subscribe(
        [this](const Level& l) { events.push_back("locked " + l->Name()); });
    // The state callback captures the fixture and reads `locked` at each call. It answers
    // Available for a name not in the set.
    strip->Initialize(
        *content, levels,
        [this](const Level& l, const Level&) {
          return locked.count(l->Name()) ? ItemState::Locked : ItemState::Available;
        },
        levels[current]);
    // Drops what the initial selection may have raised, so a test sees just its own events.
    events.clear();
    return strip;
  }
  // The first field is the radius and the third whether a tap on a missing level switches to it;
  // the tests call this before Strip().
  void SetNavigation(Rarerar::Account::NavigationSettings navigation) {
    auto settings = std::make_shared<ServerSettings>();
    settings->PlatformSettings = std::make_shared<GlobalPlatformSettings>();
    settings->PlatformSettings->NavigationSettings =
        std::make_shared<Rarerar::Account::NavigationSettings>(navigation);
    Account()->ServerSettingsSetting().SetValue(settings);
  }

  std::set<std::string> locked;
  std::vector<std::string> events;
};

struct LockCase {
  int count;
  std::size_t selected;
  // True where there is a level on that side, so a strip of one has false for both.
  bool previous, next;
};

TEST_F(LevelStripTest, TheArrowsFollowTheSelectedItemsPlace) {
  // First of three: nothing before and a level after, so false and true; the last is the reverse.
  for (const LockCase& c : {LockCase{3, 0, false, true}, LockCase{3, 2, true, false},
                            LockCase{3, 1, true, true}, LockCase{1, 0, false, false}}) {
    const auto levels = Levels(c.count);
    const auto strip = Strip(levels, c.selected);
    EXPECT_EQ(strip->IsPreviousLocked->Value(), c.previous) << c.count << "/" << c.selected;
    EXPECT_EQ(strip->IsNextLocked->Value(), c.next) << c.count << "/" << c.selected;
    EXPECT_EQ(strip->SelectedItem->Value(), strip->GetItem(levels[c.selected]));
    EXPECT_TRUE(strip->SelectedItem->Value()->IsCentered->Value());
  }
}

TEST_F(LevelStripTest, SelectingTheSelectedLevelAgainOrWhileLockedChangesNothing) {
  const auto levels = Levels(3);
  const auto strip = Strip(levels, 0);
  EXPECT_FALSE(strip->OnNavigationItemClicked(levels[0]));
  strip->OnItemClicked(strip->GetItem(levels[0]));
  strip->SetIsSwitchLocked(true);
  EXPECT_FALSE(strip->OnNavigationItemClicked(levels[1]));
  strip->OnClickNext();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(strip->SelectedLevel(), levels[0]);
  // The same call succeeds once the switch lock is off, so the lock alone held it back.
  strip->SetIsSwitchLocked(false);
  EXPECT_TRUE(strip->OnNavigationItemClicked(levels[1]));
  EXPECT_EQ(events, (std::vector<std::string>{"swipe L2"}));
  EXPECT_FALSE(strip->GetItem(levels[0])->IsCentered->Value());
}

TEST_F(LevelStripTest, ALockedLevelOnlyRaisesLockedSelected) {
  const auto levels = Levels(3);
  locked = {"L2"};
  const auto strip = Strip(levels, 0);
  strip->OnClickNext();
  EXPECT_EQ(events, (std::vector<std::string>{"locked L2"}));
  EXPECT_EQ(strip->SelectedLevel(), levels[0]);
  // The arrow's value follows the item's place in the strip; the level's own lock does not change
  // it.
  EXPECT_TRUE(strip->IsNextLocked->Value());
}

TEST_F(LevelStripTest, AMissingLevelRaisesSwipeToNotLoadedLevelAndFetchesNothingAfterIt) {
  auto levels = Levels(3);
  Uncache("shared-2");
  Uncache("shared-3");
  SetNavigation({0, false, true, 0.3f, 0.5f});
  const auto strip = Strip(levels, 0);
  EXPECT_EQ(strip->GetItem(levels[1])->IsLoading->Value(), LoadedState::Loading)
      << "fetched in the background as the level after the first";
  EXPECT_EQ(strip->GetItem(levels[2])->IsLoading->Value(), LoadedState::NotLoaded);
  strip->OnItemClicked(strip->GetItem(levels[1]));
  EXPECT_EQ(events, (std::vector<std::string>{"missing L2"}));
  // Unlike a locked level, a missing one becomes the selected level.
  EXPECT_EQ(strip->SelectedLevel(), levels[1]);
  ASSERT_EQ(strip->DownloadTrackingHandler()->TrackingItems().size(), 1u)
      << "L2 is tracked; the level after it is not fetched";
  EXPECT_EQ(strip->DownloadTrackingHandler()->TrackingItems()[0].level, levels[1]);
}

TEST_F(LevelStripTest, WithoutLoadingOnClickATapOnAMissingLevelOnlyStartsItsDownload) {
  auto levels = Levels(2);
  Uncache("shared-2");
  SetNavigation({0, false, false, 0.3f, 0.5f});
  const auto strip = Strip(levels, 0);
  // The same tap as in the test above, now with the third setting false: the download starts and
  // the selection stays.
  strip->OnItemClicked(strip->GetItem(levels[1]));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(strip->SelectedLevel(), levels[0]);
  EXPECT_EQ(strip->GetItem(levels[1])->IsLoading->Value(), LoadedState::Loading);
  EXPECT_EQ(strip->DownloadTrackingHandler()->TrackingItems().size(), 1u);
}

TEST_F(LevelStripTest, ALevelNotInTheStripIsLoggedAndChangesNothing) {
  const auto levels = Levels(2);
  const auto strip = Strip(levels, 0);
  const auto stranger = Platform::ScriptableObject::CreateInstance<SelectableLevel>();
  stranger->SetName("Stranger");
  EXPECT_FALSE(strip->OnNavigationItemClicked(stranger));
  EXPECT_TRUE(ExpectLog("The level Stranger is not in the strip"));
  EXPECT_EQ(strip->SelectedLevel(), levels[0]);
  EXPECT_TRUE(events.empty());
}

TEST_F(LevelStripTest, UpdateCurrentItemRaisesTwoCentredChanges) {
  const auto levels = Levels(2);
  const auto strip = Strip(levels, 1);
  std::vector<bool> changes;
  const auto item = strip->SelectedItem->Value();
  // Subscribed after the strip is made, so the changes of the first selection are not recorded.
  item->IsCentered->OnValueChanged.Subscribe(
      [&](auto&) { changes.push_back(item->IsCentered->Value()); });
  // The item is centred already; it goes to false and back to true, so listeners run again while
  // the value ends as it was.
  strip->UpdateCurrentItem();
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

// The strip is the binding context of its view: a list bound to its "Items" shows a view per
// level, each naming its level, and a tap on a view's button, through the list's button callback
// calling the strip's registered "OnItemClicked", selects that level.
TEST_F(LevelStripTest, ItsViewListsItsItemsAndATapOnOneSelectsItsLevel) {
  const auto levels = Levels(3);
  const auto strip = Strip(levels, 0);
  // Names are set by hand so that each view can be matched to its level below.
  for (std::size_t i = 0; i < levels.size(); ++i)
    strip->GetItem(levels[i])->Name->SetValue(levels[i]->Name());
  // This local hides the fixture's `content`, which Strip() has already used.
  Platform::Ref<Platform::GameObject> content = CreateObject("Items", strip->Transform(), true);
  Platform::Ref<Platform::GameObject> itemTemplate =
      CreateObject("Item", content->Transform(), true);
  itemTemplate->AddComponent<UIBinding::Base::DynamicContextBehaviour>();
  itemTemplate->AddComponent<Platform::Button>();
  // The template stays inactive and is not counted: three levels give three items.
  itemTemplate->SetActive(false);
  content->SetActive(false);  // configured before it wakes, as a document would be
  auto list = content->AddComponent<UIBinding::Lists::ListBinding>();
  list->SetProperty(UIBinding::Base::PropertyID("Items"));
  list->SetContextComponent(strip);
  list->SetElementTemplate(itemTemplate);
  auto callback = content->AddComponent<UIBinding::Lists::ListBindingButtonCallback>();
  // EventDefined passes the event's own argument on, so OnItemClicked gets the item of the tapped
  // view.
  callback->OnClick().AddPersistentCall(strip, "OnItemClicked",
                                        Platform::PersistentListenerMode::EventDefined);
  content->SetActive(true);
  Step();

  ASSERT_EQ(list->Items().size(), 3u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto shown = UIBinding::Base::BindingUtil::GetSourceFromTransform<NavigationItem>(
        list->Items()[i]->Transform());
    ASSERT_TRUE(shown) << i;
    EXPECT_EQ(shown->Name->Value(), std::optional<std::string>(levels[i]->Name()));
  }
  list->Items()[2]->GetComponent<Platform::Button>()->OnClick().Invoke();
  EXPECT_EQ(strip->SelectedLevel(), levels[2]);
  EXPECT_EQ(events, std::vector<std::string>{"swipe " + levels[2]->Name()});
}

// ---- the navigation ------------------------------------------------------------------------

class FakeLevels final : public IGameLevelContainer {
 public:
  // A controller exists once one was made; clearing its level keeps it.
  bool HasController() const override { return hasController_; }
  // Tells whether a level stands now, while HasController() stays true after a clear.
  bool Built() const { return built_; }
  Platform::Ref<App::NavigationPanel> NavigationPanel() const override { return strip; }
  Level CurrentLevel() const override { return current_; }
  void CreateController(const Level& level) override {
    current_ = level;
    built_ = hasController_ = true;
    journal.push_back("build " + (level ? level->Name() : std::string("none")));
  }
  // A second clear adds no journal line, and the current level is kept, so its index can still be
  // asked for.
  void DeactivateController() override {
    if (built_) journal.push_back("clear " + current_->Name());
    built_ = false;
  }
  // Gives -1 for a level not in the list, the answer for RadiusTest's unknown current level.
  std::int32_t GetIndexOfLevel(const Level& level) const override {
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (levels[i] == level) return static_cast<std::int32_t>(i);
    return -1;
  }
  // Sets the starting state without a journal line, so the journal holds just what the controller
  // did.
  void Start(const Level& level) {
    current_ = level;
    built_ = hasController_ = true;
  }

  std::vector<Level> levels;
  Platform::Ref<App::NavigationPanel> strip;
  std::vector<std::string> journal;

 private:
  Level current_;
  bool built_ = false;
  bool hasController_ = false;
};

class NavigationTest : public LevelStripTest {
 protected:
  // Order matters: settings, then levels, then the strip, then the controller over both. The
  // radius goes into the settings, and the strip starts on the first level.
  void Make(int count, std::int32_t radius) {
    SetNavigation({radius, false, true, 0.3f, 0.0f});
    game.levels = Levels(count);
    auto object = CreateObject("View", {}, true);
    // Kept inactive until the handler's canvas and the black image are set, so the components wake
    // with their parts in place.
    object->SetActive(false);
    auto overlay = CreateObject("Overlay", object->Transform(), true);
    auto handler = object->AddComponent<FadingViewHandler>();
    handler->LoadingCanvas = overlay->AddComponent<Platform::CanvasGroup>();
    view = object->AddComponent<NavigationViewInformer>();
    view->FadeoutImage =
        CreateObject("Black", object->Transform(), true)->AddComponent<Platform::Image>();
    object->SetActive(true);
    game.strip = Strip(game.levels, 0);
    controller = std::make_unique<NavigationController>(game, view);
    // Short enough that one second of steps leaves room for a fade out and in: 0.3 + 0.3 = 0.6.
    controller->FadeInOutTime = 0.3f;
  }
  bool Covered() const { return view->FadeoutImage->GameObject()->ActiveSelf(); }

  FakeLevels game;
  Platform::Ref<NavigationViewInformer> view;
  // Declared last, so it is destroyed before the levels and the view it was made with.
  std::unique_ptr<NavigationController> controller;
};

TEST_F(NavigationTest, TwoQuickSwipesBuildBothAndEndUncovered) {
  Make(3, 0);
  game.Start(game.levels[0]);
  controller->OnSwipe(game.levels[1]);
  EXPECT_TRUE(Covered());
  // No frame passes between the swipes, so L2's build has to come from this call finishing the
  // first fade.
  controller->OnSwipe(game.levels[2]);
  EXPECT_EQ(game.journal, (std::vector<std::string>{"clear L1", "build L2"}))
      << "the first fade was completed at once";
  StepSeconds(1.0f);
  EXPECT_EQ(game.journal.back(), "build L3");
  EXPECT_FALSE(Covered());
}

// `current` and `target` are indices into three levels; `overlay` is true when the distance
// between them exceeds the radius or the current level is unknown.
struct RadiusCase {
  std::int32_t radius;
  int current;  // −1: the current level is not in the list
  int target;
  bool overlay;
};

class RadiusTest : public NavigationTest, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(RadiusTest, AMissingLevelBeyondTheRadiusWaitsBehindTheOverlay) {
  const RadiusCase& c = GetParam();
  Make(3, c.radius);
  const Level current = c.current < 0
                            ? Platform::ScriptableObject::CreateInstance<SelectableLevel>()
                            : game.levels[static_cast<std::size_t>(c.current)];
  game.Start(current);
  controller->OnSwipeToUnloaded(game.levels[static_cast<std::size_t>(c.target)]);
  EXPECT_EQ(controller->CurrentlyLoading() != nullptr, c.overlay);
  // Checked without a frame in between: waiting clears the current level at once, a near target
  // leaves it standing.
  EXPECT_EQ(game.Built(), !c.overlay) << "the current level stays built nearby";
  // The strip was made on level 0, so it is checked where the current level is that one and the
  // target another: radius 1 to level 1 and radius 2 to level 2.
  if (!c.overlay && c.current != c.target && c.current >= 0) {
    EXPECT_EQ(game.strip->SelectedLevel(), game.levels[0])
        << "the strip stays on the current level";
  }
}

// From 0 to 1 the distance is 1, above radius 0 but not above 1; from 0 to 2 it is 2, above 1 but
// not above 2; staying on 1 it is 0.
INSTANTIATE_TEST_SUITE_P(Cases, RadiusTest,
                         ::testing::Values(RadiusCase{0, 0, 1, true}, RadiusCase{1, 0, 1, false},
                                           RadiusCase{1, -1, 1, true}, RadiusCase{2, 0, 2, false},
                                           RadiusCase{1, 0, 2, true}, RadiusCase{1, 1, 1, false}));

TEST_F(NavigationTest, ASwipeToADownloadedLevelWhileTheOverlayFadesInDropsTheWait) {
  Make(3, 0);
  game.Start(game.levels[0]);
  controller->OnSwipeToUnloaded(game.levels[2]);
  ASSERT_EQ(controller->CurrentlyLoading(), game.levels[2]);
  // No frame has passed since the wait began, so the overlay is still fading in; the downloaded
  // level is built within this call.
  controller->OnSwipe(game.levels[1]);
  EXPECT_EQ(controller->CurrentlyLoading(), nullptr);
  EXPECT_EQ(game.journal.back(), "build L2");
  controller->LevelLoaded(game.levels[2]);
  EXPECT_EQ(game.journal.back(), "build L2") << "the dropped level's download is ignored";
}

TEST_F(NavigationTest, TheAwaitedLevelIsBuiltWhenItsDownloadEnds) {
  Make(3, 0);
  game.Start(game.levels[0]);
  controller->OnSwipeToUnloaded(game.levels[2]);
  controller->LevelLoaded(game.levels[1]);
  EXPECT_EQ(controller->CurrentlyLoading(), game.levels[2]) << "another level's end is ignored";
  // The build follows within this call; no frame is stepped before the checks.
  controller->LevelLoaded(game.levels[2]);
  EXPECT_EQ(controller->CurrentlyLoading(), nullptr);
  EXPECT_EQ(game.journal.back(), "build L3");
}

}  // namespace
}  // namespace Velmoor::App::Testing
