/*
 * Checks the float and integer vector types with small hand-worked inputs, covering equality,
 * geometry, stepping, conversion, indexing and hashing. Float vectors compare equal within a small
 * distance, so an equality check here allows for rounding, while integer vectors compare exactly.
 * Degenerate input such as zero vectors and a zero time step is expected to give a defined result,
 * and bad indices or divisors to throw. The damping tests carry position and velocity across
 * frames in the caller's variables.
 */
#include <gtest/gtest.h>

#include <climits>
#include <unordered_map>
#include <unordered_set>

#include "base/Errors.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"
#include "tests/platform/engine/math/MathTestSupport.h"

namespace {

using MathTest::Near;
using Platform::Mathf;
using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;
using Platform::Vector3Int;
using Platform::Vector4;

TEST(Vector, EqualityIsWithinASquaredDistanceOfOneETenth) {
  struct Case {
    float offset;
    bool equal;
  };
  // 9e-6 squared is 8.1e-11 (equal); 1.1e-5 squared is 1.21e-10 (different).
  const Case cases[] = {
      {0.0f, true}, {3e-6f, true}, {9e-6f, true}, {1.1e-5f, false}, {1e-3f, false}};
  for (const auto& c : cases) {
    // The offset goes into the last component for the larger types, so a comparison that forgot z
    // or w would fail.
    EXPECT_EQ(Vector2(0, 0) == Vector2(c.offset, 0), c.equal) << c.offset;
    EXPECT_EQ(Vector3(0, 0, 0) == Vector3(0, 0, c.offset), c.equal) << c.offset;
    EXPECT_EQ(Vector4(0, 0, 0, 0) == Vector4(0, 0, 0, c.offset), c.equal) << c.offset;
    EXPECT_EQ(Vector3(0, 0, 0) != Vector3(0, 0, c.offset), !c.equal) << c.offset;
  }
  // The distance counts, not each component: two offsets of 8e-6 add up past the limit.
  EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(8e-6f, 8e-6f, 0));
}

TEST(Vector, NormalizingTinyVectorsGivesZero) {
  EXPECT_TRUE(Near(Vector3(3, 4, 0).Normalized(), Vector3(0.6f, 0.8f, 0)));
  EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(Vector3(3, 4, 0).SqrMagnitude(), 25.0f);
  // A vector this short is treated as having no direction, so the result is zero and not a unit
  // vector. Callers must be ready for a normalised vector of length 0.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
  EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::Zero());
  EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).Normalized(), Vector4::Zero());
  // This form changes the vector itself, whereas Normalized returns a new one.
  Vector2 v(0, -2);
  v.Normalize();
  EXPECT_EQ(v, Vector2::Down());
}

TEST(Vector, AnglesAreInDegreesAndZeroForZeroVectors) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Left()), 180.0f);
  // A zero vector has no direction, and dividing by its length would give NaN, so the angle is
  // defined as 0.
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
  EXPECT_NEAR(Vector3::Angle(Vector3(1, 1, 0), Vector3::Right()), 45.0f, 1e-4f);
  // Turning right towards forward about up is negative (left-handed axes).
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()),
                  -90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
  // In two dimensions a turn from right towards up is positive.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Down()), -90.0f);
  // For opposite vectors the cross product that supplies the sign is zero, and the result is taken
  // as +180.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Left()), 180.0f);
  EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
}

