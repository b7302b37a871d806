#pragma once
// PathComponent: a curved path in the scene, in place of the path-curve package: cubic Bezier
// segments through anchor points (points are anchor, control, control, anchor, control, …, in
// the component's local space), open or closed. GetPointAtTime gives the world point at a
// fraction of the path's length (evenly spaced by distance), past the ends per the end
// instruction; PathUpdated is raised after every change of the points. Main thread only.

#include <vector>

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

enum class EndOfPathInstruction { Loop = 0, Reverse = 1, Stop = 2 };

class PathComponent final : public MonoBehaviour {
 public:
  PathComponent() = default;

  // 3n + 1 points for n segments (a closed path adds the closing segment itself); fewer than 4
  // points make a path of straight lines between them. Raises PathUpdated.
  void SetPoints(std::vector<Vector3> points, bool closed = false);
  const std::vector<Vector3>& Points() const noexcept { return points_; }
  bool IsClosed() const noexcept { return closed_; }
  // Local length of the path.
  float Length() const;

  // The world point at fraction t of the length: Loop wraps t into [0, 1), Reverse runs back and
  // forth, Stop clamps. The component's position without points.
  Vector3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

  // Raised after the points changed (SetPoints, NotifyPathModified).
  Base::Event<>& PathUpdated() noexcept { return pathUpdated_; }
  void NotifyPathModified();

 protected:
  void Awake() override { Rebuild(); }

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);
  void Rebuild();

  std::vector<Vector3> points_;
  bool closed_ = false;
  // The path sampled evenly in parameter, with the running distance at each sample.
  std::vector<Vector3> samples_;
  std::vector<float> distances_;
  Base::Event<> pathUpdated_;
};

}  // namespace Platform
