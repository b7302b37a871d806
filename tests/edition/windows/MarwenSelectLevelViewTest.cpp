// The level map on its shipped template: the balloons' states and stars from the progress, their
// titles and video icons, their wave, the focus of a level to show, tap-to-focus timings, a touch
// that cancels a focus, the drag with its glide and spring-back, the press tint, and the flight
// that ends in exactly one LevelSelected.

#include "edition/core/windows/MarwenSelectLevelView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenLevelDataController.h"
#include "edition/core/windows/MarwenLevelContentPanelMover.h"
#include "edition/core/windows/MarwenSelectLevelItem.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/windows/WindowsFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using State = MarwenSelectLevelItemController::VisualState;

// Opens the map on a chosen section and drives it with direct taps, pointer events and simulated
// time. Progress has to be recorded before Open for the balloons to start in the matching states.
// Results are read from the balloon and panel positions, the heroes' animator flags, the focused
// count and the list of selected levels.
class MarwenSelectLevelViewTest : public MarwenWindowsTest {
 protected:
  void SetUp() override {
    MarwenWindowsTest::SetUp();
    subscriptions.push_back(context->Signals().LevelSelected.Subscribe(
        [this](const SectionRef&, const LevelRef& level) { selected.push_back(level); }));
  }
  void TearDown() override {
    // A test may have reset the view already, hence the check. Others dispose of it but keep the
    // pointer, so Dispose has to bear a second call here.
    if (view) view->Dispose();
    view.reset();
    MarwenWindowsTest::TearDown();
  }

  void Open(const SectionRef& section, const LevelRef& levelToShow = {}) {
    const auto map = Shipped("marwen-math-numbers", "Sections/math_numbers/SelectLevelView.prefab");
    ASSERT_TRUE(map);
    view = std::make_shared<MarwenSelectLevelViewController>(map, section, levelToShow, Progress());
    ASSERT_TRUE(view->Hierarchy());
    // Subscribed after construction, so only focuses from here on are counted. Open does not zero
    // the count, so a test that opens several maps must do that itself.
    focusedSubscription =
        view->Mover()->Focused.Subscribe([this](MarwenSelectLevelItemController&) { ++focused; });
  }
  MarwenSelectLevelItemController& Item(std::size_t i) const { return *view->Items().at(i); }
  float X(std::size_t i) const { return Item(i).Transform()->Position().x; }
  float PanelX() const { return view->Hierarchy()->ContentPanel->Position().x; }
  // Puts the panel in place directly, without a drag or a scroll, and keeps its y and z.
  void MovePanelTo(float x) {
    auto position = view->Hierarchy()->ContentPanel->Position();
    position.x = x;
    view->Hierarchy()->ContentPanel->SetPosition(position);
  }
  // Calls the balloon's click handler directly, so a tap works even for a balloon far from the
  // middle and needs no pointer event.
  void Tap(std::size_t i) { Item(i).HandlePointerClicked(); }
  // A pointer event at that world x (the fixture's camera: 100 pixels a unit from (500, 500)).
  Platform::PointerEventData& At(float worldX) {
    events.push_back(
        std::make_unique<Platform::PointerEventData>(Platform::Ref<Platform::EventSystem>()));
    // World x -2 becomes screen x 300. The height stays at 500, level with the camera's centre.
    events.back()->SetPosition(Platform::Vector2(500.0f + 100.0f * worldX, 500.0f));
    return *events.back();
  }
  std::vector<State> States() const {
    std::vector<State> states;
    for (const auto& item : view->Items()) states.push_back(item->State());
    return states;
  }
  bool Heroes(const char* parameter) const {
    return view->Hierarchy()->HeroesAnimator->GetBool(parameter);
  }

  std::shared_ptr<MarwenSelectLevelViewController> view;
  std::vector<LevelRef> selected;
  int focused = 0;
  Base::Subscription focusedSubscription;
  std::vector<Base::Subscription> subscriptions;
  // Owns the events made by At. Tests hold references to several at once, and the unique_ptr keeps
  // each one at its address when the vector grows.
  std::vector<std::unique_ptr<Platform::PointerEventData>> events;
};