TEST(Vector, ProjectionsReflectionAndClamping) {
  // The target need not be unit length: the dot product 2 over the squared length 4 is 0.5, and
  // 0.5 * (2, 0, 0) = (1, 0, 0).
  EXPECT_EQ(Vector3::Project(Vector3(1, 1, 0), Vector3(2, 0, 0)), Vector3(1, 0, 0));
  // The squared length of the target is the divisor, so a zero target gives zero.
  EXPECT_EQ(Vector3::Project(Vector3(1, 1, 0), Vector3::Zero()), Vector3::Zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 1, 0), Vector3(0, 3, 0)), Vector3(1, 0, 0));
  // With no plane to project on, nothing is removed and the vector comes back as it was.
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 1, 0), Vector3::Zero()), Vector3(1, 1, 0));
  // Reflection is v - 2 * dot(v, n) * n: the dot product is -1, so 2 is added to y. The normal is
  // expected to be unit length.
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::Up()), Vector2(1, 1));
  // The length 5 is cut to 2.5, which halves each component; a vector already short enough is left
  // alone.
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(1, 0, 0), 2.0f), Vector3(1, 0, 0));
  EXPECT_EQ(Vector2::ClampMagnitude(Vector2(0, 10), 1.0f), Vector2::Up());
  // This fixes the operand order, since swapping the two would give the opposite direction.
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32.0f);
  // The difference is (0, 3, 4), whose length is 5.
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(Vector, InterpolationAndStepping) {
  EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3(10, 0, 0), 1.5f), Vector3(10, 0, 0));
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3(10, 0, 0), 1.5f), Vector3(15, 0, 0));
  EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), Vector2(0, 4), -1.0f), Vector2::Zero());
  EXPECT_EQ(Vector4::Lerp(Vector4::Zero(), Vector4::One(), 0.5f), Vector4::One() * 0.5f);
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
  // A step longer than the distance stops at the target instead of passing it.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 20), Vector3(10, 0, 0));
  // A negative step moves away, as in the engine.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), -3), Vector3(-3, 0, 0));
  EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), Vector2(0, 10), 4), Vector2(0, 4));
  EXPECT_EQ(Vector4::MoveTowards(Vector4::Zero(), Vector4(0, 0, 0, 2), 5), Vector4(0, 0, 0, 2));
}

TEST(Vector, SlerpTurnsAlongTheArcAndLerpsTheLength) {
  // The result stays on the unit circle; a straight blend would give (0.5, 0.5, 0), which is only
  // about 0.707 long.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Right(), Vector3::Up(), 0.5f),
                   Vector3(0.70710677f, 0.70710677f, 0)));
  // The lengths 2 and 4 blend to 3 while the direction turns 45 degrees: 3 * 0.7071 = 2.1213.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 4, 0), 0.5f),
                   Vector3(2.1213203f, 2.1213203f, 0)));
  EXPECT_EQ(Vector3::Slerp(Vector3::Right(), Vector3::Up(), 2.0f), Vector3::Up());
  // A zero vector gives no angle to turn through, so the blend is a straight line to (0, 1, 0).
  EXPECT_EQ(Vector3::Slerp(Vector3::Zero(), Vector3(0, 2, 0), 0.5f), Vector3(0, 1, 0));
  // Opposite vectors do not define a plane to turn in, so the test asks for unit length and a
  // right angle and leaves the direction open.
  const Vector3 half = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
  EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(half, Vector3::Right()), 0.0f, 1e-5f);
  // Tiny but valid vectors still turn rather than collapse.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3(2e-5f, 0, 0), Vector3(0, 2e-5f, 0), 0.5f).Normalized(),
                   Vector3(0.70710677f, 0.70710677f, 0)));
}

TEST(Vector, SmoothDampConvergesAndCapsTheSpeedAsAVector) {
  Vector3 current, velocity;
  const Vector3 target(10, -5, 2);
  // 240 frames of 1/60 s make 4 s, over 13 smoothing times.
  for (int frame = 0; frame < 240; ++frame) {
    current = Vector3::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
  }
  EXPECT_TRUE(Near(current, target, 1e-3f));
  EXPECT_LT(velocity.Magnitude(), 1e-2f);

  Vector2 position, speed;
  for (int frame = 0; frame < 50; ++frame) {
    // The speed limit applies to the length of the motion: 1 s at speed 1 covers about 1 unit
    // towards (30, 40). Limiting x and y apart would allow up to about 1.41 and bend the path
    // towards the diagonal.
    position = Vector2::SmoothDamp(position, Vector2(30, 40), speed, 0.5f, 1.0f, 0.02f);
  }
  EXPECT_LE(position.Magnitude(), 1.05f);
  EXPECT_TRUE(Near(position.Normalized(), Vector2(0.6f, 0.8f), 1e-3f));

  Vector3 paused;
  // With a zero time step, already at the target, the velocity must stay zero and not become NaN.
  EXPECT_EQ(Vector3::SmoothDamp(target, target, paused, 0.3f, Mathf::Infinity, 0.0f), target);
  EXPECT_EQ(paused, Vector3::Zero());
}

