#pragma once
// Turns an instrument's three focus events into scene events: the instrument (on this object or
// a parent, found when the hook starts) starting to focus → _onStartFocusing, starting to lose
// focus → _onUnfocused, arrived in the middle → _onShowed.

#include <vector>

#include "base/Event.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Chemistry {

class LaboratoryInstrumentBase;

class LaboratoryInstrumentEventHook final : public Platform::MonoBehaviour {
 public:
  LaboratoryInstrumentEventHook() = default;

  const Platform::Ref<LaboratoryInstrumentBase>& Instrument() const noexcept {
    return _laboratoryInstrumentBase;
  }

  // The document's fields.
  Platform::InspectorEvent<> _onStartFocusing;
  Platform::InspectorEvent<> _onShowed;
  Platform::InspectorEvent<> _onUnfocused;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Platform::Ref<LaboratoryInstrumentBase> _laboratoryInstrumentBase;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Chemistry
