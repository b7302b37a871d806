#pragma once
// CameraUtil: what a 2D screen asks of its camera: the orthographic view's size and world box,
// where the camera must stand to show a rectangle or to put its left edge on an x, the
// perspective conversions between field of view (degrees), depth, view width and orthographic
// size, and a snapshot of the camera's placement. The orthographic size is the half view
// height; the aspect is width / height.
//
// GetOrthographicSize and GetOrthographicBounds raise Base::ArgumentNullException("camera") for
// a missing camera; the others raise the null-reference error of a dead handle.

#include "platform/engine/Object.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class Camera;
}

namespace Quarn::Engine {

// A camera's placement: its transform's local-to-world matrix and its vertical field of view.
struct CameraMatrixData {
  Platform::Matrix4x4 TransformMatrix;
  float Fov = 0.0f;
};

struct CameraUtil {
  using CameraRef = Platform::Ref<Platform::Camera>;

  // (2 × size × aspect, 2 × size): the full view.
  static Platform::Vector2 GetOrthographicSize(const CameraRef& camera);
  // Centred on the camera's world position, extents half the view (z 0).
  static Platform::Bounds GetOrthographicBounds(const CameraRef& camera);
  static float GetOrthographicWidth(const CameraRef& camera);
  // The camera x that puts the view's left edge on x.
  static float GetAlignedPositionXMin(const CameraRef& camera, float x);
  // Height fits the rectangle, centre on its centre, z kept.
  static void SetBounds(const CameraRef& camera, Platform::Vector2 bottomLeft,
                        Platform::Vector2 topRight);
  static CameraMatrixData GetSettings(const CameraRef& camera);
  static void SetSettings(const CameraRef& camera, const CameraMatrixData& matrixData);
  // The screen-space box around the eight corners of b.
  static Platform::Bounds ScreenRectangle(const Platform::Bounds& b, const CameraRef& camera);
  // The world x of a viewport point on the plane z = posZ.
  static float ViewportPointToWorld(const CameraRef& camera, float viewportX, float viewportY,
                                    float posZ);
  static float CalculateOrthoSize(float fieldOfView, float zDepth);
  static float CalculateZDistanceForOrtho(float fieldOfView, float orthoSize);
  static float CalculateViewHalfWidthSize(float fieldOfView, float zDepth);
  static float CalculateFrustrumWidth(float fieldOfView, float zDepth);
  static float CalculateZDistanceForHalfWidth(float fieldOfView, float frustrumWidth);
};

}  // namespace Quarn::Engine
