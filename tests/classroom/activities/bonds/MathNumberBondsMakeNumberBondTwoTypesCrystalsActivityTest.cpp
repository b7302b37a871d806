// The two kinds of crystals, on a lesson built in code (BondPairsFixture).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "classroom/activities/bonds/PlateNumber.h"
#include "classroom/numbers/Dice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/bonds/BondPairsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace bond_pairs_crystals_tests {

using Platform::LogType;
using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;

// The shipped ids of the hint's third and fourth phrase begin with the Cyrillic capital Es.
const std::string kCrystalsPrefix =
    "Classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_";
// The two bytes are the UTF-8 form of U+0421, which looks like a Latin C but compares unequal to
// it. The escape ends at the l because that is not a hex digit; a letter from a to f in its place
// would be read as part of the escape.
const std::string kCyrillicPrefix =
    "\xD0\xA1lassroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_";

// Adds the plate helpers to the shared bond fixture. Inventory plates are addressed from 0 and
// plate k shows k + 1, so a count of 3 needs plate 2. Part plates 0 and 1 stand for the first and
// second kind of crystal. They are targets that take over a number, while the dropped plate itself
// goes back to the inventory.
class TwoKindsOfCrystalsTest : public BondPairsTest {
 protected:
  // `at` lies between `from` and `to`, away from `from`.
  static bool OnTheWay(const Vector3& at, const Vector3& from, const Vector3& to) {
    // A detour of up to 0.01 is allowed for rounding. A hand that has arrived at `to` passes as
    // well; only one still within 0.05 of `from` is refused.
    return Vector3::Distance(at, from) > 0.05f &&
           Vector3::Distance(from, at) + Vector3::Distance(at, to) - Vector3::Distance(from, to) <
               0.01f;
  }
  // The inventory size is fixed while building and the counts are passed on showing, so a test can
  // ask for a count that no plate has.
  void ShowQuiet(Properties properties = {}, int inventory = 5) {
    BuildCrystals(inventory);
    Show(std::move(properties));
    StepSeconds(1.0f);
  }
  Ref<PlateNumber> Plate(int k) const {
    return crystals->_inventoryPlates[static_cast<std::size_t>(k)];
  }
  // Drags inventory plate k onto part plate `part` (0 or 1).
  void DropOn(int k, int part) {
    // Reads the part plate's position even while the plate is hidden, which it is before the first
    // drop. The plate must exist, though.
    const Vector3 at =
        (part == 0 ? crystals->_number1 : crystals->_number2)->Transform()->Position();
    Release(Plate(k)->Transform(), {at.x + 0.2f, at.y + 0.2f, 0.0f});
  }
  // The part plate's number, -1 while hidden.
  int Shown(int part) const {
    const auto& plate = part == 0 ? crystals->_number1 : crystals->_number2;
    // The null check comes first because one test destroys a part plate; a missing plate then
    // reads as -1, like a hidden one.
    return plate && plate->IsActive() ? plate->CurrentNumber() : -1;
  }
  static int ShownOutlines(const Ref<Dice>& dice) {
    int shown = 0;
    for (const auto& item : dice->Items()) {
      // An outline is the item's first child. It counts only on an active item, so an outline left
      // on under a hidden crystal adds nothing, and GetChild is not reached for hidden items.
      if (item->GameObject()->ActiveSelf() && item->GetChild(0)->GameObject()->ActiveSelf())
        ++shown;
    }
    return shown;
  }
};

