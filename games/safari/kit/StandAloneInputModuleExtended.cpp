/*
 * Reports a click when the left pointer's last pressed object changes, after the standard module
 * has updated the pointer data.
 */
#include "games/safari/kit/StandAloneInputModuleExtended.h"

#include <algorithm>

namespace Velmoor::App::Safari {

void OnClickEngineEvent::AddListener(Listener listener) {
  // Empty delegates are dropped here, so Invoke can call each entry unchecked.
  if (listener) listeners_.push_back(std::move(listener));
}

void OnClickEngineEvent::RemoveListener(const Listener& listener) {
  std::erase_if(listeners_, [&](const Listener& l) { return l == listener; });
}

void OnClickEngineEvent::Invoke(Platform::PointerEventData& data) const {
  // The copy lets a listener add or remove listeners during the call; one removed meanwhile is
  // still called this time.
  const std::vector<Listener> snapshot = listeners_;
  for (const Listener& listener : snapshot) listener(data);
}

void StandAloneInputModuleExtended::Process() {
  StandaloneInputModule::Process();
  std::shared_ptr<Platform::PointerEventData> data = GetLastPointerEventData(kMouseLeftId);
  // Returning here keeps lastPress, so A, then no pressed object, then A again reports A once.
  if (!data || !data->LastPress()) return;
  if (data->LastPress() != lastPress) _onClick.Invoke(*data);
  lastPress = data->LastPress();
}

}  // namespace Velmoor::App::Safari
