// The placement test's analyzers and the exam analyzers.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classroom/level/ExamLevelAnalyzerBase.h"
#include "classroom/level/PreassesmentActivityAnalyzerBase.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/testing/EngineTest.h"
#include "tests/classroom/level/LevelRunnerFakes.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Props = std::vector<std::pair<std::string, std::string>>;
using Details = std::map<std::string, Base::Any>;

// A copy of what an analyzer decided, which outlives the analyzer itself. The optionals keep "left
// unset" apart from "set to empty", and the tests rely on that: the base rule leaves next unset,
// while the search rule gives an empty level.
struct Outcome {
  std::optional<std::vector<std::int32_t>> next;
  std::optional<std::string> goals;
  std::optional<std::string> level;
  bool endLevel = false;
};

class LevelAnalyzersTest : public ::testing::Test {
 protected:
  // An accepted activity of that class with those parameters, result and details.
  FakeActivity& Activity(const std::string& className, const Props& props, ResultType result,
                         const Details& details = {}) {
    // The fixture owns one activity at a time: another call destroys the last one, and a reference
    // kept from it dangles.
    activity = std::make_unique<FakeActivity>(neighbours, "Any");
    // The class name decides which analyzer Create picks, so it must be set before Analyze is
    // called.
    activity->className = className;
    for (const auto& [key, value] : props) activity->data.Properties.Set(key, value);
    activity->result.Result = result;
    activity->result.Details = details;
    return *activity;
  }
  // Runs the same two steps for each rule: Create chooses the analyzer from the activity's class,
  // then Analyze fills the fields copied here.
  static Outcome Analyze(FakeActivity& accepted) {
    const auto analyzer = PreassesmentActivityAnalyzerBase::Create(accepted);
    analyzer->Analyze(accepted);
    return {analyzer->NextActivities, analyzer->Goals, analyzer->Level, analyzer->EndLevel};
  }
  static Base::Any Flag(bool value) { return Base::Any::From(value); }

  // Declared before the activity, which holds a pointer to it: members are destroyed in reverse
  // order, so the activity goes first.
  FakeNeighbours neighbours;
  std::unique_ptr<FakeActivity> activity;
};

// Goals and levels for both outcomes. The tests expect these strings back unchanged, so each has
// its own value to show which branch was taken.
const Props kWinFail = {
    {"winGoals", "*|w"}, {"failGoals", "*|f"}, {"winLevel", "LW"}, {"failLevel", "LF"}};

// "Other" matches no special analyzer, so the result alone decides: Completed takes the win values
// and the test goes on, Failed takes the fail values and ends it.
TEST_F(LevelAnalyzersTest, BaseRuleWinsOrEndsTheTest) {
  const Outcome win = Analyze(Activity("Other", kWinFail, ResultType::Completed));
  EXPECT_EQ(win.goals, "*|w");
  EXPECT_EQ(win.level, "LW");
  EXPECT_FALSE(win.endLevel);
  EXPECT_FALSE(win.next.has_value());

  const Outcome fail = Analyze(Activity("Other", kWinFail, ResultType::Failed));
  EXPECT_EQ(fail.goals, "*|f");
  EXPECT_EQ(fail.level, "LF");
  EXPECT_TRUE(fail.endLevel);
}

// The activity's own result is Failed in all four cases, yet 0 and 2 mistakes win, so only the
// count matters. The limit is inclusive, and a missing count is a fail. Losing does not end the
// test here; it leads to another activity.
TEST_F(LevelAnalyzersTest, NumberWallJudgesByItsMistakes) {
  Props props = kWinFail;
  props.insert(props.end(),
               {{"winMistakesCount", "2"}, {"winActivities", "2,3"}, {"failActivities", "4"}});
  struct Case {
    std::optional<std::int32_t> mistakes;
    bool win;
  };
  for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{std::nullopt, false}}) {
    Details details;
    // For the nullopt case the key is left out altogether, which is not the same as zero mistakes.
    if (c.mistakes) details["mistakes"] = Base::Any::From(*c.mistakes);
    const Outcome outcome = Analyze(
        Activity(std::string("Velmoor.App.Classroom.MathPreassesmentMakeNumberWallActivity"), props,
                 ResultType::Failed, details));
    const auto label = c.mistakes ? std::to_string(*c.mistakes) : std::string("none");
    EXPECT_FALSE(outcome.endLevel) << label;
    EXPECT_EQ(outcome.goals, c.win ? "*|w" : "*|f") << label;
    EXPECT_EQ(outcome.level, c.win ? "LW" : "LF") << label;
    // The properties count from one and the outcome from zero: "2,3" becomes 1 and 2, and "4"
    // becomes 3.
    const std::vector<std::int32_t> next =
        c.win ? std::vector<std::int32_t>{1, 2} : std::vector<std::int32_t>{3};
    EXPECT_EQ(outcome.next, next) << label;
  }
}

