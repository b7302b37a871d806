#pragma once
// BezierCurve: a path of cubic Bezier sections through control points, each with two handles
// (offsets from the point, in the object's local space), open or closed. It answers its length
// and the world point at a fraction 0 … 1 of that length; both use a table of sampled lengths
// that is rebuilt on the first question after SetDirty (or after the points were set), so a
// caller that moved points marks the curve changed first. Fewer than two points: length 0 and
// every fraction at the first point (the object's position without points).

#include <cstdint>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

struct BezierControlPoint {
  Vector3 position;
  Vector3 handle1;  // towards the previous point
  Vector3 handle2;  // towards the next point
};

class BezierCurve final : public MonoBehaviour {
 public:
  BezierCurve() = default;

  const std::vector<BezierControlPoint>& Points() const noexcept { return points_; }
  void SetPoints(std::vector<BezierControlPoint> points);
  bool Closed() const noexcept { return closed_; }
  void SetClosed(bool closed);
  // Samples per section for the length table (at least 1).
  int Resolution() const noexcept { return resolution_; }
  void SetResolution(int samplesPerSection);

  void SetDirty() noexcept { dirty_ = true; }
  float Length();
  // Clamped to 0 … 1; 1 is the end (the first point again when closed).
  Vector3 GetPointAt(float fraction);

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  int Sections() const;
  Vector3 LocalPoint(int section, float t) const;
  void Rebuild();

  std::vector<BezierControlPoint> points_;
  bool closed_ = false;
  int resolution_ = 30;
  bool dirty_ = true;
  std::vector<float> lengths_;  // cumulative, (Sections × resolution + 1) entries
};

}  // namespace Platform
