// Word statistics: the answer and pick counters, the skip value, the daily reset by UTC day, and
// the stored map in the English game's settings file (names as keys, damaged text kept aside).

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/TimeSpan.h"
#include "english/learning/WordStatisticProvider.h"
#include "tests/english/learning/LearningFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using P = WordStatisticParameterName;

// Holds the provider under test. A test that plays a new launch of the game calls Restart() and
// then Start(), and whatever the new provider knows must then have come from the settings file,
// not from memory.
class WordStatisticsTest : public LearningTest {
 protected:
  // Puts a fresh provider in the layer before Initialize() and replaces stats with it, so after a
  // restart the tests don't go on asking the provider of the previous run.
  std::shared_ptr<WordStatisticProvider> Start() {
    stats = Add(std::make_shared<WordStatisticProvider>());
    Initialize();
    return stats;
  }
  std::shared_ptr<WordStatisticProvider> stats;
};

TEST_F(WordStatisticsTest, ThreeRightAnswersThenAWrongOneAreCountedAndStoredByName) {
  Start();
  // Each answer counts as one play: three right and one wrong make PlayToday 4, while the wrong
  // one takes the streak from 3 to 0.
  for (int i = 0; i < 3; ++i) stats->AddCorrectAnswer("Say_Cat", false);
  stats->AddErrorAnswer("Say_Cat");

  EXPECT_EQ(stats->GetParameter("Say_Cat", P::TotalCorrectAnswers), 3);
  EXPECT_EQ(stats->GetParameter("Say_Cat", P::ContinuousCorrectAnswers), 0);
  EXPECT_EQ(stats->GetParameter("Say_Cat", P::TotalErrorAnswers), 1);
  EXPECT_EQ(stats->GetParameter("Say_Cat", P::PlayToday), 4);
  // Still true with the streak back at 0, so the permission doesn't hang on the current streak
  // alone.
  EXPECT_TRUE(stats->CanAskWithoutHint("Say_Cat"));
  // The whole map is compared, so an extra key fails too: the streak that fell to 0 must be
  // absent, not stored as 0.
  EXPECT_EQ(
      Stored(WordStatisticProvider::WordStatisticsKey),
      nlohmann::json::parse(
          R"({"Say_Cat": {"TotalCorrectAnswers": 3, "TotalErrorAnswers": 1, "PlayToday": 4}})"));
  EXPECT_TRUE(ExpectLog("[WordStat] AddCorrectAnswer Say_Cat HintPlayed=False"));
  EXPECT_TRUE(ExpectLog("[WordStat]AddErrorAnswer Say_Cat"));

  // With a hint only the play and the total count; the streak stays.
  stats->AddCorrectAnswer("Say_Dog", false);
  // The first answer made the streak 1 and the total 1. This hinted one takes the total and
  // PlayToday to 2 and leaves the streak at 1.
  stats->AddCorrectAnswer("Say_Dog", true);
  EXPECT_EQ(stats->GetParameter("Say_Dog", P::ContinuousCorrectAnswers), 1);
  EXPECT_EQ(stats->GetParameter("Say_Dog", P::TotalCorrectAnswers), 2);
  EXPECT_EQ(stats->GetParameter("Say_Dog", P::PlayToday), 2);
  EXPECT_FALSE(stats->CanAskWithoutHint("Say_Dog"));

  // A third right answer in a row clears the error streak.
  stats->SetParameter("Say_Dog", P::ContinuousErrorAnswers, 2);
  // The streak is still 1 from the unhinted answer above, so this call makes it 2 and leaves the
  // error streak alone; the next makes it 3 and clears it.
  stats->AddCorrectAnswer("Say_Dog", false);
  EXPECT_EQ(stats->GetParameter("Say_Dog", P::ContinuousErrorAnswers), 2);
  stats->AddCorrectAnswer("Say_Dog", false);
  EXPECT_EQ(stats->GetParameter("Say_Dog", P::ContinuousErrorAnswers), 0);
}

