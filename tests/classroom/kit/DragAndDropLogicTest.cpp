// The drag-and-drop logic on the headless engine: draggables with 1x1 box colliders built in code,
// released by the draggable's own drag calls, outcomes recorded in one journal with the
// callbacks ("begin 0", "drop 0 1", "end 0") and the events ("Begin 0", "Drop 0 1", "End 0").

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Classroom::Testing {
namespace drag_logic_test {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Velmoor::Lib::Util::BaseDraggableObject;
using Velmoor::Lib::Util::DraggableObject;

// Differs from 0, the layer expected once an object has landed, so a layer check can tell a lifted
// object from a resting one.
constexpr int DragLayer = 5;
// Step length in seconds for tests that don't depend on exact timing; Land covers its 0.5 s in
// about 50 of these.
constexpr float Frame = 0.01f;

// A test makes its draggables and targets first, because InitPoints and InitColliders hand over
// whatever the vectors hold at that moment. It then calls Release, lets time pass with Land, and
// compares Outcomes with the expected lines. Callbacks write lower-case lines and events
// capitalised ones into the same journal, so one comparison checks the outcome, the indices and
// the order of callback and event.
class DragAndDropLogicTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Defined before any draggable is made, since MakeDraggable refers to "Scene" and "Drag" by
    // name.
    Platform::SortingLayer::Define({"Default", "Scene", "Drag"});
    logic = CreateWith<DragAndDropLogic>("Activity");
    // The events are subscribed once per test and stay subscribed through repeated Initialization
    // calls, whereas the callbacks are passed anew with each call.
    logic->BeginDragCalled.Subscribe(
        [this](DragAndDropLogic&, int i) { journal.push_back(Base::Format("Begin {0}", i)); });
    logic->DropPointCalled.Subscribe([this](DragAndDropLogic&, int i, int j) {
      journal.push_back(Base::Format("Drop {0} {1}", i, j));
    });
    logic->EndDragCalled.Subscribe(
        [this](DragAndDropLogic&, int i) { journal.push_back(Base::Format("End {0}", i)); });
  }

  // A draggable at `at` with a 1x1 collider on its own object (or on a child `colliderOffset`
  // away) and a renderer on the "Scene" sorting layer.
  Ref<BaseDraggableObject> MakeDraggable(const Vector3& at,
                                         std::optional<Vector3> colliderOffset = std::nullopt,
                                         Ref<Platform::Transform> parent = {}) {
    // The size is read before the push below, so the number in the name equals the draggable's
    // index: the first is Draggable0 and reports as "drop 0 ...".
    auto object = CreateObject(Base::Format("Draggable{0}", draggables.size()), parent);
    // This is a world position, set after parenting, so `at` means the same place with or without
    // a parent.
    object->Transform()->SetPosition(at);
    auto draggable = object->AddComponent<DraggableObject>();
    draggable->LayerOnDrag = DragLayer;
    draggable->SortingLayerOnDrag = "Drag";
    object->AddComponent<Platform::SpriteRenderer>()->SetSortingLayerName("Scene");
    Ref<Platform::GameObject> holder = object;
    // With an offset the draggable's own object has no collider, so such tests must look it up
    // with GetComponentInChildren instead of GetComponent.
    if (colliderOffset) {
      holder = CreateObject("Collider", object->Transform());
      // A local position makes the collider travel with the object: with offset 2, an object
      // released at x 8 has its collider at x 10.
      holder->Transform()->SetLocalPosition(*colliderOffset);
    }
    holder->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    draggables.push_back(draggable);
    return draggable;
  }

  // The box is centred on `at`, so the default size at (10, 0) covers x 9 to 11 and y -1 to 1. The
  // tests choose release positions inside or outside that square.
  Ref<Platform::BoxCollider2D> MakeTarget(const Vector3& at, float size = 2.0f) {
    auto target = CreateWith<Platform::BoxCollider2D>(Base::Format("Target{0}", targets.size()));
    target->Transform()->SetPosition(at);
    target->SetSize({size, size});
    targets.push_back(target);
    return target;
  }

  Base::Action<int> BeginCallback() {
    return [this](int i) { journal.push_back(Base::Format("begin {0}", i)); };
  }
  Base::Action<int, int> DropCallback() {
    return [this](int i, int j) { journal.push_back(Base::Format("drop {0} {1}", i, j)); };
  }
  Base::Action<int> EndCallback() {
    return [this](int i) { journal.push_back(Base::Format("end {0}", i)); };
  }

  // An empty `skip` rules out no target. With `zeroLocal` set, a rejected object goes to its
  // parent's origin instead of the place where it started.
  void InitPoints(std::vector<Vector2> points, DragAndDropLogic::Predicate2Int skip = {},
                  bool zeroLocal = false) {
    logic->Initialization(draggables, std::move(points), BeginCallback(), std::move(skip),
                          DropCallback(), EndCallback(), zeroLocal);
  }
  // `move` chooses whether an accepted object flies onto its target or stays where it was
  // released; a rejected one flies home either way.
  void InitColliders(bool move, DragAndDropLogic::Predicate2Int skip = {}) {
    // A vector of box collider refs doesn't convert to a vector of base collider refs, so the
    // elements are converted one by one through the iterators.
    std::vector<Ref<Platform::Collider2D>> colliders(targets.begin(), targets.end());
    logic->Initialization(draggables, colliders, move, BeginCallback(), std::move(skip),
                          DropCallback(), EndCallback());
  }

  // Picks the draggable up and lets it go with its object at `at`.
  void Release(const Ref<BaseDraggableObject>& draggable, const Vector3& at) {
    // The position is set between the two drag calls because the logic picks the target when the
    // drag ends. No time passes here, so on return the flight has just begun and its outcome isn't
    // reported yet.
    draggable->CallBeginDrag(Base::DateTime::Now());
    draggable->Transform()->SetPosition(at);
    draggable->CallEndDrag(Base::DateTime::Now());
  }
  // The journal without the begin-drag lines, then emptied.
  std::vector<std::string> Outcomes() {
    std::vector<std::string> outcomes;
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    for (const auto& line : journal)
      if (line.rfind("begin", 0) != 0 && line.rfind("Begin", 0) != 0) outcomes.push_back(line);
    // Emptying the journal means each call returns what was reported since the last one, so a
    // later empty result proves that nothing was reported twice.
    journal.clear();
    return outcomes;
  }
  // Leaves z out, because drop points and home positions are two-dimensional.
  static Vector2 Flat(const Ref<BaseDraggableObject>& d) {
    const Vector3 p = d->Transform()->Position();
    return {p.x, p.y};
  }
  // Half a second outlasts the 0.43 s and the extra frame after which a flight reports, so a
  // flight begun just before this call has landed and reported when it returns.
  void Land() { StepSeconds(0.5f, Frame); }

  Ref<DragAndDropLogic> logic;
  // The position in this vector is the index seen in the journal. Clearing it doesn't destroy the
  // scene objects; it just keeps them out of the next initialisation.
  std::vector<Ref<BaseDraggableObject>> draggables;
  std::vector<Ref<Platform::BoxCollider2D>> targets;
  std::vector<std::string> journal;
};

