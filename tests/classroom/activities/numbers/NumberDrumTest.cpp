// The shared number drum: start numbers, the wrap renumbering and the bounded random turn.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "classroom/activities/numbers/NumberDrum.h"
#include "platform/engine/Random.h"
#include "tests/classroom/activities/numbers/NumberDrumFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace number_drum_tests {

TEST(NumberDrum, TilesStartOnOneTwoThreeForTheRightNumberOneElseOnTheLargestNumber) {
  struct Case {
    int rightNumber;
    int maxNumber;
    std::vector<int> tiles;
  };
  const std::vector<Case> cases = {
      {1, 10, {1, 2, 3}},   {3, 10, {10, 1, 2}}, {2, 3, {3, 1, 2}},
      {10, 10, {10, 1, 2}}, {1, 3, {1, 2, 3}},   {4, 5, {5, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rightNumber);
    std::vector<int> tiles;
    for (int i = 0; i < static_cast<int>(c.tiles.size()); ++i)
      tiles.push_back(NumberDrum::StartNumber(i, c.rightNumber, c.maxNumber));
    EXPECT_EQ(tiles, c.tiles);
  }
}

TEST(NumberDrum, ADrumFromZeroStartsAndWrapsLikeOneFromOne) {
  struct Case {
    int rightNumber;
    std::vector<int> tiles;
  };
  for (const Case& c : {Case{0, {0, 1, 2}}, Case{4, {10, 0, 1}}}) {
    SCOPED_TRACE(c.rightNumber);
    std::vector<int> tiles;
    for (int i = 0; i < 3; ++i) tiles.push_back(NumberDrum::StartNumber(i, c.rightNumber, 10, 0));
    EXPECT_EQ(tiles, c.tiles);
  }
  // 10, 0, 1 swiped left: 10 comes back on the right as 2; swiped right, 1 on the left as 9.
  EXPECT_EQ(NumberDrum::WrappedNumber(10, false, 3, 10, 0), 2);
  EXPECT_EQ(NumberDrum::WrappedNumber(1, true, 3, 10, 0), 9);
  EXPECT_EQ(NumberDrum::WrappedNumber(0, true, 3, 10, 0), 8);
  EXPECT_EQ(NumberDrum::WrappedNumber(9, false, 3, 10, 0), 1);
  EXPECT_EQ(NumberDrum::WrappedNumber(1, false, 3, 2, 0), std::nullopt)
      << "0, 1, 2 on three tiles are all shown";
}

TEST(NumberDrum, AWrappedTileContinuesTheCycleAtItsNewEnd) {
  struct Case {
    int number;
    bool left;
    int tiles;
    int maxNumber;
    std::optional<int> shown;
  };
  const std::vector<Case> cases = {
      {10, false, 3, 10, 3},           // 10, 1, 2 swiped left: 10 reappears on the right as 3
      {2, true, 3, 10, 9},             // 10, 1, 2 swiped right: 2 reappears on the left as 9
      {8, false, 3, 10, 1},            // past the largest number back to 1
      {3, true, 3, 10, 10},            // a result of 0 is the largest number
      {1, true, 3, 4, 2},              // four numbers on three tiles
      {2, false, 3, 3, std::nullopt},  // three tiles show every number: no renumbering
      {1, true, 5, 3, std::nullopt},
      {1, false, 3, 0, std::nullopt},  // no numbers at all never reaches the modulo
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << (c.left ? " to the left" : " to the right"));
    EXPECT_EQ(NumberDrum::WrappedNumber(c.number, c.left, c.tiles, c.maxNumber), c.shown);
  }
}

class NumberDrumRandomTest : public NumberDrumTest {};

TEST_F(NumberDrumRandomTest, ARandomOtherNumberGivesUpDrawingAndSaysSo) {
  const auto root = CreateObject("Lesson");
  // Draws that keep hitting the excluded numbers fall back to the lowest allowed one.
  {
    for (int i = 0; i < 100; ++i) Platform::Random::Script({1 + i % 2});
    const std::vector<int> excluded = {1, 2};
    EXPECT_EQ(NumberDrum::RandomOtherNumber(*root, 3, excluded), 3);
    EXPECT_TRUE(
        ExpectLog("No other number drawn in 100 tries; 3 is used.", Platform::LogType::Warning));
  }
  ClearLog();
  {
    Platform::Random::Script({2});
    const std::vector<int> excluded = {1};
    EXPECT_EQ(NumberDrum::RandomOtherNumber(*root, 3, excluded), 2);
    EXPECT_EQ(CountLog("tries"), 0);
  }
  // Nothing left: none, and the lesson hears why.
  const std::vector<int> all = {1, 2};
  EXPECT_EQ(NumberDrum::RandomOtherNumber(*root, 2, all), std::nullopt);
  EXPECT_TRUE(
      ExpectLog("No number from 1 to 2 is left to turn the drum to.", Platform::LogType::Error));
  EXPECT_EQ(NumberDrum::RandomOtherNumber(*root, 0, {}), std::nullopt);
}

}  // namespace number_drum_tests
}  // namespace Velmoor::App::Classroom::Testing
