// The action grammar and the pending actions' bookkeeping per consuming place.
#include "shell/analytics/actions/ScheduledActionsService.h"

#include <gtest/gtest.h>

#include "platform/testing/EngineTest.h"

namespace Velmoor::Rarerar::ScheduledActions {
namespace {

using Actions = std::vector<NotificationAction>;

// gtest builds a new fixture object for each test, so every test starts with its own service and
// no pending actions or place marks carry over from another.
class ScheduledActionsServiceTest : public Platform::Testing::EngineTest {
 protected:
  ScheduledActionsService service;
};

// One row of the grammar table. The name becomes the suffix of the generated test's name, so it
// must be unique and made of characters gtest accepts there.
struct GrammarCase {
  const char* name;
  const char* text;
  // Compared as a whole vector, so order and count matter as well as content. A parameter of
  // std::nullopt is not equal to an empty string.
  Actions expected;
};

class ActionGrammar : public ScheduledActionsServiceTest,
                      public ::testing::WithParamInterface<GrammarCase> {};

TEST_P(ActionGrammar, ParsesPairsInTextOrder) {
  service.ParseActions(GetParam().text);
  EXPECT_EQ(service.GetActions(), GetParam().expected);
}

// Each text is split at "&" first and each piece at "=" after that. "open_link=a=b" gives the
// pieces open_link, a and b, of which the first two are kept. "open_news=" has an empty value
// while "flag" has none, and callers can tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Texts, ActionGrammar,
    ::testing::Values(GrammarCase{"TwoPairs",
                                  "open_mode=classroom&open_news=17",
                                  {{"open_mode", "classroom"}, {"open_news", "17"}}},
                      GrammarCase{
                          "SecondEqualsDropsTheRest", "open_link=a=b", {{"open_link", "a"}}},
                      GrammarCase{"NoDecodingNoTrimming",
                                  " open_wagon = Dino%20Park ",
                                  {{" open_wagon ", " Dino%20Park "}}},
                      GrammarCase{"EmptyValue", "open_news=", {{"open_news", ""}}},
                      // A pair without "=" is an action without a value; empty pairs are skipped.
                      GrammarCase{"PairWithoutValue",
                                  "open_mode=classroom&flag",
                                  {{"open_mode", "classroom"}, {"flag", std::nullopt}}},
                      GrammarCase{"EmptyPairs", "&open_news=5&&", {{"open_news", "5"}}},
                      GrammarCase{"SchemeLinkWithoutQuestionMark",
                                  "brisola-fv://params",
                                  {{"brisola-fv://params", std::nullopt}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScheduledActionsServiceTest, AnEmptyTextChangesNothing) {
  service.ScheduleAction("open_mode", "classroom");
  // An empty text leaves the pending list as it was, whereas a text with pairs replaces it.
  service.ParseActions("");
  EXPECT_EQ(service.GetActions(), (Actions{{"open_mode", "classroom"}}));
}

TEST_F(ScheduledActionsServiceTest, AParseReplacesActionsAndMarks) {
  service.ScheduleAction("open_mode", "classroom");
  service.ScheduleAction("open_wagon", "Dino");
  NotificationAction taken;
  // This sets a mark for main_menu before the parse; without it the later check that the mark is
  // gone would prove nothing.
  ASSERT_TRUE(service.GetActionAndProcess("open_mode", "main_menu", taken));
  service.ParseActions("open_news=5");
  EXPECT_EQ(service.GetActions(), (Actions{{"open_news", "5"}}));
  // Marks go together with the old actions. If they survived, an open_mode arriving in a later
  // text would be refused at main_menu although it was never taken there.
  EXPECT_FALSE(service.ActionWasProcessed("open_mode", "main_menu"));
  EXPECT_TRUE(ExpectLog("parsed action added open_news=5"));
}

// Marks belong to a pair of action name and place, not to a single entry. After main_menu takes
// Dino, the second open_wagon entry, Cafe, is not offered there either, while islands_list still
// gets Dino, the first match.
TEST_F(ScheduledActionsServiceTest, EachPlaceTakesAnActionOnceWhileItStaysPending) {
  service.ScheduleAction("open_wagon", "Dino");
  service.ScheduleAction("open_wagon", "Cafe");
  NotificationAction result;
  ASSERT_TRUE(service.GetActionAndProcess("open_wagon", "main_menu", result));
  EXPECT_EQ(result, (NotificationAction{"open_wagon", "Dino"}));
  EXPECT_FALSE(service.GetActionAndProcess("open_wagon", "main_menu", result));
  // A refused call resets the output to a default action, so the Dino from the call before does
  // not linger in it.
  EXPECT_EQ(result, NotificationAction{});
  EXPECT_FALSE(service.GetAction("open_wagon", "main_menu", result));
  ASSERT_TRUE(service.GetActionAndProcess("open_wagon", "islands_list", result));
  EXPECT_EQ(result.Parameter, "Dino");
  // Scheduling the same name twice keeps both entries, and taking one removes neither.
  EXPECT_EQ(service.GetActions().size(), 2u);
  EXPECT_TRUE(service.HasAction("open_wagon"));
  // Names are matched with regard to case.
  EXPECT_FALSE(service.HasAction("Open_wagon"));
}

TEST_F(ScheduledActionsServiceTest, NoPlaceTakesEveryTimeAndMarksNothing) {
  service.ScheduleAction("open_news", "3");
  NotificationAction result;
  EXPECT_TRUE(service.GetActionAndProcess("open_news", std::nullopt, result));
  EXPECT_TRUE(service.GetActionAndProcess("open_news", std::nullopt, result));
  // Marking without a place has no effect, so the unplaced query stays false and main_menu can
  // still take the action afterwards.
  service.AddProcessedAction("open_news", std::nullopt);
  EXPECT_FALSE(service.ActionWasProcessed("open_news", std::nullopt));
  EXPECT_TRUE(service.GetActionAndProcess("open_news", "main_menu", result));
}

TEST_F(ScheduledActionsServiceTest, GetActionLooksWithoutMarking) {
  service.ScheduleAction("open_island", "Math:3");
  NotificationAction result;
  EXPECT_TRUE(service.GetAction("open_island", "islands_list", result));
  EXPECT_TRUE(service.GetAction("open_island", "islands_list", result));
  // This fails because no such action is pending, not because of a mark; both reasons give the
  // same false result.
  EXPECT_FALSE(service.GetAction("open_popup", "islands_list", result));
  // An explicit mark blocks the place just as GetActionAndProcess does, although the action itself
  // stays pending.
  service.AddProcessedAction("open_island", "islands_list");
  EXPECT_FALSE(service.GetAction("open_island", "islands_list", result));
  // Clear drops the marks along with the actions, so the place counts as not having taken
  // open_island.
  service.Clear();
  EXPECT_FALSE(service.HasActions());
  EXPECT_FALSE(service.ActionWasProcessed("open_island", "islands_list"));
}

TEST_F(ScheduledActionsServiceTest, PrivateValuesStayOutOfTheLog) {
  service.ParseActions("open_mode=classroom&email=parent@example.com");
  // The value is kept whole in the action, since the consumer needs it; only the log must do
  // without it. By contrast, the value of open_news does appear in its log line.
  EXPECT_EQ(service.GetActions().back().Parameter, "parent@example.com");
  for (const auto& line : LogLines())
    EXPECT_EQ(line.message.find("parent@example.com"), std::string::npos) << line.message;
}

}  // namespace
}  // namespace Velmoor::Rarerar::ScheduledActions
