/*
 * Init sets a planet marker from its level's flags: the lock shows the reverse of Available, and a
 * clone of the template, placed under the marker, takes Selected. Each call makes a new clone, so
 * it belongs once in a marker's life.
 */
#include "games/rocket/map/ZorbitMapLevelComponent.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/map/ZorbitMapLevelControlComponent.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Zorbit {

void ZorbitMapLevelComponent::Init(
    const Platform::Ref<ZorbitMapLevelControlComponent>& controlTemplate) {
  if (!_levelData) {
    // A marker without its planet stands for nothing: it stays locked and unselected.
    Quarn::LogUtil::LogError(*this, "No level on the planet marker " + GameObject()->Name());
    if (_lockedObject) _lockedObject->SetActive(true);
    return;
  }
  if (_lockedObject) _lockedObject->SetActive(!_levelData->Available());
  // Without a template the lock is already right, and the marker simply carries no selection
  // clone.
  if (!controlTemplate) return;
  _controllerComponent = Quarn::Engine::EngineUtil::Clone(controlTemplate, Transform());
  if (_controllerComponent) _controllerComponent->SetSelected(_levelData->Selected());
}

}  // namespace Velmoor::App::Zorbit
