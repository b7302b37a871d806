#pragma once
// Moves its object on an ellipse of half-axes `size` around `center` (offset from its start
// position, or from its parent's current position), `speed` degrees per second from `alpha`,
// turned by `tilt`. With a line renderer on the object it draws the orbit once at start (360
// points, a material of `LineShader` coloured `GizmoColor`).

#include "games/rocket/detail/ZorbitTypeParts.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Shader;
}

namespace Velmoor::App::Zorbit {

class ZorbitMapOrbitRotatorComponent final : public Platform::MonoBehaviour {
 public:
  static constexpr int OrbitLinePoints = 360;

  ZorbitMapOrbitRotatorComponent() = default;

  // The ellipse point at the angle (degrees), relative to the base position, z = 0.
  Platform::Vector3 GetPointPos(float angleDegrees) const;
  static float MCos(float angleDegrees);
  static float MSin(float angleDegrees);

  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }

  // The document's fields.
  float alpha = 0.0f;
  float tilt = 45.0f;
  float speed = 5.0f;
  Platform::Vector2 center{0.0f, 0.0f};
  Platform::Vector2 size{10.0f, 5.0f};
  bool useParentPosition = false;
  Platform::Ref<Platform::Shader> LineShader;
  Platform::Color GizmoColor{0.0f, 0.0f, 1.0f, 1.0f};
  bool DrawGizmo = true;

 protected:
  void Start() override;
  void Update() override;

 private:
  friend void detail::RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Vector3 _startPosition{};
};

}  // namespace Velmoor::App::Zorbit
