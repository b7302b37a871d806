/*
 * Caps how many sibling toggles are on by switching off the surplus and locking the rest.
 * Attaching only collects and subscribes; validation first runs on a later change or a direct
 * call.
 */
#include "framework/widgets/ui/ToggleLimit.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/ui/controls/Toggle.h"

namespace Quarn::Engine::UI {

void ToggleLimit::Start() { AttachToToggles(); }

void ToggleLimit::AttachToToggles() {
  _toggles.clear();
  const Platform::Ref<ToggleLimit> self(this);
  for (int i = 0; i < Transform()->ChildCount(); ++i) {
    const Platform::Ref<Platform::Toggle> toggle =
        Transform()->GetChild(i)->GetComponent<Platform::Toggle>();
    _toggles.push_back(toggle);
    toggle->OnValueChanged().AddListener([self](bool) {
      if (self) self->ValidateState();
    });
  }
}

void ToggleLimit::ValidateState() {
  auto isOn = [](const Platform::Ref<Platform::Toggle>& t) { return t && t->IsOn(); };
  int on = static_cast<int>(std::count_if(_toggles.begin(), _toggles.end(), isOn));
  // With limit 3 and four managed toggles all on, the last is switched off; the nested run counts
  // 3 and makes it non-interactable, then it is dropped here and keeps that state.
  while (on > _limit && !_toggles.empty()) {
    // Switching it off validates again inside this run, while it is still managed.
    const Platform::Ref<Platform::Toggle> last = _toggles.back();
    if (last) last->SetIsOn(false);
    // The nested run may have changed the list, so only this same toggle is removed.
    if (!_toggles.empty() && _toggles.back() == last) _toggles.pop_back();
    --on;
  }
  const bool full = on == _limit;
  for (const Platform::Ref<Platform::Toggle>& toggle : _toggles) {
    if (!toggle) continue;
    toggle->SetInteractable(full ? toggle->IsOn() : true);
  }
}

}  // namespace Quarn::Engine::UI
