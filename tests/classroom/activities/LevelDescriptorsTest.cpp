// Level-descriptor events: conditions as alternatives, the descriptor kinds' effect on the
// activity's phrases, the conditions over parameters and answers, their logged authoring errors,
// and the events' place in Show and accept.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/activities/base/LevelDescriptorConditions.h"
#include "classroom/activities/base/LevelDescriptorEvent.h"
#include "classroom/activities/base/LevelDescriptors.h"
#include "platform/assets/Resources.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Random.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace level_descriptor_tests {

using Platform::Ref;
using Platform::ScriptableObject;
using ResultType = ClassroomActivityResult::ResultType;

// A descriptor that journals each application.
class JournalDescriptor final : public LevelDescriptor {
 public:
  void Apply(ClassroomActivityBase&) const override { ActivityJournal().push_back("applied"); }
};

// An activity whose answer is a whole number.
class CountingActivity final : public ProbeActivity, public IHaveIntResultClassroomActivity {
 public:
  std::int32_t IntResult() const override { return count; }
  std::int32_t count = 0;
};

// A test usually fills the shared descriptor through Event, shows an activity with it, then
// applies the descriptors again directly or through Accept. Show already applies them once, so any
// count or scripted draw meant for the second application has to be prepared after Show.
class LevelDescriptorTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    auto& registry = Base::Reflection::Registry::Global();
    // The registry is global and outlives a single test's fixture, so the module is added by the
    // first set-up and found again by later ones.
    if (registry.FindModule("Tests.ClassroomLevelDescriptors") == nullptr) {
      Base::Reflection::ModuleBuilder m = registry.AddModule(
          {.fullName = "Tests.ClassroomLevelDescriptors",
           .references = {"Classroom_Game_Assembly", "Tests.ClassroomActivities"}});
      m.Class<JournalDescriptor>("Tests.ClassroomLevelDescriptors.JournalDescriptor")
          .Base<LevelDescriptor>()
          .DefaultConstructor();
      m.Class<CountingActivity>("Tests.ClassroomLevelDescriptors.CountingActivity")
          .Base<ProbeActivity>()
          .Interface<IHaveIntResultClassroomActivity>()
          .DefaultConstructor();
    }
    activity = MakeActivity<ProbeActivity>("Probe");
    counting = MakeActivity<CountingActivity>("Counting");
    descriptor = ScriptableObject::CreateInstance<ClassroomActivityDescriptor>();
  }

  // An event of these conditions (none: no list) and descriptors, the descriptor's only one.
  Ref<LevelDescriptorEvent> Event(std::optional<std::vector<Ref<ScriptableObject>>> conditions,
                                  std::vector<Ref<ScriptableObject>> descriptors) {
    // Both lists take plain ScriptableObject references, which lets a test put an object of the
    // wrong kind into either. An absent condition list and an empty one are passed on as different
    // values. Calling this again replaces the descriptor's events instead of adding to them.
    auto event = ScriptableObject::CreateInstance<LevelDescriptorEvent>();
    event->_conditions.SetItems(std::move(conditions));
    event->_descriptors.SetItems(std::move(descriptors));
    descriptor->_levelDescriptorsEvents.SetItems(std::vector<Ref<ScriptableObject>>{event});
    return event;
  }
  // With the default empty value the condition holds for any value, provided the parameter is
  // present.
  static Ref<ScriptableObject> TaskProperty(std::string name, std::string value = {}) {
    auto condition =
        ScriptableObject::CreateInstance<TaskPropertyClassroomLevelDescriptorCondition>();
    condition->_parameterName = std::move(name);
    condition->_parameterValue = std::move(value);
    return condition;
  }
  static Ref<ScriptableObject> IfResult(ResultType type) {
    auto condition = ScriptableObject::CreateInstance<IfResultClassroomLevelDescriptorCondition>();
    condition->_resultType = type;
    return condition;
  }
  static Ref<ScriptableObject> PlayPhrase(std::string phrase) {
    auto play = ScriptableObject::CreateInstance<PlayPhraseLevelDescriptor>();
    play->_phrase = std::move(phrase);
    return play;
  }
  // Uses the descriptor field as it is at the time of the call, so events must be set, or the
  // field replaced, beforehand. An event whose conditions hold takes effect before this returns.
  void Show(const Ref<ProbeActivity>& target, ClassroomActivityData data = DataWith()) {
    target->Show(screen, descriptor, data);
  }
  // The level runner's accept, up to the result phrase.
  void Accept(const Ref<ProbeActivity>& target) {
    // The stop must come first: a phrase requested by a descriptor would otherwise be cut as soon
    // as it was asked for.
    ClassroomActivityBase::StopPlayingAllPhrases();
    target->ApplyDescriptors();
  }
  // Counts frames of a sixtieth of a second, so the answer is exact to about one frame. The 30
  // second limit makes a phrase that never ends a failed expectation instead of an endless loop.
  float SecondsUntilSilent() {
    float elapsed = 0.0f;
    while (!Speaking().empty() && elapsed < 30.0f) {
      Step();
      elapsed += 1.0f / 60.0f;
    }
    return elapsed;
  }
  // Counts over the whole journal, including the applications made by Show, unless the test clears
  // the journal in between.
  int Applied() const {
    return static_cast<int>(
        std::count(ActivityJournal().begin(), ActivityJournal().end(), std::string("applied")));
  }

  // Has no whole-number answer, which makes it the counterpart of counting in the tests that
  // expect the logged error.
  Ref<ProbeActivity> activity;
  Ref<CountingActivity> counting;
  Ref<ClassroomActivityDescriptor> descriptor;
};

