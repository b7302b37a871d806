// Place magnets on a desk built here: the desk laid out from its pattern, drops judged by the
// pointer's last point (right, on a distractor, on a filled cell, a tap), the fall, the finish and
// its timing, the hint after a wrong drop with one start position, patterns the desk cannot be
// laid out from, a missing template and disposal mid-fall.

#include "edition/math/place_magnets/MarwenPlaceMagnets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "edition/kit/MarwenActivityHelper.h"
#include "platform/engine/Random.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PlaceMagnets;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// The room is registered in SetUp, the desk by the tests or by Start. Activity refers to both by
// these paths.
constexpr const char* MagnetsDeskPath = "Assets/AssetBundle/Marwen/PlaceMagnets/Desk.prefab";
constexpr const char* MagnetsRoomPath = "Assets/AssetBundle/Marwen/PlaceMagnets/Room.prefab";

// Fixture that builds a desk, runs the activity on it and plays the pointer by raising the
// magnets' events directly. Start may be called again within one test once the context has been
// disposed, which the tests with several cases rely on.
class MarwenPlaceMagnetsTest : public TapActivityTest<MarwenPlaceMagnetsActivityState> {
 protected:
  void SetUp() override {
    // The base goes first, because the pack and the objects put in it belong to its setup. The
    // room is registered here, since some tests do without Start.
    TapActivityTest::SetUp();
    commonPack->Put(MagnetsRoomPath, CreateObject("Room"));
  }

