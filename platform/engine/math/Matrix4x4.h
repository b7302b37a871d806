#pragma once
// A 4x4 transform matrix, the engine's value type. Fields are named m<row><column> and stored
// column by column; vectors are columns (M * v). == compares column by column with Vector4's
// approximate equality.

#include <string>
#include <string_view>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace Base {
class CultureInfo;
}

namespace Platform {

struct Matrix4x4 {
  float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
  float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
  float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
  float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                      const Vector4& column3)
      : m00(column0.x),
        m10(column0.y),
        m20(column0.z),
        m30(column0.w),
        m01(column1.x),
        m11(column1.y),
        m21(column1.z),
        m31(column1.w),
        m02(column2.x),
        m12(column2.y),
        m22(column2.z),
        m32(column2.w),
        m03(column3.x),
        m13(column3.y),
        m23(column3.z),
        m33(column3.w) {}

  static constexpr Matrix4x4 Zero() { return {}; }
  static constexpr Matrix4x4 Identity() {
    return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  }

  // Element (row, column), each 0..3; index = row + column * 4 for the single-index form.
  // Anything out of range throws IndexOutOfRangeException "Invalid matrix index!".
  float& operator()(int row, int column);
  float operator()(int row, int column) const;
  float& operator[](int index);
  float operator[](int index) const;

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, const Vector4& column);
  void SetRow(int index, const Vector4& row);

  // Translation, then rotation, then scale applied to a point: T * R * S.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& vector);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& vector);
  // Projections in the engine's convention (clip z from -1 to 1, camera looking down -Z).
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  // Places an object at from, its +Z toward to, its +Y as close to up as possible.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

  // The zero matrix when this one is singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  float Determinant() const;
  // Full projective transform (divides by w).
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Affine transform: ignores the bottom row; the fast path for TRS matrices.
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // Direction transform: ignores translation.
  Vector3 MultiplyVector(const Vector3& vector) const;
  // Lengths of the first three columns; x is negated when the 3x3 part mirrors.
  Vector3 LossyScale() const;
  // The rotation of the 3x3 part with the scale removed.
  Quaternion Rotation() const;
  // Every element within 1e-5 of the identity's.
  bool IsIdentity() const;

  // Four rows of "m00\tm01\tm02\tm03\n" with each element in format (default "F5").
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
  friend Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector);
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace Platform
