// Conditions: the compare rule, the condition kinds, the carriers and the sets.

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "english/conversations/Conditions.h"
#include "english/state/WordvaleDebugFlags.h"
#include "tests/english/conversations/ConversationFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// Each row reads as stored, operation, authored: {2, Less, 3} asks whether 2 < 3. The rows that
// pair 3 with 3 separate the strict operations from the inclusive ones.
TEST(ConditionCompare, OperationsAgainstTheAuthoredValue) {
  using Op = CompareOperation;
  struct Case {
    int stored;
    Op operation;
    int authored;
    bool expected;
  };
  const Case cases[] = {
      {3, Op::GreaterOrEqual, 3, true}, {2, Op::GreaterOrEqual, 3, false},
      {3, Op::NotEqual, 3, false},      {4, Op::NotEqual, 3, true},
      {3, Op::Equal, 3, true},          {2, Op::Less, 3, true},
      {3, Op::Less, 3, false},          {3, Op::LessOrEqual, 3, true},
      {4, Op::LessOrEqual, 3, false},   {4, Op::Greater, 3, true},
      {3, Op::Greater, 3, false},
  };
  // Check takes both numbers before the operation, unlike the order of a row. Both are ints, so
  // swapping them would still compile and turn 2 Less 3 into 3 Less 2.
  for (const Case& c : cases)
    EXPECT_EQ(ConditionCompareOperationChecker::Check(c.stored, c.authored, c.operation),
              c.expected)
        << c.stored << " " << ToString(c.operation) << " " << c.authored;
}

// The hours sit on the edges of the parts: 5 is still Night and 6 already Morning, while 12 is Day
// and no longer Morning, so the upper end of a part is exclusive. All accepts whatever hour it is
// given.
TEST(ConditionTimeOfDay, HoursOfEachPart) {
  EXPECT_TRUE(TimeOfDayCondition::IsTimeOfDay(TimeOfDay::Night, 5));
  EXPECT_TRUE(TimeOfDayCondition::IsTimeOfDay(TimeOfDay::Morning, 6));
  EXPECT_TRUE(TimeOfDayCondition::IsTimeOfDay(TimeOfDay::Day, 12));
  EXPECT_TRUE(TimeOfDayCondition::IsTimeOfDay(TimeOfDay::Evening, 18));
  EXPECT_FALSE(TimeOfDayCondition::IsTimeOfDay(TimeOfDay::Morning, 12));
  EXPECT_TRUE(TimeOfDayCondition::IsTimeOfDay(TimeOfDay::All, 3));
}

class ConditionsTest : public ConversationTest {
 protected:
  // A conversation entry guarded by the given conditions (none: no list stored).
  Platform::Ref<ConversationWithConditionDescription> Entry(
      const std::string& name, std::optional<std::vector<Platform::Ref<ConditionBase>>> conditions) {
    auto entry = Make<ConversationWithConditionDescription>(name);
    entry->_conversation = Conversation(name, {Complete(true)});
    // An empty vector still stores a list, while nullopt leaves the property untouched. The two
    // lead to opposite results in CheckConditions, so they must not be merged.
    if (conditions) {
      // SetItems on the untyped property base takes ScriptableObject references, so the conditions
      // are first copied into a vector of that element type.
      std::vector<Platform::Ref<Platform::ScriptableObject>> items(conditions->begin(),
                                                                   conditions->end());
      static_cast<Quarn::Engine::ChildAssetProperty<>&>(entry->_conditions).SetItems(items);
    }
    return entry;
  }
  // Conditions made with the same bag name share one bag in the provider. The asset name carries
  // just the expected value, so Bag("hello:3", 2) is named Bag2 and draws from hello:3.
  Platform::Ref<BalancedRandomCondition> Bag(const std::string& name, int expected) {
    auto condition = Make<BalancedRandomCondition>("Bag" + std::to_string(expected));
    condition->_randomName = name;
    condition->_expectedValue = expected;
    return condition;
  }
};

TEST_F(ConditionsTest, AnEmptyListPassesAndNoListFails) {
  WordvaleDebugFlags::DetailedLogs = true;
  EXPECT_TRUE(Entry("Empty", std::vector<Platform::Ref<ConditionBase>>{})->CheckConditions());
  EXPECT_FALSE(Entry("None", std::nullopt)->CheckConditions());
  EXPECT_TRUE(ExpectLog("CheckConditions. No conditions in None"));
  EXPECT_TRUE(ExpectLog("CheckConditions. All conditions checked in Empty"));
  // The flag is static and would stay on for later tests. EXPECT checks do not leave the test, so
  // this line is reached even after one of them fails.
  WordvaleDebugFlags::DetailedLogs = false;
}

