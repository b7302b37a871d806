// The level runner: which activities play, what is recorded and stored, the continue window,
// view and bundle reuse, placement goals, completion and the result windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classroom/core/ClassroomData.h"
#include "classroom/level/ClassroomAnalytic.h"
#include "classroom/level/ClassroomLevelSubState.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "classroom/level/ExamLevelAnalyzerBase.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/testing/EngineTest.h"
#include "tests/classroom/level/LevelRunnerFakes.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using LevelType = ClassroomSectionMapBlockData::LevelType;

// Tests map a descriptor name to this class in `neighbours->classes` to get an activity whose
// mistakes count towards the placement rules.
constexpr const char* WallClass = "Velmoor.App.Classroom.MathPreassesmentMakeNumberWallActivity";

// Runs the real level state against fake neighbours, which hold the views, screen, stored progress
// and windows and record what the state does to them. A test sets the planned answers, usually
// before Run, then presses the screen's commands and reads the records. The state gets the
// neighbours when it is constructed, so replacing `neighbours` affects only states made
// afterwards.
class ClassroomLevelSubStateTest : public Platform::Testing::EngineTest {
 protected:
  // A level "L" of `configs.size()` activities "a0", "a1", … with those descriptors.
  std::shared_ptr<ClassroomLevelData> MakeLevel(const std::vector<std::string>& configs,
                                                LevelType type = LevelType::Required) {
    // Each config is a descriptor name, and equal names mean the same descriptor. Ids follow the
    // original position, so "a2" still names the third activity after an earlier one is removed.
    auto level = std::make_shared<ClassroomLevelData>();
    level->Id = "L";
    level->BlockId = "B";
    for (std::size_t i = 0; i < configs.size(); ++i) {
      ClassroomActivityData data;
      data.Id = "a" + std::to_string(i);
      data.LevelId = "L";
      data.Config = configs[i];
      level->Activities.push_back(data);
    }
    // The placement, exam or ordinary kind is read from the map level, so the object is needed
    // even in tests that use the default type.
    level->MapLevel = std::make_shared<ClassroomSectionMapBlockData::Level>();
    level->MapLevel->Type = type;
    return level;
  }

  std::shared_ptr<ClassroomLevelSubState> Run(std::shared_ptr<ClassroomLevelData> level) {
    auto state = std::make_shared<ClassroomLevelSubState>(neighbours, analytic);
    // The callbacks are set before Init and Start because a level may act at once, as a placement
    // taken before does when it goes straight to its result window.
    state->OnBackAction = [this] { ++backs; };
    state->OnCompleteLevelAction = [this] { ++completions; };
    state->Init(std::move(level));
    state->Start();
    return state;
  }

  // The accept button of the level screen.
  void Accept(ClassroomLevelSubState&) { neighbours->screen->commands.OnAccept(); }
  // Accepts follow each other without stepping a frame; judging and moving to the next activity
  // are finished when the command returns.
  void AcceptAll(ClassroomLevelSubState& state, int times) {
    for (int i = 0; i < times; ++i) Accept(state);
  }
  // The index is the order in which views were created, not the activity's: activities sharing a
  // descriptor share a view. An index with no view throws.
  std::shared_ptr<FakeActivity> View(std::size_t i) const { return neighbours->views.at(i); }
  // Shortens stored results to C for completed, F for failed and P for the rest. No entry and an
  // empty entry both give an empty list, so tests about deletion ask `progress.contains` instead.
  std::vector<std::string> Stored(const std::string& levelId = "L") const {
    std::vector<std::string> kinds;
    const auto found = neighbours->progress.find(levelId);
    if (found == neighbours->progress.end()) return kinds;
    for (const auto& result : found->second)
      kinds.push_back(result.Result == ResultType::Completed ? "C"
                      : result.Result == ResultType::Failed  ? "F"
                                                             : "P");
    return kinds;
  }
  static ClassroomActivityResult Of(ResultType type) {
    ClassroomActivityResult result;
    result.Result = type;
    return result;
  }

