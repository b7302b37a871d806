// Scalar2, Scalar3 and their utilities.
#include "framework/math/Scalar2.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "base/Any.h"
#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "framework/math/FastRandom.h"
#include "framework/math/Integer2.h"
#include "framework/math/Scalar2Util.h"
#include "framework/math/Scalar3.h"
#include "framework/math/Scalar3Util.h"
#include "platform/testing/EngineTest.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn {
namespace {

// Raw values count steps of 1/32768, so FInt(1) is raw 32768; this helper states results that no
// decimal literal gives exactly.
Scalar2 Raw2(std::int64_t x, std::int64_t y) { return {FInt::FromRaw(x), FInt::FromRaw(y)}; }

TEST(Scalar2, LengthsAndNormalising) {
  const Scalar2 v(3, 4);
  EXPECT_EQ(v.LengthSquare(), FInt(25));
  EXPECT_EQ(v.Length(), FInt(5));
  // 3/5 is 19660.8 steps and 4/5 is 26214.4, so the result falls slightly short of unit length.
  EXPECT_EQ(v.Normalized(), Raw2(19660, 26214));  // each division truncates
  FInt magnitude;
  // Raw 16 squared is 256, less than the 32768 needed for one raw step after scaling.
  Scalar2 small = Raw2(16, 0);
  small.Normalize(magnitude);
  EXPECT_EQ(small, Scalar2());       // not longer than VerySmallEpsilon
  EXPECT_EQ(magnitude, FInt::Zero);  // its square floors to 0
  EXPECT_EQ(v.Left(), Scalar2(-4, 3));
  EXPECT_EQ(v.Right(), Scalar2(4, -3));
  EXPECT_TRUE(Scalar2().IsZero());
}

TEST(Scalar2, ArithmeticAndEquality) {
  Scalar2 v(1, 2);
  EXPECT_EQ(v + Scalar2(1, 1), Scalar2(2, 3));
  EXPECT_EQ(v + FInt(1), Scalar2(2, 3));
  EXPECT_EQ(v * FInt(2), Scalar2(2, 4));
  EXPECT_EQ(FInt(2) * v, Scalar2(2, 4));
  // Dividing by zero yields the zero vector instead of raising.
  EXPECT_EQ(v / FInt::Zero, Scalar2());
  // From here v changes in place: (3, 6), then (1, 2), (2, 3) and at last (2, 2).
  v.Multiply(3);
  EXPECT_EQ(v, Scalar2(3, 6));
  v.Divide(FInt(3));
  v.Plus(Scalar2(1, 1));
  v.Minus(Scalar2(0, 1));
  EXPECT_EQ(v, Scalar2(2, 2));
  // Equal numbers are not enough: an Integer2 is refused both directly and inside an Any.
  EXPECT_FALSE(Scalar2(1, 2).Equals(Integer2(1, 2)));
  EXPECT_TRUE(Scalar2(1, 2).Equals(Base::Any::From(Scalar2(1, 2))));
  EXPECT_FALSE(Scalar2(1, 2).Equals(Base::Any::From(Integer2(1, 2))));
  EXPECT_EQ(Raw2(1, 0).GetHashCode(), 397);
  EXPECT_EQ(Scalar2::OrientOnXAxis(Scalar2(1, 0), Scalar2(0, 1)), Scalar2(0, 1));
  EXPECT_EQ(Scalar2::OrientOnYAxis(Scalar2(0, 1), Scalar2(1, 0)), Scalar2(1, 0));
  EXPECT_EQ(Scalar2(Platform::Vector2(1.5f, -2)), Scalar2(1.5, -2));
  EXPECT_EQ(Scalar2(1.5, -2).ToVectorXZ(), Platform::Vector3(1.5f, 0, -2));
}

TEST(Scalar3, GroundPlaneRules) {
  Scalar3 v(0, 0, 5);
  // IsZero looks at X and Y alone, while Length counts Z too, so a vector can be "zero" and still
  // have length 5.
  EXPECT_TRUE(v.IsZero());
  EXPECT_EQ(v.Length(), FInt(5));
  Scalar3 w(3, 4, 12);
  EXPECT_EQ(w.Length(), FInt(13));
  // SetLength scales all three parts by 26 / 13 = 2. The zero vector below has no direction to
  // scale and stays zero.
  w.SetLength(FInt(26));
  EXPECT_EQ(w, Scalar3(6, 8, 24));
  Scalar3 zero;
  zero.SetLength(FInt(3));
  EXPECT_EQ(zero, Scalar3());
  w.Multiply(FInt::Half);
  EXPECT_EQ(w, Scalar3(3, 4, 24));  // Z unchanged
  EXPECT_EQ(w.Left(), Scalar3(-4, 3, 0));
  w.SetXY(Scalar2(1, 1));
  EXPECT_EQ(w, Scalar3(1, 1, 24));
  EXPECT_EQ(static_cast<Scalar2>(w), Scalar2(1, 1));
  EXPECT_EQ(Scalar3(1, 2, 3).ToVectorXZY(), Platform::Vector3(1, 3, 2));
  EXPECT_EQ(Scalar3(1, 2, 3).ToVectorXZ(), Platform::Vector2(1, 2));
  EXPECT_EQ(Scalar3(1, 2, 3).ToString(), "1|2|3");
  // Unlike Multiply above, the operator scales Z as well.
  EXPECT_EQ(Scalar3(1, 2, 3) * FInt(2), Scalar3(2, 4, 6));
  // The result has Z 0 although both inputs carry 9.
  EXPECT_EQ(Scalar3::OrientOnXAxis(Scalar3(1, 0, 9), Scalar3(0, 1, 9)), Scalar3(0, 1, 0));
}

TEST(Scalar2Util, Angles) {
  // Counterclockwise turns are negative here: X axis to Y axis is minus a quarter turn, 1.5708 *
  // 32768 = 51472 raw.
  EXPECT_NEAR(Scalar2Util::SignedAngle(Scalar2(1, 0), Scalar2(0, 1)).RawValue, -51472, 2);
  EXPECT_NEAR(Scalar2Util::SignedAngle(Scalar2(0, 1), Scalar2(1, 0)).RawValue, 51472, 2);
  EXPECT_EQ(Scalar2Util::SignedAngle(Scalar2(2, 0), Scalar2(2, 0)), FInt::Zero);  // dot 4: NaN → 0
  EXPECT_NEAR(Scalar2Util::Angle(Scalar2(1, 0), Scalar2(-1, 0)), 3.14159f, 1e-4);
  EXPECT_FLOAT_EQ(Scalar2Util::Angle(Scalar2(2, 0), Scalar2(2, 0)), 0.0f);  // clamped
  EXPECT_FLOAT_EQ(Scalar2Util::PositiveRadAngle(-1.0f), 6.2831855f - 1.0f);
  EXPECT_FLOAT_EQ(Scalar2Util::PositiveRadAngle(1.0f), 1.0f);
  EXPECT_EQ(Scalar2Util::AngleToVectorX(FInt::Zero), Scalar2(1, 0));
  // Rotate has the opposite sense to SignedAngle: a positive angle turns counterclockwise, X axis
  // to Y axis.
  const Scalar2 turned = Scalar2Util::Rotate(Scalar2(1, 0), Scalar2Util::PiOver2);
  EXPECT_NEAR(turned.X.Double(), 0.0, 1e-3);
  EXPECT_NEAR(turned.Y.Double(), 1.0, 1e-3);
  // Either order of the two arms may pass, so this does not pin the arc's direction; the next
  // check shows that a point on an arm is outside.
  EXPECT_TRUE(Scalar2Util::IsInsideArc(Scalar2(1, 1), Scalar2(), Scalar2(1, 0), Scalar2(0, 1)) ||
              Scalar2Util::IsInsideArc(Scalar2(1, 1), Scalar2(), Scalar2(0, 1), Scalar2(1, 0)));
  EXPECT_FALSE(Scalar2Util::IsInsideArc(Scalar2(1, 0), Scalar2(), Scalar2(1, 0), Scalar2(0, 1)));
  EXPECT_EQ(Scalar2Util::ToScalar2(Side::Left), Scalar2(-1, 0));
  EXPECT_EQ(Scalar2Util::ToScalar2(Side::None), Scalar2());
  EXPECT_EQ(Scalar2Util::Clamp(Scalar2(5, -5), Scalar2(0, 0), Scalar2(2, 2)), Scalar2(2, 0));
  EXPECT_EQ(Scalar2Util::Lerp(Scalar2(0, 0), Scalar2(2, 4), FInt::Half), Scalar2(1, 2));
  Scalar2 direction;
  Scalar2Util::Direction(Scalar2(1, 1), Scalar2(1, 5), direction);
  EXPECT_EQ(direction, Scalar2(0, 1));
}

TEST(Scalar2Util, TextFormsAreInvariant) {
  // Russian text uses a decimal comma, so a conversion that followed the current culture would
  // fail below.
  const Base::CultureScope comma(Base::CultureInfo::Get("ru-RU"));
  EXPECT_EQ(Scalar2(1.5, -2).ToString(), "1.5|-2");
  EXPECT_EQ(Scalar2Util::Parse("1.5|-2"), Scalar2(1.5, -2));
  EXPECT_THROW(Scalar2Util::Parse("1.5"), Base::IndexOutOfRangeException);
  EXPECT_THROW(Scalar2Util::Parse("1.5||2"), Base::FormatException);  // empty parts are kept
  EXPECT_EQ(Scalar2Util::ToByteString(Scalar2(1.5, -0.5)), "49152|-16384");
  // This parser skips empty parts, unlike Parse above. The numbers are raw values: 49152 / 32768 =
  // 1.5.
  EXPECT_EQ(Scalar2Util::ParseFromByteString("|49152||-16384"), Scalar2(1.5, -0.5));
  // Here the integers are the bit patterns of 32-bit floats: 1069547520 is 0x3FC00000, or 1.5. The
  // second one exceeds INT32_MAX, so the parser must accept such values.
  EXPECT_EQ(Scalar2Util::ParseFromByteStringFloat("1069547520|3208642560"), Scalar2(1.5, -0.75));
  std::unordered_map<std::string, Base::Any> json{{"at", Base::Any::From(std::string("2|3"))}};
  EXPECT_EQ(Scalar2Util::GetScalar2(json, "at"), Scalar2(2, 3));
  EXPECT_EQ(Scalar2Util::GetScalar2(json, "missing"), Scalar2());
  // A missing third part means Z 0, and parts after the third are ignored.
  EXPECT_EQ(Scalar3Util::Parse("1|2"), Scalar3(1, 2, 0));
  EXPECT_EQ(Scalar3Util::Parse("1|2|0.5|9"), Scalar3(1, 2, 0.5));
  EXPECT_EQ(Scalar3Util::GetScalar3(json, "at"), Scalar3(2, 3, 0));
  EXPECT_EQ(Scalar3Util::ToScalar3XZY(Platform::Vector3(1, 2, 3)), Scalar3(1, 3, 2));
}

TEST(Scalar2Util, RandomDirectionsAreUnitVectors) {
  // Equal seeds let b replay by hand the draws that RandomDirection takes from a.
  Random::FastRandom a(4), b(4);
  for (int i = 0; i < 20; ++i) {
    Scalar2 d;
    Scalar2Util::RandomDirection(a, d);
    // X gets its own statement because C++ does not fix the order in which constructor arguments
    // are evaluated, and swapped draws would break the match.
    const FInt x = b.NextScalar(FInt(-1), FInt(1));
    Scalar2 e(x, b.NextScalar(FInt(-1), FInt(1)));
    e.Normalize();
    EXPECT_EQ(d, e);
    // A pair too short to normalise becomes zero and has no unit length to check.
    if (!d.IsZero()) {
      EXPECT_NEAR(d.Length().Double(), 1.0, 0.01);
    }
  }
}

class Scalar2EngineTest : public Platform::Testing::EngineTest {};

TEST_F(Scalar2EngineTest, RandomDirectionFromTheEngine) {
  // The pair already has length 1, so normalising keeps it and the checks show that X is drawn
  // before Y.
  Platform::Random::Script({0.6f, -0.8f});
  Scalar2 d;
  Scalar2Util::RandomDirection(d);
  EXPECT_NEAR(d.X.Double(), 0.6, 0.001);
  EXPECT_NEAR(d.Y.Double(), -0.8, 0.001);
}

}  // namespace
}  // namespace Quarn
