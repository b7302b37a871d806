/*
 * Turns the object to face Target on each update, leaving its rotation alone while Target is
 * unset.
 */
#include "games/city/world/TransformLookAtAlignmentBehaviour.h"

#include "platform/engine/Transform.h"

namespace Velmoor::App::Citylife {

void TransformLookAtAlignmentBehaviour::Update() {
  if (!Target) return;
  Transform()->LookAt(Target->Position());
}

}  // namespace Velmoor::App::Citylife