using Strings = std::vector<std::string>;

// ---- where a release lands ---------------------------------------------------------------------

TEST_F(DragAndDropLogicTest, PointInReachUpToOneUnitFromTheDragCollider) {
  struct Case {
    Vector3 release;
    bool accepted;
  };
  // The reach is measured from the collider's centre and includes the limit. At x 11 the point is
  // exactly 1 away and accepted; at 11.0001 it is refused, although the box's edge would be only
  // about 0.5 away. The last case is off both axes, at a distance of 0.5.
  const Case cases[] = {
      {{11.0f, 0.0f, 0.0f}, true},     {{9.0f, 0.0f, 0.0f}, true},
      {{10.0f, -1.0f, 0.0f}, true},    {{11.0001f, 0.0f, 0.0f}, false},
      {{10.0f, 1.0001f, 0.0f}, false}, {{10.3f, 0.4f, 0.0f}, true},
  };
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  InitPoints({{10.0f, 0.0f}});
  // All cases share one initialisation, so home stays at the origin even after an accepted release
  // has left the object at (10, 0): the fourth case follows such a landing and must still fly back
  // to (0, 0).
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "release at " << c.release.x << ", " << c.release.y);
    Release(draggable, c.release);
    Land();
    if (c.accepted) {
      EXPECT_EQ(Outcomes(), (Strings{"drop 0 0", "Drop 0 0"}));
      EXPECT_EQ(Flat(draggable), Vector2(10.0f, 0.0f));
    } else {
      EXPECT_EQ(Outcomes(), (Strings{"end 0", "End 0"}));
      EXPECT_EQ(Flat(draggable), Vector2(0.0f, 0.0f));
    }
  }
}

