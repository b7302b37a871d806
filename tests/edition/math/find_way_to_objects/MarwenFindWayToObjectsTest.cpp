// Find way to objects on a field built here: the start area at the left, objects at the right
// with roads from the start. Lines are the drawing area's pointer events at world points (the
// kit's context has no camera). Covered: lines from the start and backwards, overlapping objects,
// lines from empty ground, the lock until the characters' reaction ends, a reached target drawn
// again, completion with two targets, the hint's choice and pace, and broken play fields.

#include "edition/math/find_way_to_objects/MarwenFindWayToObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::FindWayToObjects;
using Activities::DrawPath::MarwenDrawPathHierarchy;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Velmoor::Lib::Util::SimpleDraggableBehaviour;

// Registers a room and a play field under these paths and runs the activity on them, then draws
// lines as a fixed series of pointer events and watches the lock, the mistakes, the remaining dots
// and the hint as time is stepped. The room is put once in SetUp, while every Start puts a new
// field, so a test can run several fields in a row. Such loops end with context->Dispose(), which
// stops the activity but leaves the fixture's own counters as they are.
constexpr const char* WayFieldPath = "Assets/AssetBundle/Marwen/FindWay/Field.prefab";
constexpr const char* WayRoomPath = "Assets/AssetBundle/Marwen/FindWay/Room.prefab";
const Vector3 StartPoint(-4, 0, 0);

// `count` is the number compared with the activity's target number and `at` is the centre of the
// object's box. Without a road the object gets neither a curve nor a road sprite, which changes
// both the hint and what happens to the finished line.
struct WayItem {
  int count;
  Vector3 at;
  bool road = true;
};

class MarwenFindWayToObjectsTest : public TapActivityTest<MarwenFindWayToObjectsActivityState> {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the room is put into the pack that the base
    // provides.
    TapActivityTest::SetUp();
    commonPack->Put(WayRoomPath, CreateObject("Room"));
  }
  // Objects are 2 x 2 boxes; the start area is the 2 x 2 box around StartPoint.
  Ref<GameObject> Field(const std::vector<WayItem>& items) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenFindWayToObjectsHierarchy>();
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    const auto start = CreateWith<Platform::BoxCollider2D>("Start", root->Transform());
    start->Transform()->SetPosition(StartPoint);
    start->SetSize({2, 2});
    hierarchy->StartCollider2D = start;
    const auto area = CreateWith<MarwenDrawPathHierarchy>("DrawPath", root->Transform());
    area->DraggableBehaviour = area->GameObject()->AddComponent<SimpleDraggableBehaviour>();
    area->DrawPrefab = CreateObject("Dot", root->Transform());
    area->Distance = 0.25f;
    hierarchy->DrawPath = area;
    // Items are pushed in the order of the argument, and that order decides which object wins
    // where two boxes overlap.
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto item = CreateWith<MarwenFindWayToObjectsItemHierarchy>(
          "Object" + std::to_string(i), root->Transform());
      item->Transform()->SetPosition(items[i].at);
      item->Count = items[i].count;
      // Every object has a trigger name of its own, so a test can tell which object reacted.
      item->AnimationTriggerName = "Go" + std::to_string(i);
      const auto box = item->GameObject()->AddComponent<Platform::BoxCollider2D>();
      box->SetSize({2, 2});
      item->Collider2D = box;
      item->Animator = AnimatorWith(item->GameObject(), {item->AnimationTriggerName + ":Trigger"});
      if (items[i].road) {
        // The curve runs straight from the start to the object's centre, so the end of the hint's
        // path is known exactly.
        item->PathCurve = Line({StartPoint, items[i].at});
        item->RoadSpriteRenderer = CreateWith<Platform::SpriteRenderer>("Road", root->Transform());
      }
      hierarchy->Items.push_back(item);
    }
    return root;
  }
  Ref<MarwenFindWayToObjectsActivity> Activity(int target = 3) {
    const auto activity = Platform::Object::CreateAsset<MarwenFindWayToObjectsActivity>();
    activity->Id = "math_paint_1_3_find_way_to_objects";
    activity->MaxMistakes = 3;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(WayRoomPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(WayFieldPath)};
    activity->TargetNumber = target;
    return activity;
  }
  void Start(const std::vector<WayItem>& items, int target = 3) {
    commonPack->Put(WayFieldPath, Field(items));
    Run(Activity(target));
  }
  MarwenFindWayToObjectsController& Controller() { return *state->Controller(); }
  // Uses at(), so a wrong index throws instead of reading past the end when a field has set up
  // fewer objects than the test expects.
  MarwenFindWayToObjectsItemController& Item(std::size_t i) { return *Controller().Items().at(i); }
  static void Raise(SimpleDraggableBehaviour::PointerEvent& event, Vector3 at, bool dragging) {
    Platform::PointerEventData data{Ref<Platform::EventSystem>()};
    data.SetPosition({at.x, at.y});
    data.SetDragging(dragging);
    event.Raise(data);
  }
  // A line pressed at `from`, dragged straight to `to` and lifted there.
  void Draw(Vector3 from, Vector3 to) {
    // The line has just three places: the press, the middle and the end. The drag ends before the
    // pointer is lifted, and both events come at `to`, which is the point the line is judged by.
    const auto& area = Controller().Hierarchy()->DrawPath->DraggableBehaviour;
    Raise(area->PointerDown, from, false);
    Raise(area->BeginDrag, from + (to - from) * 0.5f, true);
    Raise(area->Drag, to, true);
    Raise(area->EndDrag, to, true);
    Raise(area->PointerUp, to, true);
  }
  // The points of the last line still in the scene.
  int Dots() {
    const auto& line = Controller().DrawPathControl()->CurrentDrawState();
    int count = 0;
    // A disposed line counts as 0 dots. In a line that still lives, dots already destroyed are
    // skipped, so the result is what can still be seen.
    if (line && !line->IsDisposed())
      for (const auto& point : line->Points)
        if (point) ++count;
    return count;
  }
};