  std::shared_ptr<FakeNeighbours> neighbours = std::make_shared<FakeNeighbours>();
  // Declared before `analytic`, which is built from it. A test that replaces `neighbours` keeps
  // this sink, so events pile up over several runs unless cleared.
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  std::shared_ptr<ClassroomAnalytic> analytic = std::make_shared<ClassroomAnalytic>(sink);
  int backs = 0;
  int completions = 0;
};

// ---- the order of activities ----

TEST_F(ClassroomLevelSubStateTest, PlacementLevelPlaysFirstLastAndWhatItsAnalyzersAdd) {
  neighbours->classes["Wall"] = WallClass;
  // One mistake is within the limit of 2 set below, so the first activity counts as won and its
  // extra activities are added.
  neighbours->details["a0"] = {{"mistakes", Base::Any::From(std::int32_t{1})}};
  auto level = MakeLevel({"Wall", "Count", "Count", "Count", "Count"}, LevelType::Preassesment);
  level->Activities[0].Properties.Set("winMistakesCount", "2");
  // The numbers count from one: "2,3" adds the activities with indexes 1 and 2, which is why a1
  // and a2 are shown below and a3 is not.
  level->Activities[0].Properties.Set("winActivities", "2,3");
  const auto state = Run(level);
  // Before any answer a placement level offers just its first and last activity.
  EXPECT_EQ(state->AvailableActivities(), (std::vector<std::int32_t>{0, 4}));

  // Four accepts cover the first activity, the two added ones and the last; a fifth activity would
  // leave the level unfinished.
  AcceptAll(*state, 4);

  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0", "a1", "a2", "a4"}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(neighbours->placementScreens, 1);
}

TEST_F(ClassroomLevelSubStateTest, PlacementAnalyzerThatEndsTheTestJumpsToTheLastActivity) {
  neighbours->answers["a0"] = ResultType::Failed;
  auto level = MakeLevel({"Count", "Count", "Count", "Count", "Count"}, LevelType::Preassesment);
  // The text before the bar says how to apply the goals, and the list after it is split at
  // semicolons.
  level->Activities[0].Properties.Set("failGoals", "*|g1;g2");
  level->Activities[0].Properties.Set("failLevel", "L2");
  const auto state = Run(level);

  AcceptAll(*state, 2);

  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0", "a4"}));
  EXPECT_EQ(state->PreassesmentLevel, "L2");
  // The stored form starts with "?" for an ordinary result and "!" for an ideal one, which also
  // chooses between the two greetings.
  EXPECT_EQ(state->GetPreassesmentGoals(), "?|g1;g2");
  EXPECT_EQ(neighbours->placementGoals, (std::vector<std::string>{"g1", "g2"}));
  EXPECT_EQ(neighbours->placementGreeting, "greeting");
  // A placement level reports full stars even though a0 was failed.
  EXPECT_FLOAT_EQ(state->GetStarsPercent(), 1.0f);
}

TEST_F(ClassroomLevelSubStateTest, SecondToLastPlacementActivityDecidesIdealGoals) {
  auto level = MakeLevel({"Count", "Count", "Count"}, LevelType::Preassesment);
  level->Activities[0].Properties.Set("winGoals", "*|g1");
  const auto state = Run(level);
  // Only 0 and 2 are playable: 0 is not the second to last, so nothing sets the flag.
  AcceptAll(*state, 2);
  EXPECT_EQ(state->GetPreassesmentGoals(), "?|g1");

  // New neighbours clear the first run's records; this has to happen before the second Run, which
  // hands them to the new state.
  neighbours = std::make_shared<FakeNeighbours>();
  auto two = MakeLevel({"Count", "Count"}, LevelType::Preassesment);
  two->Activities[0].Properties.Set("winGoals", "*|g1");
  const auto second = Run(two);
  AcceptAll(*second, 2);
  // With two activities, index 0 is the second to last, and completing it marks the goals as
  // ideal. In the three-activity level above the same answer came from an index that doesn't
  // qualify.
  EXPECT_EQ(second->GetPreassesmentGoals(), "!|g1");
  EXPECT_EQ(neighbours->placementGreeting, "ideal_greeting");
}

TEST_F(ClassroomLevelSubStateTest, PassIsIgnoredInAPlacementLevel) {
  const auto state = Run(MakeLevel({"Count", "Count"}, LevelType::Preassesment));
  neighbours->screen->commands.OnPass();
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0"}));
  EXPECT_TRUE(state->Results().empty());
}