TEST_F(TwoKindsOfCrystalsTest, TheGroupsShowBothCountsAndTheTotalAndMissingParametersAreZero) {
  struct Case {
    Properties properties;
    int first;
    int second;
  };
  // The second case has no parameters and the third an unparsable one; both must give 0 for the
  // count concerned, so the totals are 5, 0 and 2.
  for (const Case& c : {Case{{{"number", "3"}, {"number2", "2"}}, 3, 2}, Case{{}, 0, 0},
                        Case{{{"number", "2"}, {"number2", "two"}}, 2, 0}}) {
    SCOPED_TRACE(c.first);
    ShowQuiet(c.properties);
    EXPECT_EQ(crystals->_number1Dice->CurrentNumber(), c.first);
    EXPECT_EQ(crystals->_number2Dice->CurrentNumber(), c.second);
    EXPECT_EQ(crystals->Sum(), c.first + c.second);
    EXPECT_EQ(crystals->_sumText->Text(), std::to_string(c.first + c.second));
    EXPECT_EQ(Shown(0), -1);
    EXPECT_EQ(Shown(1), -1);
    EXPECT_EQ(ShownOutlines(crystals->_number1Dice), 0);
    Platform::Object::DestroyImmediate(root);
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TwoKindsOfCrystalsTest, ADroppedPlateCopiesItsNumberJumpsBackAndADropAgainReplacesIt) {
  ShowQuiet({{"number", "3"}, {"number2", "2"}});
  DropOn(1, 0);
  EXPECT_EQ(Shown(0), 2);
  // Checked without stepping time: the plate jumps home within the drop and does not fly.
  EXPECT_EQ(Plate(1)->Transform()->LocalPosition(), Vector3::Zero()) << "back in the inventory";
  EXPECT_EQ(Plate(1)->CurrentNumber(), 2);
  DropOn(2, 0);
  EXPECT_EQ(Shown(0), 3) << "replaced";
  DropOn(2, 1);
  EXPECT_EQ(Shown(1), 3) << "the same plate again: the inventory never runs out";
  // A release away from both part plates only sends the plate home; the number already placed
  // stays.
  Release(Plate(0)->Transform(), {20.0f, 20.0f, 0.0f});
  EXPECT_EQ(Plate(0)->Transform()->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(Shown(0), 3);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TwoKindsOfCrystalsTest, BothPartPlatesMustShowTheirKindsCount) {
  struct Case {
    int first;  // inventory plate dropped on each part plate; -1 none
    int second;
    ResultType result;
  };
  // The counts are 3 and 2, so only plates 2 and 1, in that order, are right. Swapped they still
  // add up to 5 but fail, since each part plate is compared with its own kind.
  for (const Case& c : {Case{2, 1, ResultType::Completed}, Case{1, 2, ResultType::Failed},
                        Case{2, 2, ResultType::Failed}, Case{2, -1, ResultType::Failed}}) {
    ShowQuiet({{"number", "3"}, {"number2", "2"}});
    // -1 must not reach Plate, which would cast it to a huge unsigned index.
    if (c.first >= 0) DropOn(c.first, 0);
    if (c.second >= 0) DropOn(c.second, 1);
    EXPECT_EQ(crystals->CheckResult(), c.result);
    Platform::Object::DestroyImmediate(root);
  }
}

TEST_F(TwoKindsOfCrystalsTest,
       AWrongBondIsRepeatedUntilTheThirdFailureAndTheFirstMistakeSpeaksItsPhrase) {
  ShowQuiet({{"number", "3"}, {"number2", "2"}});
  for (int failure = 1; failure <= 3; ++failure) {
    // Plate 0 shows 1 where 3 is needed and the second part stays hidden, so each round fails. The
    // restart hides the part plate, so the drop is repeated in every round.
    DropOn(0, 0);
    ASSERT_TRUE(Accept());
    EXPECT_EQ(crystals->Result().Result, ResultType::Failed);
    EXPECT_EQ(crystals->CanBeFailedComplete(), failure >= 3);
    // The restart starts the hint, so clearing first leaves only the hint's phrase to compare.
    recorder->spoken.clear();
    crystals->ResetState(ResultType::Passed);
    EXPECT_EQ(Shown(0), -1) << "a restart hides the part plates";
    if (failure == 1) {
      StepSeconds(1.0f);
      EXPECT_EQ(recorder->spoken, (std::vector<std::string>{kCrystalsPrefix + "Mis1"}));
    }
    crystals->StopWorkOnMistake();
  }
}

TEST_F(TwoKindsOfCrystalsTest,
       TheSecondMistakeCountsEachKindWaitsForEachPlateAndCountsOnToTheTotal) {
  ShowQuiet({{"number", "3"}, {"number2", "2"}});
  // The first mistake has a hint of its own, so two failures are needed to get to the counting
  // one.
  FailAndRestart();
  StepSeconds(2.0f);
  FailAndRestart();
  recorder->spoken.clear();
  ASSERT_TRUE(StepUntilSpoken(kCyrillicPrefix + "Mis2_2"));
  // The first kind is counted 1, 2, 3 and its count repeated after Mis2_1; then comes the phrase
  // at which the hint waits for a plate.
  EXPECT_EQ(recorder->spoken,
            (std::vector<std::string>{kCrystalsPrefix + "Mis2", Number(1), Number(2), Number(3),
                                      kCrystalsPrefix + "Mis2_1", Number(3),
                                      kCyrillicPrefix + "Mis2_2"}));
  EXPECT_EQ(ShownOutlines(crystals->_number1Dice), 3);
  EXPECT_TRUE(Plate(2)->OutLine()->GameObject()->ActiveSelf()) << "the plate showing 3";
  // Gives the phrase time to end, after which the screen is unlocked for the child's drag.
  StepSeconds(2.0f);
  EXPECT_FALSE(ScreenLocked()) << "the child places it";
  recorder->spoken.clear();
  // Plate 0 shows 1, not the 3 asked for. The silence over the next second shows that the hint has
  // not moved on.
  DropOn(0, 0);
  StepSeconds(1.0f);
  EXPECT_TRUE(recorder->spoken.empty()) << "a wrong plate: it goes on waiting";
  DropOn(2, 0);
  EXPECT_EQ(ShownOutlines(crystals->_number1Dice), 0) << "highlights end";
  EXPECT_FALSE(Plate(2)->OutLine()->GameObject()->ActiveSelf());
  ASSERT_TRUE(StepUntilSpoken(kCyrillicPrefix + "Mis2_2"));
  EXPECT_TRUE(Plate(1)->OutLine()->GameObject()->ActiveSelf());
  StepSeconds(1.0f);
  // Plate 1 shows 2, the second kind's count, and this drop lets the hint go on to the total.
  DropOn(1, 1);
  ASSERT_TRUE(StepUntilSpoken("TryYourself"));
  // The recorder was cleared before the wrong plate, so the list starts with the second kind,
  // counted 1, 2. The total is counted on from the first part, 3, 4, 5, not from 1, and the 5 is
  // then repeated.
  EXPECT_EQ(recorder->spoken,
            (std::vector<std::string>{Number(1), Number(2), kCrystalsPrefix + "Mis2_1", Number(2),
                                      kCyrillicPrefix + "Mis2_2", kCyrillicPrefix + "Mis2_3",
                                      Number(3), Number(4), Number(5), Number(5), "TryYourself"}));
  StepSeconds(8.0f);
  EXPECT_FALSE(crystals->IsWorkingOnMistakes);
  EXPECT_EQ(Shown(0), -1) << "rewound";
  EXPECT_EQ(ShownOutlines(crystals->_number1Dice), 0);
  // The total's text must be fully opaque again once the hint is over.
  EXPECT_FLOAT_EQ(crystals->_sumText->Alpha(), 1.0f);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TwoKindsOfCrystalsTest, ACountTheInventoryHasNoPlateForIsLoggedAndTheHintGoesOn) {
  // Five plates show 1 to 5, so 0 lies below the range and 7 above it.
  ShowQuiet({{"number", "0"}, {"number2", "7"}}, 5);
  FailAndRestart();
  StepSeconds(2.0f);
  FailAndRestart();
  recorder->spoken.clear();
  // No plate is dropped here, so reaching the last phrase proves that the hint does not wait for a
  // plate that does not exist. The limit of 90 s leaves room for counting to seven.
  ASSERT_TRUE(StepUntilSpoken("TryYourself", 90.0f));
  EXPECT_TRUE(ExpectLog("No inventory plate shows 0", LogType::Error));
  EXPECT_TRUE(ExpectLog("No inventory plate shows 7", LogType::Error));
  EXPECT_EQ(recorder->spoken[0], kCrystalsPrefix + "Mis2");
  EXPECT_EQ(recorder->spoken.back(), "TryYourself");
}

TEST_F(TwoKindsOfCrystalsTest, AMissingPartPlateIsLoggedAndTheLessonStaysPlayable) {
  BuildCrystals();
  // Destroyed before Show, so the lesson meets the gap when it starts. From here on only part 0
  // can be dropped on, as DropOn reads the position of its target.
  Platform::Object::DestroyImmediate(crystals->_number2->GameObject());
  Show({{"number", "3"}, {"number2", "2"}});
  StepSeconds(1.0f);
  EXPECT_TRUE(ExpectLog("A part plate of the bond is missing.", LogType::Error));
  DropOn(2, 0);
  EXPECT_EQ(Shown(0), 3);
  // The first part is right, but a bond with a missing part plate cannot be complete.
  EXPECT_EQ(crystals->CheckResult(), ResultType::Failed);
  EXPECT_TRUE(Accept());
}

TEST_F(TwoKindsOfCrystalsTest, TheTutorialMovesTheHandToEachPartPlateThenArmsTheAcceptHand) {
  BuildCrystals();
  Show({{"number", "3"}, {"number2", "2"}});
  Step(2);
  for (int i = 0; i < 600 && !Speaking().empty(); ++i) Step(1);  // after the explanation
  StepSeconds(4.9f);
  EXPECT_FALSE(HandShown("MovingHand"));
  StepSeconds(0.2f);
  ASSERT_TRUE(HandShown("MovingHand"));
  const auto hand = HandClone("MovingHand")->Transform();
  const Vector3 plate = Plate(0)->Transform()->Position();
  // The hand starts at x = 0, at the height and depth of the first inventory plate, and not at any
  // one plate's own position.
  const Vector3 start{0.0f, plate.y, plate.z};
  EXPECT_LT(Vector3::Distance(hand->Position(), start), 0.1f);
  EXPECT_EQ(hand->LocalScale(), (Vector3{0.7f, 0.7f, 0.7f}));
  StepSeconds(2.0f);
  EXPECT_TRUE(OnTheWay(hand->Position(), start, crystals->_number1->Transform()->Position()));
  // Dropped 2 s into the hand's move. The 5 s wait starts again from this drop, and the next move
  // goes to the part plate still empty.
  DropOn(2, 0);
  StepSeconds(5.0f);
  EXPECT_TRUE(HandShown("MovingHand"));
  StepSeconds(2.0f);
  EXPECT_TRUE(OnTheWay(hand->Position(), start, crystals->_number2->Transform()->Position()));
  DropOn(1, 1);
  // 9 s and then 1.2 s enclose the 10 s wait for the accept hand.
  StepSeconds(9.0f);
  EXPECT_FALSE(HandShown("MovingHand"));
  EXPECT_FALSE(NextHandShown());
  StepSeconds(1.2f);
  EXPECT_TRUE(NextHandShown()) << "10 s after the last drop";
}

TEST_F(TwoKindsOfCrystalsTest, TheViewTemplateFieldsAreRegisteredAndThePhraseIdsAreTheShippedOnes) {
  auto& registry = Base::Reflection::Registry::Global();
  const auto* type = registry.TypeOf<MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity>();
  ASSERT_NE(type, nullptr);
  for (const char* field :
       {"_sumText", "_number1Dice", "_number2Dice", "_number1", "_number2", "_inventoryPlates",
        "_plateTakeSound", "_platePutSound", "_firstFailExplanationPhrase",
        "_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2",
        "_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_1",
        "_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_2",
        "_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_3"}) {
    // The lookup uses the exact field name, all in Latin letters, even for the two fields whose
    // values begin with the Cyrillic letter.
    EXPECT_NE(type->GetField(field), nullptr) << field;
  }
  const auto* plate = registry.TypeOf<PlateNumber>();
  ASSERT_NE(plate, nullptr);
  EXPECT_NE(plate->GetField("_outLine"), nullptr);
  EXPECT_NE(plate->GetField("_defaultNumber"), nullptr);

  // Building is enough: the phrase ids are in place before the lesson is shown.
  BuildCrystals();
  const auto& lesson = *crystals;
  EXPECT_EQ(lesson._classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_2,
            kCyrillicPrefix + "Mis2_2");
  EXPECT_EQ(lesson._classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_3,
            kCyrillicPrefix + "Mis2_3");
  // This id keeps the Latin C, unlike the two above. Spelling all three alike would break the
  // match with the shipped ids.
  EXPECT_EQ(lesson._classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_1,
            kCrystalsPrefix + "Mis2_1");
}

}  // namespace bond_pairs_crystals_tests
}  // namespace Velmoor::App::Classroom::Testing
