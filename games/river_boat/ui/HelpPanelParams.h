#pragma once
// What the help overlay and the drag tutorial show: a cargo and its container (their transforms,
// followed as the world moves), the cargo's silhouette that flies between them, and the two
// cameras that turn world points into points of the UI.

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Bamboo {

class BambooGameContent;

struct HelpPanelParams {
  Platform::Ref<Platform::Transform> CargoWorldPosition;
  Platform::Ref<Platform::GameObject> CargoSilhouette;
  Platform::Ref<Platform::Transform> ContainerWorldPosition;
  Platform::Ref<Platform::Transform> UICameraTransform;
  Platform::Ref<Platform::Transform> WorldCameraTransform;
  Platform::Ref<BambooGameContent> BambooContent;
};

}  // namespace Velmoor::App::Bamboo