// Only the first object shows the default target 3. The boxes reach 1 unit from their centres, so
// (0, 3), used as empty ground, is outside all of them and outside the start area, which covers x
// -5 to -3 and y -1 to 1.
const std::vector<WayItem> ThreeObjects = {{3, {4, 2, 0}}, {2, {4, -2, 0}}, {5, {0, -3, 0}}};

TEST_F(MarwenFindWayToObjectsTest, LinesAreJudgedByWhereTheyStartAndEnd) {
  struct Case {
    const char* name;
    Vector3 from, to;
    bool right;
  };
  for (const Case& c : {Case{"start to the target", StartPoint, {4, 2, 0}, true},
                        Case{"the target back to the start", {4, 2, 0}, StartPoint, true},
                        Case{"start to another object", StartPoint, {4, -2, 0}, false},
                        Case{"another object back to the start", {4, -2, 0}, StartPoint, false},
                        Case{"start to empty ground", StartPoint, {0, 3, 0}, false},
                        Case{"the target to empty ground", {4, 2, 0}, {0, 3, 0}, false},
                        Case{"empty ground to the target", {0, 3, 0}, {4, 2, 0}, false}}) {
    SCOPED_TRACE(c.name);
    // The fixture is not rebuilt between these cases, so signals and results of the case before
    // would otherwise be counted again.
    readies = 0;
    results.clear();
    Start(ThreeObjects);
    Draw(c.from, c.to);
    EXPECT_EQ(Item(0).IsCompleted(), c.right);
    EXPECT_EQ(Controller().Mistakes, c.right ? 0 : 1);
    // The lock is expected after right and wrong lines alike, since both set off a reaction.
    EXPECT_TRUE(Controller().DrawPathControl()->Locked()) << "locked until the reaction ends";
    EXPECT_EQ(readies, c.right ? 1 : 0);
    if (!c.right) {
      EXPECT_EQ(Dots(), 0) << "a wrong line is erased";
    }
    // Long enough for the line to be laid on the road and the road sprite to fade. The next step
    // goes on to 2.6 s, when the reaction is over.
    StepSeconds(0.6f);
    if (c.right) {
      EXPECT_GT(Dots(), 0) << "the right line stays on the road";
      EXPECT_NEAR(Controller().Hierarchy()->Items[0]->RoadSpriteRenderer->Color().a, 0.0f, 1e-4f);
      EXPECT_TRUE(Controller().Hierarchy()->Items[0]->Animator->GetBool("Go0"));
    }
    StepSeconds(2.0f);
    // The field has one target, so one right line completes the activity, while a wrong one only
    // opens the drawing area again.
    EXPECT_EQ(results.size(), c.right ? 1u : 0u) << "completed as the reaction ends";
    if (!c.right) {
      EXPECT_FALSE(Controller().DrawPathControl()->Locked());
    }
    context->Dispose();
  }
}