TEST(Vector, ComponentWiseHelpersAndOperators) {
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  Vector3 scaled(1, 2, 3);
  // The member form multiplies in place, while the static form returns a new vector.
  scaled.Scale(Vector3(2, 2, 2));
  EXPECT_EQ(scaled, Vector3(2, 4, 6));
  // The choice is made per component, so the result can differ from both inputs.
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6));
  // Multiplying two vectors works component by component and is not a dot product.
  EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
  EXPECT_EQ(Vector2(3, 8) / Vector2(3, 4), Vector2(1, 2));
  EXPECT_EQ(2.0f * Vector3(1, 2, 3) - Vector3(1, 1, 1), Vector3(1, 3, 5));
  EXPECT_EQ(-Vector3(1, -2, 3) / 2.0f, Vector3(-0.5f, 1, -1.5f));
  Vector3 sum(1, 1, 1);
  sum += Vector3(1, 2, 3);
  sum *= 2.0f;
  EXPECT_EQ(sum, Vector3(4, 6, 8));
}

TEST(Vector, ConversionsDropOrZeroComponents) {
  // Copy initialisation compiles only while these conversions are implicit.
  const Vector3 fromTwo = Vector2(1, 2);
  EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
  const Vector2 fromThree = Vector3(1, 2, 3);
  EXPECT_EQ(fromThree, Vector2(1, 2));
  // The added w is 0, so under a matrix the converted vector acts as a direction and picks up no
  // translation; a point needs w = 1.
  const Vector4 fromVector3 = Vector3(1, 2, 3);
  EXPECT_EQ(fromVector3, Vector4(1, 2, 3, 0));
  const Vector3 fromVector4 = Vector4(1, 2, 3, 4);
  EXPECT_EQ(fromVector4, Vector3(1, 2, 3));
  const Vector2 fromInt = Vector2Int(3, -4);
  EXPECT_EQ(fromInt, Vector2(3, -4));
  const Vector3 fromInt3 = Vector3Int(1, 2, 3);
  EXPECT_EQ(fromInt3, Vector3(1, 2, 3));
  const Vector3Int widened = Vector2Int(5, 6);
  EXPECT_EQ(widened, Vector3Int(5, 6, 0));
  EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(7, 8, 9)), Vector2Int(7, 8));
}

TEST(Vector, IndexersCheckTheirRange) {
  Vector3 v(1, 2, 3);
  // The indexer returns a writable reference.
  v[1] = 5;
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], 5.0f);
  EXPECT_EQ(v[2], 3.0f);
  try {
    (void)v[3];
    // Makes the test fail if the bad index is accepted without an exception.
    FAIL() << "no error";
  } catch (const Base::IndexOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), "Invalid Vector3 index!");
  }
  // The index is signed, so values below zero have to be rejected as well as those past the end.
  EXPECT_THROW((void)Vector2()[-1], Base::IndexOutOfRangeException);
  EXPECT_THROW((void)Vector4()[4], Base::IndexOutOfRangeException);
  EXPECT_EQ(Vector4(1, 2, 3, 4)[3], 4.0f);
  Vector2Int cell(4, 5);
  EXPECT_EQ(cell[1], 5);
  try {
    (void)cell[2];
    FAIL() << "no error";
  } catch (const Base::IndexOutOfRangeException& e) {
    // The integer vector names the bad index in its message, unlike the float one.
    EXPECT_EQ(e.Message(), "Invalid Vector2Int index addressed: 2!");
  }
  EXPECT_THROW((void)Vector3Int()[3], Base::IndexOutOfRangeException);
}

