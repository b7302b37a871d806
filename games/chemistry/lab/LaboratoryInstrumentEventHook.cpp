/*
 * Passes the three focus events of an instrument on to scene events, from Start until OnDestroy
 * drops the subscriptions.
 */
#include "games/chemistry/lab/LaboratoryInstrumentEventHook.h"

#include "games/chemistry/lab/LaboratoryInstrumentBase.h"

namespace Velmoor::App::Chemistry {

void LaboratoryInstrumentEventHook::Start() {
  // The flag makes the search cover inactive objects too. With no instrument found, the hook
  // subscribes to nothing and stays silent.
  _laboratoryInstrumentBase = GetComponentInParent<LaboratoryInstrumentBase>(true);
  if (!_laboratoryInstrumentBase) return;
  const Platform::Ref<LaboratoryInstrumentEventHook> self(this);
  // Each handler holds its own reference to the hook and tests it before it invokes the scene
  // event.
  _subscriptions.push_back(
      _laboratoryInstrumentBase->OnStartFocusing.Subscribe([self](LaboratoryInstrumentBase&) {
        if (self) self->_onStartFocusing.Invoke();
      }));
  _subscriptions.push_back(
      _laboratoryInstrumentBase->OnStartLostFocus.Subscribe([self](LaboratoryInstrumentBase&) {
        if (self) self->_onUnfocused.Invoke();
      }));
  _subscriptions.push_back(
      _laboratoryInstrumentBase->OnFocusedEvent.Subscribe([self](LaboratoryInstrumentBase&) {
        if (self) self->_onShowed.Invoke();
      }));
}

// The hook may sit on an element object that goes before its instrument does.
void LaboratoryInstrumentEventHook::OnDestroy() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

}  // namespace Velmoor::App::Chemistry
