// Connect pairs on a field built here: two groups of two places (group 0 at x -4, group 1 at
// x 4, at y 2 and -2), items whose quantity is their number of animators. Lines are the drawing
// area's pointer events at world points (the kit's context has no camera). Covered: which items
// are placed, right and wrong pairs, the pointed-at item following the finger, completion after
// the timeout, the hint's pace and pairs (none without a candidate), and broken play fields.

#include "edition/math/connect_pairs/MarwenConnectPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::ConnectPairs;
using Activities::DrawPath::MarwenDrawPathHierarchy;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Velmoor::Lib::Util::SimpleDraggableBehaviour;

// Start puts a new field under the first key for each run, while the room is put once in SetUp and
// shared by all runs of a test.
constexpr const char* PairsFieldPath = "Assets/AssetBundle/Marwen/ConnectPairs/Field.prefab";
constexpr const char* PairsRoomPath = "Assets/AssetBundle/Marwen/ConnectPairs/Room.prefab";

using Quantities = std::vector<std::vector<int>>;

// Field builds the scene, Activity the settings that go with it, and Start joins them and runs the
// state. Press, Move and Lift send pointer events to the drawing area, and Draw strings them into
// one whole line. Tests find items by group and quantity with Placed, because the place an item
// lands on is not fixed.
class MarwenConnectPairsTest : public TapActivityTest<MarwenConnectPairsActivityState> {
 protected:
  void SetUp() override {
    TapActivityTest::SetUp();
    commonPack->Put(PairsRoomPath, CreateObject("Room"));
  }
  // One group per entry of `groups` (its items' quantities), two places each.
  Ref<GameObject> Field(const Quantities& groups) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenConnectionPairsHierarchy>();
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    const auto area = CreateWith<MarwenDrawPathHierarchy>("DrawPath", root->Transform());
    area->DraggableBehaviour = area->GameObject()->AddComponent<SimpleDraggableBehaviour>();
    area->DrawPrefab = CreateObject("Dot", root->Transform());
    area->Distance = 0.25f;
    hierarchy->DrawPath = area;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const auto group = CreateWith<MarwenConnectionPairsGroupHierarchy>(
          "Group" + std::to_string(g), root->Transform());
      for (int p = 0; p < 2; ++p) {
        const auto place = CreateWith<MarwenConnectionPairsPlaceHierarchy>(
            "Place" + std::to_string(p), group->Transform());
        // Group 0 stands on the left and any other group on the right, so a third group would
        // cover the second.
        place->Transform()->SetPosition(Vector3(g == 0 ? -4.0f : 4.0f, p == 0 ? 2.0f : -2.0f, 0));
        place->Root = place->Transform();
        const auto box = place->GameObject()->AddComponent<Platform::BoxCollider2D>();
        // Each place reaches 1 to every side, so the columns cover x -5 to -3 and 3 to 5. Points
        // at x 0 belong to no place, which the tests use for lines that hit nothing.
        box->SetSize({2, 2});
        place->Collider2D = box;
        place->Animator = AnimatorWith(place->GameObject(), {"Selected:Bool"});
        group->Places.push_back(place);
      }
      // A group may hold more items than its two places; the surplus lets a test see which ones
      // are left out.
      for (std::size_t i = 0; i < groups[g].size(); ++i) {
        const auto item = CreateWith<MarwenConnectionPairsItemHierarchy>("Item" + std::to_string(i),
                                                                         group->Transform());
        // The number of animators is the item's quantity: an entry of 3 builds three things to
        // count.
        for (int n = 0; n < groups[g][i]; ++n)
          item->Animators.push_back(
              AnimatorWith(CreateObject("Thing", item->Transform()), {"Action:Bool"}));
        group->Items.push_back(item);
      }
      hierarchy->Groups.push_back(group);
    }
    return root;
  }
  // `settings` holds the quantities allowed on each group's places, one entry per group. `targets`
  // holds the quantities that count as pairs. A quantity can be allowed and placed without being a
  // target.
  Ref<MarwenConnectPairsActivity> Activity(const Quantities& settings,
                                           std::vector<int> targets = {2, 3}) {
    const auto activity = Platform::Object::CreateAsset<MarwenConnectPairsActivity>();
    activity->Id = "math_paint_1_4_connect_pairs";
    activity->MaxMistakes = 3;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(PairsRoomPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(PairsFieldPath)};
    for (const auto& allowed : settings) activity->GroupSettings.push_back({allowed});
    activity->Targets = std::move(targets);
    return activity;
  }
  void Start(const Quantities& groups, const Quantities& settings,
             std::vector<int> targets = {2, 3}) {
    // Some tests call Start several times on one fixture, so the counts of the run before must not
    // carry over.
    readies = 0;
    results.clear();
    commonPack->Put(PairsFieldPath, Field(groups));
    Run(Activity(settings, std::move(targets)));
  }
  MarwenConnectPairsController& Controller() { return *state->Controller(); }
  // The placed item of that group and quantity.
  MarwenConnectPairsItemController& Placed(int group, int quantity) {
    // With equal quantities in one group this gives the first of them. A miss records a failure
    // and returns some item, so the test can report it without a crash.
    for (const auto& item : Controller().Items())
      if (item->Group() == group && item->Target() == quantity) return *item;
    ADD_FAILURE() << "no item " << quantity << " in group " << group;
    return *Controller().Items().front();
  }
  // The event carries no event system, only the point and the dragging flag, which is false for
  // the press and true from the first move on.
  static void Raise(SimpleDraggableBehaviour::PointerEvent& event, Vector3 at, bool dragging) {
    Platform::PointerEventData data{Ref<Platform::EventSystem>()};
    data.SetPosition({at.x, at.y});
    data.SetDragging(dragging);
    event.Raise(data);
  }
  void Press(Vector3 at) {
    Raise(Controller().Hierarchy()->DrawPath->DraggableBehaviour->PointerDown, at, false);
  }
  void Move(Vector3 at) {
    Raise(Controller().Hierarchy()->DrawPath->DraggableBehaviour->Drag, at, true);
  }
  void Lift(Vector3 at) {
    // Ends the drag and then lifts the finger, both at the same point, so the line has one
    // unambiguous end.
    const auto& area = Controller().Hierarchy()->DrawPath->DraggableBehaviour;
    Raise(area->EndDrag, at, true);
    Raise(area->PointerUp, at, true);
  }
  void Draw(Vector3 from, Vector3 to) {
    Press(from);
    // The halfway point touches no third item. Across the groups it lies at x 0, and within one
    // group at y 0, between boxes that begin at y 1 and -1.
    Move(from + (to - from) * 0.5f);
    Lift(to);
  }
  void Draw(MarwenConnectPairsItemController& from, MarwenConnectPairsItemController& to) {
    Draw(from.Position(), to.Position());
  }
  static bool IsSelected(const MarwenConnectPairsItemController& item) {
    return item.PlaceHierarchy()->Animator->GetBool("Selected");
  }
  // True only when every animator of the item acts. An item without animators gives false, so an
  // empty item cannot pass as a success.
  static bool Acts(const MarwenConnectPairsItemController& item) {
    for (const auto& animator : item.ItemHierarchy()->Animators)
      if (!animator->GetBool("Action")) return false;
    return !item.ItemHierarchy()->Animators.empty();
  }
};

