/*
 * Checks turning, inverting, converting and randomly picking sides, both as single values and as
 * flag sets. The cases rest on the numbering None 0, Top 1, Right 2, Bottom 3, Left 4, with each
 * side's flag at bit value minus one. Picks that take no generator read the engine's shared random
 * source, so those tests use the engine fixture and load a script just before the draws they
 * trace. Picks from a FastRandom depend on its seed alone.
 */
#include "framework/math/Side.h"

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "framework/math/FastRandom.h"
#include "platform/engine/Random.h"
#include "platform/testing/EngineTest.h"
#include "tests/framework/math/MathPrinters.h"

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
  // Each turn adds one and only Left wraps, 4 to 1. None, being 0, therefore lands on Top.
  EXPECT_EQ(SideUtil::RotateClockWise(Side::Top), Side::Right);
  EXPECT_EQ(SideUtil::RotateClockWise(Side::Right), Side::Bottom);
  EXPECT_EQ(SideUtil::RotateClockWise(Side::Bottom), Side::Left);
  EXPECT_EQ(SideUtil::RotateClockWise(Side::Left), Side::Top);
  EXPECT_EQ(SideUtil::RotateClockWise(Side::None), Side::Top);
}

// Supplies the engine environment for tests that script the global random source.
class SideRandomTest : public Platform::Testing::EngineTest {};

TEST_F(SideRandomTest, RandomSideDrawsOnceFromOneToFive) {
  // 99 is a marker: if RandomSide drew more than once per call, it would be consumed before the
  // Range call that expects it.
  Platform::Random::Script({1, 4, 99});
  EXPECT_EQ(SideUtil::RandomSide(), Side::Top);
  EXPECT_EQ(SideUtil::RandomSide(), Side::Left);
  EXPECT_EQ(Platform::Random::Range(0, 100), 99);
  Platform::Random::Script({5});  // the upper bound is excluded
  EXPECT_THROW(SideUtil::RandomSide(), Base::InvalidOperationException);
  Platform::Random::Script({0});
  EXPECT_THROW(SideUtil::RandomSide(), Base::InvalidOperationException);
  // No scripted value is left here, so the loop samples unscripted draws.
  for (int i = 0; i < 50; ++i) {
    const Side side = SideUtil::RandomSide();
    EXPECT_TRUE(side >= Side::Top && side <= Side::Left);
  }
}

TEST(SideUtil, TurnsAndInversions) {
  struct Case {
    Side side;
    Side invert, counterClockwise;
  };
  // None follows the same arithmetic as the sides: two steps from 0 give Right, and a
  // counterclockwise turn, equal to three steps forward, gives Bottom.
  const Case cases[] = {
      {Side::Top, Side::Bottom, Side::Left},   {Side::Right, Side::Left, Side::Top},
      {Side::Bottom, Side::Top, Side::Right},  {Side::Left, Side::Right, Side::Bottom},
      {Side::None, Side::Right, Side::Bottom},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SideUtil::Invert(c.side), c.invert) << static_cast<int>(c.side);
    EXPECT_EQ(SideUtil::RotateCounterClockWise(c.side), c.counterClockwise);
  }
  EXPECT_EQ(SideUtil::Rotate(Side::Left, 1), Side::Top);
  EXPECT_EQ(SideUtil::Rotate(Side::Top, -1), Side::Left);
  // Only the remainder by 4 matters: 6 acts as 2, so Bottom goes to Left and then Top; -9 acts as
  // -1.
  EXPECT_EQ(SideUtil::Rotate(Side::Bottom, 6), Side::Top);
  EXPECT_EQ(SideUtil::Rotate(Side::Right, -9), Side::Top);
  // INT32_MIN is a multiple of 4, so the side stays. Negating the count would overflow, which this
  // case guards against.
  EXPECT_EQ(SideUtil::Rotate(Side::Top, INT32_MIN), Side::Top);
  EXPECT_TRUE(SideUtil::IsHorizontal(Side::Left));
  EXPECT_TRUE(SideUtil::IsVertical(Side::Bottom));
  EXPECT_FALSE(SideUtil::IsVertical(Side::None));
  // Left to Top is clockwise although the value drops from 4 to 1, so comparing values is not
  // enough.
  EXPECT_TRUE(SideUtil::IsClockwiseAngle(Side::Left, Side::Top));
  EXPECT_FALSE(SideUtil::IsClockwiseAngle(Side::Top, Side::Left));
  EXPECT_EQ(SideUtil::ToIndex(Side::Left), 3);
  // The index is the value minus one; None gives -1, which must not be used as an array index.
  EXPECT_EQ(SideUtil::ToIndex(Side::None), -1);
}

