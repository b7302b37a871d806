/*
 * Checks 4x4 transforms by building them from position, rotation and scale, then comparing
 * products, inverses and transformed points with values worked out another way. A shared table of
 * transforms drives the inverse, composition and decomposition tests. The remaining tests cover
 * projections, aiming, element access and approximate equality. Comparisons go through a
 * column-by-column helper or the matrix's own equality, which tolerates small differences.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Errors.h"
#include "tests/platform/engine/math/MathTestSupport.h"

namespace {

using MathTest::Near;
using Platform::Matrix4x4;
using Platform::Quaternion;
using Platform::Vector3;
using Platform::Vector4;

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
  for (int i = 0; i < 4; ++i) {
    // Comparing by column lets the failure name the column that differs, and stopping at the first
    // one keeps the message short.
    auto column = Near(a.GetColumn(i), b.GetColumn(i), tolerance);
    if (!column) return column << " in column " << i;
  }
  return ::testing::AssertionSuccess();
}

struct Transform {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// Rotations are in degrees. No scale here has a zero component, since the inverse test needs
// invertible matrices; the last row mirrors x.
const Transform kTransforms[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},       {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
    {{-5, 0.5f, 8}, {0, 90, 0}, {2, 3, 4}},  {{0, 0, 0}, {45, 200, 300}, {0.5f, 0.5f, 0.5f}},
    {{3, -1, 2}, {300, 15, 80}, {-2, 1, 1}},
};

TEST(Matrix4x4, TrsTimesItsInverseIsTheIdentity) {
  for (const auto& t : kTransforms) {
    const Matrix4x4 m = Matrix4x4::TRS(t.position, Quaternion::Euler(t.euler), t.scale);
    // The product is checked in both orders. Inverting twice piles up rounding, so it gets a
    // tolerance ten times looser.
    EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity(), 1e-5f));
    EXPECT_TRUE((m.Inverse() * m).IsIdentity());
    EXPECT_TRUE(NearMatrix(m.Inverse().Inverse(), m, 1e-4f));
  }
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
  const Vector3 p(1, -2, 0.5f);
  for (const auto& t : kTransforms) {
    const Quaternion q = Quaternion::Euler(t.euler);
    const Matrix4x4 m = Matrix4x4::TRS(t.position, q, t.scale);
    // The expected point is computed without a matrix. For the third transform, p scales to (2,
    // -6, 2), the 90 degree turn about y makes it (2, -6, -2), and the position moves it to (-3,
    // -5.5, 6).
    const Vector3 expected = t.position + q * Vector3::Scale(t.scale, p);
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
    EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
    // A vector is a direction, so the translation must be left out.
    EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(t.scale, p)));
    EXPECT_TRUE(
        Near(m * Vector4(p.x, p.y, p.z, 1), Vector4(expected.x, expected.y, expected.z, 1)));
    // The product acts on a point from right to left, so scale stands last to be applied first.
    EXPECT_TRUE(NearMatrix(
        Matrix4x4::Translate(t.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(t.scale), m,
        1e-5f));
  }
}

TEST(Matrix4x4, LossyScaleAndRotationComeBackOut) {
  for (const auto& t : kTransforms) {
    const Quaternion q = Quaternion::Euler(t.euler);
    const Matrix4x4 m = Matrix4x4::TRS(t.position, q, t.scale);
    // The mirrored transform expects -2 on x. Column lengths alone are positive, so the sign has
    // to be recovered separately, and the rotation must then agree with it.
    EXPECT_TRUE(Near(m.LossyScale(), t.scale));
    EXPECT_LT(Quaternion::Angle(m.Rotation(), q), 0.05f);
  }
  // A zero matrix has no axes to read a rotation from.
  EXPECT_EQ(Matrix4x4::Zero().Rotation(), Quaternion::Identity());
}

TEST(Matrix4x4, DeterminantAndSingularInverse) {
  EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).Determinant(), 24.0f);
  EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(-1, 1, 1)).Determinant(), -1.0f);
  // Rotation and translation do not change volume, so the determinant stays 1.
  EXPECT_NEAR(
      Matrix4x4::TRS(Vector3(5, 6, 7), Quaternion::Euler(10, 20, 30), Vector3::One()).Determinant(),
      1.0f, 1e-5f);
  EXPECT_EQ(Matrix4x4::Zero().Determinant(), 0.0f);
  // A flattened axis makes the determinant 0, and a zero matrix is returned instead of a division
  // by it.
  EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, MultiplyPointDividesByWButMultiplyPoint3x4DoesNot) {
  const Matrix4x4 p = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
  // The view looks down negative z: the near plane at -0.3 maps to -1 and the far plane at -1000
  // to 1.
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -0.3f)).z, -1.0f, 1e-4f);
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1000)).z, 1.0f, 1e-4f);
  const Vector3 point(1, 1, -10);
  // At z = -10 the resulting w is 10, so the undivided result below is ten times this one.
  EXPECT_TRUE(Near(p.MultiplyPoint(point), Vector3(0.1154701f, 0.1732051f, 0.9405822f)));
  EXPECT_TRUE(Near(p.MultiplyPoint3x4(point), Vector3(1.154701f, 1.732051f, 9.405822f), 1e-3f));
  // These two elements make w equal to -z, which is what causes the perspective shrink.
  EXPECT_EQ(p.m32, -1.0f);
  EXPECT_EQ(p.m33, 0.0f);

  const Matrix4x4 o = Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 100);
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(1, 1, -0.1f)), Vector3(1, 1, -1)));
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-1, -1, -100)), Vector3(-1, -1, 1)));
  // An orthographic projection leaves w at 1, so dividing by it changes nothing.
  EXPECT_TRUE(
      Near(o.MultiplyPoint(Vector3(-1, -1, -100)), o.MultiplyPoint3x4(Vector3(-1, -1, -100))));
}

TEST(Matrix4x4, LookAtPlacesAndAimsAnObject) {
  const Vector3 from(1, 2, 3), to(4, 2, 7);
  const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::Up());
  // The matrix maps the object's local space to the world: its origin lands on from, and its
  // forward axis on (3, 0, 4) / 5 = (0.6, 0, 0.8).
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::Zero()), from));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Forward()), Vector3(0.6f, 0, 0.8f)));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Up()), Vector3::Up()));
}

TEST(Matrix4x4, RowsColumnsAndIndexers) {
  Matrix4x4 m;
  m.SetRow(1, Vector4(1, 2, 3, 4));
  m.SetColumn(3, Vector4(5, 6, 7, 8));
  EXPECT_EQ(m.m10, 1.0f);
  EXPECT_EQ(m.m12, 3.0f);
  EXPECT_EQ(m.m13, 6.0f);  // the column was written after the row
  EXPECT_EQ(m(1, 2), 3.0f);
  // The flat index counts down the columns, row + column * 4, so 9 is row 1 of column 2.
  EXPECT_EQ(m[1 + 2 * 4], 3.0f);
  EXPECT_EQ(m.GetRow(1), Vector4(1, 2, 3, 6));
  EXPECT_EQ(m.GetColumn(3), Vector4(5, 6, 7, 8));
  EXPECT_EQ(m.Transpose().GetColumn(1), m.GetRow(1));
  EXPECT_EQ(m.Transpose().Transpose(), m);
  // The two-index accessor also writes through to the named field.
  m(3, 0) = 9;
  EXPECT_EQ(m.m30, 9.0f);
  try {
    (void)m(4, 0);
    // Without this line the test would pass silently if no exception were thrown.
    FAIL() << "no error";
  } catch (const Base::IndexOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), "Invalid matrix index!");
  }
  EXPECT_THROW((void)m(0, -1), Base::IndexOutOfRangeException);
  EXPECT_THROW((void)m[16], Base::IndexOutOfRangeException);
  EXPECT_THROW((void)m.GetColumn(4), Base::IndexOutOfRangeException);
  EXPECT_THROW((void)m.GetRow(-1), Base::IndexOutOfRangeException);
  EXPECT_THROW(m.SetRow(4, Vector4()), Base::IndexOutOfRangeException);
}

TEST(Matrix4x4, IdentityAndEqualityAreApproximate) {
  EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
  EXPECT_FALSE(Matrix4x4::Zero().IsIdentity());
  Matrix4x4 nearly = Matrix4x4::Identity();
  // An offset of 5e-6 counts as equal and 1e-3 does not, so equality is no proof that two matrices
  // hold the same bits.
  nearly.m03 = 5e-6f;
  EXPECT_TRUE(nearly.IsIdentity());
  EXPECT_EQ(nearly, Matrix4x4::Identity());
  nearly.m03 = 1e-3f;
  EXPECT_FALSE(nearly.IsIdentity());
  EXPECT_NE(nearly, Matrix4x4::Identity());
  const Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 30, 0), Vector3::One());
  EXPECT_EQ(a * Matrix4x4::Identity(), a);
  EXPECT_EQ(Matrix4x4::Identity() * a, a);
}

}  // namespace
