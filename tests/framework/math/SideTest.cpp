#include "framework/math/Side.h"

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "platform/engine/Random.h"
#include "platform/testing/EngineTest.h"

namespace Quarn {
namespace {

TEST(SideUtil, ToFlagsShiftsOneBySideMinusOne) {
  EXPECT_EQ(SideUtil::ToFlags(Side::Top), SideFlags::Top);
  EXPECT_EQ(SideUtil::ToFlags(Side::Right), SideFlags::Right);
  EXPECT_EQ(SideUtil::ToFlags(Side::Bottom), SideFlags::Bottom);
  EXPECT_EQ(SideUtil::ToFlags(Side::Left), SideFlags::Left);
  // The shift count wraps: None gives only bit 31.
  EXPECT_EQ(static_cast<std::uint32_t>(SideUtil::ToFlags(Side::None)), 0x80000000u);
}

TEST(SideUtil, RotateClockWise) {
  EXPECT_EQ(SideUtil::RotateClockWise(Side::Top), Side::Right);
  EXPECT_EQ(SideUtil::RotateClockWise(Side::Right), Side::Bottom);
  EXPECT_EQ(SideUtil::RotateClockWise(Side::Bottom), Side::Left);
  EXPECT_EQ(SideUtil::RotateClockWise(Side::Left), Side::Top);
  EXPECT_EQ(SideUtil::RotateClockWise(Side::None), Side::Top);
}

class SideRandomTest : public Platform::Testing::EngineTest {};

TEST_F(SideRandomTest, RandomSideDrawsOnceFromOneToFive) {
  Platform::Random::Script({1, 4, 99});
  EXPECT_EQ(SideUtil::RandomSide(), Side::Top);
  EXPECT_EQ(SideUtil::RandomSide(), Side::Left);
  EXPECT_EQ(Platform::Random::Range(0, 100), 99);
  Platform::Random::Script({5});  // the upper bound is excluded
  EXPECT_THROW(SideUtil::RandomSide(), Base::InvalidOperationException);
  Platform::Random::Script({0});
  EXPECT_THROW(SideUtil::RandomSide(), Base::InvalidOperationException);
  for (int i = 0; i < 50; ++i) {
    const Side side = SideUtil::RandomSide();
    EXPECT_TRUE(side >= Side::Top && side <= Side::Left);
  }
}

}  // namespace
}  // namespace Quarn
