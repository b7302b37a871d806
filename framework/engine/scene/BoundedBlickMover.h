#pragma once
// BoundedBlickMover: a glint that sweeps across its bounds again and again: after a start delay
// it appears at one end (the left one for a positive speed), moves at _speedX world units per
// second to the other end, hides for _hideDuration seconds, and starts over while enabled.
// Disable hides it and stops the sweep; re-enabling the component while enabled restarts it.

#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Bounds.h"

namespace Velmoor::Lib::Cameras {

class BoundedBlickMover : public Platform::MonoBehaviour {
 public:
  BoundedBlickMover() = default;

  void Enable();
  void Disable();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Routine Sweep();
  void ShowBlick(bool shown);

  Platform::Bounds _moveBounds;  // relative to the mover; only x is used
  Platform::Ref<Platform::GameObject> _blick;
  float _speedX = 0.0f;
  float _startDelay = 0.0f;
  float _hideDuration = 0.0f;
  bool _enableOnStart = false;
  bool _enabled = false;
};

}  // namespace Velmoor::Lib::Cameras