// The collider decides whether a point is reached, but the object is what moves. Released at x 8,
// the collider is on the point; after landing, the object is at 10 and its collider at 12.
TEST_F(DragAndDropLogicTest, DistanceIsMeasuredFromTheDragColliderNotTheObject) {
  // The collider sits 2 units right of the object's origin.
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f}, Vector3{2.0f, 0.0f, 0.0f});
  InitPoints({{10.0f, 0.0f}});

  Release(draggable, {10.0f, 0.0f, 0.0f});  // the object on the point, its collider 2 away
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"end 0", "End 0"}));

  Release(draggable, {8.0f, 0.0f, 0.0f});  // the collider on the point
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"drop 0 0", "Drop 0 0"}));
  EXPECT_EQ(Flat(draggable), Vector2(10.0f, 0.0f));  // the object itself goes onto the point
}

TEST_F(DragAndDropLogicTest, LowerIndexWinsAndSkippedTargetsAreAbsent) {
  struct Case {
    const char* name;
    DragAndDropLogic::Predicate2Int skip;
    Strings outcome;
    Vector2 landing;
  };
  // The release at x 5 is 0.8 from point 0 and 0 from point 1. Both are in reach, so choosing
  // point 0 shows that the order of the list decides, not the distance.
  const std::vector<Case> cases = {
      {"no predicate", {}, {"drop 0 0", "Drop 0 0"}, {5.8f, 0.0f}},
      {"first skipped", [](int, int j) { return j == 0; }, {"drop 0 1", "Drop 0 1"}, {5.0f, 0.0f}},
      {"all skipped", [](int, int) { return true; }, {"end 0", "End 0"}, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with an empty list so that its new draggable gets index 0, as the expected
    // lines require.
    draggables.clear();
    const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
    // Point 1 is nearer, point 0 still in reach.
    InitPoints({{5.8f, 0.0f}, {5.0f, 0.0f}}, c.skip);
    Release(draggable, {5.0f, 0.0f, 0.0f});
    Land();
    EXPECT_EQ(Outcomes(), c.outcome);
    EXPECT_EQ(Flat(draggable), c.landing);
  }
}

TEST_F(DragAndDropLogicTest, PredicateGetsDraggableAndTargetIndices) {
  MakeDraggable({0.0f, 0.0f, 0.0f});
  const auto second = MakeDraggable({0.0f, 5.0f, 0.0f});
  std::vector<std::pair<int, int>> asked;
  // Point 0 is 10 units from the release and can't be hit, yet the predicate is expected to be
  // asked about it, so it must not be assumed to see only targets in reach.
  InitPoints({{20.0f, 0.0f}, {10.0f, 0.0f}}, [&asked](int i, int j) {
    asked.emplace_back(i, j);
    return false;
  });
  Release(second, {10.0f, 0.0f, 0.0f});
  // Checked before any time passes: the predicate is consulted during the release itself, and just
  // for the draggable that was let go.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"drop 1 1", "Drop 1 1"}));
}

// ---- the flight and the callbacks' timing
// --------------------------------------------------------

TEST_F(DragAndDropLogicTest,
       FlightTakesPointFortyTwoAndTheCallbackComesAfterPointFortyThreeAndAFrame) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  const auto collider = draggable->GetComponent<Platform::Collider2D>();
  const auto renderer = draggable->GetComponent<Platform::SpriteRenderer>();
  InitPoints({{10.0f, 0.0f}});
  Release(draggable, {2.0f, 0.0f, 0.0f});  // out of reach: flies home
  // Removes the begin lines, so an empty journal below means that no outcome has been reported.
  journal.clear();

  // Lifted again for the flight, collider off, nothing reported yet.
  EXPECT_EQ(draggable->GameObject()->Layer(), DragLayer);
  EXPECT_EQ(renderer->SortingLayerName(), "Drag");
  EXPECT_FALSE(collider->Enabled());
  EXPECT_TRUE(logic->IsFlying(0));

  // Frames of 1/128 s, a step the clock adds up exactly.
  constexpr float dt = 1.0f / 128.0f;
  // Well inside the 0.42 s flight, so the object must be strictly between the release at x 2 and
  // home at 0.
  Step(26, dt);  // 0.203 s
  const float midway = Flat(draggable).x;
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 2.0f);
  // This makes 54 frames or 0.4219 s, just past the 0.42 s flight. The object has arrived, but the
  // collider stays off until the outcome is due.
  Step(28, dt);  // 0.422 s: landed, still waiting
  EXPECT_EQ(Flat(draggable), Vector2(0.0f, 0.0f));
  EXPECT_FALSE(collider->Enabled());
  // The 55th frame brings the time to 0.4297 s, still short of 0.43 s, so nothing may be reported
  // yet.
  Step(1, dt);  // 0.430 s less a little
  EXPECT_TRUE(journal.empty());

  int frames = 0;
  // The 56th frame reaches 0.4375 s and passes the limit. The cap of 10 frames ends the loop with
  // a failed expectation if no report ever comes.
  while (journal.empty() && frames < 10) {
    Step(1, dt);
    ++frames;
  }
  EXPECT_EQ(Outcomes(), (Strings{"end 0", "End 0"}));
  EXPECT_LE(frames, 2);  // the frame that passes 0.43 s, then the end of a frame
  // By the time the end is reported, the lift must be undone completely: collider on, layer 0 and
  // the original sorting layer.
  EXPECT_TRUE(collider->Enabled());
  EXPECT_EQ(draggable->GameObject()->Layer(), 0);
  EXPECT_EQ(renderer->SortingLayerName(), "Scene");
  EXPECT_FALSE(logic->IsFlying(0));
}

