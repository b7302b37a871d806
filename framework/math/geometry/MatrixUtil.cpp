/*
 * Reads translation, rotation and scale out of matrix columns, writes them to transforms, builds
 * simple matrices and derives edited rectangles. Decomposing and applying share the same column
 * readers, but there are two scale readers: one gives plain column lengths, the other can return a
 * negative x for a mirroring matrix. Callers that swap one for the other change the result for
 * mirrored input only where the sign matters.
 */
#include "framework/math/geometry/MatrixUtil.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector4.h"

namespace Quarn::Engine {

namespace {

Platform::Vector3 Column3(const Platform::Matrix4x4& m, int column) {
  const Platform::Vector4 c = m.GetColumn(column);
  return {c.x, c.y, c.z};
}

Platform::Vector3 Normalized(const Platform::Vector3& v) {
  const float length = v.Magnitude();
  // Columns too short to have a reliable direction become zero, which avoids dividing by a length
  // near zero.
  return length > 1e-5f ? v / length : Platform::Vector3(0.0f, 0.0f, 0.0f);
}

}  // namespace

MatrixUtil::Vector3 MatrixUtil::Position(const Matrix4x4& matrix) {
  return {matrix.m03, matrix.m13, matrix.m23};
}

MatrixUtil::Quaternion MatrixUtil::Rotation(const Matrix4x4& matrix) {
  // Column 0 plays no part, so a mirroring along x leaves the rotation unchanged and can only show
  // up in the scale.
  return Quaternion::LookRotation(Column3(matrix, 2), Column3(matrix, 1));
}

MatrixUtil::Vector3 MatrixUtil::ScaleFromMatrix(const Matrix4x4& m) {
  // GetColumn yields four components, so a non-zero row 3 would add to these lengths.
  return {m.GetColumn(0).Magnitude(), m.GetColumn(1).Magnitude(), m.GetColumn(2).Magnitude()};
}

MatrixUtil::Vector3 MatrixUtil::ExtractScaleFromMatrix(const Matrix4x4& matrix) {
  Vector3 scale = ScaleFromMatrix(matrix);
  const Vector3 c = Normalized(Vector3::Cross(Column3(matrix, 0), Column3(matrix, 1)));
  const Vector3 z = Normalized(Column3(matrix, 2));
  // In an unmirrored matrix with perpendicular columns, column 0 × column 1 points along column 2.
  // Columns (-2,0,0), (0,3,0), (0,0,4) give c = (0,0,-1) against z = (0,0,1), a squared difference
  // of 4, so the scale is (-2,3,4). The small threshold absorbs rounding.
  if ((c - z).SqrMagnitude() >= 9.9999994e-11f) scale.x = -scale.x;
  return scale;
}

void MatrixUtil::DecomposeMatrix(const Matrix4x4& matrix, Vector3& localPosition,
                                 Quaternion& localRotation, Vector3& localScale) {
  localPosition = Position(matrix);
  localRotation = Rotation(matrix);
  // These are lengths and never negative, so localScale does not record a mirroring.
  localScale = ExtractScaleFromMatrixRef(matrix);
}

void MatrixUtil::SetTransformFromMatrixLocal(const TransformRef& transform,
                                             const Matrix4x4& matrix) {
  transform->SetLocalPosition(Position(matrix));
  transform->SetLocalRotation(Rotation(matrix));
  transform->SetLocalScale(ExtractScaleFromMatrixRef(matrix));
}

void MatrixUtil::SetTransformFromMatrix(const TransformRef& transform, const Matrix4x4& matrix) {
  transform->SetPosition(Position(matrix));
  transform->SetRotation(Rotation(matrix));
  transform->SetLocalScale(ExtractScaleFromMatrix(matrix));
}

// Same as multiplying by a diagonal scale matrix on the right: the scale acts before the matrix's
// own rotation, and the translation in column 3 stays as it is.
void MatrixUtil::ScaleMatrix(Matrix4x4& m, const Vector3& scale) {
  m.m00 *= scale.x;
  m.m10 *= scale.x;
  m.m20 *= scale.x;
  m.m01 *= scale.y;
  m.m11 *= scale.y;
  m.m21 *= scale.y;
  m.m02 *= scale.z;
  m.m12 *= scale.z;
  m.m22 *= scale.z;
}

void MatrixUtil::MatrixFrom(Matrix4x4& matrix, const Vector3& xAxis, const Vector3& yAxis,
                            const Vector3& zAxis) {
  // Starting from identity discards any earlier translation. The axes are stored as given, so
  // their lengths act as scale.
  matrix = Matrix4x4::Identity();
  matrix.m00 = xAxis.x;
  matrix.m10 = xAxis.y;
  matrix.m20 = xAxis.z;
  matrix.m01 = yAxis.x;
  matrix.m11 = yAxis.y;
  matrix.m21 = yAxis.z;
  matrix.m02 = zAxis.x;
  matrix.m12 = zAxis.y;
  matrix.m22 = zAxis.z;
}

MatrixUtil::Matrix4x4 MatrixUtil::TranslationMatrix(const Vector3& offset) {
  Matrix4x4 m = IdentityMatrix;
  m.m03 = offset.x;
  m.m13 = offset.y;
  m.m23 = offset.z;
  return m;
}

MatrixUtil::Rect MatrixUtil::WithX(const Rect& rect, float x) {
  return {x, rect.Y(), rect.Width(), rect.Height()};
}
MatrixUtil::Rect MatrixUtil::WithPosition(const Rect& rect, float x, float y) {
  return {x, y, rect.Width(), rect.Height()};
}
MatrixUtil::Rect MatrixUtil::AddX(const Rect& rect, float x) {
  return {rect.X() + x, rect.Y(), rect.Width(), rect.Height()};
}
MatrixUtil::Rect MatrixUtil::AddY(const Rect& rect, float y) {
  return {rect.X(), rect.Y() + y, rect.Width(), rect.Height()};
}
MatrixUtil::Rect MatrixUtil::Add(const Rect& rect, Platform::Vector2 value) {
  return {rect.X() + value.x, rect.Y() + value.y, rect.Width(), rect.Height()};
}
// No clamping: X 10, width 100 and x 30 give 40 and 70, while an x above the width passes on a
// negative width.
MatrixUtil::Rect MatrixUtil::ShiftAndShrinkX(const Rect& rect, float x) {
  return {rect.X() + x, rect.Y(), rect.Width() - x, rect.Height()};
}
// Y + Height is kept: Y 5, height 20 and y 8 become 13 and 12, still 25 together.
MatrixUtil::Rect MatrixUtil::ShiftAndShrinkY(const Rect& rect, float y) {
  return {rect.X(), rect.Y() + y, rect.Width(), rect.Height() - y};
}
MatrixUtil::Rect MatrixUtil::AddWidth(const Rect& rect, float y) {
  return {rect.X(), rect.Y(), rect.Width() + y, rect.Height()};
}
MatrixUtil::Rect MatrixUtil::AddHeight(const Rect& rect, float y) {
  return {rect.X(), rect.Y(), rect.Width(), rect.Height() + y};
}
MatrixUtil::Rect MatrixUtil::SetWidth(const Rect& rect, float value) {
  return {rect.X(), rect.Y(), value, rect.Height()};
}
MatrixUtil::Rect MatrixUtil::SetHeight(const Rect& rect, float value) {
  return {rect.X(), rect.Y(), rect.Width(), value};
}

}  // namespace Quarn::Engine
