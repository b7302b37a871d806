/*
 * Listens to the full event of each container in its list and checks the whole list again on every
 * such event.
 */
#include "games/safari/world/ContainerGroup.h"

#include <algorithm>

#include "games/safari/world/BaseContainer.h"

namespace Velmoor::App::Safari {

void ContainerGroup::Awake() {
  if (addChildContainers) {
    for (const auto& container : GetComponentsInChildren<BaseContainer>(true))
      containers.push_back(container);
  }
  const Platform::Ref<ContainerGroup> self(this);
  for (const auto& container : containers) {
    if (!container) continue;
    container->ContainerFull().AddListener([self] {
      if (self) self->OnOneFull();
    });
  }
}

void ContainerGroup::OnOneFull() {
  // all_of is true for an empty list, but without containers nothing subscribes, so that case does
  // not invoke the group event.
  const bool allFull = std::all_of(containers.begin(), containers.end(),
                                   [](const auto& container) { return container && container->isFull(); });
  if (allFull) _containerGroupFull.Invoke();
}

}  // namespace Velmoor::App::Safari
