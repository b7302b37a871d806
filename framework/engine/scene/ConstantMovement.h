#pragma once
// Transform and movement behaviours: a fixed world rotation, spinning, facing the main camera's
// direction, locked world angles, constant movement, vertical wrap-around inside a rect area,
// and a toggle of the object's own active flag.

#include <array>

#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class RectTransform;
}

class FixedRotation : public Platform::MonoBehaviour {
 public:
  FixedRotation() = default;

 protected:
  void LateUpdate() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Vector3 _eulers;
};

// Degrees per second about the object's own axes.
class Rotor3d : public Platform::MonoBehaviour {
 public:
  Rotor3d() = default;
  Platform::Vector3 Speed;

 protected:
  void Update() override;
};

namespace Quarn::Components {

class LookAtCamera : public Platform::MonoBehaviour {
 public:
  LookAtCamera() = default;

 protected:
  void Update() override;
};

class LockRotationGlobal : public Platform::MonoBehaviour {
 public:
  LockRotationGlobal() = default;
  bool lockX = false, lockY = false, lockZ = false;
  float lockedAngleX = 0.0f, lockedAngleY = 0.0f, lockedAngleZ = 0.0f;

 protected:
  void Update() override;
};

}  // namespace Quarn::Components

namespace Velmoor::Lib::Util {

// World units per second.
class ConstantMovement : public Platform::MonoBehaviour {
 public:
  ConstantMovement() = default;
  Platform::Vector3 Speed;

 protected:
  void Update() override;
};

// Above the area's top the object reappears that far above its bottom, and the other way round.
class EndlessVerticalMoveArea : public Platform::MonoBehaviour {
 public:
  EndlessVerticalMoveArea() = default;
  Platform::Ref<Platform::RectTransform> Area;

 protected:
  void Update() override;

 private:
  static std::array<Platform::Vector3, 4> _cache;
};

class ToggleActive : public Platform::MonoBehaviour {
 public:
  ToggleActive() = default;
  void ToggleState();
};

}  // namespace Velmoor::Lib::Util
