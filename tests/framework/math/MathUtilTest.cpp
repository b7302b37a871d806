#include "framework/math/MathUtil.h"

#include <gtest/gtest.h>

#include <climits>

namespace Quarn {
namespace {

TEST(MathUtil, NextPowerOfTwoIsTheSmallestPowerNotBelow) {
  struct Case {
    int value;
    int expected;
  };
  const Case cases[] = {
      {0, 0},
      {-1, 0},
      {INT_MIN, INT_MIN},
      {1, 1},
      {2, 2},
      {3, 4},
      {5, 8},
      {16, 16},
      {17, 32},
      {64, 64},
      {65, 128},
      {1025, 2048},
      {1 << 30, 1 << 30},
      {(1 << 30) + 1, INT_MIN},
      {INT_MAX, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MathUtil::NextPowerOfTwo(c.value), c.expected) << c.value;
  }
}

TEST(MathUtil, ClampTestsMaxFirst) {
  EXPECT_EQ(MathUtil::Clamp(5, 0, 10), 5);
  EXPECT_EQ(MathUtil::Clamp(-3, 0, 10), 0);
  EXPECT_EQ(MathUtil::Clamp(12, 0, 10), 10);
  // min above max: values above max give max, all others min.
  EXPECT_EQ(MathUtil::Clamp(5, 10, 0), 0);
  EXPECT_EQ(MathUtil::Clamp(-5, 10, 0), 10);
}

}  // namespace
}  // namespace Quarn