TEST_F(MarwenFindWayToObjectsTest, OverlappingObjectsAreJudgedByTheFirstInOrder) {
  for (const bool targetFirst : {true, false}) {
    SCOPED_TRACE(targetFirst);
    // Two objects one unit apart: their boxes overlap between x 3.5 and 4.5.
    std::vector<WayItem> items = {{3, {3, 0, 0}}, {2, {4, 0, 0}}};
    if (!targetFirst) std::swap(items[0], items[1]);
    Start(items);
    // The line ends at x 3.8, inside both boxes, which cover 2 to 4 and 3 to 5. Place alone cannot
    // decide, so swapping the items must turn the same line into a mistake.
    Draw(StartPoint, {3.8f, 0, 0});
    EXPECT_EQ(Controller().Mistakes, targetFirst ? 0 : 1);
    context->Dispose();
  }
}

TEST_F(MarwenFindWayToObjectsTest, DrawingIsLockedUntilTheReactionEndsAndAWrongLineEndsItTwice) {
  Start(ThreeObjects);
  Draw(StartPoint, {4, -2, 0});
  ASSERT_EQ(Controller().Mistakes, 1);
  // This would be a right line, but it comes during the reaction. Neither completion nor a second
  // mistake may follow from it.
  Draw(StartPoint, {4, 2, 0});
  EXPECT_FALSE(Item(0).IsCompleted()) << "a line while locked is not drawn";
  EXPECT_EQ(Controller().Mistakes, 1);
  StepSeconds(1.05f);
  EXPECT_FALSE(Controller().DrawPathControl()->Locked()) << "open after the 1 s wrong reaction";
  // Now 2.55 s after the wrong line. The object's own reaction ends later than the 1 s one, and
  // this second end must not close the drawing area again.
  StepSeconds(1.5f);
  EXPECT_FALSE(Controller().DrawPathControl()->Locked()) << "the object's own reaction ends too";
  Draw(StartPoint, {4, 2, 0});
  EXPECT_TRUE(Item(0).IsCompleted());
  EXPECT_EQ(Controller().Mistakes, 1);
}