TEST_F(MarwenSelectLevelViewTest, BalloonStatesFollowTheProgress) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> completed;  // level, successful activities (of 5)
    std::vector<State> states;
  };
  // In the second case level 1 comes after the finished 0 and level 3 after the finished 2, so
  // both can be played. Level 4 comes after the unfinished 3 and stays closed. The first level can
  // be played with no progress at all.
  const std::vector<Case> cases = {
      {"none done",
       {},
       {State::NotCompleted, State::Closed, State::Closed, State::Closed, State::Closed}},
      {"0 and 2 done",
       {{0, 5}, {2, 4}},
       {State::Opened, State::NotCompleted, State::Opened, State::NotCompleted, State::Closed}},
      {"all done", {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 2}}, std::vector<State>(5, State::Opened)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The ids start with the case name because the progress is kept from one case to the next:
    // with shared ids, levels completed in an earlier case would still count in a later one.
    std::vector<LevelRef> levels;
    for (int i = 0; i < 5; ++i)
      levels.push_back(MakeLevel(std::string(c.what) + std::to_string(i), 5));
    for (const auto& [level, successful] : c.completed)
      Complete(levels[static_cast<std::size_t>(level)]->Id, successful);
    Open(MakeSection("section", levels));
    EXPECT_EQ(States(), c.states);
    for (std::size_t i = 0; i < 5; ++i) {
      const auto& hierarchy = Item(i).Hierarchy();
      // The lock and the title exclude each other: a closed balloon shows only the lock, and in
      // these cases any other state shows the title.
      EXPECT_EQ(hierarchy->LockedIcon->ActiveSelf(), c.states[i] == State::Closed) << i;
      EXPECT_EQ(hierarchy->Title->GameObject()->ActiveSelf(), c.states[i] != State::Closed) << i;
    }
    for (const auto& [level, successful] : c.completed) {
      const auto& animator = Item(static_cast<std::size_t>(level)).Hierarchy()->Animator;
      EXPECT_TRUE(animator->GetBool("Show_stars"));
      // 5 of 5 and 4 of 5: three stars; 2 of 5: one.
      EXPECT_EQ(animator->GetInteger("Stars_count"), successful >= 4 ? 3 : 1) << level;
      // Completed balloons alternate by position: 4 for levels 0, 2 and 4, and 3 for levels 1 and
      // 3.
      EXPECT_EQ(animator->GetInteger("Balloon_color"), 4 - level % 2) << level;
    }
    // Only the first case gets here. Its one playable balloon glows and has colour 2, which no
    // completed balloon uses.
    if (c.completed.empty()) {
      EXPECT_TRUE(Item(0).Hierarchy()->Animator->GetBool("Glowed"));
      EXPECT_EQ(Item(0).Hierarchy()->Animator->GetInteger("Balloon_color"), 2);
    }
    view->Dispose();
  }
}

TEST_F(MarwenSelectLevelViewTest, ComingSoonLevelsNeverOpenAndDoNotExtendTheReach) {
  auto soon = MakeLevel("soon", 1, false, true);
  // Progress is recorded for the coming-soon level on purpose: it must neither turn that balloon
  // to Opened nor make "b" playable.
  Complete("soon", 1);
  Open(MakeSection("section", {MakeLevel("a"), soon, MakeLevel("b")}));
  EXPECT_EQ(States(), (std::vector<State>{State::NotCompleted, State::ComingSoon, State::Closed}));
  EXPECT_TRUE(Item(1).Hierarchy()->ComingSoonIcon->ActiveSelf());
  EXPECT_FALSE(Item(1).Hierarchy()->Title->GameObject()->ActiveSelf());
  Tap(1);
  Tap(2);
  // Longer than the 1.5 s that the longest scroll takes, so a focus that had started would have
  // arrived by now.
  StepSeconds(2.0f);
  EXPECT_EQ(focused, 0) << "taps on coming-soon and locked balloons do nothing";
}

