/*
 * Shows or hides a number plate through its object's active flag, and applies a positive default
 * number after the base has woken.
 */
#include "classroom/activities/bonds/PlateNumber.h"

#include "platform/engine/GameObject.h"

namespace Velmoor::App::Classroom {

void PlateNumber::Awake() {
  TextNumber::Awake();
  if (_defaultNumber > 0) SetCurrentNumber(_defaultNumber);
}

bool PlateNumber::IsActive() const { return GameObject()->ActiveSelf(); }

void PlateNumber::SetIsActive(bool active) { GameObject()->SetActive(active); }

}  // namespace Velmoor::App::Classroom