TEST_F(DragAndDropLogicTest, CallbacksComeAfterTheObjectIsGrabbableAgainAndEventsRightAfterThem) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  const auto collider = draggable->GetComponent<Platform::Collider2D>();
  InitPoints({{10.0f, 0.0f}});
  std::vector<bool> enabledAtCallback;
  // Initialises a second time to replace the drop callback with one that also notes the collider's
  // state. The single pair of begin lines expected after the release shows that the two
  // initialisations don't add up.
  logic->Initialization(
      draggables, std::vector<Vector2>{{10.0f, 0.0f}},
      [this](int i) { journal.push_back(Base::Format("begin {0}", i)); }, {},
      [&, this](int i, int j) {
        enabledAtCallback.push_back(collider->Enabled());
        journal.push_back(Base::Format("drop {0} {1}", i, j));
      },
      {});
  Release(draggable, {10.0f, 0.0f, 0.0f});
  EXPECT_EQ(journal, (Strings{"begin 0", "Begin 0"}));
  journal.clear();
  Land();
  EXPECT_EQ(journal, (Strings{"drop 0 0", "Drop 0 0"}));
  // One entry, and it is true: the collider was already on when the callback ran, so a callback
  // can rely on the object being ready for another grab.
  EXPECT_EQ(enabledAtCallback, std::vector<bool>{true});
}

TEST_F(DragAndDropLogicTest, RegrabStopsTheFlightWhereItIsWithoutEndDrag) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  // The point is far from both the release and the whole way home, so the later release is
  // rejected wherever the object was caught.
  InitPoints({{10.0f, 10.0f}});
  Release(draggable, {4.0f, 0.0f, 0.0f});
  StepSeconds(0.2f, Frame);
  journal.clear();

  // Calls the begin alone instead of Release, which would also move the object and hide where the
  // flight stopped.
  draggable->CallBeginDrag(Base::DateTime::Now());
  EXPECT_EQ(journal, (Strings{"begin 0", "Begin 0"}));
  const Vector2 caught = Flat(draggable);
  EXPECT_GT(caught.x, 0.0f);
  EXPECT_LT(caught.x, 4.0f);
  EXPECT_FALSE(logic->IsFlying(0));
  // Waits much longer than a whole flight, so a flight that was merely paused, or a report still
  // pending, would show up here.
  StepSeconds(1.0f, Frame);
  EXPECT_EQ(Flat(draggable), caught);
  EXPECT_EQ(Outcomes(), Strings{});

  // The next release reports once.
  draggable->CallEndDrag(Base::DateTime::Now());
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"end 0", "End 0"}));
  EXPECT_EQ(Flat(draggable), Vector2(0.0f, 0.0f));
  EXPECT_TRUE(draggable->GetComponent<Platform::Collider2D>()->Enabled());
}

