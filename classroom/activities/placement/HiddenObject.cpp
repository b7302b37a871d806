/*
 * Turns a tap into state and then into an event: SetIsFound stores the flag and calls the virtual
 * Found, and OnFound is raised last, so listeners already see the object as found.
 */
#include "classroom/activities/placement/HiddenObject.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

void HiddenObject::SetIsFound(bool value) {
  if (_isFound == value) return;
  // Stored before Found runs, so an override that reads IsFound gets the new value.
  _isFound = value;
  Found(value);
}

void HiddenObject::Found(bool value) {
  if (_found) _found->SetActive(value);
}

Platform::Ref<Platform::Collider2D> HiddenObject::Collider() {
  // An empty result is not kept as final: the lookup repeats on later calls until a collider
  // exists.
  if (!_colliderLookedUp || !_collider) {
    _colliderLookedUp = true;
    _collider = GetComponent<Platform::Collider2D>();
  }
  return _collider;
}

bool HiddenObject::Interactable() {
  const auto collider = Collider();
  return collider && collider->Enabled();
}

void HiddenObject::SetInteractable(bool value) {
  if (const auto collider = Collider()) collider->SetEnabled(value);
}

void HiddenObject::ButtonClickHandler() {
  if (!_isFound) SetIsFound(true);
  OnFound.Raise(*this);
}

std::string HiddenObject::NumberText() const {
  const auto text = GetComponentInChildren<Platform::RichTextLabel>(true);
  return text ? text->Text() : std::string();
}

}  // namespace Velmoor::App::Classroom