// ---- events ------------------------------------------------------------------------------------

TEST_F(LevelDescriptorTest, DescriptorsApplyOncePerConditionThatHolds) {
  // The applied column is the number of times the event fires: once per condition that holds, or
  // once when there is no condition to check.
  struct Case {
    const char* what;
    std::optional<std::vector<std::pair<std::string, std::string>>> conditions;
    int applied;
  };
  // The data holds number "4" and more "true". In the last case number holds, missing does not,
  // and "3, 4" contains 4, so the event fires twice and its two descriptors leave four journal
  // entries.
  const std::vector<Case> cases = {
      {"no list", std::nullopt, 1},
      {"an empty list", std::vector<std::pair<std::string, std::string>>{}, 1},
      {"one that holds", {{{"number", ""}}}, 1},
      {"two that hold", {{{"number", ""}, {"more", "true"}}}, 2},
      {"none that holds", {{{"missing", ""}, {"more", "false"}}}, 0},
      {"the first and third of three", {{{"number", ""}, {"missing", ""}, {"number", "3, 4"}}}, 2},
  };
  for (const Case& c : cases) {
    std::optional<std::vector<Ref<ScriptableObject>>> conditions;
    if (c.conditions) {
      // Creates an empty list first, so the case with no entries stays distinct from the case with
      // no list.
      conditions.emplace();
      for (const auto& [name, value] : *c.conditions)
        conditions->push_back(TaskProperty(name, value));
    }
    Event(conditions, {ScriptableObject::CreateInstance<JournalDescriptor>(),
                       ScriptableObject::CreateInstance<JournalDescriptor>()});
    Show(activity, DataWith({{"number", "4"}, {"more", "true"}}));
    // Show has already applied the descriptors, so its entries are removed before the application
    // being counted.
    ActivityJournal().clear();
    activity->ApplyDescriptors();
    EXPECT_EQ(Applied(), 2 * c.applied) << c.what;
  }
}

TEST_F(LevelDescriptorTest, TwoHoldingConditionsDrawTheRandomPhrasesTwice) {
  auto random = ScriptableObject::CreateInstance<StartingPhraseRandomLevelDescriptor>();
  random->_welcomingPhrases = {"W0", "W1", "W2"};
  random->_taskExplanationPhrases = {"T0", "T1"};
  Event(std::vector<Ref<ScriptableObject>>{TaskProperty("number"), TaskProperty("number")},
        {random});
  Show(activity, DataWith({{"number", "4"}}));
  // Scripted after Show, whose own application also draws. Each holding condition draws a welcome
  // and then an explanation: 2 and 1 give W2 and T1, then 0 and 0 replace them with W0 and T0.
  Platform::Random::Script({2, 1, 0, 0});
  activity->ApplyDescriptors();
  EXPECT_EQ(activity->WelcomingPhrase, "W0") << "the second draw wins";
  EXPECT_EQ(activity->TaskExplanationPhrase, "T0");
}

