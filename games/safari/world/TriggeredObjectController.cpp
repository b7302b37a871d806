/*
 * Holds a triggered flag, saves and restores it, and fires events as it changes or is loaded. A
 * live trigger passes through Trigger, while a restored one sets the flag straight from the record
 * and so never fires OnTriggeredOnce. Start repeats OnTriggered for an object that is already
 * triggered by then.
 */
#include "games/safari/world/TriggeredObjectController.h"

namespace Velmoor::App::Safari {

void TriggeredObjectController::Start() {
  if (_isTriggered) _onTriggered.Invoke();
}

void TriggeredObjectController::Trigger() {
  if (_isTriggered) return;
  // Set before the event, so a listener that calls Trigger again returns at the check above
  // instead of recursing.
  _isTriggered = true;
  _onTriggered.Invoke();
}

void TriggeredObjectController::TriggerOnce() {
  if (_isTriggered) return;
  // Runs ahead of Trigger, so these listeners still see IsTriggered() as false.
  _onTriggeredOnce.Invoke();
  Trigger();
}

void TriggeredObjectController::FillTriggeredData(TriggeredObjectData& data) {
  FillObjectData(data);
  data.IsTriggered = _isTriggered;
}

std::shared_ptr<Rarerar::Data::DataBase> TriggeredObjectController::GetData() {
  auto data = std::make_shared<TriggeredObjectData>();
  FillTriggeredData(*data);
  return data;
}

void TriggeredObjectController::ApplyTriggeredData(const SafariObjectData& data) {
  ApplyObjectData(data);
  const auto* record = dynamic_cast<const TriggeredObjectData*>(&data);
  // A plain object record still restores the base data; the flag and the events are then left
  // alone.
  if (record == nullptr) return;
  _isTriggered = record->IsTriggered;
  if (!_isTriggered) return;
  _onTriggeredLoaded.Invoke();
  // The flag is read again because the loaded listeners ran in between. An inactive or disabled
  // object gets the loaded event but not this one.
  if (_isTriggered && IsActiveAndEnabled()) _onTriggered.Invoke();
}

void TriggeredObjectController::ApplyDataState(
    const std::shared_ptr<Rarerar::Data::DataBase>& data) {
  if (const auto record = std::dynamic_pointer_cast<SafariObjectData>(data))
    ApplyTriggeredData(*record);
}

}  // namespace Velmoor::App::Safari
