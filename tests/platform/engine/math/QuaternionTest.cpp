/*
 * Checks rotations by applying them to known axes, reading their angles back and comparing them
 * with other ways of building the same rotation. A recurring theme is that a quaternion and its
 * negation describe one rotation: interpolation and angle measurement treat them alike, while
 * equality does not. Other cases cover inputs with no defined direction, such as zero vectors,
 * parallel axes and opposite vectors. One test captures the log, because a zero look direction is
 * reported there and not thrown.
 */
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "tests/platform/engine/math/MathTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using MathTest::Near;
using Platform::Quaternion;
using Platform::Vector3;

// Sine and cosine of 45 degrees, the two non-zero parts of a quarter turn about an axis.
constexpr float kHalfSqrt2 = 0.70710677f;

TEST(Quaternion, EulerAnglesReadBackInTheEnginesRanges) {
  struct Case {
    Vector3 euler, readBack;
  };
  // Angles come back non-negative, with x in 0 to 90 or 270 to 360. So -10 reads as 350, and 100
  // about x becomes the equivalent (80, 180, 180). In the straight down and up rows, z is folded
  // into y: 30 - 10 = 20 at x = 90, and 30 + 10 = 40 at x = 270.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 0, 0}, {30, 0, 0}},
      {{0, 45, 0}, {0, 45, 0}},
      {{0, 0, 60}, {0, 0, 60}},
      {{10, 20, 30}, {10, 20, 30}},
      {{45, 200, 300}, {45, 200, 300}},
      {{300, 100, 5}, {300, 100, 5}},
      {{-10, 0, 0}, {350, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 370, 0}, {0, 10, 0}},
      {{100, 0, 0}, {80, 180, 180}},
      {{0, 0, -45}, {0, 0, 315}},
      // Straight down or up only y -/+ z is defined; z reads back as 0.
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 10}, {90, 20, 0}},
      {{270, 30, 10}, {270, 40, 0}},
  };
  for (const auto& c : cases) {
    const Vector3 e = Quaternion::Euler(c.euler).EulerAngles();
    EXPECT_TRUE(Near(e, c.readBack, 2e-3f)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    // The angles may differ from the input but must rebuild the same rotation. Equality fails if
    // the rebuilt quaternion has the opposite sign, so the angle between the two decides in that
    // case.
    EXPECT_TRUE(Quaternion::Euler(e) == Quaternion::Euler(c.euler) ||
                Quaternion::Angle(Quaternion::Euler(e), Quaternion::Euler(c.euler)) < 0.01f);
  }
}

TEST(Quaternion, EulerRotatesAroundZThenXThenY) {
  // The rightmost factor is applied first, so the product turns about z, then x, then y.
  const Quaternion composed = Quaternion::AngleAxis(20, Vector3::Up()) *
                              Quaternion::AngleAxis(10, Vector3::Right()) *
                              Quaternion::AngleAxis(30, Vector3::Forward());
  EXPECT_TRUE(Near(Quaternion::Euler(10, 20, 30), composed, 1e-6f));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up()));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0), Quaternion(0, kHalfSqrt2, 0, kHalfSqrt2)));
}

TEST(Quaternion, AngleAxisNormalisesTheAxisAndIgnoresAZeroOne) {
  // An axis of length 2 must give the same unit quaternion as one of length 1.
  EXPECT_TRUE(
      Near(Quaternion::AngleAxis(90, Vector3(0, 2, 0)), Quaternion::AngleAxis(90, Vector3::Up())));
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
  // Half of 180 degrees is 90, whose sine 1 goes to x and whose cosine 0 goes to w.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(180, Vector3::Right()), Quaternion(1, 0, 0, 0)));
}

TEST(Quaternion, LookRotationFacesForwardWithUpAsCloseAsPossible) {
  struct Case {
    Vector3 forward, up;
  };
  // Two rows have forward and up on the same line, where their cross product is zero and a
  // substitute axis is needed. Several forward vectors are not unit length.
  const Case cases[] = {{{1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {0, 1, 0}},   {{1, 2, 3}, {0, 1, 0}},
                        {{-1, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}},    {{0, 1, 0}, {0, 1, 0}},
                        {{0, -3, 0}, {0, 1, 0}},  {{2, -1, 0.5f}, {0, 0, 1}}};
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()))
        << c.forward.x << "," << c.forward.y << "," << c.forward.z;
    const Vector3 up = q * Vector3::Up();
    // Up is only required to be perpendicular to forward, which also holds for the rows where the
    // requested up can't be followed.
    EXPECT_NEAR(Vector3::Dot(up, c.forward.Normalized()), 0.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Back()), Quaternion(0, 1, 0, 0)));
  // Looking straight up is a turn of -90 about x, hence the negative x part.
  EXPECT_TRUE(
      Near(Quaternion::LookRotation(Vector3::Up()), Quaternion(-kHalfSqrt2, 0, 0, kHalfSqrt2)));
  // Facing forward with the top pointing right is a roll of -90, which reads back as 270.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()).EulerAngles(),
                   Vector3(0, 0, 270), 1e-3f));
  EXPECT_TRUE(
      Near(Quaternion::LookRotation(Vector3::Right()).EulerAngles(), Vector3(0, 90, 0), 1e-3f));
}

TEST(Quaternion, LookRotationOfZeroLogsAndGivesIdentity) {
  // The capture must exist before the call for the message to be recorded.
  Platform::Testing::LogCapture log;
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  ASSERT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(log.Messages()[0], "Look rotation viewing vector is zero");
}