TEST_F(MarwenSelectLevelViewTest, AVideoLevelShowsTheVideoIconInsteadOfItsTitle) {
  Open(MakeSection("section", {MakeLevel("plain"), MakeLevel("video", 2, true)}));
  Complete("plain", 1);
  // Nothing was completed when the map opened, so the second balloon started closed, and a closed
  // balloon hides its title in any case. Setting the state by hand makes the hidden title a result
  // of the video alone.
  Item(1).SetVisualState(State::NotCompleted);
  EXPECT_TRUE(Item(0).Hierarchy()->Title->GameObject()->ActiveSelf());
  EXPECT_EQ(Item(0).Hierarchy()->Title->Text(), "plain");
  EXPECT_FALSE(Item(0).Hierarchy()->VideoIcon->ActiveSelf());
  EXPECT_FALSE(Item(1).Hierarchy()->Title->GameObject()->ActiveSelf());
  EXPECT_TRUE(Item(1).Hierarchy()->VideoIcon->ActiveSelf());
}

TEST_F(MarwenSelectLevelViewTest, TheRowIsAWaveAndTheLevelToShowStartsInTheMiddle) {
  const auto section = MakeSectionOf(5);
  Open(section, section->Levels[0]);
  const float spacing = view->Hierarchy()->DistanceBetweenItems;
  EXPECT_FALSE(view->Hierarchy()->ItemPrefab->ActiveSelf());
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(X(i), static_cast<float>(i) * spacing, 1e-4f) << "the first stays where it is";
    // The wave repeats every 6 units, and the balloons are 3 apart, so they fall in turn on its
    // low point, 0, and its high point, 0.6.
    EXPECT_NEAR(Item(i).Transform()->Position().y, i % 2 ? 0.6f : 0.0f, 1e-4f) << i;
  }
  view->Dispose();

  // With level 3 in the middle the panel stands at -9 for a spacing of 3, and balloon 2 at x = -3
  // is on a high point. Level 3 is still locked here, so a level need not be playable to be shown.
  Open(section, section->Levels[3]);
  EXPECT_NEAR(X(3), 0.0f, 1e-4f);
  EXPECT_NEAR(PanelX(), -3.0f * spacing, 1e-4f);
  EXPECT_NEAR(Item(3).Transform()->Position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(Item(2).Transform()->Position().y, 0.6f, 1e-4f);
  EXPECT_EQ(focused, 0) << "placed at once, not focused";
}

