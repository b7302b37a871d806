// The speech bubble's dots: one count's pattern, the 6-to-10 joint beside the 5, the size prefix
// in every culture, and counts without a pattern.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "classroom/activities/base/BubbleTextUtil.h"
#include "classroom/activities/base/NumbersPattern.h"
#include "platform/assets/Resources.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace bubble_text_tests {

using Pattern = BubbleTextUtil::NumbersPattern;

// The entry at index n - 1 draws n dots: "$" marks a dot, "-" a gap, and a line break starts a new
// row. Tests may change the list, since each one gets a fresh fixture.
class BubbleTextTest : public ActivityTest {
 protected:
  // 1: one row; 2: two rows; 3: three rows; 4: two rows with a gap; 5: three rows.
  std::vector<Pattern> patterns{{"$"}, {"$\n$"}, {"$\n$\n$"}, {"$-$\n$-$"}, {"$-$\n-$-\n$-$"}};
};

TEST_F(BubbleTextTest, OnePatternMakesGapsBlanksAndDotsItems) {
  // With a gap of 3, "$-$" becomes "o   o" and "-$-" becomes "   o   ", so gaps at the row's ends
  // are kept too.
  EXPECT_EQ(BubbleTextUtil::CreateOnePatternText(patterns, 5, "o", 3), "o   o\n   o   \no   o");
  EXPECT_EQ(BubbleTextUtil::CreateOnePatternText(patterns, 4, "-", 1), "- -\n- -")
      << "an item text is not taken for a gap";
  // A negative gap counts as none: "$-$" closes up to "oo".
  EXPECT_EQ(BubbleTextUtil::CreateOnePatternText(patterns, 4, "o", -2), "oo\noo");
  EXPECT_EQ(BubbleTextUtil::CreateBubbleText(patterns, 2, "o", 112.0f, 5), "<size=112/>o\no");
}

// The rest's row count decides where it sits: one row goes beside the middle row of the 5, two
// rows beside the outer ones, three beside all. For 6, the middle row " o " plus five blanks plus
// "o" leaves six blanks between the dots; for 10, " o " on both sides leaves seven.
TEST_F(BubbleTextTest, CountsAboveFiveSitBesideTheFive) {
  struct Case {
    int number;
    const char* text;
  };
  // The 5 and the rest draw their gaps as one blank; five blanks join them.
  const std::vector<Case> cases = {
      {6, "<size=112/>o o\n o      o\no o"},
      {7, "<size=112/>o o     o\n o \no o     o"},
      {8, "<size=112/>o o     o\n o      o\no o     o"},
      {9, "<size=112/>o o     o o\n o \no o     o o"},
      {10, "<size=112/>o o     o o\n o       o \no o     o o"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BubbleTextUtil::CreateBubbleText(patterns, c.number, "o", 112.0f, 5), c.text)
        << c.number;
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BubbleTextTest, ARestOfMoreThanThreeRowsLeavesTheFiveAlone) {
  // Six takes its rest from the entry for 1. Four rows have no place beside the three of the 5, so
  // the 5 is drawn alone, still with its size prefix.
  patterns[0] = {"$\n$\n$\n$"};
  EXPECT_EQ(BubbleTextUtil::CreateBubbleText(patterns, 6, "o", 40.0f, 5),
            "<size=40/>o o\n o \no o");
}

TEST_F(BubbleTextTest, TheSizeIsWrittenTheSameInEveryCulture) {
  // Russian writes a decimal comma, so a size formatted by the current culture would come out as
  // "112,5".
  const ::Base::CultureScope russian(::Base::CultureInfo::Get("ru-RU"));
  EXPECT_EQ(BubbleTextUtil::CreateBubbleText(patterns, 1, "o", 112.5f, 5), "<size=112.5/>o");
  // rfind from position 0 can match only at the start, so this checks the prefix alone, here for a
  // count joined from two patterns.
  EXPECT_EQ(BubbleTextUtil::CreateBubbleText(patterns, 6, "o", 112.5f, 5).rfind("<size=112.5/>", 0),
            0u);
}

TEST_F(BubbleTextTest, ACountWithoutAPatternIsLoggedAndDrawsNothing) {
  struct Case {
    const char* what;
    std::vector<Pattern> patterns;
    int number;
    const char* log;
  };
  // Counts above five need two entries, and the log names the one that is missing: 6 with a
  // two-entry list reports 5. In the last case the rest of 7 has two rows and needs the first and
  // third rows of the 5, which has only two.
  const std::vector<Case> cases = {
      {"zero", patterns, 0, "The bubble draws 1 to 10 dots, not 0; nothing is drawn."},
      {"eleven", patterns, 11, "The bubble draws 1 to 10 dots, not 11; nothing is drawn."},
      {"a short list", {{"$"}, {"$\n$"}}, 3, "There is no dot pattern for 3; nothing is drawn."},
      {"no 5", {{"$"}, {"$\n$"}}, 6, "There is no dot pattern for 5; nothing is drawn."},
      {"a 5 of two rows",
       {{"$"}, {"$\n$"}, {"$"}, {"$"}, {"$$\n$$$"}},
       7,
       "The dot pattern for 5 has 2 rows, too few beside 2; nothing is drawn."},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that an earlier case's message cannot satisfy this one.
    ClearLog();
    EXPECT_EQ(BubbleTextUtil::CreateBubbleText(c.patterns, c.number, "o", 112.0f, 5), "") << c.what;
    EXPECT_TRUE(ExpectLog(std::string("[BubbleTextUtil] ") + c.log, Platform::LogType::Error))
        << c.what;
  }
  // The list ends at 5, so asking for a single pattern of 6 gives empty text.
  EXPECT_EQ(BubbleTextUtil::CreateOnePatternText(patterns, 6, "o", 5), "");
}

TEST_F(BubbleTextTest, ThePatternAssetIsTheAppsOneResource) {
  const std::filesystem::path folder = TempFolder() / "Resources";
  std::filesystem::create_directories(folder);
  // In the raw string "\n" stays a backslash and a letter, which the JSON reader turns into the
  // row break. The unnamed stream closes at the end of the statement, so the file is complete
  // before it is loaded.
  std::ofstream(folder / "NumbersPattern.asset.json") << R"({"type": "NumbersPattern",
      "fields": {"pattern": [{"_pattern": "$"}, {"_pattern": "$\n$"}]}})";
  Platform::Resources::AddRoot(folder);
  const auto asset = NumbersPattern::Instance();
  ASSERT_TRUE(asset);
  // A second call must return the same object, not load another copy.
  EXPECT_EQ(NumbersPattern::Instance(), asset);
  ASSERT_EQ(asset->Patterns().size(), 2u);
  EXPECT_EQ(BubbleTextUtil::CreateBubbleText(asset->Patterns(), 2, "o", 10.0f, 5),
            "<size=10/>o\no");
}

}  // namespace bubble_text_tests
}  // namespace Velmoor::App::Classroom::Testing
