/*
 * Adds a lock to the simple container: Progress raises a count, and CanPlace also requires it to
 * have reached LockedUntil.
 */
#include "games/common/cargo/SequentialContainerController.h"

namespace Velmoor::App::Common {

SequentialContainerController::SequentialContainerController(
    Platform::Ref<ISequentialContainerInformer> view)
    : SimpleContainerController(view), _sequentialView(view) {}

bool SequentialContainerController::CanPlace(const Platform::Ref<ICargoInformer>& cargo) const {
  return SimpleContainerController::CanPlace(cargo) && IsUnlocked();
}

bool SequentialContainerController::IsUnlocked() const {
  return _sequentialView && _total >= _sequentialView->LockedUntil();
}

void SequentialContainerController::Progress() {
  _total += 1;
  // With LockedUntil 2, the second call gets past this. A null view counts as locked, so the line
  // below never dereferences it.
  if (!IsUnlocked() || _opened) return;
  _opened = true;
  _sequentialView->ContainerUnlocked().Invoke();
}

}  // namespace Velmoor::App::Common