TEST_F(ConditionsTest, LanguageCountersAndWordStatistics) {
  auto language = Make<LanguageCondition>("English");
  language->_languageOperation = VariantOperations::InList;
  language->_languages = {"English"};
  EXPECT_TRUE(language->Check());
  Localizator::SetCurrentLanguage(russian);
  EXPECT_FALSE(language->Check());
  // The list still holds just English and the current language is Russian, so the pass shows that
  // All does not look at the list.
  language->_languageOperation = VariantOperations::All;
  EXPECT_TRUE(language->Check());

  auto counter = Make<GameCounterCondition>("Visits");
  counter->_gameName = "Market";
  counter->_counterName = "Start";
  counter->_compareOperation = CompareOperation::GreaterOrEqual;
  counter->_value = 3;
  EXPECT_FALSE(counter->Check()) << "an absent counter is 0";
  // Stored 3 against authored 3 is the lowest value that GreaterOrEqual lets through.
  counters->SetCounterValue("Market", "Start", 3);
  EXPECT_TRUE(counter->Check());

  auto word = Make<WordStatisticCondition>("KnowsCat");
  // The fixture's only word is the cat, whose text id Word_Cat is the key under which the answer
  // is added below.
  word->_word = general->Words[0];
  word->_parameter = WordStatisticParameterName::TotalCorrectAnswers;
  word->_compareOperation = CompareOperation::Greater;
  word->_value = 0;
  EXPECT_FALSE(word->Check());
  statistics->AddCorrectAnswer("Word_Cat", false);
  EXPECT_TRUE(word->Check());

  // The list stops at the first failing condition: the bag behind it does not move.
  auto entry = Entry("Guarded", std::vector<Platform::Ref<ConditionBase>>{counter, Bag("g:2", 1)});
  // Back at 0 the counter condition fails its test for at least 3, and it stands before the bag in
  // the list.
  counters->SetCounterValue("Market", "Start", 0);
  const int before = bags->GetCurrent("g:2");
  EXPECT_FALSE(entry->CheckConditions());
  EXPECT_EQ(bags->GetCurrent("g:2"), before);
}

// Four rounds of three selections give twelve names. Sorting each round proves that every greeting
// came once; the last loop compares neighbours, also across the borders between rounds.
TEST_F(ConditionsTest, ABagOfThreeChoosesEachGreetingOnceAndNeverTwiceInARow) {
  std::vector<std::string> chosen;
  for (int round = 0; round < 4; ++round) {
    // The restart falls between selections 5 and 6, so the check for repeats at the end also
    // covers the step from the old run to the new one.
    if (round == 2) {
      // A new app run: the bag is read back from the settings file.
      Restart();
      // The key is spelled as in the fixture's SetUp, lower-case k included, so that the new
      // provider finds the saved bag. The statistics and counters members still point to the
      // providers from before the restart and are not used after it here.
      bags = Add(std::make_shared<BalancedRandomProvider>("WQk.BalancedRandom"));
      Add(std::make_shared<WordStatisticProvider>());
      Add(std::make_shared<GameCountersProvider>("WQK.GameCounters"));
      Initialize();
    }
    // The entries and their conditions are new in each round, so whatever carries over from one
    // round to the next comes from the bag provider.
    const std::vector<Platform::Ref<ConversationWithConditionDescription>> entries{
        Entry("Hello1", std::vector<Platform::Ref<ConditionBase>>{Bag("hello:3", 1)}),
        Entry("Hello2", std::vector<Platform::Ref<ConditionBase>>{Bag("hello:3", 2)}),
        Entry("Hello3", std::vector<Platform::Ref<ConditionBase>>{Bag("hello:3", 3)})};
    std::vector<std::string> pass;
    for (int i = 0; i < 3; ++i) {
      // ASSERT is needed below because the name is read from the entry; with three conditions
      // expecting 1, 2 and 3, each draw of a bag of three matches one entry.
      const auto entry = CheckConditionHelper::GetWithCorrectConditionOf(entries);
      ASSERT_TRUE(entry) << "round " << round << " selection " << i;
      pass.push_back(entry->Name());
      chosen.push_back(entry->Name());
    }
    std::sort(pass.begin(), pass.end());
    EXPECT_EQ(pass, (std::vector<std::string>{"Hello1", "Hello2", "Hello3"})) << round;
  }
  for (std::size_t i = 1; i < chosen.size(); ++i)
    EXPECT_NE(chosen[i], chosen[i - 1]) << "selection " << i;
}

TEST_F(ConditionsTest, ASetGivesItsConversationOnce) {
  auto set = Make<ConversationWithConditionSet>("Set");
  // No counter of that name is ever set, so it counts as 0 and cannot be greater than 100.
  const auto failing = Make<GameCounterCondition>("Never");
  failing->_compareOperation = CompareOperation::Greater;
  failing->_value = 100;
  set->_conversations = {Entry("Locked", std::vector<Platform::Ref<ConditionBase>>{failing}),
                         Entry("Open", std::vector<Platform::Ref<ConditionBase>>{})};
  ASSERT_TRUE(set->CheckConditions());
  // CheckConditions finds the entry that passes and the set keeps its conversation; Conversation
  // hands it over and leaves the set empty, so a second call gives none.
  const auto conversation = set->Conversation();
  ASSERT_TRUE(conversation);
  EXPECT_EQ(conversation->Name(), "Open");
  EXPECT_FALSE(set->Conversation());
  // The set was emptied just above, so getting Open again shows that the helper makes a fresh
  // check instead of relying on an earlier one.
  EXPECT_EQ(CheckConditionHelper::GetWithCorrectCondition({set})->Name(), "Open");
  EXPECT_FALSE(CheckConditionHelper::GetWithCorrectCondition({}));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