TEST_F(MarwenConnectPairsTest, OnlyTheQuantitiesTheGroupAllowsArePlaced) {
  // The places are dealt out at random, so the same outcome is required for six different seeds.
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // The seed has to be set before Start, because the items are placed while the activity starts.
    Platform::Random::InitState(seed);
    Start({{1, 2, 4, 3}, {3, 2}}, {{2, 3}, {2, 3}});
    std::vector<bool> shown;
    for (const auto& item : Controller().Hierarchy()->Groups[0]->Items)
      shown.push_back(item->GameObject()->ActiveSelf());
    // Of the quantities 1, 2, 4 and 3 only 2 and 3 are allowed, so the second and fourth items
    // stay active and the others are hidden.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    ASSERT_EQ(Controller().Items().size(), 4u);
    for (const auto& item : Controller().Items()) {
      // A placed item becomes a child of the place's root at local zero, so it sits exactly where
      // the place is.
      EXPECT_EQ(item->ItemHierarchy()->Transform()->Parent(), item->PlaceHierarchy()->Root);
      EXPECT_NEAR(item->ItemHierarchy()->Transform()->LocalPosition().Magnitude(), 0.0f, 1e-5f);
    }
    // The list keeps the order of the group's own items, 2 before 3, whichever place each of them
    // got.
    EXPECT_EQ(Controller().Items()[0]->Target(), 2);
    EXPECT_EQ(Controller().Items()[1]->Target(), 3);
    // Each pass ends its own run before the next Start builds another.
    context->Dispose();
  }
}

