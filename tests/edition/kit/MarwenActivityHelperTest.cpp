// The number activities' helpers: distractor numbers and numbers as inline sprites.

#include "edition/kit/MarwenActivityHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmoor::Marwen::Core {
namespace {

// The range runs from 0 up to and including max, in ascending order: max 5 without 2 and 5 leaves
// 0, 1, 3, 4. A max of -1 is an empty range, not an error.
TEST(MarwenActivityHelper, OtherNumbersLeaveTheExcludedOut) {
  struct Case {
    int max;
    std::vector<int> excluded;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {5, {2, 5}, {0, 1, 3, 4}},
      {0, {0}, {}},
      {-1, {}, {}},
      {3, {}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    EXPECT_EQ(MarwenActivityHelper::GetOtherNumbers(c.max, c.excluded), c.expected);
  }
}

// Digits keep their value, capitals count from 10 and small letters from 36, so A is 10, Z is 35,
// b is 37 and z is 61.
TEST(MarwenActivityHelper, TextBecomesSpriteIndicesAndOtherCharactersStay) {
  EXPECT_EQ(MarwenActivityHelper::ConvertToSpriteSequence("Ab1!"),
            "<sprite=10 tint=1><sprite=37 tint=1><sprite=1 tint=1>!");
  EXPECT_EQ(MarwenActivityHelper::ConvertToSpriteSequence("z Z"),
            "<sprite=61 tint=1> <sprite=35 tint=1>");
}

TEST(MarwenActivityHelper, NumbersBecomeSpritesNamedByTheirCharactersAndAreCached) {
  EXPECT_EQ(MarwenActivityHelper::ConvertIntToSpriteSequence(12),
            "<sprite=1 tint=1><sprite=2 tint=1>");
  // The reference is held across a second call, so the cache must hand back the same string
  // object, not an equal one. The minus sign goes into the tag as a character, without an index.
  const std::string& minusSeven = MarwenActivityHelper::ConvertIntToSpriteSequence(-7);
  EXPECT_EQ(minusSeven, "<sprite=- tint=1><sprite=7 tint=1>");
  EXPECT_EQ(&MarwenActivityHelper::ConvertIntToSpriteSequence(-7), &minusSeven)
      << "the same cached text";
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