TEST_F(ClassroomLevelSubStateTest, PassRecordsTheUntouchedResultAndMovesOn) {
  // The planned answer is a failure, yet P is stored below: passing doesn't judge the activity but
  // records its result as it stands.
  neighbours->answers["a0"] = ResultType::Failed;
  const auto state = Run(MakeLevel({"Count", "Count"}));
  neighbours->screen->commands.OnPass();
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0", "a1"}));
  EXPECT_EQ(Stored(), (std::vector<std::string>{"P"}));
  EXPECT_EQ(neighbours->screen->items[0], static_cast<int>(ClassroomLevelState::Passed));
  // Each pair is the activity index and whether it was completed; a passed activity is reported as
  // not completed.
  EXPECT_EQ(neighbours->activityCompleted.back(), (std::pair<std::int32_t, bool>{0, false}));
}

// ---- judging ----

TEST_F(ClassroomLevelSubStateTest, WrongAnswerThatMayNotCountRecordsNothingAndRestarts) {
  // A strict descriptor is one whose wrong answers may not be recorded; the answer must be right
  // before the level moves on.
  neighbours->strict["Count"] = true;
  neighbours->answers["a0"] = ResultType::Failed;
  const auto state = Run(MakeLevel({"Count", "Count"}));
  // Taken after Run because showing the activity may already have reset it; the check below counts
  // just the reset caused by the accept.
  const int resetsBefore = View(0)->resets;

  Accept(*state);

  EXPECT_EQ(View(0)->goodbyes, 1);
  EXPECT_EQ(View(0)->resets, resetsBefore + 1);
  // The failed result must be wiped, or the next attempt would start from the old failure.
  EXPECT_EQ(View(0)->result.Result, ResultType::Passed);
  EXPECT_TRUE(state->Results().empty());
  EXPECT_EQ(neighbours->progressWrites, 0);
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0"}));
  EXPECT_TRUE(neighbours->activityCompleted.empty());
}

// The descriptor isn't strict, so a wrong answer moves the level on. The failure has to reach the
// stored progress, the screen item, the service event and the analytics alike.
TEST_F(ClassroomLevelSubStateTest, WrongAnswerThatMayCountIsRecordedAsFailedWithTheRealResult) {
  neighbours->answers["a0"] = ResultType::Failed;
  const auto state = Run(MakeLevel({"Count", "Count"}));

  Accept(*state);

  EXPECT_EQ(Stored(), (std::vector<std::string>{"F"}));
  EXPECT_EQ(neighbours->screen->items[0], static_cast<int>(ClassroomLevelState::Failed));
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0", "a1"}));
  // The service's event and both analytics forms carry the failure.
  EXPECT_EQ(neighbours->activityCompleted,
            (std::vector<std::pair<std::int32_t, bool>>{{0, false}}));
  const auto completed = sink->Of("all", "CRActivityCompleted");
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*completed[0].properties->Find("Result")), "Fail");
  const auto clicked = sink->Of("backend", "cr_activity_complete_button_clicked");
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*clicked[0].properties->Find("result")), "Fail");
  // Analytics name the activity by level id and index, not by its own id "a0".
  EXPECT_EQ(std::get<std::string>(*clicked[0].properties->Find("activity_id")), "L_activity_0");
}

TEST_F(ClassroomLevelSubStateTest, ADropStillFlyingWhenAcceptedIsJudgedWhereItLands) {
  neighbours->answers["a0"] = ResultType::Failed;
  // The fake first answers Failed and changes to Completed once its drop has landed. Storing C
  // shows that the accept lets drops land before it reads the result; judging first would store F.
  neighbours->answersOnceLanded["a0"] = ResultType::Completed;
  const auto state = Run(MakeLevel({"Count", "Count"}));
  Accept(*state);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"C"}));
}

TEST_F(ClassroomLevelSubStateTest, AcceptLogsTheActivityTimes) {
  const auto state = Run(MakeLevel({"Count"}));
  // Clears what starting the level logged, so the match must come from the accept. No frame passes
  // in between, hence both times are 0.
  ClearLog();
  neighbours->screen->commands.OnAccept();
  EXPECT_TRUE(ExpectLog("Activity time: 0 || 0"));
}

