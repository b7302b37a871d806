/*
 * Turns a list of positions into a band with width, colour and texture coordinate set per point.
 * The setters only change stored state; Draw and Bounds both start from WorldPositions and
 * recompute on each call, so no cache needs refreshing after a change. Draw measures distance
 * along the line, derives the per-point values from it and hands them to the shared line geometry
 * code.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/detail/LineGeometry.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

LineRenderer::LineRenderer() {
  // A renderer constructed while no engine exists skips the default material, because
  // RenderWorld::Current is used only when there is an engine.
  if (Engine::CurrentOrNull() != nullptr)
    SetSharedMaterial(detail::RenderWorld::Current().SpritesDefaultMaterial());
}

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    Debug::LogError("LineRenderer.GetPosition index out of bounds!", this);
    return Vector3::Zero();
  }
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= PositionCount()) {
    Debug::LogError("LineRenderer.SetPosition index out of bounds!", this);
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

int LineRenderer::GetPositions(std::span<Vector3> positions) const {
  // The smaller size limits the copy, so neither a short span nor a short line is overrun.
  const std::size_t n = std::min(positions.size(), positions_.size());
  std::copy_n(positions_.begin(), n, positions.begin());
  return static_cast<int>(n);
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  const std::size_t n = std::min(positions.size(), positions_.size());
  std::copy_n(positions.begin(), n, positions_.begin());
}

void LineRenderer::SetStartColor(const Color& color) {
  // Rebuilds the whole gradient: keys between the ends are lost and the mode returns to Blend. The
  // other end's colour is evaluated from the old gradient before it is replaced.
  colorGradient_ = Gradient::Between(color, EndColor());
}

void LineRenderer::SetEndColor(const Color& color) {
  colorGradient_ = Gradient::Between(StartColor(), color);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace_) return positions_;
  std::vector<Vector3> world;
  world.reserve(positions_.size());
  const Matrix4x4& m = LocalToWorldMatrix();
  for (const Vector3& p : positions_) world.push_back(m.MultiplyPoint3x4(p));
  return world;
}

Platform::Bounds LineRenderer::Bounds() const {
  const std::vector<Vector3> points = WorldPositions();
  // Without points, the bounds are an empty box at the object's position.
  if (points.empty()) return Platform::Bounds(Transform()->Position(), Vector3::Zero());
  Platform::Bounds bounds(points.front(), Vector3::Zero());
  for (const Vector3& p : points) bounds.Encapsulate(p);
  // Width runs linearly between the ends, so the larger end is the widest place; abs keeps
  // negative widths from shrinking the box. Widths 0.5 and 2 with multiplier 3 expand it by 6.
  bounds.Expand(std::max(std::abs(startWidth_), std::abs(endWidth_)) * std::abs(widthMultiplier_));
  return bounds;
}

void LineRenderer::Draw(RenderList& list, const Platform::Camera& camera,
                        const RenderItem& prototype) const {
  const std::vector<Vector3> world = WorldPositions();
  if (world.size() < 2) return;
  // Widths and colours follow the distance along the line (the closing segment included).
  const std::vector<float> along = detail::DistancesAlong(world);
  float total = along.back();
  // For a closed unit square the four points lie at 0, 1, 2 and 3 of a total of 4, so the last
  // point gets t = 0.75 and the closing segment covers the rest.
  if (loop_) total += Vector3::Distance(world.back(), world.front());
  std::vector<detail::LinePoint> points(world.size());
  for (std::size_t i = 0; i < world.size(); ++i) {
    // Coinciding points give a total of 0; they all take the start values instead of dividing by
    // zero.
    const float t = total > 0.0f ? along[i] / total : 0.0f;
    const float width = Mathf::LerpUnclamped(startWidth_, endWidth_, t) * widthMultiplier_;
    // Tile counts distance in line widths: 3 units along at width 0.5 gives u = 6. The lower limit
    // keeps a zero or negative width out of the division.
    const float u = textureMode_ == LineTextureMode::Tile ? along[i] / std::max(1e-5f, width) : t;
    points[i] = {world[i], width, colorGradient_.Evaluate(t), u};
  }
  detail::BeginBandItem(list, prototype, RenderItemKind::Line, MaterialAt(0));
  const Vector3 normal =
      alignment_ == LineAlignment::TransformZ ? Transform()->Forward() : Vector3::Zero();
  // The closing segment returns to the first point, so its end coordinate uses the full length and
  // the start width.
  const float loopEndU = textureMode_ == LineTextureMode::Tile
                             ? total / std::max(1e-5f, startWidth_ * widthMultiplier_)
                             : 1.0f;
  detail::BuildLine(list, camera, points, loop_, loopEndU, normal, numCapVertices_);
}

}  // namespace Platform