// The three draggables cover an accepted flight, a flight home and an object that isn't flying.
// The last must neither move nor report.
TEST_F(DragAndDropLogicTest, LandAllEndsEveryFlightAtItsTargetAndReportsItNow) {
  const auto dropped = MakeDraggable({0.0f, 0.0f, 0.0f});
  const auto missed = MakeDraggable({-5.0f, 0.0f, 0.0f});
  const auto resting = MakeDraggable({-8.0f, 0.0f, 0.0f});
  InitPoints({{10.0f, 0.0f}});
  // The distance to the point is about 0.71, within reach, while the next release is about 7.6
  // away and flies home.
  Release(dropped, {9.5f, 0.5f, 0.0f});
  Release(missed, {3.0f, 3.0f, 0.0f});
  StepSeconds(0.1f, Frame);
  ASSERT_EQ(Outcomes(), Strings{}) << "both still fly";
  logic->LandAll();
  // No frame is stepped between LandAll and this check, so the reports must come from within the
  // call, in index order and with each event directly after its callback.
  EXPECT_EQ(Outcomes(), (Strings{"drop 0 0", "Drop 0 0", "end 1", "End 1"}));
  EXPECT_EQ(Flat(dropped), Vector2(10.0f, 0.0f));
  EXPECT_EQ(Flat(missed), Vector2(-5.0f, 0.0f));
  EXPECT_EQ(Flat(resting), Vector2(-8.0f, 0.0f));
  // Covers just the two that flew; the third was never lifted.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(logic->IsFlying(i));
    EXPECT_TRUE(draggables[i]->GetComponent<Platform::Collider2D>()->Enabled());
    EXPECT_EQ(draggables[i]->GetComponent<Platform::SpriteRenderer>()->SortingLayerName(),
              "Scene");
  }
  // The flights' own ends report nothing more, and a second landing finds nothing.
  Land();
  logic->LandAll();
  EXPECT_EQ(Outcomes(), Strings{});
  EXPECT_EQ(Flat(dropped), Vector2(10.0f, 0.0f));
}

TEST_F(DragAndDropLogicTest, ReleaseWithoutAGrabReplacesTheFlightAndReportsOnce) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  InitPoints({{10.0f, 0.0f}});
  // Released right on the point, so the object is still in reach when the drag ends a second time
  // and both flights have the same outcome. If the first flight also reported, the lines would
  // appear twice.
  Release(draggable, {10.0f, 0.0f, 0.0f});
  StepSeconds(0.1f, Frame);
  draggable->Interrupt();  // an end of drag with no begin, as a disabled draggable raises
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"drop 0 0", "Drop 0 0"}));
}

// ---- collider mode ------------------------------------------------------------------------------

TEST_F(DragAndDropLogicTest, ColliderModeMovesOntoTheTargetOrLeavesTheObjectWhereItWasLetGo) {
  struct Case {
    bool move;
    Vector2 landing;
  };
  // The release at (10.5, 0.5) lies inside the second target, which covers x 9 to 11, and outside
  // the first, which covers 19 to 21; hence index 1 in both cases.
  for (const Case c : {Case{true, {10.0f, 0.0f}}, Case{false, {10.5f, 0.5f}}}) {
    SCOPED_TRACE(c.move ? "move" : "stay");
    draggables.clear();
    targets.clear();
    const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
    MakeTarget({20.0f, 0.0f, 0.0f});
    MakeTarget({10.0f, 0.0f, 0.0f});
    InitColliders(c.move);
    Release(draggable, {10.5f, 0.5f, 0.0f});
    // Without a move there is no flight to wait for, so the report is due after a single frame.
    // Outcomes empties the journal here, which is why the check after Land expects nothing in this
    // case.
    if (!c.move) {
      EXPECT_TRUE(journal.size() == 2);  // begin lines only
      Step(1, Frame);
      EXPECT_EQ(Outcomes(), (Strings{"drop 0 1", "Drop 0 1"}));  // one frame later
    }
    Land();
    EXPECT_EQ(Outcomes(), c.move ? (Strings{"drop 0 1", "Drop 0 1"}) : Strings{});
    EXPECT_EQ(Flat(draggable), c.landing);
    Release(draggable, {15.0f, 0.0f, 0.0f});  // between the targets: home
    Land();
    EXPECT_EQ(Outcomes(), (Strings{"end 0", "End 0"}));
    EXPECT_EQ(Flat(draggable), Vector2(0.0f, 0.0f));
  }
}

