// The bathroom's hint channel and its hand-held tool: which activity hints and when, the order of
// a tool's events, its press feedback, its return home and the gestures it ignores.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomFillerController.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/tween/Tweens.h"
#include "tests/english/locations/bathroom/BathroomToolFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Vector3;

// An activity whose answers the test sets.
class ScriptedActivity final : public IBathroomActivityController {
 public:
  // Separate from playsHint, so an activity can announce a hint when it is scheduled and still
  // refuse it when the time comes.
  bool hasHint = false;
  bool playsHint = true;
  int hintsPlayed = 0;
  Base::Event<>& Completed() override { return completed_; }
  bool IsCompleted() const override { return false; }
  // A refusal returns false and is not counted, so hintsPlayed holds the hints that really played.
  bool PlayHint() override {
    if (!playsHint) return false;
    ++hintsPlayed;
    return true;
  }
  bool HasHint() const override { return hasHint; }
  void Dispose() override {}

 private:
  Base::Event<> completed_;
};

class BathroomHintTest : public BathroomToolFixture {
 protected:
  // Appends to the list the hint controller works on; the order of the calls is therefore the
  // order in which activities are asked.
  std::shared_ptr<ScriptedActivity> Activity(bool hasHint, bool playsHint = true) {
    auto activity = std::make_shared<ScriptedActivity>();
    activity->hasHint = hasHint;
    activity->playsHint = playsHint;
    activities->push_back(activity);
    return activity;
  }
};