TEST_F(ClassroomLevelSubStateTest, SendActivityResultReportsTheCurrentAttempt) {
  const auto state = Run(MakeLevel({"Count", "Count"}));
  std::vector<ClassroomActivityResultData> sent;
  const auto subscription = state->ActivityResultSent.Subscribe(
      [&sent](const ClassroomActivityResultData& data) { sent.push_back(data); });
  // The result is written straight into the view and nothing is accepted, so the report has to
  // come from the attempt in progress, not from the recorded results.
  View(0)->result.Result = ResultType::Completed;
  View(0)->result.Details = std::map<std::string, Base::Any>{{"mistakes", Base::Any::From(2)}};

  // The same data comes back as the return value and goes out through the event, once.
  const auto data = state->SendActivityResult();

  ASSERT_TRUE(data.has_value());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(data->Id, "a0");
  EXPECT_EQ(data->LevelId, "L");
  EXPECT_EQ(data->BlockId, "B");
  EXPECT_EQ(data->SectionId, "Math");
  EXPECT_TRUE(data->Completed);
  EXPECT_EQ(data->StartTimeSec, 0);
  ASSERT_TRUE(data->AdditionalData.has_value());
  // The details travel as untyped values, so the reader must ask for the type that was stored.
  EXPECT_EQ(data->AdditionalData->at("mistakes").Cast<int>(), 2);
}

// ---- the first-run tutorial step ----

TEST_F(ClassroomLevelSubStateTest, TutorialStepCountsOnlyTheTutorialInsert) {
  // Being at the tutorial step is not enough: this level has no tutorial activity, so its first
  // accept is recorded like any other.
  neighbours->tutorialStep = true;
  const auto state = Run(MakeLevel({"Count", "Count"}));
  Accept(*state);
  // An ordinary level's first result is kept; the tutorial is untouched.
  EXPECT_EQ(Stored(), (std::vector<std::string>{"C"}));
  EXPECT_EQ(neighbours->tutorialCompletions, 0);
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0", "a1"}));
}

TEST_F(ClassroomLevelSubStateTest, TutorialInsertIsDroppedAfterItsAcceptAndNotRecorded) {
  neighbours->tutorialStep = true;
  const auto state = Run(MakeLevel({"MathTutorial", "Count", "Count"}));
  Accept(*state);

  EXPECT_EQ(neighbours->tutorialCompletions, 1);
  EXPECT_TRUE(state->Results().empty());
  // The next activity appears after one accept, although nothing was recorded for the tutorial.
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0", "a1"}));
  EXPECT_EQ(state->LevelData()->Activities.size(), 2u);
  // Removing the tutorial moves a1 from index 1 to 0. Advancing the index as after a normal accept
  // would skip a1.
  EXPECT_EQ(state->CurrentActivityIndex(), 0);

  AcceptAll(*state, 2);
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0", "a1", "a2"}));
  EXPECT_EQ(completions, 1);
}

// ---- stored progress and the continue window ----

TEST_F(ClassroomLevelSubStateTest, ContinueShowsStoredItemsAndStartsAtTheFirstUnfinished) {
  // Three results for five activities leave index 3 as the first unfinished one. Failed and passed
  // entries count as done; only their number decides where to continue.
  neighbours->progress["L"] = {Of(ResultType::Completed), Of(ResultType::Failed),
                               Of(ResultType::Passed)};
  const auto state = Run(MakeLevel({"Count", "Count", "Count", "Count", "Count"}));
  ASSERT_TRUE(neighbours->continueShown);
  // Nothing may be shown until the player chooses in the window.
  EXPECT_TRUE(neighbours->shown.empty());

  neighbours->continueContinue();

  EXPECT_FALSE(neighbours->continueShown);
  EXPECT_EQ(neighbours->screen->storedItems,
            (std::vector<std::pair<std::int32_t, ResultType>>{
                {0, ResultType::Completed}, {1, ResultType::Failed}, {2, ResultType::Passed}}));
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a3"}));
  // The stored results are taken over, so the final share of stars counts them together with the
  // new ones.
  EXPECT_EQ(state->Results().size(), 3u);
  EXPECT_EQ(sink->Of("all", "CRLevelContinueScreenContinueClicked").size(), 1u);
}

