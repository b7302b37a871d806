/*
 * Gives a decoration a random x whenever it is enabled, and passes a picture's 2D trigger contacts
 * on as events that don't say which collider was involved.
 */
#include "english/locations/labyrinth/LabyrinthHierarchies.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"

namespace Velmoor::App::Wordvale {

void LabyrinthDecorationHierarchy::Awake() {
  _transform = Transform();
  _localPosition = _transform->LocalPosition();
}

void LabyrinthDecorationHierarchy::OnEnable() {
  if (!_transform) return;
  // Only x is drawn anew, by default between -0.5 and 0.6; y and z stay as Awake read them.
  _transform->SetLocalPosition(
      {Platform::Random::Range(_minX, _maxX), _localPosition.y, _localPosition.z});
}

void LabyrinthItemHierarchy::OnTriggerEnter2D(Platform::Ref<Platform::Collider2D>) {
  Quarn::LogUtil::Log("Trigger Enter");
  TriggerEnter.Raise();
}

void LabyrinthItemHierarchy::OnTriggerExit2D(Platform::Ref<Platform::Collider2D>) {
  Quarn::LogUtil::Log("Trigger Exit");
  TriggerExit.Raise();
}

}  // namespace Velmoor::App::Wordvale