// The search happens twice. Scheduling stops at the first activity with a hint, hence one log line
// for three candidates; when the delay is over, the first whose PlayHint returns true wins, so
// stale is passed over and third is left alone.
TEST_F(BathroomHintTest, TheHintComesAfterTheDelayFromTheFirstActivityThatPlaysOne) {
  auto none = Activity(false, false);
  auto stale = Activity(true, false);  // its state changed before the hint came
  auto second = Activity(true);
  auto third = Activity(true);
  hints->ScheduleHint();
  EXPECT_EQ(CountLog("Has hint in ScriptedActivity"), 1);
  // 4.9 s and then 5.1 s bracket the 5 s delay.
  StepSeconds(4.9f);
  EXPECT_EQ(second->hintsPlayed, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(second->hintsPlayed, 1);
  EXPECT_EQ(third->hintsPlayed, 0);
  EXPECT_EQ(CountLog("Play hint in ScriptedActivity"), 1);
  StepSeconds(10);
  EXPECT_EQ(second->hintsPlayed, 1) << "a hint plays once per schedule";
}

// After the stop, 6 s have gone by without a hint. After the second schedule 8 s go by, but just 4
// s since the third, so the hint comes with the last 1.1 s, at 5.1 s.
TEST_F(BathroomHintTest, StoppingOrReschedulingRestartsTheWholeDelay) {
  auto activity = Activity(true);
  hints->ScheduleHint();
  StepSeconds(4);
  hints->StopHint();
  StepSeconds(2);
  EXPECT_EQ(activity->hintsPlayed, 0);
  hints->ScheduleHint();
  StepSeconds(4);
  hints->ScheduleHint();
  StepSeconds(4);
  EXPECT_EQ(activity->hintsPlayed, 0);
  StepSeconds(1.1f);
  EXPECT_EQ(activity->hintsPlayed, 1);
}

TEST_F(BathroomHintTest, NothingIsPendingWithoutAHintOrAfterDispose) {
  auto activity = Activity(false);
  hints->ScheduleHint();
  EXPECT_FALSE(hints->PendingHint().IsActive());
  // A hint is now on offer, so it is Dispose alone that keeps the next schedule from becoming
  // active.
  activity->hasHint = true;
  hints->Dispose();
  hints->ScheduleHint();
  EXPECT_FALSE(hints->PendingHint().IsActive());
  EXPECT_TRUE(hints->PlayHint()) << "a hint asked for still plays after Dispose";
  hints->Play("Say_Bathroom_Wash", nullptr);
  EXPECT_EQ(CountLog("Play Say_Bathroom_Wash"), 1);
}

// ---- the tool -----------------------------------------------------------------------------------

class BathroomFillerTest : public BathroomToolFixture {
 protected:
  // Controller events and the hierarchy's own listeners write into one list, so the tests can
  // check the order between the two kinds. The tool gets no hint controller here, so a tap plays
  // no word.
  void Make(Vector3 home = Vector3(0, 0, 0)) {
    hierarchy = Tool("Sponge", home);
    filler = BathroomFillerController::Create(hierarchy, nullptr);
    // The returned lambda keeps the bare pointer to the name, which is fine for the string
    // literals passed here.
    auto log = [this](const char* name) { return [this, name] { events.emplace_back(name); }; };
    subscriptions = {filler->PointerDown.Subscribe(log("PointerDown")),
                     filler->Clicked.Subscribe(log("Clicked")),
                     filler->PointerUp.Subscribe(log("PointerUp")),
                     filler->TryDragNotDraggable.Subscribe(log("TryDragNotDraggable")),
                     filler->BeginDrag.Subscribe(log("BeginDrag")),
                     filler->EndDrag.Subscribe(log("EndDrag"))};
    hierarchy->OnBeginFill.AddListener(log("OnBeginFill"));
    hierarchy->OnEndFill.AddListener(log("OnEndFill"));
    hierarchy->OnEndDrag.AddListener(log("OnEndDrag"));
  }
  // Also called in the middle of a test, to drop one tool before making another. The subscriptions
  // go before the controller whose events they listen to.
  void TearDownTool() {
    for (auto& s : subscriptions) s.Dispose();
    subscriptions.clear();
    filler.reset();
    events.clear();
  }
  // The controller has to go before the base fixture takes down the engine objects it works on.
  void TearDown() override {
    TearDownTool();
    BathroomToolFixture::TearDown();
  }
  // The tests read 10 for a tool at rest and 1010 for one in the hand: a press lifts the sprite by
  // 1000.
  int Sorting() const {
    return hierarchy->FillerCenter->GetComponent<Platform::SpriteRenderer>()->SortingOrder();
  }
  float Scale() const { return hierarchy->FillerCenter->LocalScale().x; }
  Vector3 Point() const { return hierarchy->FillerCenter->Position(); }

  Platform::Ref<BathroomFillerHierarchy> hierarchy;
  std::shared_ptr<BathroomFillerController> filler;
  std::vector<Base::Subscription> subscriptions;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(BathroomFillerTest, ATapGivesDownClickUpWithPressFeedbackAndANonDraggableToolNoClick) {
  Make();
  Press(hierarchy, Point());
  EXPECT_FLOAT_EQ(Scale(), 1.3f);
  EXPECT_EQ(Sorting(), 1010);
  Release(hierarchy, false);
  EXPECT_EQ(events, (Events{"PointerDown", "Clicked", "PointerUp"}));
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_EQ(Sorting(), 10);

  events.clear();
  // The press is still reported, but beginning a drag gives TryDragNotDraggable in place of
  // BeginDrag, and the release gives neither a click nor an EndDrag.
  filler->SetDraggable(false);
  Press(hierarchy, Point());
  BeginDrag(hierarchy);
  DragTo(hierarchy, Vector3(2, 0, 0));
  Release(hierarchy, true);
  EXPECT_EQ(events, (Events{"PointerDown", "TryDragNotDraggable", "PointerUp"}));
  EXPECT_EQ(Point(), Vector3(0, 0, 0)) << "a tool that may not be dragged stays";
  EXPECT_EQ(Sorting(), 10);
}

// The grip is 0.5 to the right of the point, so fingers at x 2.5, 3.5 and 1.5 put it at 2, 3 and
// 1. The handler accepts what lies past 2: filling begins once and ends when the point comes back
// to 1.
TEST_F(BathroomFillerTest, ADragFollowsTheFingerAndAsksTheOwnerAtEveryStep) {
  Make(Vector3(1, 1, 0));
  std::vector<Platform::Vector2> asked;
  auto fill = filler->Fill.Subscribe([&](BathroomFillerController::FillArgs& args) {
    asked.push_back(args.Position);
    // The owner's answer goes back through the argument, and the tool turns a change in it into
    // OnBeginFill or OnEndFill.
    args.Used = args.Position.x > 2;
  });
  Press(hierarchy, Vector3(1.5f, 1, 0));  // the grip is off the point: the offset is kept
  BeginDrag(hierarchy);
  DragTo(hierarchy, Vector3(2.5f, 1, 0));
  DragTo(hierarchy, Vector3(3.5f, 2, 0));
  DragTo(hierarchy, Vector3(1.5f, 2, 0));
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_NEAR(asked[1].x, 3.0f, 1e-4f);
  EXPECT_NEAR(asked[1].y, 2.0f, 1e-4f);
  Release(hierarchy, true);
  // OnEndFill comes a second time at the drag's end although filling had already stopped, so its
  // listeners must bear a repeat.
  EXPECT_EQ(events, (Events{"PointerDown", "BeginDrag", "OnBeginFill", "OnEndFill", "PointerUp",
                            "OnEndFill", "EndDrag"}));
  fill.Dispose();
}

// The duration is the smaller of distance and 0.5: a tool 4 units away takes 0.5 s, one 0.2 units
// away takes 0.2 s.
TEST_F(BathroomFillerTest, TheReturnHomeTakesTheDistanceInSecondsAtMostHalfASecond) {
  struct Case {
    float distance;
    float duration;
  };
  for (const Case c : {Case{4.0f, 0.5f}, Case{0.2f, 0.2f}}) {
    SCOPED_TRACE(c.distance);
    Make();
    Press(hierarchy, Point());
    BeginDrag(hierarchy);
    DragTo(hierarchy, Vector3(c.distance, 0, 0));
    Release(hierarchy, true);
    EXPECT_TRUE(filler->MovingBack());
    EXPECT_NEAR(filler->MoveSequence().Duration(), c.duration, 1e-4f);
    StepSeconds(c.duration + 0.05f);
    EXPECT_FALSE(filler->MovingBack());
    EXPECT_EQ(Point(), Vector3(0, 0, 0));
    EXPECT_EQ(Sorting(), 10);
    // OnEndDrag marks the arrival at home, not the moment the finger lets go.
    EXPECT_EQ(events.back(), "OnEndDrag");
    TearDownTool();
  }
}

// A check set while the tool is in the hand waits for the return: until the tool is home the mark
// stays hidden and the tool draggable. At rest, clearing it takes effect at once.
TEST_F(BathroomFillerTest, CheckedDuringADragShowsOnArrivalAndEndsDragging) {
  Make();
  Press(hierarchy, Point());
  BeginDrag(hierarchy);
  DragTo(hierarchy, Vector3(3, 0, 0));
  filler->SetChecked(true);
  Release(hierarchy, true);
  EXPECT_FALSE(hierarchy->AssignedCheckMark->ActiveSelf());
  EXPECT_TRUE(filler->Draggable());
  // From 3 units away the return takes the full 0.5 s, so 0.6 s is past the arrival.
  StepSeconds(0.6f);
  EXPECT_TRUE(hierarchy->AssignedCheckMark->ActiveSelf());
  EXPECT_FALSE(filler->Draggable());
  filler->SetChecked(false);
  EXPECT_FALSE(hierarchy->AssignedCheckMark->ActiveSelf());
  EXPECT_TRUE(filler->Draggable());
}

// The second gesture starts 0.2 s into a 0.5 s return. It must leave no event, not even a
// PointerUp without its PointerDown, and must not shift the point; 0.4 s later the first return
// has ended with its one OnEndDrag.
TEST_F(BathroomFillerTest, APressDuringTheReturnIsIgnoredWholeAndTheReturnGoesOn) {
  Make();
  Press(hierarchy, Point());
  BeginDrag(hierarchy);
  DragTo(hierarchy, Vector3(3, 0, 0));
  Release(hierarchy, true);
  StepSeconds(0.2f);
  events.clear();
  Press(hierarchy, Point());
  BeginDrag(hierarchy);
  DragTo(hierarchy, Vector3(-3, 0, 0));
  Release(hierarchy, true);
  EXPECT_TRUE(events.empty());
  StepSeconds(0.4f);
  EXPECT_EQ(Point(), Vector3(0, 0, 0));
  EXPECT_EQ(events, (Events{"OnEndDrag"}));
  EXPECT_EQ(Sorting(), 10);
  events.clear();
  Press(hierarchy, Point());
  Release(hierarchy, false);
  EXPECT_EQ(events, (Events{"PointerDown", "Clicked", "PointerUp"})) << "the next press counts";
}

// The reactor's moment reaches the owner if the latest drag step was marked as used. The first
// React follows an unused step, the second a used one, the third comes after the release, so the
// owner is asked once.
TEST_F(BathroomFillerTest, AnActionMomentAsksTheOwnerOnlyAfterAWorkingStep) {
  Make();
  int actions = 0;
  int successes = 0;
  bool works = false;
  auto fill =
      filler->Fill.Subscribe([&](BathroomFillerController::FillArgs& a) { a.Used = works; });
  auto action = filler->Action.Subscribe([&](BathroomFillerController::FillArgs& a) {
    ++actions;
    // Setting this in the answer is what makes the tool raise OnSuccessAction on its hierarchy.
    a.SuccessAction = true;
  });
  hierarchy->OnSuccessAction.AddListener([&] { ++successes; });
  Press(hierarchy, Point());
  BeginDrag(hierarchy);
  DragTo(hierarchy, Vector3(1, 0, 0));
  hierarchy->ActionReactor->React();
  EXPECT_EQ(actions, 0);
  works = true;
  DragTo(hierarchy, Vector3(2, 0, 0));
  hierarchy->ActionReactor->React();
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(successes, 1);
  Release(hierarchy, true);
  hierarchy->ActionReactor->React();
  EXPECT_EQ(actions, 1) << "no action after the drag's end";
  fill.Dispose();
  action.Dispose();
}

// Built without Make, because the controller needs the hint channel from the start. The press
// cancels the pending hint and the release schedules a new one.
TEST_F(BathroomFillerTest, WithTheHintControllerATapSaysTheWordAndAPressStopsTheHint) {
  auto activity = std::make_shared<ScriptedActivity>();
  activity->hasHint = true;
  activities->push_back(activity);
  hierarchy = Tool("Comb");
  filler = BathroomFillerController::Create(hierarchy, hints);
  hints->ScheduleHint();
  Press(hierarchy, Point());
  EXPECT_FALSE(hints->PendingHint().IsActive());
  Release(hierarchy, false);
  EXPECT_TRUE(hints->PendingHint().IsActive()) << "a release schedules again";
  // Well short of the 5 s hint delay, so the word heard comes from the tap.
  StepSeconds(0.6f);
  EXPECT_EQ(CountLog("Play Word_Comb"), 1);
}

// The ear is found first by the secondary tip alone, then by neither point once the tip is moved
// to x 6, and last by the main point, 0.2 from the ear's middle.
TEST_F(BathroomFillerTest, AMultiTipToolFindsAZoneWithAnyOfItsPoints) {
  auto swab = Tool<BathroomMultiFillerHierarchy>("Swab");
  auto tip = CreateObject("Tip", swab->FillerCenter);
  tip->Transform()->SetPosition(Vector3(3, 0, 0));
  swab->SecondaryFillerCenters = {tip->Transform()};
  auto multi = BathroomMultiFillerController::Create(swab, nullptr);
  auto ear = CreateWith<Platform::CircleCollider2D>("Ear");
  ear->Transform()->SetPosition(Vector3(3, 0, 0));
  Step();
  EXPECT_TRUE(multi->FillCenterInZone(ear));
  tip->Transform()->SetPosition(Vector3(6, 0, 0));
  EXPECT_FALSE(multi->FillCenterInZone(ear));
  swab->FillerCenter->SetPosition(Vector3(3.2f, 0, 0));
  EXPECT_TRUE(multi->FillCenterInZone(ear));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