// Unlike point mode, which measures from the collider, this mode tests the object's own position.
// At x 5 the object is outside the target's 9 to 11 even though its collider is centred at 10.
TEST_F(DragAndDropLogicTest, ColliderModeTestsTheObjectsPositionNotItsCollider) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f}, Vector3{5.0f, 0.0f, 0.0f});
  MakeTarget({10.0f, 0.0f, 0.0f});
  InitColliders(true);
  Release(draggable, {5.0f, 0.0f, 0.0f});  // its collider over the target, the object not
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"end 0", "End 0"}));
}

TEST_F(DragAndDropLogicTest, InactiveDropColliderAcceptsAndStaysInactive) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  const auto target = MakeTarget({10.0f, 0.0f, 0.0f});
  target->GameObject()->SetActive(false);
  InitColliders(true);
  Release(draggable, {10.0f, 0.0f, 0.0f});
  // Checked straight after the release and again after landing, so the target may not be left
  // active at either moment.
  EXPECT_FALSE(target->GameObject()->ActiveSelf());
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"drop 0 0", "Drop 0 0"}));
  EXPECT_FALSE(target->GameObject()->ActiveSelf());
  EXPECT_EQ(Flat(draggable), Vector2(10.0f, 0.0f));
}

TEST_F(DragAndDropLogicTest, PointsWinOverColliders) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  MakeTarget({10.0f, 0.0f, 0.0f});
  // The lone point is 20 units from the collider target, so each release below can satisfy one of
  // the two and the outcome tells which was consulted.
  InitPoints({{-10.0f, 0.0f}});
  InitColliders(true);  // the points stay set
  Release(draggable, {10.0f, 0.0f, 0.0f});
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"end 0", "End 0"}));
  Release(draggable, {-10.0f, 0.0f, 0.0f});
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"drop 0 0", "Drop 0 0"}));
}

TEST_F(DragAndDropLogicTest, NoTargetsRejectEveryRelease) {
  const auto draggable = MakeDraggable({1.0f, 1.0f, 0.0f});
  InitPoints({});
  // Released exactly at its home, so there is no distance to cover, yet the end must still be
  // reported.
  Release(draggable, {1.0f, 1.0f, 0.0f});
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"end 0", "End 0"}));
}

// ---- reset and homes ----------------------------------------------------------------------------

TEST_F(DragAndDropLogicTest, ResetStateCancelsFlightsAndPutsEverythingHome) {
  const auto first = MakeDraggable({0.0f, 0.0f, 0.0f});
  const auto second = MakeDraggable({0.0f, 3.0f, 0.0f});
  InitPoints({{10.0f, 0.0f}});
  Release(first, {10.0f, 0.0f, 0.0f});  // flying to the point
  Release(second, {6.0f, 6.0f, 0.0f});  // flying home
  // Stops at about half of both flights, so the reset has two moving objects to bring back.
  StepSeconds(0.2f, Frame);
  journal.clear();

  logic->ResetState();
  // Compared without stepping a frame, because ResetState places the objects at once instead of
  // flying them home.
  EXPECT_EQ(Flat(first), Vector2(0.0f, 0.0f));
  EXPECT_EQ(Flat(second), Vector2(0.0f, 3.0f));
  for (const auto& d : draggables) {
    EXPECT_TRUE(d->GetComponent<Platform::Collider2D>()->Enabled());
    // The cut flight's lift is given back too.
    EXPECT_EQ(d->GameObject()->Layer(), 0);
    EXPECT_EQ(d->GetComponent<Platform::SpriteRenderer>()->SortingLayerName(), "Scene");
  }
  // Runs past the time at which both cut flights would have reported; neither may report or move
  // its object any more.
  Land();
  EXPECT_EQ(Outcomes(), Strings{});
  EXPECT_EQ(Flat(first), Vector2(0.0f, 0.0f));
}