// Each list has its own level, and the first list with a number marked false supplies it, while
// the goals come from the common failGoals. With no number marked false the win values apply,
// whatever the activity's result.
TEST_F(LevelAnalyzersTest, ColouringFirstWrongNumberDecidesGoalsAndItsListLevel) {
  Props props = kWinFail;
  props.insert(props.end(), {{"resultsCount", "2"},
                             {"result1", "1,2"},
                             {"result2", "3, 4"},
                             {"result1level", "L1"},
                             {"result2level", "L2"}});
  const std::string colouring = "Velmoor.App.Classroom.MathPreassesmentColoringActivity";

  // List 1 has a wrong number, even though list 2 is right; a missing number is skipped.
  Outcome outcome = Analyze(Activity(colouring, props, ResultType::Completed,
                                     {{"2", Flag(false)}, {"3", Flag(true)}, {"4", Flag(true)}}));
  EXPECT_EQ(outcome.goals, "*|f");
  EXPECT_EQ(outcome.level, "L1");
  EXPECT_FALSE(outcome.endLevel);
  EXPECT_FALSE(outcome.next.has_value());

  // List 1 is all right. In list 2 the 3 is missing and skipped, and the 4 is wrong, so the level
  // is "L2". The space in "3, 4" must not keep the 4 from being found.
  outcome = Analyze(Activity(colouring, props, ResultType::Completed,
                             {{"1", Flag(true)}, {"2", Flag(true)}, {"4", Flag(false)}}));
  EXPECT_EQ(outcome.level, "L2");

  // Only the 1 is listed, and it is right. The missing numbers do no harm, and the Failed result
  // does not turn this into a fail.
  outcome = Analyze(Activity(colouring, props, ResultType::Failed, {{"1", Flag(true)}}));
  EXPECT_EQ(outcome.goals, "*|w");
  EXPECT_EQ(outcome.level, "LW");
}