TEST_F(MarwenSelectLevelViewTest, ATapScrollsTheBalloonToTheMiddleInAClampedTime) {
  // The distance is the world x of balloon 1 before the tap. The other two are waits: the first
  // ends just before the scroll is due to finish, the second carries on just past it. For -2 units
  // the scroll takes 1 s, checked at 0.9 s and 1.05 s.
  struct Case {
    float distance, before, after;
  };
  // 4 units at 2 a second would take 2 s: 1.5 s; 0.1 units 0.05 s: 0.1 s.
  const std::vector<Case> cases = {{4.0f, 1.4f, 0.15f}, {0.1f, 0.06f, 0.06f}, {-2.0f, 0.9f, 0.15f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    // Without this level 1 would be locked and the tap would do nothing.
    Complete("l0", 1);
    Open(MakeSectionOf(3));
    focused = 0;
    // Balloon 1 sits one spacing to the right of the panel, so for a distance of 4 and a spacing
    // of 3 the panel goes to 1.
    MovePanelTo(c.distance - view->Hierarchy()->DistanceBetweenItems);
    Tap(1);
    EXPECT_TRUE(Heroes("Move"));
    // The heroes flip when the balloon lies to the left and the panel has to move right, which
    // here is only the -2 case.
    EXPECT_EQ(Heroes("Flip"), c.distance <= 0.0f);
    StepSeconds(c.before);
    EXPECT_EQ(focused, 0);
    StepSeconds(c.after);
    EXPECT_EQ(focused, 1);
    EXPECT_NEAR(X(1), 0.0f, 1e-4f);
    view->Dispose();
  }
}

TEST_F(MarwenSelectLevelViewTest, ATouchWhileScrollingCancelsTheFocusAndTheMapStaysUsable) {
  Complete("l0", 1);
  Open(MakeSectionOf(3));
  Tap(1);
  // The scroll over 3 units takes 1.5 s, so the touch lands while the panel is still on its way.
  StepSeconds(0.3f);
  auto& touch = At(0.0f);
  view->Hierarchy()->ScrollPanel->OnInitializePotentialDrag(touch);
  EXPECT_FALSE(Heroes("Move"));
  // Well past the 1.2 s that were left of the scroll, so a focus that had only been delayed would
  // show.
  StepSeconds(2.0f);
  EXPECT_EQ(focused, 0);
  EXPECT_TRUE(selected.empty());
  Tap(0);
  StepSeconds(2.0f);
  EXPECT_EQ(focused, 1) << "a later tap still focuses";
}

TEST_F(MarwenSelectLevelViewTest, AFocusedBalloonFliesWithTheHeroesAndSelectsItsLevelOnce) {
  const auto section = MakeSectionOf(3);
  Complete("l0", 1);
  Open(section);
  Tap(1);
  // Just past the 1.5 s scroll: the balloon has been focused, but the flight has not yet selected
  // the level.
  StepSeconds(1.6f);
  ASSERT_EQ(focused, 1);
  const auto heroes = view->Hierarchy()->HeroesAnimator;
  EXPECT_EQ(heroes->Transform()->Parent(), Item(1).Transform()) << "the heroes are in the balloon";
  EXPECT_TRUE(heroes->GetBool("Jump"));
  EXPECT_TRUE(heroes->GetBool("Have_scroll")) << "a not completed level's scroll";
  // The map no longer reacts: taps, touches and drags do nothing.
  const float panel = PanelX();
  Tap(0);
  auto& from = At(0.0f);
  auto& to = At(-2.0f);
  // A complete drag of 2 units to the left, which would move the panel by -2 if the map still
  // accepted it.
  view->Hierarchy()->ScrollPanel->OnInitializePotentialDrag(from);
  view->Hierarchy()->ScrollPanel->OnBeginDrag(from);
  view->Hierarchy()->ScrollPanel->OnDrag(to);
  view->Hierarchy()->ScrollPanel->OnEndDrag(to);
  EXPECT_NEAR(PanelX(), panel, 1e-4f);
  StepSeconds(4.0f);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], section->Levels[1]);
  EXPECT_NEAR(Item(1).Transform()->Position().y, MarwenSelectLevelItemController::FlightHeight,
              1e-3f);
  // Neither the tap on balloon 0 during the flight nor the finished flight itself may raise a
  // second selection.
  StepSeconds(3.0f);
  EXPECT_EQ(selected.size(), 1u);
}

