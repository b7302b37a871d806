#pragma once
// Leaves a band behind a moving object: while Emitting, each frame (after LateUpdate) adds the
// object's world position when it has moved at least MinVertexDistance from the last point, and
// drops points older than Time seconds of game time. The band runs from the newest point (start
// width and colour, at the object) to the oldest (end width and colour).

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

namespace Platform {

namespace detail {
class RenderWorld;
}

class TrailRenderer final : public Renderer {
 public:
  TrailRenderer();

  float Time() const noexcept { return time_; }
  void SetTime(float seconds) noexcept { time_ = seconds; }
  float MinVertexDistance() const noexcept { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) noexcept { minVertexDistance_ = distance; }
  bool Emitting() const noexcept { return emitting_; }
  void SetEmitting(bool emitting) noexcept { emitting_ = emitting; }
  float WidthMultiplier() const noexcept { return widthMultiplier_; }
  void SetWidthMultiplier(float multiplier) noexcept { widthMultiplier_ = multiplier; }
  float StartWidth() const noexcept { return startWidth_; }
  void SetStartWidth(float width) noexcept { startWidth_ = width; }
  float EndWidth() const noexcept { return endWidth_; }
  void SetEndWidth(float width) noexcept { endWidth_ = width; }
  Color StartColor() const { return colorGradient_.Evaluate(0.0f); }
  void SetStartColor(const Color& color);
  Color EndColor() const { return colorGradient_.Evaluate(1.0f); }
  void SetEndColor(const Color& color);
  const Gradient& ColorGradient() const noexcept { return colorGradient_; }
  void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
  int NumCapVertices() const noexcept { return numCapVertices_; }
  void SetNumCapVertices(int count) noexcept { numCapVertices_ = count < 0 ? 0 : count; }

  // The recorded points, oldest first (world space).
  int PositionCount() const noexcept { return static_cast<int>(points_.size()); }
  // Index 0 is the oldest; outside the range logs an error and gives zero.
  Vector3 GetPosition(int index) const;
  void AddPosition(const Vector3& position);
  void Clear() { points_.clear(); }

  Platform::Bounds Bounds() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Draw(RenderList& list, const Platform::Camera& camera,
            const RenderItem& prototype) const override;

 private:
  friend class detail::RenderWorld;
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  struct Point {
    Vector3 position;
    double time = 0;
  };
  void Advance(double now);

  float time_ = 5.0f;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  float widthMultiplier_ = 1.0f;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Gradient colorGradient_;
  int numCapVertices_ = 0;
  std::vector<Point> points_;
};

}  // namespace Platform