TEST(Quaternion, FromToRotationTakesFromOntoTo) {
  struct Case {
    Vector3 from, to;
  };
  // Opposite pairs have a zero cross product, so the half turn needs an axis chosen some other
  // way. Lengths vary as well, because direction alone should matter.
  const Case cases[] = {{{1, 0, 0}, {0, 1, 0}},    {{0, 0, 1}, {1, 1, 0}},
                        {{1, 0, 0}, {1, 0, 0}},    {{1, 0, 0}, {-1, 0, 0}},
                        {{0, 1, 0}, {0, -2, 0}},   {{0, 0, 1}, {0, 0, -1}},
                        {{1, 1, 1}, {-1, -1, -1}}, {{3, 0, 0}, {0, 0, 0.5f}}};
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized()))
        << c.from.x << "," << c.from.y << "," << c.from.z;
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Right(), Vector3::Up()),
            Quaternion::Euler(0, 0, 90));
  // Every axis perpendicular to forward would serve for this half turn; the expected value settles
  // on x.
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()),
                   Quaternion(1, 0, 0, 0)));
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(Quaternion, SlerpAndLerpMeetHalfWayAndTakeTheShortArc) {
  const Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(Near(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  // Fractions are limited to 0 to 1 here, while the unclamped form carries on past the end: 1.5 *
  // 90 = 135.
  EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(Near(Quaternion::Lerp(a, b, -1.0f), a));
  EXPECT_TRUE(Near(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 135, 0)));
  // The same rotation with its signs flipped. Unless the sign is turned back, blending would go
  // the long way round.
  const Quaternion minusB(-b.x, -b.y, -b.z, -b.w);
  EXPECT_TRUE(Near(Quaternion::Slerp(a, minusB, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(Near(Quaternion::Lerp(a, minusB, 0.5f), Quaternion::Euler(0, 45, 0)));
  // 10 and 350 are 20 degrees apart through zero, so the midpoint is no rotation rather than 180.
  const Quaternion across =
      Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f);
  EXPECT_LT(Quaternion::Angle(across, Quaternion::Identity()), 0.01f);
  // Close rotations take the normalised-lerp path and stay unit length.
  const Quaternion close = Quaternion::Slerp(a, Quaternion::Euler(0, 2, 0), 0.5f);
  EXPECT_TRUE(Near(close, Quaternion::Euler(0, 1, 0), 1e-5f));
}

TEST(Quaternion, AnglesRotateTowardsAndInverse) {
  const Quaternion q = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 90.0f, 1e-3f);
  // Exactly 0 is expected. The arc cosine of a dot product just below 1 is a small non-zero angle,
  // so rounding there has to be absorbed.
  EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
  EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
  const Quaternion step = Quaternion::RotateTowards(Quaternion::Identity(), q, 30);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), step), 30.0f, 1e-2f);
  // A step of 30 out of 90 leaves 60, which shows the step runs along the arc to the target.
  EXPECT_NEAR(Quaternion::Angle(step, q), 60.0f, 1e-2f);
  EXPECT_TRUE(Near(Quaternion::RotateTowards(Quaternion::Identity(), q, 200), q));
  // Nothing is left to turn here, so a fraction worked out as step over angle would divide by
  // zero.
  EXPECT_TRUE(Near(Quaternion::RotateTowards(q, q, 5), q));
  const Quaternion r = Quaternion::Euler(10, 20, 30);
  EXPECT_EQ(r * Quaternion::Inverse(r), Quaternion::Identity());
  EXPECT_TRUE(Near(Quaternion::Inverse(r) * (r * Vector3(1, 2, 3)), Vector3(1, 2, 3)));
}

TEST(Quaternion, EqualityUsesTheDotProduct) {
  // Dot > 1 - 1e-6: a tenth of a degree apart is equal, a fifth is not, and q != -q.
  EXPECT_TRUE(Quaternion::Euler(0, 0.1f, 0) == Quaternion::Identity());
  // The dot product with identity is the cosine of half the angle: 0.1 degrees falls short of 1 by
  // about 3.8e-7, and 0.2 degrees by about 1.5e-6.
  EXPECT_FALSE(Quaternion::Euler(0, 0.2f, 0) == Quaternion::Identity());
  EXPECT_TRUE(Quaternion::Euler(0, 0.2f, 0) != Quaternion::Identity());
  // The negated identity is the same rotation but has a dot product of -1, so code asking whether
  // two rotations match should compare the angle.
  EXPECT_FALSE(Quaternion(0, 0, 0, -1) == Quaternion::Identity());
}

TEST(Quaternion, NormalizeGuardsZeroLength) {
  // A zero quaternion can't be divided by its length, so it becomes identity.
  EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::Identity());
  EXPECT_TRUE(Near(Quaternion(0, 0, 0, 2).Normalized(), Quaternion::Identity()));
  // The length is 2, so normalising in place halves each component.
  Quaternion q(1, 1, 1, 1);
  q.Normalize();
  EXPECT_TRUE(Near(q, Quaternion(0.5f, 0.5f, 0.5f, 0.5f)));
}

TEST(Quaternion, IndexerChecksItsRange) {
  Quaternion q = Quaternion::Identity();
  // Indices 0 to 3 stand for x, y, z and w, and the indexer is writable.
  q[0] = 0.5f;
  EXPECT_EQ(q.x, 0.5f);
  EXPECT_EQ(q[3], 1.0f);
  try {
    (void)q[4];
    FAIL() << "no error";
  } catch (const Base::IndexOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), "Invalid Quaternion index!");
  }
}

}  // namespace