// In the two rows with picks and an error the value is one above the answer streak: 2 gives 3 and
// 4 gives 5. The row with the same 4 answers and error but no pick gives 0, so the pick decides
// there.
TEST_F(WordStatisticsTest, TheSkipValueFollowsTheFirstRuleThatMatches) {
  Start();
  using Setup = std::function<void(WordStatisticProvider&, const std::string&)>;
  // Builds a step that writes one counter directly, which gives combinations without the side
  // effects of the Add methods. p and v are captured by value because the step runs after this
  // lambda has returned.
  const auto set = [](P p, int v) {
    return [p, v](WordStatisticProvider& s, const std::string& w) { s.SetParameter(w, p, v); };
  };
  const struct {
    const char* name;
    // Run in order on the case's word; an empty list leaves the word without an entry.
    std::vector<Setup> setup;
    int expected;
  } cases[] = {
      {"new", {}, 0},
      {"a pick, no answers", {[](auto& s, auto& w) { s.AddCorrectPick(w); }}, 2},
      {"a pick reset, one right answer",
       {[](auto& s, auto& w) { s.AddCorrectPick(w); },
        [](auto& s, auto& w) { s.ResetParameter(w, P::ContinuousCorrectPicks); },
        [](auto& s, auto& w) { s.AddCorrectAnswer(w, false); }},
       1},
      {"picks, 2 answers, an error",
       {set(P::ContinuousCorrectPicks, 1), set(P::ContinuousCorrectAnswers, 2),
        set(P::ContinuousErrorAnswers, 1)},
       3},
      {"picks, 4 answers, an error",
       {set(P::ContinuousCorrectPicks, 1), set(P::ContinuousCorrectAnswers, 4),
        set(P::ContinuousErrorAnswers, 1)},
       5},
      {"4 answers, an error, no pick",
       {set(P::ContinuousCorrectAnswers, 4), set(P::ContinuousErrorAnswers, 1)},
       0},
      {"only an empty entry", {[](auto& s, auto& w) { s.ResetParameter(w, P::TotalCount); }}, 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own word, Say_W0 to Say_W6, because all of them share one provider and
    // counters would carry over.
    const std::string word = "Say_W" + std::to_string(n++);
    for (const auto& step : c.setup) step(*stats, word);
    EXPECT_EQ(stats->CalculateSkipValue(word), c.expected);
    // Comes after the check above, so the value is first worked out from the case's own counters.
    // The update must then store the same number under SkipCount, 0 included.
    stats->UpdateSkipCount(word);
    EXPECT_EQ(stats->GetParameter(word, P::SkipCount), c.expected);
  }
}

TEST_F(WordStatisticsTest, ReadingAnUnknownWordStoresNothingAndResettingOneLeavesItNew) {
  Start();
  stats->AddCorrectPick("Say_Cat");
  // Taken once Say_Cat is stored, so the comparison below is against a real map and would show an
  // entry added by a mere read.
  const nlohmann::json before = Stored(WordStatisticProvider::WordStatisticsKey);
  EXPECT_EQ(stats->GetParameter("Say_Fox", P::PlayToday), 0);
  EXPECT_TRUE(stats->IsNew("Say_Fox"));
  EXPECT_EQ(Stored(WordStatisticProvider::WordStatisticsKey), before);

  stats->ResetParameter("Say_Fox", P::PlayToday);
  EXPECT_TRUE(stats->IsNew("Say_Fox"));
  // The reset does create an entry, but an empty one, and IsNew treats that like no entry. Were
  // the key missing, the subscript would give null, which isn't equal to an empty object.
  EXPECT_EQ(Stored(WordStatisticProvider::WordStatisticsKey)["Say_Fox"], nlohmann::json::object());
  // Returns the value after the increase, 0 to 1 here. One counter above zero is enough to end the
  // word's newness.
  EXPECT_EQ(stats->IncreaseParameter("Say_Fox", P::TotalCount), 1);
  EXPECT_FALSE(stats->IsNew("Say_Fox"));

  stats->ResetStatistic("Say_Cat");
  EXPECT_TRUE(stats->IsNew("Say_Cat"));
}

// The 13 hours must stay within the first day and the 14th must cross midnight, so this needs a
// fixture clock that starts from 10:00 up to, but not including, 11:00 UTC.
TEST_F(WordStatisticsTest, ANewUtcDayClearsTheDayCountersAndTheSameDayKeepsThem) {
  // 2026-12-30 is day 20817 since 1970-01-01.
  EXPECT_EQ(WordStatisticProvider::TodayDayNumber(), 20817);
  Start();
  stats->AddCorrectAnswer("Say_Cat", false);
  stats->IncreaseParameter("Say_Cat", P::HintToday);
  EXPECT_EQ(Stored(WordStatisticProvider::LastStartDayKey), 20817);

  // The same day, later: kept.
  clock.Advance(Base::TimeSpan::FromHours(13));
  Restart();
  Start();
  EXPECT_EQ(stats->GetParameter("Say_Cat", P::PlayToday), 1);
  EXPECT_EQ(stats->GetParameter("Say_Cat", P::HintToday), 1);

  // Past midnight UTC: cleared, the rest kept.
  clock.Advance(Base::TimeSpan::FromHours(1));
  Restart();
  Start();
  EXPECT_EQ(stats->GetParameter("Say_Cat", P::PlayToday), 0);
  EXPECT_EQ(stats->GetParameter("Say_Cat", P::HintToday), 0);
  // Only the two day counters go; a total has to survive the change of day.
  EXPECT_EQ(stats->GetParameter("Say_Cat", P::TotalCorrectAnswers), 1);
  EXPECT_EQ(Stored(WordStatisticProvider::LastStartDayKey), 20818);
  EXPECT_TRUE(ExpectLog("[WordStat] Reset all Play&Hint Today"));

  // Reset makes every word new and counts today as started.
  stats->AddCorrectAnswer("Say_Dog", false);
  // Say_Cat came from an earlier run's stored map and Say_Dog was added in this one; both have to
  // go, in memory and in the file.
  stats->Reset();
  EXPECT_TRUE(stats->IsNew("Say_Cat"));
  EXPECT_TRUE(stats->IsNew("Say_Dog"));
  EXPECT_EQ(Stored(WordStatisticProvider::WordStatisticsKey), nlohmann::json::object());
}

TEST_F(WordStatisticsTest, DamagedStoredStatisticsStartEmptyAndTheirTextIsKeptAside) {
  // The map is JSON text inside a JSON string. It parses, but the word holds an array where an
  // object of counters belongs. The stored day is the fixture's own, so no daily reset mixes in.
  WriteFile(R"({"WQK.WordStatistics": "{\"Say_Cat\": [1, 2]}", "WQK.LastStartDay": "20817"})");
  Restart();
  Start();
  EXPECT_TRUE(stats->IsNew("Say_Cat"));
  // Writes a new map over the damaged key, so the checks below also show that the text kept aside
  // survives the next save.
  stats->AddCorrectPick("Say_Dog");
  const nlohmann::json file = File();
  EXPECT_EQ(file["WQK.WordStatistics.corrupt"], R"({"Say_Cat": [1, 2]})");
  EXPECT_EQ(Stored(WordStatisticProvider::WordStatisticsKey),
            nlohmann::json::parse(R"({"Say_Dog": {"ContinuousCorrectPicks": 1,
                                                  "TotalCorrectPicks": 1}})"));

  // A file that is no JSON at all is moved aside whole by the storage.
  CloseLayer();
  // Replaced while the layer is closed, so the storage opened next has to read this text.
  WriteFile("{not json");
  OpenLayer();
  Start();
  // Say_Dog was picked just above; being new again shows that nothing of the earlier map came
  // through.
  EXPECT_TRUE(stats->IsNew("Say_Dog"));
  EXPECT_TRUE(std::filesystem::exists(FilePath().string() + ".corrupt"));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
