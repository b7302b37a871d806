#pragma once
// Keeps at most one of its toggles on. Toggles join while they are enabled and have the group
// set. Without allowSwitchOff one must stay on: the group switches its first toggle on when
// it starts (or is enabled) with none on, and a toggle that is switched off while it is the only
// one on stays on.

#include <vector>

#include "platform/ui/UIBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Toggle;

class ToggleGroup : public UIBehaviour {
 public:
  ToggleGroup() = default;

  bool AllowSwitchOff() const noexcept { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool value) noexcept { allowSwitchOff_ = value; }

  // Switches the group's other toggles off (with or without their callbacks). ArgumentException
  // "Toggle <name> is not part of ToggleGroup <name>" for a toggle outside the group.
  void NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback = true);
  void UnregisterToggle(const Ref<Toggle>& toggle);
  void RegisterToggle(const Ref<Toggle>& toggle);
  // With allowSwitchOff off, switches the first toggle on when none is; keeps only the first
  // of several that are on.
  void EnsureValidState();
  bool AnyTogglesOn() const;
  // The toggles that are on, in the order they joined.
  std::vector<Ref<Toggle>> ActiveToggles() const;
  Ref<Toggle> GetFirstActiveToggle() const;
  // Every toggle off, whatever allowSwitchOff says.
  void SetAllTogglesOff(bool sendCallback = true);

  const std::vector<Ref<Toggle>>& Toggles() const noexcept { return toggles_; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Platform