TEST_F(MarwenSelectLevelViewTest, AFastReleaseGlidesAndAReleasePastAnEndSpringsBack) {
  struct Case {
    const char* what;
    float from, to, end;  // world x of the pointer; the panel's rest
    float duration;
  };
  // The panel may rest between this value, with the last balloon in the middle, and 0, with the
  // first one there.
  const float minX = -3.0f * 4.0f;  // five levels, 3 units apart
  const std::vector<Case> cases = {
      {"a glide inside the row", 0.0f, -1.0f, -2.0f, 0.5f},
      {"past the first balloon", 0.0f, 2.0f, 0.0f, 0.3f},
      {"past the last balloon", 0.0f, -14.0f, minX, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(MakeSectionOf(5));
    ASSERT_NEAR(view->Mover()->MinX(), minX, 1e-4f);
    auto& press = At(c.from);
    auto& release = At(c.to);
    view->Hierarchy()->ScrollPanel->OnInitializePotentialDrag(press);
    view->Hierarchy()->ScrollPanel->OnBeginDrag(press);
    // Two half steps in one frame: all of the drag within the last 0.3 s.
    auto& half = At((c.from + c.to) / 2.0f);
    view->Hierarchy()->ScrollPanel->OnDrag(half);
    EXPECT_TRUE(Heroes("Move"));
    // The release carries the second half of the distance, so OnEndDrag must move the panel too:
    // the next check finds it at the full distance before any time has passed.
    view->Hierarchy()->ScrollPanel->OnEndDrag(release);
    EXPECT_NEAR(PanelX(), c.to - c.from, 1e-3f) << "the panel follows the finger";
    // The flag follows the movement after the release, not the drag. Past the last balloon the
    // panel returns from -14 to -12, to the right, and the heroes flip; in the other two cases it
    // moves left.
    EXPECT_EQ(Heroes("Flip"), c.end - PanelX() >= 0.0f);
    // The two waits enclose the end of the movement. A glide of 0.5 s is still running at 0.4 s
    // and over at 0.55 s.
    StepSeconds(c.duration - 0.1f);
    EXPECT_TRUE(view->Mover()->IsMoving());
    StepSeconds(0.15f);
    EXPECT_FALSE(view->Mover()->IsMoving());
    EXPECT_FALSE(Heroes("Move"));
    EXPECT_NEAR(PanelX(), c.end, 1e-3f);
    // The balloons ride the wave as the panel moves.
    const float x = X(1);
    // After the glide balloon 1 is at x = 1, where the curve gives 0.3 - 0.3 * 0.5 = 0.15. In the
    // other two cases it ends on a high point, 0.6.
    EXPECT_NEAR(Item(1).Transform()->Position().y,
                0.3f - 0.3f * std::cos(std::numbers::pi_v<float> * x / 3.0f), 1e-4f);
    view->Dispose();
  }
}

TEST_F(MarwenSelectLevelViewTest, PressingABalloonDimsItsColoursUntilReleased) {
  Open(MakeSectionOf(2));
  const auto& hierarchy = Item(0).Hierarchy();
  ASSERT_FALSE(hierarchy->Renderers.empty());
  // Copies taken before the press, in one flat list. The loops below visit renderers and materials
  // in the same order, so n always points to the matching colour.
  std::vector<Platform::Color> before;
  for (const auto& renderer : hierarchy->Renderers)
    for (const auto& material : renderer->Materials()) before.push_back(material->Color());
  ASSERT_FALSE(before.empty());
  auto& press = At(0.0f);
  hierarchy->Button->OnPointerDown(press);
  std::size_t n = 0;
  for (const auto& renderer : hierarchy->Renderers)
    for (const auto& material : renderer->Materials()) {
      const Platform::Color& was = before[n++];
      // A red of 0.8 becomes 0.76 while the button is held. Alpha stays as it was, so the balloon
      // gets darker but not more transparent.
      EXPECT_NEAR(material->Color().r, was.r * 0.95f, 1e-5f);
      EXPECT_NEAR(material->Color().a, was.a, 1e-5f);
    }
  hierarchy->Button->OnPointerUp(press);
  n = 0;
  for (const auto& renderer : hierarchy->Renderers)
    for (const auto& material : renderer->Materials()) EXPECT_EQ(material->Color(), before[n++]);
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing

namespace Velmoor::Marwen::Core::Testing {
namespace {

// The map raises the signal from its own flight, and a handler destroys the map while that call is
// still running. The raising code must therefore keep what it passes on, as the section and level
// have to stay readable for the handlers that follow.
TEST_F(MarwenSelectLevelViewTest, TheScreenMayGoWhileLevelSelectedIsRaised) {
  const auto section = MakeSectionOf(2);
  Open(section);
  // The game controller changes the screen in the first handler: the map goes at once.
  auto leave =
      context->Signals().LevelSelected.Subscribe([this](const SectionRef&, const LevelRef&) {
        view->Dispose();
        view.reset();
      });
  auto after = context->Signals().LevelSelected.Subscribe(
      [&section](const SectionRef& chosenSection, const LevelRef& level) {
        EXPECT_EQ(chosenSection, section) << "later handlers still read the section";
        EXPECT_EQ(level, section->Levels[0]);
      });
  // The first level needs no progress to be playable and already stands in the middle, so 4 s
  // cover the shortest scroll and the whole flight.
  Tap(0);
  StepSeconds(4.0f);
  // Shows that the first handler did run; without a selection the checks in the second one would
  // never be reached.
  EXPECT_FALSE(view);
  // Both handlers are removed before the test returns, because the second refers to the local
  // section.
  leave.Dispose();
  after.Dispose();
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