TEST_F(ClassroomLevelSubStateTest, RestartDeletesStoredProgressAndStartsAtTheFirstActivity) {
  neighbours->progress["L"] = {Of(ResultType::Completed), Of(ResultType::Completed),
                               Of(ResultType::Completed)};
  const auto state = Run(MakeLevel({"Count", "Count", "Count", "Count", "Count"}));
  neighbours->continueRestart();
  // The stored entry itself must go; otherwise the next start would offer to continue the
  // abandoned run.
  EXPECT_FALSE(neighbours->progress.contains("L"));
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0"}));
  EXPECT_TRUE(state->Results().empty());
}

TEST_F(ClassroomLevelSubStateTest,
       StoredProgressThatDoesNotFitTheLevelIsDroppedAndTheLevelStartsFresh) {
  // Against three activities, three stored results leave nothing to continue with and four are too
  // many. Both must be refused, so the limit is strictly fewer results than activities.
  for (const std::size_t stored : {std::size_t{3}, std::size_t{4}}) {
    neighbours = std::make_shared<FakeNeighbours>();
    neighbours->progress["L"] =
        std::vector<ClassroomActivityResult>(stored, Of(ResultType::Completed));
    // Cleared on each pass, or the error from the first case would satisfy the check in the
    // second.
    ClearLog();
    const auto state = Run(MakeLevel({"Count", "Count", "Count"}));
    EXPECT_FALSE(neighbours->continueShown) << stored;
    EXPECT_FALSE(neighbours->progress.contains("L")) << stored;
    EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0"})) << stored;
    EXPECT_TRUE(ExpectLog("does not fit", Platform::LogType::Error)) << stored;
  }
}

TEST_F(ClassroomLevelSubStateTest, ProgressIsStoredAfterEachResultAndRemovedOnCompletion) {
  const auto state = Run(MakeLevel({"Count", "Count"}));
  Accept(*state);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"C"}));
  Accept(*state);
  // The last accept completes the level, and the entry is removed so that the next start doesn't
  // offer to continue a finished run.
  EXPECT_FALSE(neighbours->progress.contains("L"));
  EXPECT_TRUE(state->LevelData()->LevelWasCompleted.value_or(false));
}

TEST_F(ClassroomLevelSubStateTest, DebugLevelStoresNoProgress) {
  auto level = MakeLevel({"Count", "Count"});
  // Changed on the level alone: the activities still say "L", so it is the level's own id that
  // turns storing off. Results are still kept in memory, as the last check shows.
  level->Id = "DebugLevel";
  const auto state = Run(level);
  Accept(*state);
  EXPECT_EQ(neighbours->progressWrites, 0);
  EXPECT_EQ(state->Results().size(), 1u);
}

// ---- views and bundles ----

TEST_F(ClassroomLevelSubStateTest, SameDescriptorSharesOneViewAndAnotherUnloadsAllButRetained) {
  // Two descriptors with overlapping bundles. Each lists its name, its main bundle, its further
  // bundles and its help text; "shared" belongs to both, while "a-main" and "a-only" are needed by
  // A alone.
  neighbours->commonBundles = {"common"};
  neighbours->descriptors["A"] = {"A", "a-main", {"shared", "a-only", "classroom-main"}, "faqA"};
  neighbours->descriptors["B"] = {"B", "classroom-main-fv", {"shared"}, "faqB"};
  const auto state = Run(MakeLevel({"A", "A", "B"}));
  Accept(*state);
  // The second activity uses the same descriptor, so no second view is created and nothing is
  // reloaded between a0 and a1.
  ASSERT_EQ(neighbours->views.size(), 1u);
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0", "a1"}));

  Accept(*state);

  ASSERT_EQ(neighbours->views.size(), 2u);
  EXPECT_FALSE(View(0)->alive);
  EXPECT_TRUE(View(1)->alive);
  // The view's own bundle and what the next one does not need go; common, shared and the
  // service's main bundle stay.
  EXPECT_EQ(neighbours->unloaded, (std::vector<std::string>{"a-main", "a-only"}));
  EXPECT_EQ(neighbours->screen->faqText, "faqB");

  // The unload record keeps growing, so the list below repeats the first two names and adds what
  // stopping released. With no view to follow, "common" and "shared" lose the reason they were
  // kept.
  state->Stop();
  EXPECT_FALSE(View(1)->alive);
  // The next view's main bundle is the classroom's own: kept; without a next view nothing is
  // retained but the service's.
  EXPECT_EQ(neighbours->unloaded,
            (std::vector<std::string>{"a-main", "a-only", "common", "shared"}));
}