TEST(SideUtil, FlagOperations) {
  EXPECT_EQ(SideUtil::RotateClockWise(SideFlags::Left), SideFlags::Top);
  // Every bit moves one place, so Top and Right become Right and Bottom; the Left bit wraps to
  // Top.
  EXPECT_EQ(SideUtil::RotateClockWise(SideFlags::TopRight), SideFlags::BottomRight);
  EXPECT_EQ(SideUtil::RotateCounterClockWise(SideFlags::Top), SideFlags::Left);
  EXPECT_EQ(SideUtil::RotateCounterClockWise(SideFlags::All), SideFlags::All);
  // A set of two sides has no single side to return.
  EXPECT_EQ(SideUtil::ToSide(SideFlags::TopRight), Side::None);
  EXPECT_EQ(SideUtil::ToSide(SideFlags::Bottom), Side::Bottom);
  EXPECT_EQ(SideUtil::ToSide(SideFlags::None), Side::None);
  EXPECT_EQ(SideUtil::Invert(SideFlags8::Left), SideFlags8::Right);
  EXPECT_EQ(SideUtil::Invert(SideFlags8::TopLeft), SideFlags8::BottomRight);
  EXPECT_EQ(SideUtil::Invert(SideFlags8::Diagonal), SideFlags8::Diagonal);
  EXPECT_TRUE(SideUtil::IsOrthogonal(SideFlags8::Auto));
  EXPECT_FALSE(SideUtil::IsDiagonal(SideFlags8::Orthogonal));
  struct Case {
    SideFlags8 flags;
    Side side;
  };
  // Combined flags do not all give None: Top with Bottom gives Top, and Left with Top gives Right.
  const Case cases[] = {
      {SideFlags8::Left, Side::Left},     {SideFlags8::Left | SideFlags8::Top, Side::Right},
      {SideFlags8::Right, Side::Right},   {SideFlags8::Top | SideFlags8::Bottom, Side::Top},
      {SideFlags8::Bottom, Side::Bottom}, {SideFlags8::TopRight, Side::None},
      {SideFlags8::Diagonal, Side::None},
  };
  for (const Case& c : cases) EXPECT_EQ(SideUtil::ToSide(c.flags), c.side);
}

TEST(SideUtil, RandomSideWithFastRandomIsDeterministic) {
  Random::FastRandom a(42), b(42);
  for (int i = 0; i < 20; ++i) {
    const Side side = SideUtil::RandomSide(a);
    EXPECT_EQ(side, SideUtil::RandomSide(b));
    EXPECT_TRUE(side >= Side::Top && side <= Side::Left);
  }
}

TEST_F(SideRandomTest, RandomPickersSkipOmittedAndRejectedSides) {
  // The drawn Top is omitted and turns to Right, which is rejected; the next draw, Left, passes.
  Platform::Random::Script({1, 4});
  int calls = 0;
  const auto notRight = [&calls](int, Side side) {
    ++calls;
    return side != Side::Right;
  };
  EXPECT_EQ(SideUtil::Random(0, notRight, SideFlags::Top), Side::Left);
  // The two calls were for Right and Left; the omitted Top never reached the predicate.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(SideUtil::Random(0, notRight, SideFlags::All), Side::None);
  // Every side rejected: None, and bits beyond the sides never make the search endless.
  const auto never = [](int, Side) { return false; };
  EXPECT_EQ(SideUtil::Random(0, never, static_cast<SideFlags>(0x30)), Side::None);
  // The two-context picker draws afresh when all four sides are rejected.
  Platform::Random::Script({1, 1, 1, 1, 3});
  const auto never2 = [](int, int, Side) { return false; };
  // The fifth draw, 3, comes back as Bottom although the predicate rejects it. Callers of this
  // form can thus receive a rejected side, where the one-context form returns None.
  EXPECT_EQ(SideUtil::Random(0, 0, never2), Side::Bottom);
}

}  // namespace
}  // namespace Quarn