TEST_F(MarwenConnectPairsTest, LinesArePairsOnlyAcrossGroupsOfAListedQuantity) {
  // One line to draw, from an item to an item, and whether it must count as a pair.
  struct Case {
    const char* name;
    Quantities groups;
    std::vector<int> targets;
    int fromGroup, fromQuantity, toGroup, toQuantity;
    bool right;
  };
  // A pair needs two groups, equal quantities and a listed target. Each of the three wrong cases
  // breaks exactly one of these, so a rule that was dropped shows up under its own name.
  for (const Case& c : {
           Case{"a right pair", {{2, 3}, {3, 2}}, {2, 3}, 0, 2, 1, 2, true},
           Case{"backwards", {{2, 3}, {3, 2}}, {2, 3}, 1, 3, 0, 3, true},
           Case{"different quantities", {{2, 3}, {3, 2}}, {2, 3}, 0, 2, 1, 3, false},
           Case{"equal in one group", {{2, 2}, {3, 3}}, {2, 3}, 0, 2, 0, 2, false},
           Case{"equal but not listed", {{2, 3}, {3, 2}}, {3}, 0, 2, 1, 2, false},
       }) {
    SCOPED_TRACE(c.name);
    Start(c.groups, {{2, 3}, {2, 3}}, c.targets);
    MarwenConnectPairsItemController& from = Placed(c.fromGroup, c.fromQuantity);
    MarwenConnectPairsItemController* to = nullptr;
    // Leaves out `from` itself: in the one-group case both ends have group 0 and quantity 2, and
    // the line must end on the other item.
    for (const auto& item : Controller().Items())
      if (item.get() != &from && item->Group() == c.toGroup && item->Target() == c.toQuantity)
        to = item.get();
    ASSERT_TRUE(to);
    int wrongPaths = 0;
    // Added after Start, since the hierarchy in play exists only from then on.
    Controller().Hierarchy()->OnWrongPath.AddListener([&wrongPaths] { ++wrongPaths; });
    Draw(from, *to);
    EXPECT_EQ(from.IsCompleted(), c.right);
    EXPECT_EQ(to->IsCompleted(), c.right);
    EXPECT_EQ(Acts(from), c.right);
    EXPECT_EQ(IsSelected(from), c.right) << "a pair's slots stay selected";
    EXPECT_EQ(IsSelected(*to), c.right);
    EXPECT_EQ(Controller().Mistakes, c.right ? 0 : 1);
    EXPECT_EQ(wrongPaths, c.right ? 0 : 1);
    // Checked for right and wrong lines alike: no line may stay on the field once it has been
    // judged.
    EXPECT_TRUE(Controller().DrawPathControl()->CurrentDrawState()->IsDisposed())
        << "the line always goes";
    if (c.right) {
      EXPECT_FALSE(from.HasPoint(from.Position())) << "a paired item takes no line";
    }
    context->Dispose();
  }
}

TEST_F(MarwenConnectPairsTest, ThePointedItemFollowsTheFinger) {
  Start({{2, 3}, {3, 2}}, {{2, 3}, {2, 3}});
  MarwenConnectPairsItemController& two = Placed(0, 2);
  MarwenConnectPairsItemController& otherTwo = Placed(1, 2);
  MarwenConnectPairsItemController& otherThree = Placed(1, 3);
  Press(two.Position());
  EXPECT_TRUE(IsSelected(two));
  // The item under the finger is selected while the line is still being drawn, before anything is
  // judged.
  Move(otherThree.Position());
  EXPECT_TRUE(IsSelected(otherThree));
  Move(otherTwo.Position());
  EXPECT_FALSE(IsSelected(otherThree));
  EXPECT_TRUE(IsSelected(otherTwo));
  // The centre lies outside all places, so nothing is pointed at and the last selection must go.
  Move(Vector3(0, 0, 0));
  EXPECT_FALSE(IsSelected(otherTwo));
  // The finger jumps from the 3 to the 2 with no move in between. Lifting must therefore look up
  // the item again at its own point, or this line would be judged as 2 with 3.
  Move(otherThree.Position());
  Lift(otherTwo.Position());
  EXPECT_TRUE(two.IsCompleted()) << "judged by the last item under the finger";
  EXPECT_TRUE(otherTwo.IsCompleted());
  EXPECT_FALSE(IsSelected(otherThree));
}

