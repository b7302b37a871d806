/*
 * Plays lifts and releases on a choice set and compares three records afterwards: where the
 * choices stand, which choice `PlacedDropPoints` gives for a point, and the `journal` of events. A
 * test makes choices and points first and only then initializes the set, with either the plain or
 * the swappable rule. Moves take time, so positions are read after `StepSeconds`. Random values
 * are checked with a scripted generator, and the last test skips dragging and writes placements
 * straight into a set to check the activity's parameters and its result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/ChoiceSetFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Vector3;
using Strings = std::vector<std::string>;

// Far away from the homes at y -3. Under the plain rule a release here is still taken, which shows
// that the place does not matter; under the swappable rule it counts as over no point.
const Vector3 kChoiceSetAnywhere{40.0f, 40.0f, 0.0f};

TEST_F(ChoiceSetTest, OnePlainPointTakesEachReleaseAndSendsTheHolderHome) {
  MakeChoices(2);
  MakeDropPoints(1);
  InitializePlain();
  Drop(0, kChoiceSetAnywhere);
  StepSeconds(0.5f);
  EXPECT_TRUE(NearPosition(PositionOf(0), points[0]->Position()));
  Drop(1, {-9.0f, 0.0f, 0.0f});
  StepSeconds(0.5f);
  // The order matters: the old holder is sent home before the newcomer is reported correct, so a
  // listener hears of the free point first.
  EXPECT_EQ(journal, (Strings{"lift 0", "correct 0", "lift 1", "home 0", "correct 1"}));
  // Indexed by drop point, with the choice index as value: `{1}` means that point 0 holds choice
  // 1.
  EXPECT_EQ(set.PlacedDropPoints, (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(NearPosition(PositionOf(1), points[0]->Position()));
  EXPECT_TRUE(NearPosition(PositionOf(0), {0.0f, -3.0f, 0.0f}));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ChoiceSetTest, TwoPlainPointsFillInOrderAndAThirdChoiceGoesHome) {
  MakeChoices(3);
  MakeDropPoints(2);
  InitializePlain();
  // Released over point 1 first: the plain rule ignores where a choice is let go.
  Drop(0, points[1]->Position());
  Drop(1, kChoiceSetAnywhere);
  // With two points a full set evicts nobody, unlike the single point above. Choice 2 goes home
  // although it is let go right over point 0.
  Drop(2, points[0]->Position());
  StepSeconds(0.5f);
  EXPECT_EQ(set.PlacedDropPoints, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(journal, (Strings{"lift 0", "correct 0", "lift 1", "correct 1", "lift 2", "home 2"}));
  EXPECT_TRUE(NearPosition(PositionOf(0), points[0]->Position()));
  EXPECT_TRUE(NearPosition(PositionOf(1), points[1]->Position()));
  EXPECT_TRUE(NearPosition(PositionOf(2), {4.0f, -3.0f, 0.0f}));
  EXPECT_TRUE(set.IsAllSlotsSet());
}

TEST_F(ChoiceSetTest, APlacedChoiceReleasedOverItsOwnPointGoesHome) {
  MakeChoices(1);
  MakeDropPoints(1);
  InitializePlain();
  Drop(0, kChoiceSetAnywhere);
  StepSeconds(0.5f);
  // The lift alone frees the slot, so the point is empty again by the time of the release. The
  // plain rule would fill an empty point, yet this choice must go home: that is how a placed
  // choice is taken back.
  Lift(0);
  EXPECT_FALSE(set.IsAnySlotSet()) << "lifting empties the point";
  Release(0, points[0]->Position());
  StepSeconds(0.5f);
  EXPECT_EQ(set.GetValueInDropPoint(0), -1);
  EXPECT_TRUE(NearPosition(PositionOf(0), {0.0f, -3.0f, 0.0f}));
  EXPECT_EQ(journal.back(), "home 0");
}

// Both orders rise by 100 during a lift, the sprite from 3 to 103 and the text from 4 to 104, so
// the text stays one above its own sprite. They drop back at the end of the flight, not at the
// release.
TEST_F(ChoiceSetTest, ALiftGrowsDrawsHigherAndTheFlightEndRestoresTheOrders) {
  struct Case {
    bool resetScale;
    float landedScale;
  };
  for (const Case c : {Case{false, 1.22f}, Case{true, 1.0f}}) {
    SCOPED_TRACE(c.resetScale);
    choices.clear();
    journal.clear();
    MakeChoices(1);
    MakeDropPoints(1);
    InitializePlain(c.resetScale);
    const auto sprite = choices[0]->GetComponent<Platform::SpriteRenderer>();
    const auto text = choices[0]->GetComponentInChildren<Platform::TextMesh>(true);
    Lift(0);
    EXPECT_EQ(sprite->SortingOrder(), 103);
    EXPECT_EQ(text->SortingOrder(), 104);
    EXPECT_TRUE(set.IsLifted(0));
    // 0.1 s falls inside the growth from 1 to 1.22, hence the open bounds. After 0.25 s in all the
    // growth is over.
    StepSeconds(0.1f);
    const float halfway = choices[0]->Transform()->LocalScale().x;
    EXPECT_GT(halfway, 1.01f);
    EXPECT_LT(halfway, 1.21f);
    StepSeconds(0.15f);
    EXPECT_NEAR(choices[0]->Transform()->LocalScale().x, 1.22f, 1e-3f);
    Release(0, kChoiceSetAnywhere);
    // The flight lasts longer than 0.3 s and at most 0.5 s, so the two waits look at it before and
    // after landing.
    StepSeconds(0.3f);
    EXPECT_EQ(sprite->SortingOrder(), 103) << "still flying";
    StepSeconds(0.2f);
    EXPECT_EQ(sprite->SortingOrder(), 3);
    EXPECT_EQ(text->SortingOrder(), 4);
    EXPECT_FALSE(set.IsLifted(0));
    EXPECT_TRUE(NearPosition(PositionOf(0), points[0]->Position()));
    // Without `resetScale` a landed choice keeps its lifted size of 1.22; with it, the size
    // returns to 1.
    EXPECT_NEAR(choices[0]->Transform()->LocalScale().x, c.landedScale, 1e-3f);
    points.clear();
  }
}

TEST_F(ChoiceSetTest, AnEarlyReleaseStopsTheGrowthWhereItIs) {
  for (const bool resetScale : {false, true}) {
    SCOPED_TRACE(resetScale);
    choices.clear();
    points.clear();
    MakeChoices(1);
    MakeDropPoints(1);
    InitializePlain(resetScale);
    Lift(0);
    StepSeconds(0.1f);
    // Read before the release, since this is the size that must survive the flight when the scale
    // is not reset. Growth that went on after the release would end at 1.22 instead.
    const float halfway = choices[0]->Transform()->LocalScale().x;
    Release(0, kChoiceSetAnywhere);
    StepSeconds(0.5f);
    EXPECT_NEAR(choices[0]->Transform()->LocalScale().x, resetScale ? 1.0f : halfway, 1e-3f);
  }
}

TEST_F(ChoiceSetTest, RandomValuesHoldTheAnswerOnceAndDistinctWrongOnes) {
  MakeChoices(3);
  MakeDropPoints(1);
  InitializePlain();
  // `ResetVariants` builds the values around this answer, so it has to be set before the call.
  set.CorrectAnswer = 5;
  const auto objects = Objects();
  // Scripted: the answer on choice 1; choice 0 draws 5 (taken) then 4; choice 2 draws 6.
  Platform::Random::Script({1, 5, 4, 6});
  MathChooseVariantActivity::ResetVariants(set, objects, 3, 7, {}, std::nullopt);
  EXPECT_EQ(set.CorrectAnswerIndex, 1);
  EXPECT_EQ(set.ChoiceVariants, (std::vector<std::int32_t>{4, 5, 6}));
  EXPECT_EQ((Strings{TextOf(0), TextOf(1), TextOf(2)}), (Strings{"4", "5", "6"}));
  // These rounds check rules instead of exact values. The range 3 to 7 includes both ends and
  // leaves four wrong numbers for two choices, so three distinct values can always be found.
  for (int round = 0; round < 30; ++round) {
    MathChooseVariantActivity::ResetVariants(set, objects, 3, 7, {}, std::nullopt);
    const auto& values = set.ChoiceVariants;
    EXPECT_EQ(values[static_cast<std::size_t>(set.CorrectAnswerIndex)], 5);
    EXPECT_EQ(std::count(values.begin(), values.end(), 5), 1);
    EXPECT_EQ(std::set<std::int32_t>(values.begin(), values.end()).size(), 3u);
    for (const auto v : values) EXPECT_TRUE(v >= 3 && v <= 7) << v;
  }
}

TEST_F(ChoiceSetTest, ARangeWithoutFreeValuesLeavesStaleValuesAndEnds) {
  MakeChoices(3);
  MakeDropPoints(1);
  InitializePlain();
  set.CorrectAnswer = 5;
  // The eights lie outside the range, so any that remain show which entries were not written.
  set.ChoiceVariants = {8, 8, 8};
  // Puts the answer on choice 0. The range 5 to 5 then has nothing left for choices 1 and 2, which
  // gives one log line each and must not search for ever.
  Platform::Random::Script({0});
  MathChooseVariantActivity::ResetVariants(set, Objects(), 5, 5, {}, std::nullopt);
  EXPECT_EQ(set.ChoiceVariants, (std::vector<std::int32_t>{5, 8, 8}));
  EXPECT_EQ(TextOf(0), "5");
  EXPECT_EQ(TextOf(1), "") << "no value written";
  EXPECT_EQ(CountLog("No free value"), 2);
}

TEST_F(ChoiceSetTest, ResetEmptiesThePointsWithoutMovingAndResetVariantsBringsChoicesHome) {
  MakeChoices(2);
  MakeDropPoints(1);
  InitializePlain();
  set.CorrectAnswer = 1;
  Drop(0, kChoiceSetAnywhere);
  StepSeconds(0.5f);
  set.Reset();
  EXPECT_EQ(set.DropPoint1Value(), -1);
  // Long enough for a flight home, so standing still proves that `Reset` started none.
  StepSeconds(0.7f);
  EXPECT_TRUE(NearPosition(PositionOf(0), points[0]->Position()));
  MathChooseVariantActivity::ResetVariants(set, Objects(), {1, 2}, {}, {});
  StepSeconds(0.7f);
  EXPECT_TRUE(NearPosition(PositionOf(0), {0.0f, -3.0f, 0.0f}));
  EXPECT_EQ(set.ChoiceVariants, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(set.GetChoiceIndexForValue(2), 1);
  EXPECT_EQ(set.GetChoiceIndexForValue(9), -1);
}

TEST_F(ChoiceSetTest, SwappedChoicesChangePlacesAndHomes) {
  MakeChoices(2);
  MakeDropPoints(2);
  InitializeSwappable();
  // The swappable set starts with its points filled, choice i on point i, before anything is
  // dropped.
  EXPECT_EQ(set.PlacedDropPoints, (std::vector<std::int32_t>{0, 1}));
  Drop(0, points[1]->Position());
  StepSeconds(0.5f);
  EXPECT_EQ(set.PlacedDropPoints, (std::vector<std::int32_t>{1, 0}));
  EXPECT_TRUE(NearPosition(PositionOf(0), points[1]->Position()));
  EXPECT_TRUE(NearPosition(PositionOf(1), points[0]->Position()));
  // Released over no point: back to its new home, the point it stands on.
  Drop(0, kChoiceSetAnywhere);
  StepSeconds(0.5f);
  EXPECT_TRUE(NearPosition(PositionOf(0), points[1]->Position()));
  EXPECT_EQ(set.PlacedDropPoints, (std::vector<std::int32_t>{1, 0}));
  // A disabled point takes nothing.
  set.DisabledDropPoints[0] = true;
  Drop(0, points[0]->Position());
  StepSeconds(0.5f);
  EXPECT_EQ(set.PlacedDropPoints, (std::vector<std::int32_t>{1, 0}));
  // Only the dragged choice is journalled. Choice 1 changed places in the first drop without an
  // entry of its own.
  EXPECT_EQ(journal, (Strings{"lift 0", "correct 0", "lift 0", "home 0", "lift 0", "home 0"}));
}

class ChoiceSetProbe : public MathChooseVariantActivity {
 public:
  // The override hides the base overload that takes a set, so the call must be qualified to
  // compile.
  ResultType CheckResult() override { return MathChooseVariantActivity::CheckResult(set); }
  ChoiceSet set;
};

class ChoiceSetActivityTest : public ActivityTest {};

TEST_F(ChoiceSetActivityTest, ParametersAndTheAnswerOnPointZero) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> properties;
    std::int32_t number, min, max;
  };
  // Without given bounds the range is the number plus and minus 2, cut off at 0: 5 gives 3 to 7,
  // while 1 would give -1 and so starts at 0. Given bounds replace this.
  const std::vector<Case> cases = {
      {{{"number", "5"}}, 5, 3, 7},
      {{{"number", "1"}}, 1, 0, 3},
      {{{"number", "0"}}, 0, 0, 2},
      {{{"number", "4"}, {"minNumber", "1"}, {"maxNumber", "9"}}, 4, 1, 9},
  };
  for (const Case& c : cases) {
    const auto probe = MakeActivity<ChoiceSetProbe>();
    probe->Show(screen, {}, DataWith(c.properties));
    EXPECT_EQ(probe->CorrectAnswer(), c.number);
    EXPECT_EQ(probe->MinNumber(), c.min);
    EXPECT_EQ(probe->MaxNumber(), c.max);
    const auto point = CreateObject("Point")->Transform();
    probe->set.SetDropPoints({point});
    probe->set.Reset();
    // An empty point must not pass for an answer of 0, which the third case would reveal.
    EXPECT_EQ(probe->CheckResult(), ClassroomActivityBase::ResultType::Failed) << "empty reads -1";
    // Choice 0 carries a wrong value and choice 1 the right one. The result must compare values,
    // not indices: for number 0 the values are 1 and 0, so choice 0 fails and choice 1 completes.
    probe->set.ChoiceVariants = {c.number + 1, c.number};
    probe->set.PlacedDropPoints[0] = 0;
    EXPECT_EQ(probe->CheckResult(), ClassroomActivityBase::ResultType::Failed);
    probe->set.PlacedDropPoints[0] = 1;
    EXPECT_EQ(probe->CheckResult(), ClassroomActivityBase::ResultType::Completed);
    Platform::Object::Destroy(probe->GameObject());
    Step();
  }
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
