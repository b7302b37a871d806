/*
 * Gives a 4x4 float matrix its element access, builders, inversion, products and the split back
 * into scale and rotation. Vectors are columns, so in a product rhs acts first and lhs second. The
 * flat index runs down the columns, and the (row, column) accessors turn their arguments into it.
 * Determinant and Inverse share one set of minors in double, and Rotation divides by what
 * LossyScale returns, its sign included.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <cmath>

#include "base/Errors.h"
#include "platform/engine/math/detail/Rotation.h"

namespace Platform {

float& Matrix4x4::operator[](int index) {
  switch (index) {
    case 0:
      return m00;
    case 1:
      return m10;
    case 2:
      return m20;
    case 3:
      return m30;
    case 4:
      return m01;
    case 5:
      return m11;
    case 6:
      return m21;
    case 7:
      return m31;
    case 8:
      return m02;
    case 9:
      return m12;
    case 10:
      return m22;
    case 11:
      return m32;
    case 12:
      return m03;
    case 13:
      return m13;
    case 14:
      return m23;
    case 15:
      return m33;
    default:
      throw Base::IndexOutOfRangeException("Invalid matrix index!");
  }
}

// The cast only reuses the switch above; the element is returned by value, so the const matrix
// cannot be changed through it.
float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

float& Matrix4x4::operator()(int row, int column) {
  // Checked separately: (4, 0) must not quietly reach element (0, 1).
  if (row < 0 || row > 3 || column < 0 || column > 3) {
    throw Base::IndexOutOfRangeException("Invalid matrix index!");
  }
  // For example, (1, 2) gives index 9, which is m12.
  return (*this)[row + column * 4];
}

float Matrix4x4::operator()(int row, int column) const {
  return const_cast<Matrix4x4&>(*this)(row, column);
}

Vector4 Matrix4x4::GetColumn(int index) const {
  if (index < 0 || index > 3) throw Base::IndexOutOfRangeException("Invalid column index!");
  return {(*this)[index * 4], (*this)[index * 4 + 1], (*this)[index * 4 + 2],
          (*this)[index * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
  // Without this check, row 4 would read m01, m02 and m03 before index 16 threw.
  if (index < 0 || index > 3) throw Base::IndexOutOfRangeException("Invalid row index!");
  return {(*this)[index], (*this)[index + 4], (*this)[index + 8], (*this)[index + 12]};
}

// A bad index throws at the first write, before any element has changed. SetRow behaves the same
// way.
void Matrix4x4::SetColumn(int index, const Vector4& column) {
  (*this)(0, index) = column.x;
  (*this)(1, index) = column.y;
  (*this)(2, index) = column.z;
  (*this)(3, index) = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
  (*this)(index, 0) = row.x;
  (*this)(index, 1) = row.y;
  (*this)(index, 2) = row.z;
  (*this)(index, 3) = row.w;
}

// Builds translation * rotation * scale in one go, so a point is scaled, then turned, then moved.
// q must have unit length; it is not normalised here.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& q, const Vector3& s) {
  // The factor 2 of the rotation formulas is folded in here. A quarter turn about z has q.z and
  // q.w near 0.7071, so zz and wz are about 1, m00 becomes 0 and m10 becomes 1: x turns onto y.
  const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  Matrix4x4 m;
  m.m00 = (1.0f - (yy + zz)) * s.x;
  m.m10 = (xy + wz) * s.x;
  m.m20 = (xz - wy) * s.x;
  m.m01 = (xy - wz) * s.y;
  m.m11 = (1.0f - (xx + zz)) * s.y;
  m.m21 = (yz + wx) * s.y;
  m.m02 = (xz + wy) * s.z;
  m.m12 = (yz - wx) * s.z;
  m.m22 = (1.0f - (xx + yy)) * s.z;
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  // m30, m31 and m32 are never assigned, so this relies on a default-constructed matrix holding
  // zeros. Scale and Perspective rely on it too.
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) {
  Matrix4x4 m = Identity();
  m.m03 = vector.x;
  m.m13 = vector.y;
  m.m23 = vector.z;
  return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::Zero(), q, Vector3::One()); }

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) {
  Matrix4x4 m;
  m.m00 = vector.x;
  m.m11 = vector.y;
  m.m22 = vector.z;
  m.m33 = 1.0f;
  return m;
}

// Maps the box onto -1..1 on each axis, with z = -zNear going to -1 and z = -zFar to 1. For left 0
// and right 10, x = 10 becomes 0.2 * 10 - 1 = 1. Opposite bounds must differ, or the divisions are
// by zero.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 m = Identity();
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  // fov is the full vertical angle in degrees: 90 gives a cotangent of 1.
  const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad / 2.0f);
  const float deltaZ = zNear - zFar;
  Matrix4x4 m;
  m.m00 = cotangent / aspect;
  m.m11 = cotangent;
  m.m22 = (zFar + zNear) / deltaZ;
  m.m23 = 2.0f * zNear * zFar / deltaZ;
  // Makes w equal to -z, so dividing by w shrinks distant points. With zNear 1 and zFar 3, z = -1
  // ends at -1 and z = -3 at 3 / 3 = 1.
  m.m32 = -1.0f;
  return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  // The translation is from itself, so the result maps local space to world space; a view matrix
  // would be its inverse.
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

namespace {

// Cofactor expansion in double: 2x2 minors of the top two rows (s) and bottom two rows (c).
struct Minors {
  // Both arrays run through the column pairs 01, 02, 03, 12, 13, 23, so s[i] and c[5 - i] cover
  // complementary columns and are multiplied together in the determinant.
  double s[6], c[6];

  explicit Minors(const Matrix4x4& m) {
    // Widened before multiplying, since float products would lose digits where the subtractions
    // nearly cancel.
    const double a00 = m.m00, a01 = m.m01, a02 = m.m02, a03 = m.m03;
    const double a10 = m.m10, a11 = m.m11, a12 = m.m12, a13 = m.m13;
    const double a20 = m.m20, a21 = m.m21, a22 = m.m22, a23 = m.m23;
    const double a30 = m.m30, a31 = m.m31, a32 = m.m32, a33 = m.m33;
    s[0] = a00 * a11 - a10 * a01;
    s[1] = a00 * a12 - a10 * a02;
    s[2] = a00 * a13 - a10 * a03;
    s[3] = a01 * a12 - a11 * a02;
    s[4] = a01 * a13 - a11 * a03;
    s[5] = a02 * a13 - a12 * a03;
    c[5] = a22 * a33 - a32 * a23;
    c[4] = a21 * a33 - a31 * a23;
    c[3] = a21 * a32 - a31 * a22;
    c[2] = a20 * a33 - a30 * a23;
    c[1] = a20 * a32 - a30 * a22;
    c[0] = a20 * a31 - a30 * a21;
  }

  double Determinant() const {
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
  }
};

float Determinant3x3(const Matrix4x4& m) {
  return m.m00 * (m.m11 * m.m22 - m.m12 * m.m21) - m.m01 * (m.m10 * m.m22 - m.m12 * m.m20) +
         m.m02 * (m.m10 * m.m21 - m.m11 * m.m20);
}

}  // namespace

float Matrix4x4::Determinant() const { return static_cast<float>(Minors(*this).Determinant()); }

Matrix4x4 Matrix4x4::Inverse() const {
  const Minors n(*this);
  const double det = n.Determinant();
  // A determinant of zero, or one that is not finite, yields the zero matrix, which callers can
  // test for. The comparison is exact, so a nearly singular matrix is still inverted.
  if (det == 0.0 || !std::isfinite(det)) return Zero();
  const double inv = 1.0 / det;
  const auto& s = n.s;
  const auto& c = n.c;
  const double a00 = m00, a01 = m01, a02 = m02, a03 = m03;
  const double a10 = m10, a11 = m11, a12 = m12, a13 = m13;
  const double a20 = m20, a21 = m21, a22 = m22, a23 = m23;
  const double a30 = m30, a31 = m31, a32 = m32, a33 = m33;
  auto f = [inv](double v) { return static_cast<float>(v * inv); };
  Matrix4x4 r;
  // Each entry is a cofactor, already transposed, over the determinant. For a scale of (2, 1, 1),
  // c[5] is 1 and the determinant 2, so m00 becomes 0.5.
  r.m00 = f(a11 * c[5] - a12 * c[4] + a13 * c[3]);
  r.m01 = f(-a01 * c[5] + a02 * c[4] - a03 * c[3]);
  r.m02 = f(a31 * s[5] - a32 * s[4] + a33 * s[3]);
  r.m03 = f(-a21 * s[5] + a22 * s[4] - a23 * s[3]);
  r.m10 = f(-a10 * c[5] + a12 * c[2] - a13 * c[1]);
  r.m11 = f(a00 * c[5] - a02 * c[2] + a03 * c[1]);
  r.m12 = f(-a30 * s[5] + a32 * s[2] - a33 * s[1]);
  r.m13 = f(a20 * s[5] - a22 * s[2] + a23 * s[1]);
  r.m20 = f(a10 * c[4] - a11 * c[2] + a13 * c[0]);
  r.m21 = f(-a00 * c[4] + a01 * c[2] - a03 * c[0]);
  r.m22 = f(a30 * s[4] - a31 * s[2] + a33 * s[0]);
  r.m23 = f(-a20 * s[4] + a21 * s[2] - a23 * s[0]);
  r.m30 = f(-a10 * c[3] + a11 * c[1] - a12 * c[0]);
  r.m31 = f(a00 * c[3] - a01 * c[1] + a02 * c[0]);
  r.m32 = f(-a30 * s[3] + a31 * s[1] - a32 * s[0]);
  r.m33 = f(a20 * s[3] - a21 * s[1] + a22 * s[0]);
  return r;
}

// The constructor takes columns, so handing it the rows swaps the two.
Matrix4x4 Matrix4x4::Transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector3 r{m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
  // The perspective divide. A bottom row of 0, 0, 0, 1 makes w equal to 1; a divisor of 0 leaves
  // infinite or NaN components.
  const float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
  return r * w;
}

// Skips the bottom row and the divide, so it matches MultiplyPoint when that row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves the fourth column out: directions turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
          m20 * v.x + m21 * v.y + m22 * v.z};
}

Vector3 Matrix4x4::LossyScale() const {
  Vector3 scale{Vector3(m00, m10, m20).Magnitude(), Vector3(m01, m11, m21).Magnitude(),
                Vector3(m02, m12, m22).Magnitude()};
  // Lengths are never negative, so mirroring shows only in the determinant, which does not tell
  // the axis. The sign goes to x: a scale of (1, -1, 1) comes back as (-1, 1, 1).
  if (Determinant3x3(*this) < 0.0f) scale.x = -scale.x;
  return scale;
}

Quaternion Matrix4x4::Rotation() const {
  const Vector3 scale = LossyScale();
  // A flattened axis has no direction left, and dividing by its length would give NaN.
  if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return Quaternion::Identity();
  // Dividing by the signed x scale flips that column of a mirrored matrix, which restores the
  // handedness a rotation needs.
  return detail::QuaternionFromColumns(Vector3(m00, m10, m20) / scale.x,
                                       Vector3(m01, m11, m21) / scale.y,
                                       Vector3(m02, m12, m22) / scale.z);
}

bool Matrix4x4::IsIdentity() const {
  const Matrix4x4 identity = Identity();
  for (int i = 0; i < 16; ++i) {
    // Written as a negated <= so that a NaN element, which fails the comparison, counts as not
    // identity.
    if (!(std::fabs((*this)[i] - identity[i]) <= Vector3::kEpsilon)) return false;
  }
  return true;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
  // Column c of the product is lhs times column c of rhs.
  return {lhs * Vector4(rhs.m00, rhs.m10, rhs.m20, rhs.m30),
          lhs * Vector4(rhs.m01, rhs.m11, rhs.m21, rhs.m31),
          lhs * Vector4(rhs.m02, rhs.m12, rhs.m22, rhs.m32),
          lhs * Vector4(rhs.m03, rhs.m13, rhs.m23, rhs.m33)};
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
          m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
          m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Compares column by column with the equality of Vector4, so any tolerance comes from there.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) &&
         a.GetColumn(2) == b.GetColumn(2) && a.GetColumn(3) == b.GetColumn(3);
}

}  // namespace Platform