TEST_F(DragAndDropLogicTest, ResetStateReenablesADragColliderOnAChildAfterACutFlight) {
  // A zero offset is still a value, so the collider goes onto a child at the same place instead of
  // onto the object itself.
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 0.0f});
  const auto collider = draggable->GetComponentInChildren<Platform::Collider2D>();
  InitPoints({{10.0f, 0.0f}});
  Release(draggable, {10.0f, 0.0f, 0.0f});
  EXPECT_FALSE(collider->Enabled());
  logic->ResetState();
  EXPECT_TRUE(collider->Enabled());
}

TEST_F(DragAndDropLogicTest, ResetStateKeepsOrReplacesTheDropPoints) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  InitPoints({{10.0f, 0.0f}});
  // An empty optional keeps the current points, whereas the list passed further down replaces
  // them.
  logic->ResetState(std::nullopt);
  Release(draggable, {10.0f, 0.0f, 0.0f});
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"drop 0 0", "Drop 0 0"}));

  logic->ResetState(std::vector<Vector2>{{-10.0f, 0.0f}, {20.0f, 0.0f}});
  EXPECT_EQ(Flat(draggable), Vector2(0.0f, 0.0f));
  // The point at x 10 belonged to the old list, so this release must now be rejected; indices
  // count from the new list, where x 20 is number 1.
  Release(draggable, {10.0f, 0.0f, 0.0f});
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"end 0", "End 0"}));
  Release(draggable, {20.0f, 0.0f, 0.0f});
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"drop 0 1", "Drop 0 1"}));
}

TEST_F(DragAndDropLogicTest, ResetStateLeavesDestroyedDraggablesOut) {
  const auto gone = MakeDraggable({0.0f, 0.0f, 0.0f});
  const auto kept = MakeDraggable({0.0f, 3.0f, 0.0f});
  InitPoints({{10.0f, 0.0f}});
  kept->Transform()->SetPosition({7.0f, 7.0f, 0.0f});
  // The destroyed draggable has the lower index, so the reset has to get past it to reach the one
  // that is kept. The step gives the destruction time to take effect.
  Platform::Object::Destroy(gone->GameObject());
  Step(1, Frame);
  logic->ResetState();
  EXPECT_EQ(Flat(kept), Vector2(0.0f, 3.0f));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DragAndDropLogicTest, SetDraggableObjectPositionMovesTheHomeAndDropsZ) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  InitPoints({{10.0f, 0.0f}});
  // Home is stored as two coordinates, so the 9 is lost, and both the flight home and ResetState
  // put the object at z 0.
  logic->SetDraggableObjectPosition(0, {3.0f, 4.0f, 9.0f});
  EXPECT_EQ(logic->DraggableObjectsPositions()[0], Vector2(3.0f, 4.0f));
  Release(draggable, {-5.0f, 0.0f, 0.0f});
  Land();
  EXPECT_EQ(draggable->Transform()->Position(), Vector3(3.0f, 4.0f, 0.0f));
  draggable->Transform()->SetPosition({1.0f, 1.0f, 2.0f});
  logic->ResetState();
  EXPECT_EQ(draggable->Transform()->Position(), Vector3(3.0f, 4.0f, 0.0f));

  // With one draggable, index 1 is the first one out of range; it is expected to be logged as an
  // error.
  logic->SetDraggableObjectPosition(1, {0.0f, 0.0f, 0.0f});  // no such draggable
  EXPECT_TRUE(ExpectLog("No draggable object 1", Platform::LogType::Error));
}

TEST_F(DragAndDropLogicTest, ZeroLocalFlagSendsRejectedObjectsToTheirParentsOrigin) {
  auto parent = CreateObject("Slot");
  parent->Transform()->SetPosition({5.0f, 5.0f, 0.0f});
  // Starts one unit right of the parent, so its starting place at (6, 5) and the parent's origin
  // at (5, 5) can be told apart.
  const auto draggable = MakeDraggable({6.0f, 5.0f, 0.0f}, std::nullopt, parent->Transform());
  InitPoints({{20.0f, 0.0f}}, {}, true);
  Release(draggable, {0.0f, 0.0f, 0.0f});
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"end 0", "End 0"}));
  EXPECT_EQ(draggable->Transform()->LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));

  draggable->Transform()->SetPosition({1.0f, 1.0f, 0.0f});
  // The flag holds for a reset too: the object goes to the parent's origin, not to where it
  // started.
  logic->ResetState();
  EXPECT_EQ(draggable->Transform()->Position(), Vector3(5.0f, 5.0f, 0.0f));

  Release(draggable, {20.0f, 0.0f, 0.0f});  // an accepted one still goes onto its point
  Land();
  EXPECT_EQ(Flat(draggable), Vector2(20.0f, 0.0f));
}