TEST_F(MarwenFindWayToObjectsTest, BothTargetsAreNeededAndAReachedOneReplaysWithoutAMistake) {
  // Two objects show the target 3, and the second has no road. One of them must not be enough to
  // finish, and the road decides how long each line stays.
  Start({{3, {4, 2, 0}}, {3, {4, -2, 0}, false}, {1, {0, -3, 0}}});
  Draw(StartPoint, {4, 2, 0});
  EXPECT_EQ(readies, 0);
  StepSeconds(2.6f);
  EXPECT_TRUE(results.empty());
  // Drawn backwards this time. By now the object is completed, so the line replays the reaction
  // without counting as progress or as a mistake.
  Draw({4, 2, 0}, StartPoint);
  EXPECT_EQ(Controller().Mistakes, 0) << "a reached target again";
  StepSeconds(0.6f);
  EXPECT_EQ(Dots(), 0) << "its second line goes after the snap";
  StepSeconds(2.0f);
  // The last target is reached without a road, so there is no snap to wait for: the line goes at
  // once, and the result still waits for the reaction, between 2.4 and 2.6 s.
  Draw(StartPoint, {4, -2, 0});
  EXPECT_EQ(Dots(), 0) << "no road: the line goes at once";
  EXPECT_EQ(readies, 1);
  StepSeconds(2.4f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.2f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
}

TEST_F(MarwenFindWayToObjectsTest, TheHintTracesARoadInOneAndAHalfSecondsOrTheStraightLineInTwo) {
  struct Case {
    bool road;
    float traceSeconds;
  };
  for (const Case& c : {Case{true, 1.5f}, Case{false, 2.0f}}) {
    SCOPED_TRACE(c.road);
    // Ten units away: the pace comes from the time, not the length.
    const Vector3 end(6, 0, 0);
    Start({{3, end, c.road}});
    // The hint is due 6 s after the start, so the hand is hidden at 5.9 s and stands at the start
    // point at 6.1 s.
    StepSeconds(5.9f);
    ASSERT_TRUE(Controller().Tutorial());
    const auto hand = Controller().Tutorial()->TutorialHand();
    ASSERT_TRUE(hand);
    EXPECT_FALSE(hand->ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_NEAR((hand->Transform()->Position() - StartPoint).Magnitude(), 0.0f, 1e-3f);
    // The hand rests for 0.5 s, of which 0.1 s has gone, and then moves. This step ends 0.15 s
    // before the arrival: at an even pace 1 unit of the road or 0.75 of the straight line is left,
    // both above the 0.5 checked next.
    StepSeconds(0.4f + c.traceSeconds - 0.15f);
    EXPECT_GT((hand->Transform()->Position() - end).Magnitude(), 0.5f);
    StepSeconds(0.2f);
    EXPECT_NEAR((hand->Transform()->Position() - end).Magnitude(), 0.0f, 1e-3f);
    // Both ends lie on empty ground, so this is a wrong line. It removes the old hand and starts
    // the wait for a new one, which is why the hands are compared and not just looked at.
    Draw({0, 3, 0}, {0, 2, 0});
    ASSERT_TRUE(Controller().Tutorial());
    EXPECT_NE(Controller().Tutorial()->TutorialHand(), hand) << "gone as the line starts";
    // The heroes' 1 s reaction ends before the 3 s hint: 6 s after that end it shows.
    StepSeconds(6.9f);
    EXPECT_FALSE(Controller().Tutorial()->TutorialHand()->ActiveSelf());
    // 7.1 s after the line: 1 s of reaction and 6 s of waiting have passed.
    StepSeconds(0.2f);
    EXPECT_TRUE(Controller().Tutorial()->TutorialHand()->ActiveSelf());
    context->Dispose();
  }
}

TEST_F(MarwenFindWayToObjectsTest, AfterTheReactionTheHintTracesTheRoadToAnObjectNotReached) {
  // The object is picked at random, so one run could miss a bad choice. Eight fixed seeds try
  // several picks and can be repeated.
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Platform::Random::InitState(seed);
    // The one left is no target: the hint may show it all the same.
    Start({{3, {4, 2, 0}}, {2, {4, -2, 0}}, {3, {0, -3, 0}}});
    Draw(StartPoint, {4, 2, 0});
    // Adds up the reaction, the 6 s wait, the 0.5 s rest of the hand and a little more than the
    // 1.5 s trace, so the hand now stands at the end of the road it chose.
    StepSeconds(2.6f + 6.0f + 0.5f + 1.55f);
    const auto hand = Controller().Tutorial()->TutorialHand();
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->ActiveSelf());
    // The reached object is at (4, 2) and the others are at least 4 units from it, so 1 unit is
    // enough to tell that its road was not the one traced.
    EXPECT_GT((hand->Transform()->Position() - Vector3(4, 2, 0)).Magnitude(), 1.0f);
    context->Dispose();
  }
}

TEST_F(MarwenFindWayToObjectsTest, BrokenPlayFieldsFailOrOfferThePassButton) {
  commonPack->Put(WayFieldPath, CreateObject("Bare"));
  EXPECT_NE(StartError(Activity()).find("has no MarwenFindWayToObjectsHierarchy"),
            std::string::npos);
  const auto noArea = Field(ThreeObjects);
  noArea->GetComponent<MarwenFindWayToObjectsHierarchy>()->DrawPath = {};
  // Putting a field under the same path replaces the bare one, so every start here finds just its
  // own broken template.
  commonPack->Put(WayFieldPath, noArea);
  EXPECT_NE(StartError(Activity()).find("has no DrawPath"), std::string::npos);
  const auto missing = Activity();
  missing->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>("Assets/None.prefab")};
  const std::string error = StartError(missing);
  EXPECT_NE(error.find("Assets/None.prefab"), std::string::npos) << error;

  // The field itself is sound, but no object shows 7. Unlike the cases above this starts, logs the
  // reason and keeps the drawing area locked.
  Start(ThreeObjects, 7);
  EXPECT_TRUE(Logged("No object shows 7"));
  EXPECT_EQ(readies, 1) << "the pass button at once";
  EXPECT_TRUE(Controller().DrawPathControl()->Locked());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
