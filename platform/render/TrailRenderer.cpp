/*
 * Records where an object has been and turns that record into a band of triangles for one camera.
 * While enabled, the trail sits in the render world's trails list, and that world's Advance calls
 * the trail's own to drop old points and append the current position. Draw and Bounds then only
 * read points_, and both add the object's live position, because the newest recorded point can lag
 * behind it.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/detail/LineGeometry.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

using detail::RenderWorld;

TrailRenderer::TrailRenderer() {
  if (Engine::CurrentOrNull() != nullptr)
    SetSharedMaterial(RenderWorld::Current().SpritesDefaultMaterial());
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  auto& trails = RenderWorld::Current().trails;
  // The search keeps the trail in the list once; a second entry would advance it twice in a frame.
  if (std::find(trails.begin(), trails.end(), this) == trails.end()) trails.push_back(this);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  // Existing gives null where Current would throw, so disabling also works when no engine is left.
  if (RenderWorld* world = RenderWorld::Existing()) std::erase(world->trails, this);
}

void TrailRenderer::SetStartColor(const Color& color) {
  // The gradient is rebuilt from its two end colours, so keys between them set through
  // SetColorGradient do not survive.
  colorGradient_ = Gradient::Between(color, EndColor());
}

void TrailRenderer::SetEndColor(const Color& color) {
  colorGradient_ = Gradient::Between(StartColor(), color);
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    Debug::LogError("TrailRenderer.GetPosition index out of bounds!", this);
    return Vector3::Zero();
  }
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::AddPosition(const Vector3& position) {
  points_.push_back({position, Time::TimeAsDouble()});
}

void TrailRenderer::Advance(double now) {
  // Runs even when not emitting, so a stopped trail still shrinks away. With time_ 5 and now 12, a
  // point from 7.0 stays (5 is not above 5) and one from 6.9 goes.
  std::erase_if(points_, [&](const Point& p) { return now - p.time > time_; });
  if (!emitting_) return;
  const Vector3 position = Transform()->Position();
  if (points_.empty() || Vector3::Distance(points_.back().position, position) >= minVertexDistance_)
    points_.push_back({position, now});
}

Platform::Bounds TrailRenderer::Bounds() const {
  const Vector3 head = Transform()->Position();
  Platform::Bounds bounds(head, Vector3::Zero());
  for (const Point& p : points_) bounds.Encapsulate(p.position);
  if (!points_.empty())
    bounds.Expand(std::max(std::abs(startWidth_), std::abs(endWidth_)) *
                  std::abs(widthMultiplier_));
  return bounds;
}

void TrailRenderer::Draw(RenderList& list, const Platform::Camera& camera,
                         const RenderItem& prototype) const {
  // Newest first: the band starts at the object.
  std::vector<Vector3> world;
  world.reserve(points_.size() + 1);
  const Vector3 head = Transform()->Position();
  // Skipping the head when it equals the newest point avoids a segment of zero length.
  if (points_.empty() || points_.back().position != head) world.push_back(head);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) world.push_back(it->position);
  if (world.size() < 2) return;
  const std::vector<float> along = detail::DistancesAlong(world);
  const float total = along.back();
  std::vector<detail::LinePoint> points(world.size());
  for (std::size_t i = 0; i < world.size(); ++i) {
    // Distances 0, 1 and 4 give t of 0, 0.25 and 1; widths 1 to 0 then become 1, 0.75 and 0. When
    // all points coincide the total is zero, and t stays 0 instead of dividing by it.
    const float t = total > 0.0f ? along[i] / total : 0.0f;
    points[i] = {world[i], Mathf::LerpUnclamped(startWidth_, endWidth_, t) * widthMultiplier_,
                 colorGradient_.Evaluate(t), t};
  }
  detail::BeginBandItem(list, prototype, RenderItemKind::Trail, MaterialAt(0));
  detail::BuildLine(list, camera, points, false, 1.0f, Vector3::Zero(), numCapVertices_);
}

}  // namespace Platform