TEST_F(LevelDescriptorTest, TwoHoldingConditionsRequestAPlayPhraseTwiceAndTheQueueDropsOne) {
  Phrase("Cheer", 1.0f);
  Event(std::vector<Ref<ScriptableObject>>{TaskProperty("number"), TaskProperty("number")},
        {PlayPhrase("Cheer")});
  Show(activity, DataWith({{"number", "4"}}));
  EXPECT_EQ(Speaking(), "Cheer");
  // A second play would bring the total to about two seconds. The tolerance of 0.05 covers about
  // three frames.
  EXPECT_NEAR(SecondsUntilSilent(), 1.0f, 0.05f) << "the second request is no second play";
}

TEST_F(LevelDescriptorTest, APlayPhraseWithoutConditionsPlaysAtShowAndAtAccept) {
  Phrase("Cheer", 1.0f);
  Event(std::nullopt, {PlayPhrase("Cheer")});
  Show(activity);
  EXPECT_EQ(Speaking(), "Cheer");
  // Called for its waiting, not its result: once the phrase has run out, a later Cheer can only
  // come from a new request.
  SecondsUntilSilent();
  Accept(activity);
  EXPECT_EQ(Speaking(), "Cheer");
  SecondsUntilSilent();
  activity->ResetState(ResultType::Passed);
  EXPECT_EQ(Speaking(), "") << "a restart applies no descriptors";
}

TEST_F(LevelDescriptorTest, TheResultConditionReadsTheAnswerAtEachInvocation) {
  auto ending = ScriptableObject::CreateInstance<EndingPhraseLevelDescriptor>();
  ending->_completedPhrase = "Bravo";
  ending->_completedPhraseDelay = 0.5f;
  Event(std::vector<Ref<ScriptableObject>>{IfResult(ResultType::Completed)}, {ending});
  activity->answer = ResultType::Passed;
  Show(activity);
  EXPECT_EQ(activity->CompletedPhrase, "") << "a fresh scene is not yet solved";
  // The answer changes without a second Show, so the condition has to ask the activity again at
  // accept. A result remembered from Show would still be Passed and leave the phrase empty.
  activity->answer = ResultType::Completed;
  Accept(activity);
  EXPECT_EQ(activity->CompletedPhrase, "Bravo");
  EXPECT_FLOAT_EQ(activity->CompletedPhraseDelay, 0.5f);
}

TEST_F(LevelDescriptorTest, WhatALaterInvocationDoesNotSetKeepsItsEarlierValue) {
  auto ending = ScriptableObject::CreateInstance<EndingPhraseLevelDescriptor>();
  ending->_completedPhrase = "Bravo";
  Event(std::vector<Ref<ScriptableObject>>{IfResult(ResultType::Completed)}, {ending});
  activity->answer = ResultType::Completed;
  Show(activity);
  activity->answer = ResultType::Failed;
  Accept(activity);
  // At accept the condition no longer holds, so the descriptor is not applied, and nothing resets
  // what it set during Show. Descriptor effects stay until something overwrites them.
  EXPECT_EQ(activity->CompletedPhrase, "Bravo");
}

TEST_F(LevelDescriptorTest, AChildAssetOfTheWrongKindIsLoggedAndLeftOut) {
  // Each list starts with an object of the other list's kind, followed by a valid one. One
  // application means the wrong entry neither counts as a holding condition, which would give two,
  // nor stops the rest of its list, which would give none.
  Event(std::vector<Ref<ScriptableObject>>{ScriptableObject::CreateInstance<JournalDescriptor>(),
                                           TaskProperty("number")},
        {TaskProperty("number"), ScriptableObject::CreateInstance<JournalDescriptor>()});
  Show(activity, DataWith({{"number", "4"}}));
  EXPECT_EQ(Applied(), 1);
  EXPECT_TRUE(ExpectLog("is of the wrong kind; it is left out.", Platform::LogType::Error));
}