TEST_F(MarwenConnectPairsTest, TheLastPairLocksDrawingAndCompletesAfterTheTimeout) {
  Start({{2, 3}, {3, 2}}, {{2, 3}, {2, 3}});
  int completedEvents = 0;
  Controller().Hierarchy()->OnCompleted.AddListener([&completedEvents] { ++completedEvents; });
  Draw(Placed(0, 2), Placed(1, 2));
  // One pair of two is made, so the finish must not have begun.
  EXPECT_EQ(readies, 0);
  Draw(Placed(0, 3), Placed(1, 3));
  EXPECT_EQ(completedEvents, 1);
  EXPECT_EQ(readies, 2) << "once as the items complete, once more from the finish";
  EXPECT_TRUE(Controller().DrawPathControl()->Locked());
  // 7.9 and 8.1 s after the last pair enclose the 8 s timeout.
  StepSeconds(7.9f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.2f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
}

TEST_F(MarwenConnectPairsTest, TheHintMovesInOneSecondAndAfterTwoMistakesJoinsARightPair) {
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Platform::Random::InitState(seed);
    // Two 4s would be a pair, but 4 is not listed: after two mistakes only the 3s are hinted.
    Start({{4, 3}, {3, 4}}, {{3, 4}, {3, 4}}, {3});
    // Both ends lie at x 0, away from all places, so this counts as a mistake without touching an
    // item. Drawn twice, it brings up the hint that joins a right pair.
    Draw(Vector3(0, 4, 0), Vector3(0, 3, 0));
    Draw(Vector3(0, 4, 0), Vector3(0, 3, 0));
    ASSERT_EQ(Controller().Mistakes, 2);
    // No time passed during the two lines, so this is 3.05 s after the second mistake, with the
    // hand out and still on the first item.
    StepSeconds(3.05f);
    const auto hand = Controller().Tutorial()->TutorialHand();
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->ActiveSelf());
    const Vector3 first = Placed(0, 3).Position();
    const Vector3 second = Placed(1, 3).Position();
    EXPECT_NEAR((hand->Transform()->Position() - first).Magnitude(), 0.0f, 1e-3f);
    // 4.45 s after the mistake the hand is still on its way, and 0.15 s later it has arrived. At a
    // steady pace 0.05 s of a one-second move is 0.4 of the 8 units between the columns, hence the
    // limit of 0.3.
    StepSeconds(0.5f + 0.9f);
    EXPECT_GT((hand->Transform()->Position() - second).Magnitude(), 0.3f);
    StepSeconds(0.15f);
    EXPECT_NEAR((hand->Transform()->Position() - second).Magnitude(), 0.0f, 1e-3f);
    context->Dispose();
  }
}

TEST_F(MarwenConnectPairsTest, WithoutACandidatePairTheHintShowsNothing) {
  // Group 0's only listed quantity is paired; its 4 is no target.
  Start({{2, 4}, {2, 4}}, {{2, 4}, {2, 4}}, {2, 3});
  // Two mistakes come first, so that the hint is at the stage where it looks for a right pair.
  Draw(Vector3(0, 4, 0), Vector3(0, 3, 0));
  Draw(Vector3(0, 4, 0), Vector3(0, 3, 0));
  Draw(Placed(0, 2), Placed(1, 2));
  ASSERT_EQ(results.size(), 0u);
  ASSERT_EQ(readies, 2) << "the 4s need no pairing";
  // Asked for directly, as the game is already finished and waiting would prove nothing about the
  // choice of a pair.
  Controller().PlayTutorial(0.0f);
  EXPECT_FALSE(Controller().Tutorial());
}

TEST_F(MarwenConnectPairsTest, BrokenPlayFieldsFailOrOfferThePassButton) {
  commonPack->Put(PairsFieldPath, CreateObject("Bare"));
  // A prefab without its main component must stop the start with an error that names that
  // component.
  EXPECT_NE(StartError(Activity({})).find("has no MarwenConnectionPairsHierarchy"),
            std::string::npos);
  // The same field that works elsewhere, with only the drawing area taken away, so the error can
  // come from nothing else.
  const auto noArea = Field({{2, 3}, {3, 2}});
  noArea->GetComponent<MarwenConnectionPairsHierarchy>()->DrawPath = {};
  commonPack->Put(PairsFieldPath, noArea);
  EXPECT_NE(StartError(Activity({{2, 3}, {2, 3}})).find("has no DrawPath"), std::string::npos);

  // Group 1 allows only 5s: its places stay empty.
  Start({{2, 3}, {3, 2}}, {{2, 3}, {5}});
  EXPECT_TRUE(Logged("fewer allowed items than places"));
  EXPECT_EQ(readies, 1) << "the pass button at once";
  EXPECT_TRUE(Controller().DrawPathControl()->Locked());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
