#pragma once
// A physics rope and its drawn line. Rope2D clones its hinge-joint link template `_links` times
// under itself, link i at (_ropeEnd × i / n) (turned from its local space into world space,
// direction and scale only), each hinged to the one before (the first to the rope's own body)
// with the connected anchor (0, _ropeEnd.y / n); Generate replaces the links, UpdateRope places
// them again (rebuilding the rope when one is gone). Rope2DLineRenderer draws a line through the
// rope's position, every link and its end transform.

#include <vector>

#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class HingeJoint2D;
class LineRenderer;
class Rigidbody2D;
}  // namespace Platform

namespace Quarn::Components {

class Rope2D : public Platform::MonoBehaviour {
 public:
  Rope2D() = default;

  Platform::Vector2 RopeEnd() const noexcept { return _ropeEnd; }
  void SetRopeEnd(Platform::Vector2 end) noexcept { _ropeEnd = end; }
  const std::vector<Platform::Ref<Platform::HingeJoint2D>>& RopeHinges() const noexcept {
    return _ropeHinges;
  }

  // Nothing without a link template.
  void Generate();
  void UpdateRope();
  void AttachToEnd(const Platform::Ref<Platform::Rigidbody2D>& body);

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Vector3 LinkPosition(int i, int n) const;

  int _links = 0;
  Platform::Ref<Platform::HingeJoint2D> _linkPrefab;
  Platform::Vector2 _ropeEnd;
  std::vector<Platform::Ref<Platform::HingeJoint2D>> _ropeHinges;
};

class Rope2DLineRenderer : public Platform::MonoBehaviour {
 public:
  Rope2DLineRenderer() = default;

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Ref<Platform::Transform> _endTransform;
  Platform::Ref<Rope2D> _rope;
  Platform::Ref<Platform::LineRenderer> _lineRenderer;
  std::vector<Platform::Vector3> _verts;
};

}  // namespace Quarn::Components