// ---- descriptor kinds
// ----------------------------------------------------------------------------

TEST_F(LevelDescriptorTest, StartingAndGoodbyeKindsSetTheirPhrases) {
  auto starting = ScriptableObject::CreateInstance<StartingPhraseLevelDescriptor>();
  starting->_welcomingPhrase = "Hello";
  starting->_taskExplanationPhrase = "Explain";
  auto fail = ScriptableObject::CreateInstance<GoodbyeFailPhraseOverrideLevelDescriptor>();
  fail->_completedPhrase = "Again";
  auto goodbye = ScriptableObject::CreateInstance<GoodbyePhraseOverrideLevelDescriptor>();
  goodbye->_completedPhrase = "Bye";
  // Applied directly, without an event, so no condition or application by Show takes part.
  starting->Apply(*activity);
  fail->Apply(*activity);
  goodbye->Apply(*activity);
  EXPECT_EQ(activity->WelcomingPhrase, "Hello");
  EXPECT_EQ(activity->TaskExplanationPhrase, "Explain");
  EXPECT_EQ(activity->GoodbyePhraseFail, "Again");
  EXPECT_EQ(activity->GoodbyePhraseSuccess, "Bye");
  // This kind writes the same target as the plain goodbye override, so the later one wins and
  // replaces "Bye". The failure phrase is a separate target and keeps "Again".
  auto success = ScriptableObject::CreateInstance<GoodbyeSuccessPhraseOverrideLevelDescriptor>();
  success->_completedPhrase = "Well done";
  success->Apply(*activity);
  EXPECT_EQ(activity->GoodbyePhraseSuccess, "Well done");
  EXPECT_EQ(activity->GoodbyePhraseFail, "Again");
}

TEST_F(LevelDescriptorTest, ParameterKindsFormatWithTheParameterOrKeepThePhrase) {
  auto starting = ScriptableObject::CreateInstance<StartingPhraseInsertParameterLevelDescriptor>();
  starting->_parameterName = "number";
  starting->_welcomingPhrase = "classroom_hello_{0}";
  starting->_taskExplanationPhrase = "classroom_make_{0}";
  auto ending = ScriptableObject::CreateInstance<EndingPhraseInsertParameterLevelDescriptor>();
  ending->_parameterName = "number";
  ending->_completedPhrase = "classroom_made_{0}";
  ending->_completedPhraseDelay = 1.5f;
  ending->_completedGoodbyePhraseDelay = 3.0f;

  Show(activity, DataWith({{"NUMBER", "7"}}));
  starting->Apply(*activity);
  ending->Apply(*activity);
  EXPECT_EQ(activity->WelcomingPhrase, "classroom_hello_7") << "found under the upper-case name";
  EXPECT_EQ(activity->TaskExplanationPhrase, "classroom_make_7");
  EXPECT_EQ(activity->CompletedPhrase, "classroom_made_7");
  EXPECT_FLOAT_EQ(activity->CompletedPhraseDelay, 1.5f);
  EXPECT_FLOAT_EQ(activity->CompletedGoodbyePhraseDelay, 0.0f) << "stored, not applied";
  EXPECT_FLOAT_EQ(ending->CompletedGoodbyePhraseDelay(), 3.0f);

  Show(activity, DataWith({{"other", "7"}}));
  // Known values replace the phrases left by the first half, so a kept phrase can be told from one
  // that was formatted again.
  activity->WelcomingPhrase = "Hi";
  activity->TaskExplanationPhrase = "Do";
  activity->CompletedPhrase = "Done";
  // Zeroed because the first half left 1.5 here; the final check then proves that the delay was
  // set even though the parameter was missing.
  activity->CompletedPhraseDelay = 0.0f;
  starting->Apply(*activity);
  ending->Apply(*activity);
  EXPECT_EQ(activity->WelcomingPhrase, "Hi");
  EXPECT_EQ(activity->TaskExplanationPhrase, "Do");
  EXPECT_EQ(activity->CompletedPhrase, "Done");
  EXPECT_FLOAT_EQ(activity->CompletedPhraseDelay, 1.5f) << "the delay is set in every case";
}