TEST_F(ClassroomLevelSubStateTest, FaqGetsTheActivityParametersAndReportsTheClassroomId) {
  auto level = MakeLevel({"Count"});
  level->Activities[0].Properties.Set("number", "3");
  // This hook is static and shared by every level state. It is set before Run because the
  // activity's timed entry is started as soon as the activity is shown.
  ClassroomLevelSubState::GetAnalyticId = [](const ClassroomLevelData&, std::int32_t) {
    return std::string("plan_id");
  };
  const auto state = Run(level);
  neighbours->screen->commands.OnFAQ();
  // Restored before the checks: the ASSERT below leaves the test on failure, and a hook still in
  // place would change the ids in later tests.
  ClassroomLevelSubState::GetAnalyticId = &ClassroomLevelSubState::DefaultAnalyticId;

  EXPECT_EQ(neighbours->screen->faqText, "Count_faq");
  EXPECT_EQ(neighbours->screen->faqParameters,
            (std::vector<std::pair<std::string, std::string>>{{"number", "3"}}));
  EXPECT_EQ(neighbours->screen->faqShown, 1);
  const auto task = sink->Of("all", "CRActivityTaskClicked");
  ASSERT_EQ(task.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*task[0].properties->Find("ActivityId")), "L_activity_0");
  // The hook changes the id of the timed entry, while the task event above keeps the id built from
  // level and index.
  EXPECT_EQ(sink->started.back(), "plan_id");
}

TEST_F(ClassroomLevelSubStateTest, CompletionPollLightsTheAcceptButtonOnceSolved) {
  neighbours->answers["a0"] = ResultType::Failed;
  const auto state = Run(MakeLevel({"Count"}));
  // Long enough for the poll to run while the answer is still wrong, so an early glow would be
  // caught.
  StepSeconds(2.5f);
  EXPECT_FALSE(neighbours->screen->glow);
  neighbours->answers["a0"] = ResultType::Completed;
  // A little over a second has to include a poll; a longer interval between polls would break this
  // check.
  StepSeconds(1.1f);
  EXPECT_TRUE(neighbours->screen->glow);
}

// ---- stars and completion ----

