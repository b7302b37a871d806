// The gears wall, on a lesson built in code (BondPairsFixture).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "classroom/activities/bonds/Gear.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/bonds/BondPairsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace bond_pairs_gears_tests {

using Platform::LogType;
using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;

// A mechanism with the parameters but without the result states.
constexpr const char* kGearsStillMechanism = R"({
  "parameters": [{"name": "Gear1_enabled", "type": "Bool"}, {"name": "Gear_2_enabled", "type": "Bool"},
                 {"name": "Gear_3_enabled", "type": "Bool"}, {"name": "Right", "type": "Bool"},
                 {"name": "Idle", "type": "Trigger"}, {"name": "Action", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// Adds the gear helpers to the shared bond fixture. Gears are addressed by their place in the
// inventory and slots by their place on the wall, both from 0, so an index is not the number
// shown: with the default parameters gear 0 shows 1, gear 1 shows 2 and gear 2 shows 3. The outer
// slots 0 and 2 take the parts and slot 1, in the middle, takes the whole.
class GearsWallTest : public BondPairsTest {
 protected:
  // `at` lies between `from` and `to`, away from `from`.
  static bool OnTheWay(const Vector3& at, const Vector3& from, const Vector3& to) {
    // Compares the way through `at` with the direct way. On the line from x = 0 to x = 4, a point
    // at x = 1 gives 1 + 3 - 4 = 0 and passes; one unit beside it the sum is about 1.41 + 3.16 - 4
    // = 0.58 and fails. The first condition rules out a hand that has not left its start.
    return Vector3::Distance(at, from) > 0.05f &&
           Vector3::Distance(from, at) + Vector3::Distance(at, to) - Vector3::Distance(from, to) <
               0.01f;
  }
  // Runs one second after Show before the test acts. Tests that change the built lesson before it
  // starts, or that time it from its start, call BuildGears and Show themselves.
  void ShowQuiet(Properties properties = {}, const char* mechanism = nullptr) {
    BuildGears(mechanism);
    Show(std::move(properties));
    StepSeconds(1.0f);
  }
  Ref<Gear> GearAt(int i) const { return gears->_inventoryNumbers[static_cast<std::size_t>(i)]; }
  Vector3 SlotAt(int s) const {
    return gears->_wallNumbers[static_cast<std::size_t>(s)]->Transform()->Position();
  }
  // Releases the gear 0.3 off the slot's centre on both axes, about 0.42 away, so the tests also
  // need a drop to count without an exact hit.
  void DropOn(int gear, int slot) {
    const Vector3 at = SlotAt(slot);
    Release(GearAt(gear)->Transform(), {at.x + 0.3f, at.y + 0.3f, 0.0f});
  }
  // The slot's number, -1 while it shows none.
  int Shown(int s) const {
    // The active flag decides, whatever number a hidden slot holds, so -1 means an empty slot
    // throughout these tests.
    const auto& slot = gears->_wallNumbers[static_cast<std::size_t>(s)];
    return slot->GameObject()->ActiveSelf() ? slot->CurrentNumber() : -1;
  }
  // Takes the parameter's name from the lesson's own table, indexed by slot, and reads it from the
  // mechanism. It needs a live animator, so it is no use once the mechanism is destroyed.
  bool Engaged(int s) const {
    return gears->_gearsAnimator->GetBool(gears->_gearsStrings[static_cast<std::size_t>(s)]);
  }
};

TEST_F(GearsWallTest, ADroppedGearStandsInItsSlotAndTheMechanismEngagesIt) {
  ShowQuiet();
  EXPECT_EQ(GearAt(0)->CurrentNumber(), 1);
  EXPECT_EQ(GearAt(2)->CurrentNumber(), 3);
  EXPECT_TRUE(gears->_gearsLines[0]->Enabled());
  DropOn(1, 0);
  EXPECT_EQ(Shown(0), 2);
  EXPECT_TRUE(Engaged(0));
  EXPECT_FALSE(Engaged(1));
  EXPECT_FALSE(gears->_gearsLines[0]->Enabled()) << "the marking goes";
  EXPECT_FALSE(GearAt(1)->Visible()) << "the slot shows it";
  // The selection holds inventory indices by slot, with -1 for an empty one: gear 1 stands in slot
  // 0, which is why this reads 1 while the slot shows 2.
  EXPECT_EQ(gears->SelectedGears(), (std::vector<std::int32_t>{1, -1, -1}));

  // Another gear on the same slot sends the first one home in 0.4 s.
  DropOn(0, 0);
  // Half a second is enough for the 0.4 s flight to finish, so the local position can be compared
  // exactly.
  StepSeconds(0.5f);
  EXPECT_EQ(Shown(0), 1);
  EXPECT_TRUE(GearAt(1)->Visible());
  EXPECT_EQ(GearAt(1)->Transform()->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(gears->SelectedGears(), (std::vector<std::int32_t>{0, -1, -1}));

  // Picking it up from its slot empties the slot again.
  Release(GearAt(0)->Transform(), {20.0f, 20.0f, 0.0f});
  EXPECT_EQ(Shown(0), -1);
  EXPECT_FALSE(Engaged(0));
  EXPECT_TRUE(gears->_gearsLines[0]->Enabled());
  EXPECT_TRUE(GearAt(0)->Visible());
  // No time has been stepped since the release: a gear let go away from the wall is home at once,
  // while one pushed out by another gear has to fly.
  EXPECT_EQ(GearAt(0)->Transform()->LocalPosition(), Vector3::Zero()) << "snapped home";
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(GearsWallTest, AGearSentBackFliesHomeInPointFourSeconds) {
  ShowQuiet();
  DropOn(1, 0);
  // The argument is the gear's inventory index. This gear stands in slot 0 and shows 2, so the 1
  // is neither its slot nor its number.
  gears->ReturnNumber(1);
  EXPECT_TRUE(GearAt(1)->Visible());
  // Samples at 0.2 s and then at 0.45 s, on both sides of the 0.4 s flight.
  StepSeconds(0.2f);
  EXPECT_NE(GearAt(1)->Transform()->LocalPosition(), Vector3::Zero()) << "on its way";
  StepSeconds(0.25f);
  EXPECT_EQ(GearAt(1)->Transform()->LocalPosition(), Vector3::Zero());
}

TEST_F(GearsWallTest, PickingUpAGearEmptiesTheFirstSlotShowingItsNumber) {
  // Gears 0 and 1 both show 2. Only with equal numbers can the slot that a gear stands in differ
  // from the first slot showing its number.
  ShowQuiet({{"number1", "2"}, {"number2", "2"}, {"number3", "4"}});
  DropOn(0, 0);
  DropOn(1, 2);
  EXPECT_EQ(Shown(0), 2);
  EXPECT_EQ(Shown(2), 2);
  // Gear 1 stands in slot 2, but slot 0 is the first showing its number.
  Release(GearAt(1)->Transform(), {20.0f, 20.0f, 0.0f});
  EXPECT_EQ(Shown(0), -1);
  EXPECT_EQ(Shown(2), 2);
}

TEST_F(GearsWallTest, TheWallIsRightWhenThePartsInEitherOuterSlotMakeTheWhole) {
  struct Case {
    std::vector<int> gearPerSlot;  // -1: left empty
    ResultType result;
  };
  // Entries are in slot order, so the middle one is the whole. {0, 2, 1} puts the numbers 1, 3, 2
  // on the wall, and the outer two add up to the middle one.
  const std::vector<Case> cases = {
      {{0, 2, 1}, ResultType::Completed},  // 1 + 2 = 3
      {{1, 2, 0}, ResultType::Completed},  // 2 + 1 = 3
      {{2, 1, 0}, ResultType::Failed},     // 3 + 1 != 2
      {{0, 2, -1}, ResultType::Failed},    // a slot left empty
  };
  for (const Case& c : cases) {
    ShowQuiet();
    for (int s = 0; s < 3; ++s) {
      // Keeps -1 away from DropOn, where GearAt would cast it to a huge unsigned index.
      if (c.gearPerSlot[static_cast<std::size_t>(s)] >= 0) {
        DropOn(c.gearPerSlot[static_cast<std::size_t>(s)], s);
      }
    }
    EXPECT_EQ(gears->CheckResult(), c.result);
    // Ends this case's lesson so that the next ShowQuiet starts with an empty wall and all gears
    // at home.
    Platform::Object::DestroyImmediate(root);
  }
}

TEST_F(GearsWallTest, TheMechanismTurnsOrJamsBeforeTheGates) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right);
    ShowQuiet();
    DropOn(0, 0);
    // Only the gears in slots 1 and 2 change places. The right wall reads 1, 3, 2 with 1 + 2 = 3;
    // the wrong one reads 1, 2, 3, and 1 + 3 is not 2.
    DropOn(right ? 2 : 1, 1);
    DropOn(right ? 1 : 2, 2);
    bool ended = false;
    gears->UpdateResult([&ended] { ended = true; });
    // The animator needs frames to take up the new parameter and enter the result state, which is
    // read just below.
    Step(2);
    EXPECT_EQ(gears->_gearsAnimator->GetBool("Right"), right);
    const auto state = gears->_gearsAnimator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName(right ? "RightAnswer" : "WrongAnswer"));
    EXPECT_FALSE(gears->_gates->GetBool(right ? "Right" : "Wrong")) << "the gates wait";
    // The gates' parameter has to change somewhere between the second frame and 0.6 s later, which
    // proves the order: mechanism first, gates after it.
    StepSeconds(0.6f);
    EXPECT_TRUE(gears->_gates->GetBool(right ? "Right" : "Wrong"));
    // Waits at most 100 steps of 0.1 s, about 10 s, so a callback that never comes fails the next
    // check instead of hanging the test.
    for (int i = 0; i < 100 && !ended; ++i) StepSeconds(0.1f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(gears->Result().Result, right ? ResultType::Completed : ResultType::Failed);
    Platform::Object::DestroyImmediate(root);
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(GearsWallTest, AMechanismWithoutItsResultStatesIsLoggedAndTheResultEnds) {
  // This mechanism accepts the Right parameter but has only an Idle state, so the lesson finds no
  // RightAnswer state to wait for. The result must still end.
  ShowQuiet({}, kGearsStillMechanism);
  // Builds the right wall, 1 + 2 = 3, so the later Completed shows that the missing state does not
  // change the verdict.
  DropOn(0, 0);
  DropOn(2, 1);
  DropOn(1, 2);
  EXPECT_TRUE(Accept());
  EXPECT_TRUE(ExpectLog("RightAnswer", LogType::Error));
  EXPECT_EQ(gears->Result().Result, ResultType::Completed);
}

TEST_F(GearsWallTest, AWallWithoutItsMechanismIsLoggedAndTheResultEnds) {
  BuildGears();
  // Must come between building and showing, so that the lesson already starts without its
  // mechanism. ShowQuiet does both in one go and cannot be used here.
  Platform::Object::DestroyImmediate(gears->_gearsAnimator->GameObject());
  Show();
  StepSeconds(1.0f);
  DropOn(0, 0);
  DropOn(2, 1);
  DropOn(1, 2);
  EXPECT_TRUE(ExpectLog("The gears mechanism is missing", LogType::Error));
  EXPECT_TRUE(Accept());
  EXPECT_EQ(gears->Result().Result, ResultType::Completed);
}

TEST_F(GearsWallTest, AWrongWallIsRepeatedUntilTheThirdFailureAndTheFirstMistakeSpeaksItsPhrase) {
  ShowQuiet();
  for (int failure = 1; failure <= 3; ++failure) {
    // No gear is dropped in any round; an empty wall counts as a failure.
    ASSERT_TRUE(Accept());
    EXPECT_EQ(gears->CanBeFailedComplete(), failure >= 3);
    // Cleared before the restart, because the restart starts the hint and only the hint's phrases
    // are to be compared.
    recorder->spoken.clear();
    gears->ResetState(ResultType::Passed);
    if (failure == 1) {
      StepSeconds(1.0f);
      EXPECT_EQ(recorder->spoken, (std::vector<std::string>{"Gears_Mis1"}));
    }
    // Ends the hint that the restart began, so the next round does not start in the middle of it.
    gears->StopWorkOnMistake();
  }
}

TEST_F(GearsWallTest, TheSecondMistakeBuildsTheBondJoinsTheTenFramesAndCountsOn) {
  ShowQuiet();
  // The assertion guards the reads below against an absent bond. The values are inventory indices:
  // gears 0 and 1 show 1 and 2, and gear 2 shows their sum, 3.
  ASSERT_TRUE(gears->FindBond());
  EXPECT_EQ(gears->FindBond()->a, 0);
  EXPECT_EQ(gears->FindBond()->w, 2);
  EXPECT_EQ(gears->FindBond()->b, 1);
  // The hint under test belongs to the second mistake, so the first one is made and given 2 s. The
  // recorder is cleared after the second, which leaves only this hint's phrases for the list
  // further down.
  FailAndRestart();
  StepSeconds(2.0f);
  FailAndRestart();
  recorder->spoken.clear();
  const std::string prefix = "Classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_";
  ASSERT_TRUE(StepUntilSpoken(prefix + "Mis2_1"));
  // Nothing was dropped in this test: the hint itself has filled the slots by the time this phrase
  // starts.
  EXPECT_EQ(Shown(0), 1);
  EXPECT_EQ(Shown(2), 2);
  EXPECT_EQ(Shown(1), 3);
  for (const auto& background : gears->_tenFrameSprites) {
    EXPECT_TRUE(background->GameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(background->Color().a, 1.0f);
  }
  ASSERT_TRUE(StepUntilSpoken(prefix + "Mis2_3"));
  // Frames are indexed like the slots, so the parts are in the outer frames 0 and 2 and the joined
  // frame is 1.
  EXPECT_EQ(gears->_tenFrames[0]->CurrentNumber(), 1);
  EXPECT_EQ(gears->_tenFrames[2]->CurrentNumber(), 2);
  ASSERT_TRUE(StepUntilSpoken(Number(1)));
  // The middle frame takes the parts' colours.
  EXPECT_EQ(gears->_tenFrames[1]->CurrentNumber(), 3);
  const auto cell = [this](int c) {
    return gears->_tenFrames[1]
        ->Items()[static_cast<std::size_t>(c)]
        .As<Platform::SpriteRenderer>();
  };
  // Glows change the alpha only.
  const auto rgb = [](const Platform::Color& c) { return Vector3{c.r, c.g, c.b}; };
  // The first part is 1, so cell 0 takes its blue; cells 1 and 2 belong to the second part, and
  // cell 2 is checked for its yellow.
  EXPECT_EQ(rgb(cell(0)->Color()), (Vector3{0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(rgb(cell(2)->Color()), (Vector3{1.0f, 1.0f, 0.0f}));
  ASSERT_TRUE(StepUntilSpoken("TryYourself"));
  // Each part is named after its own Mis2_2 phrase. After Mis2_3 the joined frame is counted 1, 2,
  // 3, and the whole is then said once more, hence the two 3s in a row.
  EXPECT_EQ(recorder->spoken,
            (std::vector<std::string>{
                prefix + "Mis2", "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15",
                prefix + "Mis2_1", prefix + "Mis2_2", Number(1), prefix + "Mis2_2", Number(2),
                prefix + "Mis2_3", Number(1), Number(2), Number(3), Number(3), "TryYourself"}));
  EXPECT_EQ(cell(0)->Color(), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "the whole turns red";
  EXPECT_EQ(cell(2)->Color(), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  StepSeconds(8.0f);
  EXPECT_FALSE(gears->IsWorkingOnMistakes);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(Shown(s), -1) << "rewound";
    EXPECT_EQ(gears->_tenFrames[static_cast<std::size_t>(s)]->CurrentNumber(), 0);
    EXPECT_FALSE(gears->_tenFrameSprites[static_cast<std::size_t>(s)]->GameObject()->ActiveSelf());
    EXPECT_FALSE(gears->_gearsOutlines[static_cast<std::size_t>(s)]->GameObject()->ActiveSelf());
    EXPECT_TRUE(GearAt(s)->Visible());
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(GearsWallTest, GearsWithoutABondLogWrongParametersAndEndTheHint) {
  // No two of these make the third: 1 + 2 = 3, 1 + 4 = 5 and 2 + 4 = 6.
  ShowQuiet({{"number1", "1"}, {"number2", "2"}, {"number3", "4"}});
  EXPECT_FALSE(gears->FindBond());
  FailAndRestart();
  StepSeconds(2.0f);
  FailAndRestart();
  recorder->spoken.clear();
  StepSeconds(6.0f);
  EXPECT_EQ(recorder->spoken, (std::vector<std::string>{
                                  "Classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2",
                                  "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15"}));
  // Exactly one entry: the hint gives up after its two opening phrases and does not log again
  // while the lesson goes on.
  EXPECT_EQ(CountLog("MathNumberBondsMakeNumberBondGearsActivity: wrong parameters 1 2 4",
                     LogType::Error),
            1);
  EXPECT_FALSE(gears->IsWorkingOnMistakes) << "the lesson stays playable";
  EXPECT_FALSE(ScreenLocked());
  DropOn(0, 0);
  EXPECT_EQ(Shown(0), 1);
}

TEST_F(GearsWallTest, MissingOrUnparsableGearParametersTakeTheirDefaults) {
  // Each gear has its own default: the unparsable second parameter gives 2 and the absent third
  // gives 3, while the valid 5 is kept.
  ShowQuiet({{"number1", "5"}, {"number2", "x"}});
  EXPECT_EQ(GearAt(0)->CurrentNumber(), 5);
  EXPECT_EQ(GearAt(1)->CurrentNumber(), 2);
  EXPECT_EQ(GearAt(2)->CurrentNumber(), 3);
}

TEST_F(GearsWallTest, TheTutorialMovesTheHandFromTheThirdGearToEachEmptySlotThenArmsTheAcceptHand) {
  BuildGears();
  Show();
  // Lets the explanation begin; the loop below would otherwise find silence at once and the timing
  // would start too early.
  Step(2);
  for (int i = 0; i < 600 && !Speaking().empty(); ++i) Step(1);  // after the explanation
  const Vector3 start = GearAt(2)->Transform()->Position();
  // The two steps of 4.9 s and 0.2 s enclose the 5 s wait before the hand appears.
  StepSeconds(4.9f);
  EXPECT_FALSE(HandShown("MovingHand"));
  StepSeconds(0.2f);
  ASSERT_TRUE(HandShown("MovingHand")) << "5 s";
  const auto hand = HandClone("MovingHand")->Transform();
  EXPECT_EQ(hand->LocalScale(), (Vector3{0.7f, 0.7f, 0.7f}));
  EXPECT_LT(Vector3::Distance(hand->Position(), start), 0.1f);
  // Two seconds into the 3 s move the hand must be between the gear and the slot; 1.1 s more takes
  // it past the end.
  StepSeconds(2.0f);
  EXPECT_TRUE(OnTheWay(hand->Position(), start, SlotAt(0))) << "towards slot 0";
  StepSeconds(1.1f);
  EXPECT_FALSE(HandShown("MovingHand")) << "a 3 s move";
  // A drop starts the 5 s wait again. With slot 0 filled the hand goes to slot 2, the other part,
  // before the middle slot.
  DropOn(0, 0);
  StepSeconds(5.0f);
  EXPECT_TRUE(HandShown("MovingHand"));
  StepSeconds(2.0f);
  EXPECT_TRUE(OnTheWay(hand->Position(), start, SlotAt(2))) << "then slot 2";
  DropOn(1, 2);
  DropOn(2, 1);
  // 8 s and then 2.2 s enclose the 10 s wait for the accept hand, counted from the last drop.
  StepSeconds(8.0f);
  EXPECT_FALSE(HandShown("MovingHand"));
  EXPECT_FALSE(NextHandShown());
  StepSeconds(2.2f);
  EXPECT_TRUE(NextHandShown()) << "10 s after the wall is full";
}

TEST_F(GearsWallTest, TheViewTemplateFieldsAreRegistered) {
  const auto* type =
      Base::Reflection::Registry::Global().TypeOf<MathNumberBondsMakeNumberBondGearsActivity>();
  ASSERT_NE(type, nullptr);
  // Fields are looked up by their exact names, so renaming one in the class without its
  // registration entry fails here, with the name in the message.
  for (const char* field :
       {"_wallNumbers", "_inventoryNumbers", "_gearsAnimator", "_gearsLines", "_gearTakeSound",
        "_gearPutSound", "_gearsRightSound", "_gearsWrongSound", "_firstFailExplanationPhrase1",
        "_tenFrames", "_tenFrameSprites", "_gearsOutlines", "_red",
        "_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2",
        "_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15",
        "_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_1",
        "_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_2",
        "_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_3"}) {
    EXPECT_NE(type->GetField(field), nullptr) << field;
  }
  EXPECT_NE(Base::Reflection::Registry::Global().TypeOf<Gear>(), nullptr);
}

}  // namespace bond_pairs_gears_tests
}  // namespace Velmoor::App::Classroom::Testing