TEST_F(LevelDescriptorTest, ABrokenPhraseFormatIsLoggedAndKeepsThePhrase) {
  auto starting = ScriptableObject::CreateInstance<StartingPhraseInsertParameterLevelDescriptor>();
  starting->_parameterName = "number";
  // One parameter is supplied, so {0} is the sole valid place and {1} points past it. The
  // explanation below has a valid format and is still set, as the two phrases are formatted
  // independently.
  starting->_welcomingPhrase = "classroom_hello_{1}";
  starting->_taskExplanationPhrase = "classroom_make_{0}";
  Show(activity, DataWith({{"number", "7"}}));
  activity->WelcomingPhrase = "Hi";
  starting->Apply(*activity);
  EXPECT_EQ(activity->WelcomingPhrase, "Hi");
  EXPECT_EQ(activity->TaskExplanationPhrase, "classroom_make_7");
  EXPECT_TRUE(
      ExpectLog("The phrase format \"classroom_hello_{1}\" is broken", Platform::LogType::Error));
}

TEST_F(LevelDescriptorTest, TheRandomKindDrawsEachListOnItsOwn) {
  auto random = ScriptableObject::CreateInstance<StartingPhraseRandomLevelDescriptor>();
  random->_welcomingPhrases = {"W0", "W1", "W2"};
  random->_taskExplanationPhrases = {"T0", "T1"};
  // The welcome is drawn first: 1 picks W1 from its list, then 0 picks T0 from the other.
  Platform::Random::Script({1, 0});
  random->Apply(*activity);
  EXPECT_EQ(activity->WelcomingPhrase, "W1");
  EXPECT_EQ(activity->TaskExplanationPhrase, "T0");
  // With this list empty, one value is scripted for the remaining list. The explanation changes
  // from T0 to empty, unlike the parameter kinds, which keep the old phrase when they have nothing
  // to insert.
  random->_taskExplanationPhrases.clear();
  Platform::Random::Script({2});
  random->Apply(*activity);
  EXPECT_EQ(activity->WelcomingPhrase, "W2");
  EXPECT_EQ(activity->TaskExplanationPhrase, "") << "an empty list gives none";
}

TEST_F(LevelDescriptorTest, TheResultKindFormatsTheWholeNumberAnswer) {
  auto ending = ScriptableObject::CreateInstance<EndingPhraseInsertResultLevelDescriptor>();
  ending->_completedPhrase = "classroom_result_{0}";
  ending->_completedPhraseDelay = 2.0f;
  counting->count = 4;
  ending->Apply(*counting);
  EXPECT_EQ(counting->CompletedPhrase, "classroom_result_4");
  EXPECT_FLOAT_EQ(counting->CompletedPhraseDelay, 2.0f);
  // Checked before the second half, which logs an error on purpose.
  EXPECT_TRUE(ExpectNoErrors());

  activity->CompletedPhrase = "Done";
  // Without a whole number to insert, the phrase is kept and an error is logged, yet the delay is
  // still written.
  ending->Apply(*activity);
  EXPECT_EQ(activity->CompletedPhrase, "Done");
  EXPECT_FLOAT_EQ(activity->CompletedPhraseDelay, 2.0f);
  EXPECT_TRUE(
      ExpectLog("[<b>EndingPhraseInsertResultLevelDescriptor</b>] ProbeActivity is not "
                "IHaveIntResultClassroomActivity activity!",
                Platform::LogType::Error));
}

// ---- conditions
// ----------------------------------------------------------------------------------

