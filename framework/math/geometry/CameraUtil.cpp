/*
 * Reads and places a Platform::Camera and converts between field of view, depth and visible size.
 * The camera methods keep no state of their own: they work on the handle passed in, and the
 * setters write straight to the camera and its transform. The Calculate methods need no camera and
 * share HalfFovTan; those dealing in widths also read the current screen size.
 */
#include "framework/math/geometry/CameraUtil.h"

#include <cmath>

#include "base/Errors.h"
#include "framework/math/geometry/MatrixUtil.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Quarn::Engine {

using Platform::Vector2;
using Platform::Vector3;

namespace {

constexpr float kDegToRad = 0.017453292f;

// Takes degrees for the full view angle; 90 gives about 1, so at depth 10 the view reaches 10
// units above its centre.
float HalfFovTan(float fieldOfView) { return std::tan(fieldOfView * 0.5f * kDegToRad); }

// Casting before the division keeps the fraction: 1920 by 1080 gives about 1.78, not 1.
float ScreenAspect() {
  return static_cast<float>(Platform::Screen::Width()) /
         static_cast<float>(Platform::Screen::Height());
}

const Platform::Camera& Checked(const CameraUtil::CameraRef& camera) {
  if (!camera) throw Base::ArgumentNullException("camera");
  return *camera;
}

}  // namespace

Vector2 CameraUtil::GetOrthographicSize(const CameraRef& camera) {
  const Platform::Camera& c = Checked(camera);
  const float height = 2.0f * c.OrthographicSize();
  return {height * c.Aspect(), height};
}

Platform::Bounds CameraUtil::GetOrthographicBounds(const CameraRef& camera) {
  // Runs before camera is dereferenced below, so its null check covers this method too.
  const Vector2 size = GetOrthographicSize(camera);
  return Platform::Bounds(camera->Transform()->Position(), {size.x, size.y, 0.0f});
}

float CameraUtil::GetOrthographicWidth(const CameraRef& camera) {
  return 2.0f * camera->OrthographicSize() * camera->Aspect();
}

float CameraUtil::GetAlignedPositionXMin(const CameraRef& camera, float x) {
  return x + GetOrthographicWidth(camera) / 2.0f;
}

// Only the height is fitted; the visible width follows from the aspect. For (0, 0) to (8, 6) the
// size is 3 and the camera moves to (4, 3).
void CameraUtil::SetBounds(const CameraRef& camera, Vector2 bottomLeft, Vector2 topRight) {
  const float size = (topRight.y - bottomLeft.y) / 2.0f;
  camera->SetOrthographicSize(size);
  const float z = camera->Transform()->Position().z;
  camera->Transform()->SetPosition(
      {bottomLeft.x + (topRight.x - bottomLeft.x) / 2.0f, bottomLeft.y + size, z});
}

CameraMatrixData CameraUtil::GetSettings(const CameraRef& camera) {
  return {camera->Transform()->LocalToWorldMatrix(), camera->FieldOfView()};
}

// Writes position, rotation and field of view only; no scale is set from the matrix.
void CameraUtil::SetSettings(const CameraRef& camera, const CameraMatrixData& matrixData) {
  camera->Transform()->SetPosition(MatrixUtil::Position(matrixData.TransformMatrix));
  camera->Transform()->SetRotation(MatrixUtil::Rotation(matrixData.TransformMatrix));
  camera->SetFieldOfView(matrixData.Fov);
}

Platform::Bounds CameraUtil::ScreenRectangle(const Platform::Bounds& b, const CameraRef& camera) {
  const Vector3 min = b.Min(), max = b.Max();
  Platform::Bounds result;
  bool first = true;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick max over min for x, y and z: i = 5 is (max.x, min.y, max.z).
    const Vector3 corner((i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y,
                         (i & 4) != 0 ? max.z : min.z);
    const Vector3 screen = camera->WorldToScreenPoint(corner);
    if (first) {
      // Starts from a zero-size box on the first corner, so the default box never counts towards
      // the result.
      result = Platform::Bounds(screen, Vector3(0.0f, 0.0f, 0.0f));
      first = false;
    } else {
      result.Encapsulate(screen);
    }
  }
  return result;
}

float CameraUtil::ViewportPointToWorld(const CameraRef& camera, float viewportX, float viewportY,
                                       float posZ) {
  const Vector3 position = camera->Transform()->Position();
  // The depth is measured at the camera's own x and y, so it fits the whole plane only when the
  // camera looks along z.
  const float depth = camera->WorldToViewportPoint({position.x, position.y, posZ}).z;
  return camera->ViewportToWorldPoint({viewportX, viewportY, depth}).x;
}

float CameraUtil::CalculateOrthoSize(float fieldOfView, float zDepth) {
  return HalfFovTan(fieldOfView) * zDepth;
}

float CameraUtil::CalculateZDistanceForOrtho(float fieldOfView, float orthoSize) {
  return orthoSize / HalfFovTan(fieldOfView);
}

float CameraUtil::CalculateViewHalfWidthSize(float fieldOfView, float zDepth) {
  return HalfFovTan(fieldOfView) * zDepth * ScreenAspect();
}

float CameraUtil::CalculateFrustrumWidth(float fieldOfView, float zDepth) {
  return 2.0f * CalculateViewHalfWidthSize(fieldOfView, zDepth);
}

// Takes the full width, halved here, and so undoes CalculateFrustrumWidth: at 90 degrees and
// aspect 2, depth 10 gives width 40, and 40 gives 10 back.
float CameraUtil::CalculateZDistanceForHalfWidth(float fieldOfView, float frustrumWidth) {
  return (static_cast<float>(Platform::Screen::Height()) /
          static_cast<float>(Platform::Screen::Width())) *
         frustrumWidth * 0.5f / HalfFovTan(fieldOfView);
}

}  // namespace Quarn::Engine