TEST_F(ClassroomLevelSubStateTest, StarsAreTheShareOfCompletedResults) {
  struct Case {
    std::vector<ResultType> answers;
    float stars;
    std::int32_t reported;
  };
  // The reported number is the share cut to a whole percentage: 3 of 4 gives 75, and 2 of 3 gives
  // 66, not 67. The last case covers a level with nothing completed.
  const std::vector<Case> cases = {
      {{ResultType::Completed, ResultType::Completed, ResultType::Completed, ResultType::Failed},
       0.75f,
       75},
      {{ResultType::Completed, ResultType::Completed, ResultType::Failed}, 2.0f / 3.0f, 66},
      {{ResultType::Failed}, 0.0f, 0},
  };
  for (const Case& c : cases) {
    neighbours = std::make_shared<FakeNeighbours>();
    // The neighbours are new on each pass but the sink is not, so its events are cleared to let
    // the size check below expect exactly one.
    sink->events.clear();
    std::vector<std::string> configs(c.answers.size(), "Count");
    for (std::size_t i = 0; i < c.answers.size(); ++i)
      neighbours->answers["a" + std::to_string(i)] = c.answers[i];
    const auto state = Run(MakeLevel(configs));
    // One accept per answer; the last one completes the level and sends the event read below.
    AcceptAll(*state, static_cast<int>(c.answers.size()));
    EXPECT_FLOAT_EQ(state->GetStarsPercent(), c.stars);
    const auto completed = sink->Of("backend", "cr_level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(*completed[0].properties->Find("Result")), c.reported);
    EXPECT_FLOAT_EQ(neighbours->resultStars, c.stars);
  }
}

TEST_F(ClassroomLevelSubStateTest, JustForFunExitCompletesWithFullStarsAndNoResultWindow) {
  auto level = MakeLevel({"Count", "Count"});
  level->Just4fun = true;
  const auto state = Run(level);
  // Closed without a single accept, so the full stars come from the level's flag and not from
  // recorded results.
  neighbours->screen->commands.OnClose();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(neighbours->resultScreens, 0);
  EXPECT_FLOAT_EQ(state->GetStarsPercent(), 1.0f);
  EXPECT_EQ(
      std::get<std::int32_t>(*sink->Of("all", "CRLevelCompleted").at(0).properties->Find("Result")),
      100);
}

// Leaving early still reports playtime, marked as not ended, but completes nothing.
TEST_F(ClassroomLevelSubStateTest, ExitOfAnOrdinaryLevelGoesBackWithoutCompleting) {
  const auto state = Run(MakeLevel({"Count", "Count"}));
  neighbours->screen->commands.OnClose();
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(backs, 1);
  const auto playtime = sink->Of("playtime", "classroom");
  ASSERT_EQ(playtime.size(), 1u);
  EXPECT_FALSE(std::get<bool>(*playtime[0].properties->Find("LevelEnded")));
}

TEST_F(ClassroomLevelSubStateTest, LearningPlanRunShowsNoResultWindow) {
  // Set up by hand because the flag has to be in place before Init and Start, which Run calls
  // itself.
  auto state = std::make_shared<ClassroomLevelSubState>(neighbours, analytic);
  state->SkipResultsWindow = true;
  state->OnBackAction = [this] { ++backs; };
  state->OnCompleteLevelAction = [this] { ++completions; };
  state->Init(MakeLevel({"Count"}));
  state->Start();
  Accept(*state);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(neighbours->resultScreens, 0);
  // No result window means no Next button, so the level doesn't go back by itself; the completion
  // callback is what tells the owner that it ended.
  EXPECT_EQ(backs, 0);
}

TEST_F(ClassroomLevelSubStateTest, ResultWindowNextEndsAndTryAgainReplaysFromTheStart) {
  const auto state = Run(MakeLevel({"Count", "Count"}));
  AcceptAll(*state, 2);
  ASSERT_EQ(neighbours->resultScreens, 1);
  // The music must be back at full volume once the result window shows.
  EXPECT_EQ(neighbours->musicVolumes.back(), 1.0f);

  neighbours->resultTryAgain();
  EXPECT_TRUE(state->Results().empty());
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0", "a1", "a0"}));
  // The row of items has to be rebuilt for the replay; adding to the old one would give 4.
  EXPECT_EQ(neighbours->screen->itemCount, 2);
  EXPECT_EQ(sink->Of("all", "CRLevelEndScreenTryAgainClicked").size(), 1u);

  AcceptAll(*state, 2);
  neighbours->resultNext();
  EXPECT_EQ(backs, 1);
  // Each finished run counts as a completion, so the replay brings the second, while going back
  // happens once, on Next.
  EXPECT_EQ(completions, 2);
}

TEST_F(ClassroomLevelSubStateTest, RepeatedExamIsJudgedAlone) {
  const auto exam = Platform::ScriptableObject::CreateInstance<MistakesExamLevelAnalyzer>();
  // With no mistakes allowed, a single failed activity is enough to turn the verdict.
  exam->AcceptableMistakesAmount = 0;
  neighbours->examAnalyzer = exam;
  const auto state = Run(MakeLevel({"Count", "Count"}, LevelType::Exam));
  AcceptAll(*state, 2);
  EXPECT_TRUE(state->GetExamResult());

  neighbours->resultTryAgain();
  // Set after the replay has begun but before a1 is reached, so it affects just the second run.
  // The first run's pass must not carry over into the verdict.
  neighbours->answers["a1"] = ResultType::Failed;
  AcceptAll(*state, 2);
  EXPECT_FALSE(state->GetExamResult());
}

// ---- placement goals ----

TEST_F(ClassroomLevelSubStateTest, GoalsTextAddsReplacesAndLogsItsErrors) {
  const auto state = Run(MakeLevel({"Count"}, LevelType::Preassesment));
  // "*" replaces the list and "+" adds to it, skipping goals already there: g1;g2 plus g3;g1 gives
  // g1;g2;g3 in order of first appearance.
  state->AddPreassesmentGoals("*|g1;g2");
  state->AddPreassesmentGoals("+|g3;g1");
  EXPECT_EQ(state->GetPreassesmentGoals(), "?|g1;g2;g3");
  state->AddPreassesmentGoals("*|g2");
  EXPECT_EQ(state->GetPreassesmentGoals(), "?|g2");

  ClearLog();
  // The text needs exactly one bar. This one has none and "a|b|c" has two; both are logged and
  // leave the goals as they were. The count of 2 covers both, since the log was cleared just
  // before.
  state->AddPreassesmentGoals("g5");
  EXPECT_TRUE(ExpectLog("Activity Count goals pars error: \r\n g5", Platform::LogType::Error));
  state->AddPreassesmentGoals("a|b|c");
  EXPECT_EQ(CountLog("goals pars error", Platform::LogType::Error), 2);
  EXPECT_EQ(state->GetPreassesmentGoals(), "?|g2");

  // An unknown goal is logged and left out by itself; the known g4 from the same text is still
  // added.
  state->AddPreassesmentGoals("+|x9;g4");
  EXPECT_TRUE(ExpectLog("Goal not found goals:+|x9;g4: - x9", Platform::LogType::Error));
  EXPECT_EQ(state->GetPreassesmentGoals(), "?|g2;g4");
  // Empty text changes nothing, so an activity without goals can be passed through the same call.
  state->AddPreassesmentGoals("");
  EXPECT_EQ(state->GetPreassesmentGoals(), "?|g2;g4");
}

TEST_F(ClassroomLevelSubStateTest, PlacementTakenBeforeOnlyReplaysItsResultWindow) {
  struct Case {
    std::string stored;
    std::vector<std::string> goals;
    std::string greeting;
  };
  // The first stored text carries the ideal mark and the second has no mark at all; the unmarked
  // form must still be read as a plain goal list with the ordinary greeting.
  for (const Case& c :
       {Case{"!|g1;g2", {"g1", "g2"}, "ideal_greeting"}, Case{"g1;g2", {"g1", "g2"}, "greeting"}}) {
    neighbours = std::make_shared<FakeNeighbours>();
    neighbours->blockGoals = c.stored;
    auto level = MakeLevel({"Count", "Count"}, LevelType::Preassesment);
    // Having a result, even 0, marks the level as taken; the test is for presence, not for a score
    // above zero.
    level->Result = 0;
    // The counter belongs to the fixture, so without this the second case would see the first
    // one's step back.
    backs = 0;
    const auto state = Run(level);
    // No level screen is created: the state goes straight to the result window, and closing that
    // window leads back.
    EXPECT_EQ(neighbours->screen, nullptr) << c.stored;
    EXPECT_EQ(neighbours->placementGoals, c.goals) << c.stored;
    EXPECT_EQ(neighbours->placementGreeting, c.greeting) << c.stored;
    neighbours->placementClosed();
    EXPECT_EQ(backs, 1) << c.stored;
  }
}

TEST_F(ClassroomLevelSubStateTest, MissingSectionConfigIsLoggedAndTheLevelStarts) {
  // A missing section config is reported as an error but must not stop the level; the first
  // activity still shows.
  neighbours->hasSectionConfig = false;
  Run(MakeLevel({"Count"}));
  EXPECT_TRUE(
      ExpectLog("Section config == null! MainConfig = ClassroomConfig", Platform::LogType::Error));
  EXPECT_EQ(neighbours->shown, (std::vector<std::string>{"a0"}));
}

TEST_F(ClassroomLevelSubStateTest, InstanceIsTheLevelStartedLast) {
  const auto first = Run(MakeLevel({"Count"}));
  EXPECT_EQ(ClassroomLevelSubState::Instance(), first);
  // The first state is still held and was not stopped, so starting the second must by itself take
  // over the shared instance.
  const auto second = Run(MakeLevel({"Count"}));
  EXPECT_EQ(ClassroomLevelSubState::Instance(), second);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