TEST_F(LevelDescriptorTest, ParameterCompareOfThreeAndFive) {
  // The first parameter is 3 and the second 5, so Less, LessEqual, NotEqual and Always hold. The
  // value 9 matches none of the listed functions and has to give false, not fall through to a
  // comparison.
  const std::vector<std::pair<CompareFunction, bool>> cases = {
      {CompareFunction::Disabled, false}, {CompareFunction::Never, false},
      {CompareFunction::Less, true},      {CompareFunction::Equal, false},
      {CompareFunction::LessEqual, true}, {CompareFunction::Greater, false},
      {CompareFunction::NotEqual, true},  {CompareFunction::GreaterEqual, false},
      {CompareFunction::Always, true},    {static_cast<CompareFunction>(9), false},
  };
  Show(activity, DataWith({{"a", "3"}, {"b", "5"}, {"word", "five"}}));
  auto condition =
      ScriptableObject::CreateInstance<ParameterCompareClassroomLevelDescriptorCondition>();
  condition->_parameter1Name = "a";
  condition->_parameter2Name = "b";
  for (const auto& [function, expected] : cases) {
    condition->_compareFunction = function;
    EXPECT_EQ(condition->Check(*activity), expected) << static_cast<int>(function);
  }
  // Always ignores the order of two numbers, so false here can only come from a side that gives no
  // number: "missing" is absent from the data and "word" holds the text "five".
  condition->_compareFunction = CompareFunction::Always;
  for (const char* second : {"missing", "word"}) {
    condition->_parameter2Name = second;
    EXPECT_FALSE(condition->Check(*activity)) << second;
  }
}

