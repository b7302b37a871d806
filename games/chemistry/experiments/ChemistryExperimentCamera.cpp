/*
 * Looks up a camera from the most specific source to the most general, and returns null when none
 * has one, so callers must check.
 */
#include "games/chemistry/experiments/ChemistryExperimentCamera.h"

#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Chemistry {

// A parent host without a camera does not end the search; the root is asked next. Passing true
// includes inactive parents.
Platform::Ref<Platform::Camera> ChemistryCameraOf(const Platform::Component& component) {
  if (const auto host = component.GetComponentInParent<ChemistryMiniGameInformer>(true))
    if (host->ChemistryCamera) return host->ChemistryCamera;
  if (const auto root = Platform::Object::FindObjectOfType<ChemistryRootInformer>())
    if (root->_chemistryCamera) return root->_chemistryCamera;
  return nullptr;
}

Platform::Ref<Platform::Camera> PointerCamera(const Platform::Component& component,
                                              const Platform::PointerEventData& data) {
  if (auto camera = data.PressEventCamera()) return camera;
  return ChemistryCameraOf(component);
}

}  // namespace Velmoor::App::Chemistry
