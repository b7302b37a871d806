#pragma once
// Simple rotators. RotateZRandomSpeed turns about its own z axis at a speed drawn anew from
// _speed (degrees per second) each time it is enabled; Spinner turns by EulersPerSecond in its
// own space.

#include "framework/math/RangeFloat.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class RotateZRandomSpeed : public Platform::MonoBehaviour {
 public:
  RotateZRandomSpeed() = default;

  float CurrentSpeed() const noexcept { return _currentSpeed; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Quarn::RangeFloat _speed;
  float _currentSpeed = 0.0f;
};

class Spinner : public Platform::MonoBehaviour {
 public:
  Spinner() = default;

  Platform::Vector3 EulersPerSecond;

 protected:
  void Update() override;
};

}  // namespace Velmoor::App
