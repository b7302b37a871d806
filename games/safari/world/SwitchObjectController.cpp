/*
 * Keeps one on/off flag and invokes the event that belongs to its value. TurnOn and TurnOff fire
 * only on a real change, while Start and a restore announce the current state even if it is
 * unchanged.
 */
#include "games/safari/world/SwitchObjectController.h"

namespace Velmoor::App::Safari {

void SwitchObjectController::InvokeCurrent() {
  if (_isOn) {
    _onTurnedOnEvent.Invoke();
  } else {
    _onTurnedOffEvent.Invoke();
  }
}

void SwitchObjectController::Start() { InvokeCurrent(); }

void SwitchObjectController::TurnOn() {
  if (_isOn) return;
  // Set before the event, so a listener already reads the new state and a nested TurnOn returns at
  // once.
  _isOn = true;
  _onTurnedOnEvent.Invoke();
}

void SwitchObjectController::TurnOff() {
  if (!_isOn) return;
  _isOn = false;
  _onTurnedOffEvent.Invoke();
}

std::shared_ptr<Rarerar::Data::DataBase> SwitchObjectController::GetData() {
  auto data = std::make_shared<SwitchObjectData>();
  FillObjectData(*data);
  data->IsOn = _isOn;
  return data;
}

void SwitchObjectController::ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) {
  const auto record = std::dynamic_pointer_cast<SwitchObjectData>(data);
  if (!record) return;
  _isOn = record->IsOn;
  ApplyObjectData(*record);
  // Checked after ApplyObjectData, so that the object's restored state decides whether the event
  // fires now.
  if (IsActiveAndEnabled()) InvokeCurrent();
}

}  // namespace Velmoor::App::Safari