TEST_F(LevelDescriptorTest, TaskPropertyMatchesTrimmedPiecesAgainstTheUntrimmedParameter) {
  struct Case {
    const char* parameter;
    const char* value;
    bool expected;
  };
  // The value is split at commas and its pieces are trimmed, but the parameter is compared as it
  // stands. So "2" matches "1, 2" while " 2" does not, and the whole text "1, 2" equals neither
  // piece. "1," has an empty second piece that matches an empty parameter, and an empty value
  // accepts "4". Letter case counts, so "a" is not found in "A,B".
  const std::vector<Case> cases = {
      {"2", "1, 2", true},  {" 2", "1, 2", false}, {"1", "1, 2", true},
      {"3", "1, 2", false}, {"2", " 2 ", true},    {"a", "A,B", false},
      {"", "1,", true},     {"4", "", true},       {"1, 2", "1, 2", false},
  };
  auto condition =
      ScriptableObject::CreateInstance<TaskPropertyClassroomLevelDescriptorCondition>();
  condition->_parameterName = "number";
  for (const Case& c : cases) {
    // The condition reads the activity's current data, so each case shows the activity again with
    // its own parameter.
    Show(activity, DataWith({{"number", c.parameter}}));
    condition->_parameterValue = c.value;
    EXPECT_EQ(condition->Check(*activity), c.expected)
        << "'" << c.parameter << "' in '" << c.value << "'";
  }
  Show(activity, DataWith({{"other", "2"}}));
  // An empty value would accept any parameter that exists, so false here depends on the
  // parameter's absence alone.
  condition->_parameterValue.clear();
  EXPECT_FALSE(condition->Check(*activity)) << "a missing parameter";
  EXPECT_EQ(condition->ParameterName(), "number");
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(LevelDescriptorTest, TaskPropertyWithoutANameIsLoggedAndFalse) {
  // The data has an entry under the empty name, with the very value asked for. A plain lookup
  // would find it, so false shows that the empty name is refused before the comparison.
  Show(activity, DataWith({{"", "2"}}));
  auto condition =
      ScriptableObject::CreateInstance<TaskPropertyClassroomLevelDescriptorCondition>();
  condition->_parameterValue = "2";
  EXPECT_FALSE(condition->Check(*activity));
  EXPECT_TRUE(ExpectLog(
      "[<b>TaskPropertyClassroomLevelDescriptorCondition</b>] LevelDescriptor.TaskProperty.Name "
      "can not be null!",
      Platform::LogType::Error));
}

TEST_F(LevelDescriptorTest, ResultEqualComparesTheWholeNumberAnswer) {
  auto condition =
      ScriptableObject::CreateInstance<IfResultEqualClassroomLevelDescriptorCondition>();
  condition->_value = 4;
  counting->count = 4;
  EXPECT_TRUE(condition->Check(*counting));
  counting->count = 5;
  EXPECT_FALSE(condition->Check(*counting));
  // The error check belongs between the two halves: the next call uses an activity without a
  // whole-number answer and logs.
  EXPECT_TRUE(ExpectNoErrors());
  EXPECT_FALSE(condition->Check(*activity));
  EXPECT_TRUE(
      ExpectLog("[<b>IfResultEqualClassroomLevelDescriptorCondition</b>] ProbeActivity "
                "is not IHaveIntResultClassroomActivity activity!",
                Platform::LogType::Error));
}

// ---- documents
// -----------------------------------------------------------------------------------

TEST_F(LevelDescriptorTest, AnAuthoredDescriptorWithItsEventLoadsAndApplies) {
  const std::filesystem::path folder = TempFolder() / "Resources";
  // Names contain a slash, so the parent folder is created first. The stream is a temporary that
  // closes at the end of its statement, which puts the text on disk before anything is loaded.
  const auto write = [&](const std::string& name, std::string_view text) {
    std::filesystem::create_directories((folder / name).parent_path());
    std::ofstream(folder / (name + ".asset.json")) << text;
  };
  // Assets refer to each other by path without the file ending: the activity names its event, and
  // the event names one condition and two descriptors. Loading the first must bring in the others.
  write("Activities/Probe", R"({"type": "ClassroomActivityDescriptor", "fields": {
      "_levelDescriptorsEvents": {"_items": [{"asset": "LevelDescriptors/Event"}]}}})");
  write("LevelDescriptors/Event", R"({"type": "LevelDescriptorEvent", "fields": {
      "_conditions": {"_items": [{"asset": "LevelDescriptors/Less"}]},
      "_descriptors": {"_items": [{"asset": "LevelDescriptors/Ending"},
                                  {"asset": "LevelDescriptors/Play"}]}}})");
  // The compare function is stored as a number; 2 is read back below as Less.
  write("LevelDescriptors/Less", R"({"type": "ParameterCompareClassroomLevelDescriptorCondition",
      "fields": {"_parameter1Name": "a", "_parameter2Name": "b", "_compareFunction": 2}})");
  // The type is written with its namespace here and without it in the other documents, so both
  // spellings have to resolve.
  write("LevelDescriptors/Ending",
        R"({"type": "Velmoor.App.Classroom.EndingPhraseInsertParameterLevelDescriptor",
      "fields": {"_parameterName": "number", "_completedPhrase": "classroom_made_{0}",
                 "_completedPhraseDelay": 0.5, "_completedGoodbyePhraseDelay": 1.0}})");
  write("LevelDescriptors/Play",
        R"({"type": "PlayPhraseLevelDescriptor", "fields": {"_phrase": "Cheer"}})");
  Platform::Resources::AddRoot(folder);
  Phrase("Cheer", 1.0f);

  // Replaces the descriptor made in SetUp, because Show passes this field on.
  descriptor = Platform::Resources::Load<ClassroomActivityDescriptor>("Activities/Probe");
  ASSERT_TRUE(descriptor);
  const auto less = Platform::Resources::Load<ParameterCompareClassroomLevelDescriptorCondition>(
      "LevelDescriptors/Less");
  ASSERT_TRUE(less);
  EXPECT_EQ(less->_compareFunction, CompareFunction::Less) << "stored as its number";
  const auto ending = Platform::Resources::Load<EndingPhraseInsertParameterLevelDescriptor>(
      "LevelDescriptors/Ending");
  ASSERT_TRUE(ending);
  EXPECT_FLOAT_EQ(ending->CompletedGoodbyePhraseDelay(), 1.0f);

  // The condition compares 3 with 5 and holds, so both descriptors run: one inserts 7 into its
  // phrase and the other requests Cheer. Show alone is enough for both effects.
  Show(activity, DataWith({{"a", "3"}, {"b", "5"}, {"number", "7"}}));
  EXPECT_EQ(activity->CompletedPhrase, "classroom_made_7");
  EXPECT_FLOAT_EQ(activity->CompletedPhraseDelay, 0.5f);
  EXPECT_EQ(Speaking(), "Cheer");
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace level_descriptor_tests
}  // namespace Velmoor::App::Classroom::Testing
