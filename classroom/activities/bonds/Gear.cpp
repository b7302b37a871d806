/*
 * Finds the first child once on waking and switches only that child, leaving the gear's own object
 * alone; without a child, SetVisible does nothing.
 */
#include "classroom/activities/bonds/Gear.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom {

void Gear::Awake() {
  TextNumber::Awake();
  const auto transform = Transform();
  if (transform->ChildCount() > 0) _child = transform->GetChild(0)->GameObject();
}

bool Gear::Visible() const { return _child && _child->ActiveSelf(); }

void Gear::SetVisible(bool visible) {
  if (_child) _child->SetActive(visible);
}

}  // namespace Velmoor::App::Classroom
