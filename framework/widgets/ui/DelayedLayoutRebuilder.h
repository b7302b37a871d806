#pragma once
// DelayedLayoutRebuilder: Enable marks its rect for a layout rebuild 0.3 s of real time later and
// then rebuilds that layout at once (for layouts that settle only after their content arrived).
// Nothing happens by itself.

#include "platform/engine/MonoBehaviour.h"

namespace Quarn::Engine::UI {

class DelayedLayoutRebuilder : public Platform::MonoBehaviour {
 public:
  DelayedLayoutRebuilder() = default;
  void Enable();
};

}  // namespace Quarn::Engine::UI
