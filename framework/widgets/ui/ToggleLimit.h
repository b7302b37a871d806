#pragma once
// ToggleLimit: keeps at most _limit of its children's toggles on. AttachToToggles (at start, and
// again by owners that filled the list) takes the toggle of every direct child and validates on
// each of their changes (every call subscribes again). Validating switches the last managed
// toggles off, dropping them from the list, while more than the limit are on; at the limit the
// managed toggles that are off cannot be switched on, below it all of them can. Every direct
// child must carry a toggle.

#include <vector>

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Toggle;
}

namespace Quarn::Engine::UI {

class ToggleLimit : public Platform::MonoBehaviour {
 public:
  ToggleLimit() = default;

  void AttachToToggles();
  void ValidateState();
  const std::vector<Platform::Ref<Platform::Toggle>>& Toggles() const noexcept { return _toggles; }

 protected:
  void Start() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  int _limit = 3;
  std::vector<Platform::Ref<Platform::Toggle>> _toggles;
};

}  // namespace Quarn::Engine::UI