// The lists are tried in order, and the first one found in full supplies the activities and goals.
// If none is complete, the common fail values apply and the test ends.
TEST_F(LevelAnalyzersTest, SearchTakesTheFirstListAllFoundOrEndsTheTest) {
  Props props = kWinFail;
  props.insert(props.end(), {{"resultsCount", "2"},
                             {"result1", "5,6"},
                             {"result2", "7"},
                             {"result1activities", "2"},
                             {"result2activities", "3,4"},
                             {"result1goals", "*|s1"},
                             {"result2goals", "+|s2"}});
  const std::string search = "Velmoor.App.Classroom.MathPreassesmentSearchForNumbersActivity";

  // List 1 drops out because 6 is false; list 2 needs only 7. Its "3,4" becomes 2 and 3, and the
  // level is set but empty, not the common "LW".
  Outcome outcome = Analyze(Activity(search, props, ResultType::Completed,
                                     {{"5", Flag(true)}, {"6", Flag(false)}, {"7", Flag(true)}}));
  EXPECT_FALSE(outcome.endLevel);
  EXPECT_EQ(outcome.next, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(outcome.goals, "+|s2");
  EXPECT_EQ(outcome.level, "");

  // A number the details do not list counts as not found.
  outcome = Analyze(Activity(search, props, ResultType::Completed, {{"5", Flag(true)}}));
  EXPECT_TRUE(outcome.endLevel);
  EXPECT_EQ(outcome.goals, "*|f");
  EXPECT_EQ(outcome.level, "LF");
  EXPECT_FALSE(outcome.next.has_value());
}

// Each piece is trimmed and lowered by one. In "2,x,0,3" the x is no number and the 0 would become
// -1, so both are dropped and 1 and 2 remain. Absent and empty text both give an empty list.
TEST_F(LevelAnalyzersTest, NextActivitiesTextCountsFromOneAndSkipsBadPieces) {
  using A = PreassesmentActivityAnalyzerBase;
  EXPECT_EQ(A::FillNextActivitiesFromString(std::nullopt), std::vector<std::int32_t>{});
  EXPECT_EQ(A::FillNextActivitiesFromString(""), std::vector<std::int32_t>{});
  EXPECT_EQ(A::FillNextActivitiesFromString("2,3"), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(A::FillNextActivitiesFromString(" 4 , 5"), (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(A::FillNextActivitiesFromString("2,x,0,3"), (std::vector<std::int32_t>{1, 2}));
}

// Runs on the engine fixture, unlike the tests above, as the exam analyzers are engine objects
// made through CreateInstance.
class ExamAnalyzersTest : public Platform::Testing::EngineTest {
 protected:
  // One letter stands for one result: 'C' is Completed and any other letter is Failed, so "CFC" is
  // three results with one mistake.
  static std::vector<ClassroomActivityResult> Results(const std::string& kinds) {
    std::vector<ClassroomActivityResult> results;
    for (const char kind : kinds) {
      ClassroomActivityResult result;
      result.Result = kind == 'C' ? ResultType::Completed : ResultType::Failed;
      results.push_back(result);
    }
    return results;
  }
  // The result is Completed whatever the details say, so a failed sequences exam can only come
  // from the details.
  static ClassroomActivityResult WithDetails(std::map<std::string, Base::Any> details) {
    ClassroomActivityResult result;
    result.Result = ResultType::Completed;
    result.Details = std::move(details);
    return result;
  }
};

// The limit is inclusive: two failures pass with 2 allowed and fail with 1. No results at all
// means no mistakes, which passes even at zero.
TEST_F(ExamAnalyzersTest, MistakesExamCountsResultsOtherThanCompleted) {
  struct Case {
    std::int32_t acceptable;
    std::string results;
    bool completed;
  };
  const std::vector<Case> cases = {
      {1, "CFC", true}, {1, "FFC", false}, {0, "CC", true},
      {0, "CF", false}, {2, "FFC", true},  {0, "", true},
  };
  for (const Case& c : cases) {
    // A fresh analyzer for each case, because a pass would otherwise stay until the next Init.
    const auto exam = Platform::ScriptableObject::CreateInstance<MistakesExamLevelAnalyzer>();
    exam->AcceptableMistakesAmount = c.acceptable;
    exam->Init();
    exam->Analyze(Results(c.results));
    EXPECT_EQ(exam->Completed(), c.completed) << c.acceptable << " " << c.results;
  }
}

// Completed only goes from false to true in Analyze: the failed result after the pass does not
// take it back. Init is what clears it, so it must come before each new exam.
TEST_F(ExamAnalyzersTest, MistakesExamKeepsAPassUntilInit) {
  const auto exam = Platform::ScriptableObject::CreateInstance<MistakesExamLevelAnalyzer>();
  exam->AcceptableMistakesAmount = 0;
  exam->Init();
  exam->Analyze(Results("C"));
  exam->Analyze(Results("F"));
  EXPECT_TRUE(exam->Completed());
  exam->Init();
  EXPECT_FALSE(exam->Completed());
}

// Mistakes are counted under each sequence's name, and an item's answer may be in the details of
// any of the results.
TEST_F(ExamAnalyzersTest, SequencesExamCountsFalseAndUnmetItemsPerSequence) {
  const auto exam = Platform::ScriptableObject::CreateInstance<SequencesExamLevelAnalyzer>();
  exam->Sequences = {{"odd", {"1", "3"}}, {"even", {"2", "4"}}};
  const auto t = Base::Any::From(true);
  const auto f = Base::Any::From(false);

  exam->MaxMistakesCount = 0;
  exam->Init();
  exam->Analyze({WithDetails({{"1", t}, {"3", t}}), WithDetails({{"2", t}, {"4", t}})});
  EXPECT_TRUE(exam->Completed());

  // Init is needed before this failing run: the pass from the run above would otherwise still
  // stand.
  exam->Init();
  exam->Analyze({WithDetails({{"1", t}, {"3", f}}), WithDetails({{"2", t}, {"4", t}})});
  EXPECT_FALSE(exam->Completed());
  EXPECT_EQ(exam->CurrentMistakes().at("odd"), 1);
  EXPECT_EQ(exam->CurrentMistakes().at("even"), 0);

  // An item that no result holds is a mistake too.
  exam->Init();
  exam->Analyze({WithDetails({{"1", t}, {"3", t}, {"2", t}})});
  EXPECT_FALSE(exam->Completed());
  EXPECT_EQ(exam->CurrentMistakes().at("even"), 1);

  // The limit holds for each sequence and not for the sum: "odd" has one mistake for the false 1
  // and "even" one for the missing 4, two in all, and the exam still passes with 1 allowed.
  exam->MaxMistakesCount = 1;
  exam->Init();
  exam->Analyze({WithDetails({{"1", f}, {"3", t}, {"2", t}})});
  EXPECT_TRUE(exam->Completed());
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
