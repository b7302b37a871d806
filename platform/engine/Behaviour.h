#pragma once
// A component that can be switched on and off by itself. It is "active and enabled" while its
// flag is set and its object is active in the hierarchy; the engine calls OnEnable / OnDisable on
// every change of that.

#include "platform/engine/Component.h"

namespace Platform {

class Behaviour : public Component {
 public:
  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const noexcept { return enabledState_; }

 protected:
  Behaviour() = default;
};

}  // namespace Platform
