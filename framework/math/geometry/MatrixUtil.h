#pragma once
// MatrixUtil: position, rotation and scale read out of 4×4 transform matrices (element mRC in
// row R, column C; column 3 holds the translation), applied to transforms, simple matrices, and
// rectangle edits (each returns a new rectangle).

#include "platform/engine/Object.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Transform;
}

namespace Quarn::Engine {

struct MatrixUtil {
  using Matrix4x4 = Platform::Matrix4x4;
  using Vector3 = Platform::Vector3;
  using Quaternion = Platform::Quaternion;
  using Rect = Platform::Rect;
  using TransformRef = Platform::Ref<Platform::Transform>;

  static inline const Quaternion IdentityQuaternion = Quaternion::Identity();
  static inline const Matrix4x4 IdentityMatrix = Matrix4x4::Identity();

  static Vector3 Position(const Matrix4x4& matrix);
  static Vector3 PositionFromMatrix(const Matrix4x4& matrix) { return Position(matrix); }
  static Vector3 ExtractTranslationFromMatrix(const Matrix4x4& matrix) { return Position(matrix); }
  // Looking along column 2 with column 1 as up.
  static Quaternion Rotation(const Matrix4x4& matrix);
  static Quaternion RotationFromMatrix(const Matrix4x4& m) { return Rotation(m); }
  static Quaternion ExtractRotationFromMatrix(const Matrix4x4& matrix) { return Rotation(matrix); }
  // The lengths of columns 0, 1 and 2 with row 3.
  static Vector3 ScaleFromMatrix(const Matrix4x4& m);
  // The same, x negated when the matrix mirrors (the by-value form).
  static Vector3 ExtractScaleFromMatrix(const Matrix4x4& matrix);
  // The plain lengths: the by-reference form, which C++ cannot tell from the by-value one by its
  // parameter alone.
  static Vector3 ExtractScaleFromMatrixRef(const Matrix4x4& matrix) {
    return ScaleFromMatrix(matrix);
  }
  static void DecomposeMatrix(const Matrix4x4& matrix, Vector3& localPosition,
                              Quaternion& localRotation, Vector3& localScale);
  static void SetTransformFromMatrixLocal(const TransformRef& transform, const Matrix4x4& matrix);
  // World position and rotation; local scale mirror-aware.
  static void SetTransformFromMatrix(const TransformRef& transform, const Matrix4x4& matrix);
  // Rows 0 … 2 of columns 0, 1, 2 scaled by x, y, z.
  static void ScaleMatrix(Matrix4x4& m, const Vector3& scale);
  static void MatrixFrom(Matrix4x4& matrix, const Vector3& xAxis, const Vector3& yAxis,
                         const Vector3& zAxis);
  static Matrix4x4 TranslationMatrix(const Vector3& offset);

  static Rect WithX(const Rect& rect, float x);
  static Rect WithPosition(const Rect& rect, float x, float y);
  static Rect AddX(const Rect& rect, float x);
  static Rect AddY(const Rect& rect, float y);
  static Rect Add(const Rect& rect, Platform::Vector2 value);
  // The right edge stays.
  static Rect ShiftAndShrinkX(const Rect& rect, float x);
  // The top edge stays.
  static Rect ShiftAndShrinkY(const Rect& rect, float y);
  static Rect AddWidth(const Rect& rect, float y);
  static Rect AddHeight(const Rect& rect, float y);
  static Rect SetWidth(const Rect& rect, float value);
  static Rect SetHeight(const Rect& rect, float value);
};

}  // namespace Quarn::Engine