  // A desk over (-3, -1)-(3, 1) with cells 1.8 units wide and magnets waiting below it.
  Ref<GameObject> MakeDesk(int startPositions) {
    // Returns the desk without registering it, so the caller decides when, and whether, the pack
    // gets one.
    const Ref<GameObject> root = CreateObject("Desk");
    const auto hierarchy = root->AddComponent<MarwenPlaceMagnetsHierarchy>();
    const auto desc = CreateWith<Platform::BoxCollider2D>("Desc", root->Transform());
    desc->SetSize({6.0f, 2.0f});
    hierarchy->Desc = desc;
    const auto cell = CreateWith<MarwenPlaceMagnetsCellHierarchy>("Cell", root->Transform());
    const auto area = cell->GameObject()->AddComponent<Platform::BoxCollider2D>();
    // A cell reaches 0.9 from its centre on both axes. In a row of three, the first one covers x
    // from -2.9 to -1.1, which leaves a gap of 0.2 to the next.
    area->SetSize({1.8f, 1.8f});
    cell->Collider2D = area;
    cell->Label = CreateWith<Platform::RichTextWorld>("Label", cell->Transform());
    // The animator is on a child of its own, because that object is switched on when a magnet
    // fills the cell. The tests read its active flag as well as its parameters.
    cell->Animator =
        AnimatorWith(CreateObject("Filled", cell->Transform()), {"Flash:Bool", "Color:Int"});
    // The cell and the magnet are objects inside the desk that serve as patterns for copies. Once
    // the desk is laid out, the patterns themselves must be inactive, which the layout test
    // checks.
    hierarchy->CellPrefab = cell->GameObject();
    const auto magnet = CreateWith<MarwenPlaceMagnetsMagnetHierarchy>("Magnet", root->Transform());
    magnet->Animator = AnimatorWith(
        magnet->GameObject(), {"Color:Int", "DeskPlace:Trigger", "Fall:Trigger", "Finish:Trigger"});
    magnet->SimpleDraggableBehaviour =
        magnet->GameObject()->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    // The ghost shown by the hint is looked at through this collider, which must be disabled
    // there.
    magnet->GameObject()->AddComponent<Platform::BoxCollider2D>();
    const auto body = magnet->GameObject()->AddComponent<Platform::SpriteRenderer>();
    // Starting order for the values in the tests: 25 while falling is 20 above it, 35 while held
    // is 30 above it. Changing the 5 moves those expectations.
    body->SetSortingOrder(5);
    magnet->MeshRenderer = body;
    hierarchy->MagnetPrefab = magnet->GameObject();
    for (int k = 0; k < startPositions; ++k) {
      const auto start = CreateObject("Start" + std::to_string(k), root->Transform())->Transform();
      // The places stand 2 apart from x = -4 at y = -3, below the desk's lower edge at -1. A
      // magnet released at its start is therefore off the desk.
      start->SetPosition(Vector3(-4.0f + 2.0f * static_cast<float>(k), -3.0f, 0.0f));
      hierarchy->StartMagnetPositions.push_back(start);
    }
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    return root;
  }
  void Start(const std::string& pattern, int target = 5, int startPositions = 2) {
    // Registers a newly built desk on each call, so a later case does not run on the objects of an
    // earlier one.
    commonPack->Put(MagnetsDeskPath, MakeDesk(startPositions));
    Run(Activity(pattern, target));
  }
  Ref<MarwenPlaceMagnetsActivity> Activity(const std::string& pattern, int target) {
    const auto activity = Platform::Object::CreateAsset<MarwenPlaceMagnetsActivity>();
    activity->Id = "magnets_1";
    activity->MaxMistakes = 3;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(MagnetsRoomPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(MagnetsDeskPath);
    activity->Target = target;
    activity->CellPattern = pattern;
    return activity;
  }
  MarwenPlaceMagnetsController& Controller() { return *state->Controller(); }
  // A bad index throws instead of reading past the end. The list changes with every drop, so
  // Waiting(0) may mean another magnet afterwards. Keep the reference from before the drop to
  // follow the dropped one.
  MarwenPlaceMagnetsMagnetController& Waiting(std::size_t i = 0) {
    return *Controller().NotAssignedMagnets().at(i);
  }
  static void Raise(Velmoor::Lib::Util::SimpleDraggableBehaviour::PointerEvent& event,
                    Vector3 point, bool dragging = false) {
    // The event goes straight to its subscribers with an empty event system, so no hit test
    // decides who receives it. The point's x and y are passed on as they are, and z is dropped.
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    data.SetPosition({point.x, point.y});
    data.SetDragging(dragging);
    event.Raise(data);
  }
  // Pressed at the magnet's position, moved to `to` in two steps and released there.
  void DragTo(MarwenPlaceMagnetsMagnetController& magnet, Vector3 to) {
    const auto& behaviour = magnet.Hierarchy()->SimpleDraggableBehaviour;
    // Read before the press, because the magnet may move as soon as the events arrive.
    const Vector3 from = magnet.Transform()->Position();
    Raise(behaviour->PointerDown, from);
    // Starts the drag halfway, so that the press, the start and the end are three different points
    // and a drop judged by an earlier one would show.
    Raise(behaviour->BeginDrag, from + (to - from) * 0.5f, true);
    Raise(behaviour->Drag, to, true);
    Raise(behaviour->PointerUp, to, true);
  }
};

TEST_F(MarwenPlaceMagnetsTest, TheDeskIsLaidOutFromItsPattern) {
  // Centres and targets are listed row by row from the top, left to right, in the order of Cells.
  struct Case {
    const char* name;
    std::string pattern;
    int target;
    std::vector<Vector3> centres;
    std::vector<bool> targets;
  };
  // The desk is 6 by 2. Three columns are 2 wide, giving x = -2, 0, 2; two columns are 3 wide,
  // giving -1.5 and 1.5; two rows are 1 high, giving y = 0.5 and -0.5. The first line sets the
  // number of columns: in the last case the fourth character of the second line, an x, is dropped.
  // A carriage return must not count as a column, or the third case would have three.
  for (const Case& c : {
           Case{"one row", "x.x", 5, {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}}, {true, false, true}},
           Case{"two rows",
                "x.\n.x",
                5,
                {{-1.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, {-1.5f, -0.5f, 0}, {1.5f, -0.5f, 0}},
                {true, false, false, true}},
           Case{"Windows line breaks",
                "x.\r\n.x",
                5,
                {{-1.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, {-1.5f, -0.5f, 0}, {1.5f, -0.5f, 0}},
                {true, false, false, true}},
           Case{"'X', spaces and longer lines are distractors",
                "xX \n x x",
                7,
                {{-2, 0.5f, 0},
                 {0, 0.5f, 0},
                 {2, 0.5f, 0},
                 {-2, -0.5f, 0},
                 {0, -0.5f, 0},
                 {2, -0.5f, 0}},
                {true, false, false, false, true, false}},
       }) {
    SCOPED_TRACE(c.name);
    // The distractor numbers are random, so each pattern is laid out under five fixed seeds to
    // check their range more than once.
    for (int seed = 1; seed <= 5; ++seed) {
      Platform::Random::InitState(seed);
      Start(c.pattern, c.target);
      const auto& cells = Controller().Cells();
      // Stops the test on a wrong count, as the loop below indexes the expected lists by cell.
      ASSERT_EQ(cells.size(), c.centres.size());
      for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_NEAR((cells[i]->Position() - c.centres[i]).Magnitude(), 0.0f, 1e-4f) << i;
        EXPECT_EQ(cells[i]->IsTarget(), c.targets[i]) << i;
        if (c.targets[i]) {
          EXPECT_EQ(cells[i]->Number(), c.target);
        } else {
          EXPECT_NE(cells[i]->Number(), c.target);
          EXPECT_GE(cells[i]->Number(), 0);
          EXPECT_LE(cells[i]->Number(), 9);
        }
        EXPECT_EQ(cells[i]->Hierarchy()->Label->Text(),
                  MarwenActivityHelper::ConvertIntToSpriteSequence(cells[i]->Number()));
        // The sign of a filled cell must be off before any magnet is placed.
        EXPECT_FALSE(cells[i]->Hierarchy()->Animator->GameObject()->ActiveSelf());
      }
      EXPECT_FALSE(Controller().Hierarchy()->CellPrefab->ActiveSelf());
      EXPECT_FALSE(Controller().Hierarchy()->MagnetPrefab->ActiveSelf());
      ASSERT_EQ(Controller().NotAssignedMagnets().size(), 2u);
      // A magnet's index is its start position, and its colour is that same number. Here colours
      // begin at 0.
      for (std::int32_t k = 0; k < 2; ++k) {
        EXPECT_EQ(Waiting(static_cast<std::size_t>(k)).Index(), k);
        EXPECT_EQ(Waiting(static_cast<std::size_t>(k)).Hierarchy()->Animator->GetInteger("Color"),
                  k);
      }
      // Ends this run before the next seed or case starts its own.
      context->Dispose();
    }
  }
}

TEST_F(MarwenPlaceMagnetsTest, ATwoDigitTargetShowsTwoSpritesAndEveryDigitCanBeADistractor) {
  // One target and 59 distractors in a single row. The target 12 is no single digit, so it
  // excludes none of the ten, and 59 draws leave ample room for all of them.
  Start("x" + std::string(59, '.'), 12);
  const auto& cells = Controller().Cells();
  const std::string& label = cells[0]->Hierarchy()->Label->Text();
  // The label is made digit by digit: 12 becomes sprite 1 followed by sprite 2.
  EXPECT_EQ(label, "<sprite=1 tint=1><sprite=2 tint=1>");
  std::set<int> digits;
  // Begins at 1 to leave out the target cell, whose 12 would spoil the set.
  for (std::size_t i = 1; i < cells.size(); ++i) digits.insert(cells[i]->Number());
  EXPECT_EQ(digits, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(MarwenPlaceMagnetsTest, DropsAreJudgedByThePointersLastPoint) {
  // With fillFirst, a magnet is placed on the right-hand target cell before the drop under test.
  // Right tells whether that second drop must be accepted.
  struct Case {
    const char* name;
    Vector3 to;
    bool fillFirst;
    bool right;
  };
  // The first point is deliberately off centre: (-2.5, 0.5) is 0.5 from the centre (-2, 0) on both
  // axes, inside the cell's reach of 0.9. The third has y = 3, above the desk's edge at 1.
  for (const Case& c : {Case{"on a free target cell", {-2.5f, 0.5f, 0}, false, true},
                        Case{"on a distractor cell", {0.0f, 0.0f, 0}, false, false},
                        Case{"beside the desk", {0.0f, 3.0f, 0}, false, false},
                        Case{"on a target cell already filled", {2.0f, 0.0f, 0}, true, false}}) {
    SCOPED_TRACE(c.name);
    Start("x.x");
    if (c.fillFirst) DragTo(Waiting(0), {2.0f, 0.0f, 0.0f});
    // Read after the filling drop, so the comparison below concerns the tested drop alone.
    const int mistakes = Controller().Mistakes;
    // Taken before the drop. Afterwards Waiting(0) may be the replacement, while this reference
    // still means the magnet that was dropped.
    MarwenPlaceMagnetsMagnetController& magnet = Waiting(0);
    const Vector3 dropped = c.to;
    DragTo(magnet, c.to);
    EXPECT_EQ(magnet.Hierarchy()->SimpleDraggableBehaviour->PointerDown.HasSubscribers(), false)
        << "dropped once, never taken again";
    ASSERT_EQ(Controller().NotAssignedMagnets().size(), 2u) << "a new magnet at its start";
    // The replacement is the newest entry in Magnets and takes over the index of the dropped one,
    // and with it the vacated start position. The expected point repeats the formula from
    // MakeDesk.
    const auto& fresh = Controller().Magnets().back();
    EXPECT_EQ(fresh->Index(), magnet.Index());
    const Vector3 start(-4.0f + 2.0f * static_cast<float>(magnet.Index()), -3.0f, 0.0f);
    EXPECT_NEAR((fresh->Transform()->Position() - start).Magnitude(), 0.0f, 1e-4f);
    if (c.right) {
      // The drop was half a unit off centre on both axes, so reaching (-2, 0) shows that the
      // magnet slides to the middle of its cell.
      StepSeconds(0.2f);
      EXPECT_NEAR((magnet.Transform()->Position() - Vector3(-2.0f, 0.0f, 0.0f)).Magnitude(), 0.0f,
                  1e-3f);
      EXPECT_EQ(Controller().Cells()[0]->Magnet(), &magnet);
      EXPECT_TRUE(Controller().Cells()[0]->Hierarchy()->Animator->GameObject()->ActiveSelf());
      EXPECT_EQ(Controller().Mistakes, mistakes);
      // Back at the starting order, although taking the magnet raised it to 35.
      EXPECT_EQ(magnet.Hierarchy()->MeshRenderer->SortingOrder(), 5);
    } else {
      EXPECT_EQ(Controller().Mistakes, mistakes + 1);
      // The fall gets an order of its own at the moment of the drop, above resting magnets at 5
      // and below a held one at 35.
      EXPECT_EQ(magnet.Hierarchy()->MeshRenderer->SortingOrder(), 25);
      StepSeconds(1.85f);
      EXPECT_NEAR(magnet.Transform()->Position().x, dropped.x + 18.0f, 1e-3f)
          << "five bounces, 18 units to the right";
      // The fall ends at y = -4 wherever it began, one unit below the row of waiting magnets,
      // while x depends on the drop point.
      EXPECT_NEAR(magnet.Transform()->Position().y, -4.0f, 1e-3f);
    }
    // In none of the cases are both target cells filled, so the task must not be ready yet.
    EXPECT_EQ(readies, 0);
    context->Dispose();
  }
}

TEST_F(MarwenPlaceMagnetsTest, ATapWithoutMovingIsADropAtTheTapPoint) {
  Start("x.x");
  MarwenPlaceMagnetsMagnetController& magnet = Waiting(0);
  const auto& behaviour = magnet.Hierarchy()->SimpleDraggableBehaviour;
  // Press and release at the waiting place, with no drag event between them. That place is off the
  // desk, so the tap counts as a wrong drop and brings a replacement like any other.
  Raise(behaviour->PointerDown, magnet.Transform()->Position());
  Raise(behaviour->PointerUp, magnet.Transform()->Position());
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_EQ(Controller().NotAssignedMagnets().size(), 2u);
}

TEST_F(MarwenPlaceMagnetsTest, TheLastTargetFinishesOneSecondLaterAndCompletesFourSecondsAfter) {
  Start("x.x");
  DragTo(Waiting(0), {-2.0f, 0.0f, 0.0f});
  // Longer than the second that follows a right drop, so the first drop's delayed step has already
  // run and found a target cell still free.
  StepSeconds(1.5f);
  DragTo(Waiting(0), {2.0f, 0.0f, 0.0f});
  EXPECT_EQ(readies, 1) << "ready at the last right drop";
  EXPECT_FALSE(Controller().Tutorial());
  // Two magnets were waiting. The last right drop takes one away, and the desk is full, so one is
  // left.
  ASSERT_EQ(Controller().NotAssignedMagnets().size(), 1u) << "no replacement after the last";
  MarwenPlaceMagnetsMagnetController& late = Waiting(0);
  // 0.9 s and then 1.1 s after the last drop bracket the finish at 1 s.
  StepSeconds(0.9f);
  EXPECT_FALSE(Controller().Cells()[0]->Hierarchy()->Animator->GetBool("Flash"));
  EXPECT_TRUE(late.Hierarchy()->SimpleDraggableBehaviour->PointerDown.HasSubscribers())
      << "still draggable in the second before the finish";
  StepSeconds(0.2f);
  // Both target cells flash, including the one filled earlier, and the distractor between them
  // does not.
  for (const std::size_t i : {0u, 2u})
    EXPECT_TRUE(Controller().Cells()[i]->Hierarchy()->Animator->GetBool("Flash")) << i;
  EXPECT_FALSE(Controller().Cells()[1]->Hierarchy()->Animator->GetBool("Flash"));
  EXPECT_FALSE(late.Hierarchy()->SimpleDraggableBehaviour->PointerDown.HasSubscribers())
      << "waiting magnets can no longer be dragged";
  // 1.1 + 3.8 = 4.9 s after the drop. Completion is due at 1 + 4 = 5 s, so the next 0.2 s reaches
  // it.
  StepSeconds(3.8f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.2f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
  EXPECT_EQ(results[0].Mistakes, 0);
}

TEST_F(MarwenPlaceMagnetsTest, TwoRightDropsWithinASecondCompleteOnce) {
  Start("x.x");
  DragTo(Waiting(0), {-2.0f, 0.0f, 0.0f});
  // The drops fall at 0 and 0.5 s, so their delayed steps are due at 1 and 1.5 s, and both then
  // find a full desk.
  StepSeconds(0.5f);
  DragTo(Waiting(0), {2.0f, 0.0f, 0.0f});
  // Now at 1.1 s. The second cell already flashes 0.6 s after its own drop, so it was the first
  // cell's step that started the finish.
  StepSeconds(0.6f);
  EXPECT_TRUE(Controller().Cells()[2]->Hierarchy()->Animator->GetBool("Flash"))
      << "the first cell painted finds the desk full";
  StepSeconds(4.0f);
  ASSERT_EQ(results.size(), 1u);
  // A completion started by the second step would come at 1.5 + 4 = 5.5 s. This runs on to 7.1 s,
  // where one would show as a second result.
  StepSeconds(2.0f);
  EXPECT_EQ(results.size(), 1u) << "the second painted cell schedules no second completion";
}

TEST_F(MarwenPlaceMagnetsTest, TheHintStartsAfterSixSecondsAndIsDisposedWhenAMagnetIsTaken) {
  Start("x.x");
  // The hint object is there at once and waits. Its hand exists only after 6 s, which the two
  // steps below bracket.
  ASSERT_TRUE(Controller().Tutorial());
  StepSeconds(5.9f);
  EXPECT_FALSE(Controller().Tutorial()->TutorialHand());
  StepSeconds(0.2f);
  EXPECT_TRUE(Controller().Tutorial()->TutorialHand());
  // The ghost travelling with the hand: the hinted magnet's colour, above the others, fading in
  // to three quarters, and not to be grabbed.
  StepSeconds(0.5f);
  const Ref<GameObject> ghost = Controller().Tutorial()->UnderlineObject();
  ASSERT_TRUE(ghost);
  const auto copy = ghost->GetComponent<MarwenPlaceMagnetsMagnetHierarchy>();
  ASSERT_TRUE(copy);
  // The ghost carries the index of the magnet it stands for, and its colour follows from that
  // index as with the real ones.
  EXPECT_EQ(copy->Index, Controller().HintedMagnet()->Index());
  EXPECT_EQ(copy->Animator->GetInteger("Color"), copy->Index);
  // The same order as a magnet held by the pointer, 30 above the starting 5.
  EXPECT_EQ(copy->MeshRenderer->SortingOrder(), 35);
  EXPECT_NEAR(copy->MeshRenderer.As<Platform::SpriteRenderer>()->Color().a, 0.75f, 0.02f);
  EXPECT_FALSE(ghost->GetComponent<Platform::BoxCollider2D>()->Enabled());
  MarwenPlaceMagnetsMagnetController& magnet = Waiting(0);
  // The press alone must end the hint, so no drag or release follows. It also raises the magnet to
  // 35 at once.
  Raise(magnet.Hierarchy()->SimpleDraggableBehaviour->PointerDown, magnet.Transform()->Position());
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_EQ(magnet.Hierarchy()->MeshRenderer->SortingOrder(), 35);
}

TEST_F(MarwenPlaceMagnetsTest, WithOneStartPositionTheReplacementComesBeforeTheHint) {
  // With a single start position, a drop leaves no magnet waiting until the replacement arrives.
  // The hint needs a waiting magnet to point at, so the replacement has to come first.
  Start("x.x", 5, 1);
  MarwenPlaceMagnetsMagnetController& first = Waiting(0);
  DragTo(first, {0.0f, 0.0f, 0.0f});
  ASSERT_EQ(Controller().NotAssignedMagnets().size(), 1u);
  ASSERT_TRUE(Controller().Tutorial()) << "the hint restarts after a wrong drop";
  EXPECT_EQ(Controller().HintedMagnet(), &Waiting(0));
  // The dropped magnet is still falling, and a hint at it would lead to something that can no
  // longer be taken.
  EXPECT_NE(Controller().HintedMagnet(), &first);
  // After a wrong drop the wait is 3 s, half of the 6 s at the start.
  StepSeconds(3.1f);
  EXPECT_TRUE(Controller().Tutorial()->TutorialHand()) << "3 s after a wrong drop";
}

TEST_F(MarwenPlaceMagnetsTest, APatternWithoutADeskLogsAndOffersThePassAtOnce) {
  struct Case {
    const char* name;
    std::string pattern;
    const char* logged;
  };
  // Lines are counted from 1. A trailing break makes an empty second line, which is shorter than
  // the first just like the two characters of the next case. Upper-case X counts as a distractor,
  // so X.X has no target.
  for (const Case& c : {Case{"empty", "", "empty first line"},
                        Case{"a trailing line break", "x.x\n", "line 2 shorter"},
                        Case{"a short line", "x.x\n..", "line 2 shorter"},
                        Case{"no target", "...", "no target cell"},
                        Case{"only upper case", "X.X", "no target cell"}}) {
    SCOPED_TRACE(c.name);
    // Some cases expect the same text, so a message left over from the case before would pass for
    // this one.
    ClearLog();
    Start(c.pattern);
    EXPECT_TRUE(ExpectLog(c.logged, Platform::LogType::Error));
    EXPECT_EQ(readies, 1);
    // Nothing is laid out, handed out or hinted at, so the pass that ready offers is the way on.
    EXPECT_TRUE(Controller().Cells().empty());
    EXPECT_TRUE(Controller().NotAssignedMagnets().empty());
    EXPECT_FALSE(Controller().Tutorial());
    // Reset by hand, because the count is kept by the fixture and each case expects exactly 1.
    readies = 0;
    context->Dispose();
  }
}

TEST_F(MarwenPlaceMagnetsTest, AMissingTemplateOrHierarchyIsAnErrorAndNothingCompletes) {
  // No desk has been registered yet. The activity is run through StartError, which gives back the
  // text of the failure.
  const auto activity = Activity("x.x", 5);
  activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(
      "Assets/AssetBundle/Marwen/PlaceMagnets/Gone.prefab");
  EXPECT_NE(StartError(activity).find("Gone.prefab"), std::string::npos);
  // Clears away the failed start before the second attempt.
  context->Dispose();
  // Now an object is found under the right path but lacks the hierarchy component, so the error
  // has to name the missing type instead of the path.
  commonPack->Put(MagnetsDeskPath, CreateObject("Bare"));
  EXPECT_NE(StartError(Activity("x.x", 5)).find("MarwenPlaceMagnetsHierarchy"), std::string::npos);
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenPlaceMagnetsTest, DisposalMidFallLeavesNothingBehind) {
  Start("x.x");
  MarwenPlaceMagnetsMagnetController& magnet = Waiting(0);
  // These references are taken while both objects live, and turn false once the objects are
  // destroyed. They are the only way to ask about them after the controller is gone.
  const Ref<GameObject> fallen = magnet.Hierarchy()->GameObject();
  const Ref<GameObject> desk = Controller().Hierarchy()->GameObject();
  DragTo(magnet, {0.0f, 0.0f, 0.0f});
  // Well inside the fall, which takes up to 1.85 s, so the movement is still running when the
  // state is disposed.
  StepSeconds(0.5f);
  state->Dispose();
  // Destruction is checked after one more frame and not straight after the call.
  Step();
  EXPECT_FALSE(fallen);
  EXPECT_FALSE(desk);
  // Outlasts the rest of the fall and the waits of the hint and the finish, so a delayed call left
  // behind would run within this time.
  StepSeconds(6.0f);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
