/*
 * Keeps the list of joined toggles and switches the others off when one goes on. Toggle::Set calls
 * NotifyToggleOn, which calls back into Set on the others; those can go off because the new one
 * already counts as on. EnsureValidState repairs the list's state on start and on enable, and
 * loops that run callbacks walk copies.
 */
#include "platform/ui/controls/ToggleGroup.h"

#include <algorithm>

#include "base/Errors.h"
#include "platform/ui/controls/Toggle.h"

namespace Platform {

void ToggleGroup::Start() {
  EnsureValidState();
  UIBehaviour::Start();
}

void ToggleGroup::OnEnable() {
  EnsureValidState();
  UIBehaviour::OnEnable();
}

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback) {
  if (!toggle || std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
    throw Base::ArgumentException("Toggle " + (toggle ? toggle->Name() : std::string("Null")) +
                                  " is not part of ToggleGroup " + Name());
  // A callback may change the membership: walk a copy.
  std::vector<Ref<Toggle>> toggles = toggles_;
  for (const Ref<Toggle>& other : toggles) {
    Toggle* t = other.Get();
    if (t == nullptr || other == toggle) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
    toggles_.push_back(toggle);
}

void ToggleGroup::EnsureValidState() {
  // Empty references go first, so that front() below is a live toggle.
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
    Ref<Toggle> first = toggles_.front();
    first->SetIsOn(true);
    // Toggle::Set informs only an active and enabled group, so the others are switched off
    // explicitly here too.
    NotifyToggleOn(first);
  }
  std::vector<Ref<Toggle>> active = ActiveToggles();
  if (active.size() > 1) {
    Ref<Toggle> firstActive = GetFirstActiveToggle();
    // The first one stays on throughout, so AnyTogglesOn remains true and the rest are allowed to
    // go off.
    for (const Ref<Toggle>& toggle : active)
      if (toggle != firstActive && toggle) toggle->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Ref<Toggle>> active;
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->IsOn()) active.push_back(t);
  return active;
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->IsOn()) return t;
  return {};
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  // Puts the flag back on leaving the scope, even when a callback throws.
  struct Restore {
    bool& flag;
    bool old;
    ~Restore() { flag = old; }
  } restore{allowSwitchOff_, allowSwitchOff_};
  // Without this, Toggle::Set would turn the last toggle straight back on.
  allowSwitchOff_ = true;
  std::vector<Ref<Toggle>> toggles = toggles_;
  for (const Ref<Toggle>& t : toggles) {
    if (!t) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

}  // namespace Platform