// ---- set-up
// ---------------------------------------------------------------------------------------

TEST_F(DragAndDropLogicTest, SecondComponentTakesTheDraggablesOver) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  int ownHandlerCalls = 0;
  // Subscribed before the initialisation, which is expected to drop handlers already on the
  // draggable, so the count must remain 0.
  draggable->EndDrag().Subscribe([&ownHandlerCalls](BaseDraggableObject&) { ++ownHandlerCalls; });
  InitPoints({{10.0f, 0.0f}});

  auto other = CreateWith<DragAndDropLogic>("Other");
  Strings otherJournal;
  other->Initialization(
      draggables, std::vector<Vector2>{{10.0f, 0.0f}}, {}, {},
      [&otherJournal](int i, int j) { otherJournal.push_back(Base::Format("drop {0} {1}", i, j)); },
      [&otherJournal](int i) { otherJournal.push_back(Base::Format("end {0}", i)); });
  Release(draggable, {10.0f, 0.0f, 0.0f});
  Land();
  // The first component must not even write begin lines: after the second initialisation it no
  // longer hears the draggable at all.
  EXPECT_EQ(journal, Strings{});
  EXPECT_EQ(otherJournal, Strings{"drop 0 0"});
  EXPECT_EQ(ownHandlerCalls, 0);
}

TEST_F(DragAndDropLogicTest, ReinitialisingCancelsTheEarlierSetsFlights) {
  const auto first = MakeDraggable({0.0f, 0.0f, 0.0f});
  InitPoints({{10.0f, 0.0f}});
  Release(first, {10.0f, 0.0f, 0.0f});
  // The flight to the point is under way while the logic is given an empty set, so a late report
  // would refer to an index that no longer exists.
  draggables.clear();
  InitPoints({});  // no draggables at all now
  Land();
  EXPECT_EQ(Outcomes(), Strings{});
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DragAndDropLogicTest, DirectCallsReachOnlyTheCallbacks) {
  InitPoints({});  // an empty set stores the callbacks all the same
  // These calls pass their indices straight to the stored callbacks, though the set has no
  // draggable 2. The absence of capitalised lines shows that the events aren't raised this way.
  logic->CallBeginDragCalled(2);
  logic->CallDropPointCalled(2, 1);
  logic->CallEndDragCalled(2);
  EXPECT_EQ(journal, (Strings{"begin 2", "drop 2 1", "end 2"}));
}

TEST_F(DragAndDropLogicTest, MissingCallbacksAreSkipped) {
  const auto draggable = MakeDraggable({0.0f, 0.0f, 0.0f});
  // All four functions are empty, so just the events can write to the journal. The expected lines
  // stem from the two releases; the three direct calls at the end add nothing.
  logic->Initialization(draggables, std::vector<Vector2>{{10.0f, 0.0f}}, {}, {}, {}, {});
  Release(draggable, {10.0f, 0.0f, 0.0f});
  Land();
  Release(draggable, {0.0f, 5.0f, 0.0f});
  Land();
  logic->CallBeginDragCalled(0);
  logic->CallDropPointCalled(0, 0);
  logic->CallEndDragCalled(0);
  EXPECT_EQ(journal, (Strings{"Begin 0", "Drop 0 0", "Begin 0", "End 0"}));
}

TEST_F(DragAndDropLogicTest, DraggableWithoutColliderIsLoggedAndStillDropsByItsPosition) {
  // Built by hand because MakeDraggable adds a collider to each draggable it makes.
  auto object = CreateObject("Bare");
  const auto bare = object->AddComponent<DraggableObject>();
  draggables.push_back(bare);
  InitPoints({{10.0f, 0.0f}});
  EXPECT_TRUE(ExpectLog("Draggable object 0 has no 2D collider.", Platform::LogType::Error));
  // With no collider to measure from, the object's own position counts: 0.5 from the point, so it
  // is accepted.
  Release(bare, {10.5f, 0.0f, 0.0f});
  Land();
  EXPECT_EQ(Outcomes(), (Strings{"drop 0 0", "Drop 0 0"}));
}

}  // namespace drag_logic_test
}  // namespace Velmoor::App::Classroom::Testing