TEST(VectorInt, ArithmeticIsExactAndNeverUndefined) {
  EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
  EXPECT_EQ(Vector2Int(1, 2) * 3, Vector2Int(3, 6));
  EXPECT_EQ(Vector2Int(2, 3) * Vector2Int(4, 5), Vector2Int(8, 15));
  // Division truncates towards zero, as C++ integers do: -7 / 2 gives -3, where flooring would
  // give -4.
  EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
  EXPECT_EQ(-Vector3Int(1, -2, 3), Vector3Int(-1, 2, -3));
  EXPECT_EQ(Vector3Int(1, 2, 3) - Vector3Int(1, 1, 1), Vector3Int(0, 1, 2));
  // Signed overflow is undefined in C++, so the sum has to be formed in a way that wraps from
  // INT_MAX to INT_MIN.
  EXPECT_EQ(Vector2Int(INT_MAX, 0) + Vector2Int(1, 0), Vector2Int(INT_MIN, 0));
  EXPECT_THROW(Vector2Int(1, 1) / 0, Base::ArgumentException);
  // The quotient would be one more than INT_MAX, so it throws instead of wrapping as addition
  // does.
  EXPECT_THROW(Vector3Int(INT_MIN, 0, 0) / -1, Base::OverflowException);
  EXPECT_NE(Vector2Int(1, 2), Vector2Int(2, 1));
  EXPECT_EQ(Vector2Int(3, 4).SqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int(1, 1, 1), Vector3Int(1, 4, 5)), 5.0f);
  Vector2Int clamped(-5, 50);
  // Each component is limited on its own, in place: -5 rises to 0 and 50 drops to 10.
  clamped.Clamp(Vector2Int(0, 0), Vector2Int(10, 10));
  EXPECT_EQ(clamped, Vector2Int(0, 10));
  EXPECT_EQ(Vector3Int::Min(Vector3Int(1, 5, 3), Vector3Int(4, 2, 6)), Vector3Int(1, 2, 3));
}

TEST(VectorInt, RoundingConversions) {
  // Floor moves -1.5 down to -2 and ceil moves it up to -1; truncation would give -1 for both.
  EXPECT_EQ(Vector2Int::FloorToInt(Vector2(1.5f, -1.5f)), Vector2Int(1, -2));
  EXPECT_EQ(Vector2Int::CeilToInt(Vector2(1.5f, -1.5f)), Vector2Int(2, -1));
  // Halves go to the even neighbour, so 2.5 gives 2 and -2.5 gives -2, while 1.5 below gives 2.
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -2.5f)), Vector2Int(2, -2));
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(0.5f, 1.5f)), Vector2Int(0, 2));
  EXPECT_EQ(Vector3Int::RoundToInt(Vector3(0.4f, 0.6f, 3.5f)), Vector3Int(0, 1, 4));
  EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.1f, 0.9f, 2)), Vector3Int(-1, 0, 2));
  EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.9f, 0.1f, 2)), Vector3Int(0, 1, 2));
}

TEST(Vector, HashesLetVectorsBeKeys) {
  // The cell {1, 0} is listed twice, and the set keeps one of them.
  std::unordered_set<Vector2Int> cells = {{0, 0}, {1, 0}, {0, 1}, {1, 0}};
  EXPECT_EQ(cells.size(), 3u);
  EXPECT_TRUE(cells.contains(Vector2Int(0, 1)));
  std::unordered_map<Vector3Int, int> counts;
  ++counts[Vector3Int(1, 2, 3)];
  // The second increment must find the entry made by the first, which needs equal vectors to hash
  // alike.
  ++counts[Vector3Int(1, 2, 3)];
  EXPECT_EQ(counts.at(Vector3Int(1, 2, 3)), 2);
  std::unordered_map<Vector3, int> points;
  points[Vector3(1, 2, 3)] = 7;
  EXPECT_EQ(points.count(Vector3(1, 2, 3)), 1u);
  // Zero and negative zero compare equal but differ in their bits, so hashing raw bits would
  // separate equal keys.
  EXPECT_EQ(std::hash<Vector2>()(Vector2(0.0f, 1)), std::hash<Vector2>()(Vector2(-0.0f, 1)));
  // A plain sum or exclusive or of the components would give (1, 2) and (2, 1) the same hash, so
  // the order has to enter into it.
  EXPECT_NE(std::hash<Vector2Int>()(Vector2Int(1, 2)), std::hash<Vector2Int>()(Vector2Int(2, 1)));
  std::unordered_set<Vector4> fours = {Vector4(1, 2, 3, 4)};
  EXPECT_TRUE(fours.contains(Vector4(1, 2, 3, 4)));
}

}  // namespace
