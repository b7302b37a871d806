#pragma once
// How finely text in the world must be rasterised: the screen pixels that one unit of a
// renderer's local space spans where a camera sees it, so that glyphs go to the atlas at the size
// they are drawn instead of a small bitmap scaled up.

#include "platform/engine/math/Matrix4x4.h"

namespace Platform {
class Camera;
}

namespace Platform::detail {

// The larger of the local x and y axes' lengths on screen, in pixels per local unit, measured at
// the local origin; 0 when the camera cannot see that point (behind it).
float ScreenPixelsPerUnit(const Camera& camera, const Matrix4x4& localToWorld);

// The raster scale (pixels per layout unit) a world label keeps: `current` unless `wanted`
// differs from it by more than a few per cent, so that a label drawn at a steady size lays out
// once, and an animated one only when its size on screen really changed.
float SteadyRasterScale(float current, float wanted);

}  // namespace Platform::detail
