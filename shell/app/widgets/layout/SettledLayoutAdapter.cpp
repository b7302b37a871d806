/*
 * Hands the subclass's Apply to a coroutine, one per accepted request.
 */
#include "shell/app/widgets/layout/SettledLayoutAdapter.h"

#include "platform/engine/GameObject.h"

namespace Velmoor::App {

void SettledLayoutAdapter::Awake() {
  UIBehaviour::Awake();
  Schedule();
}

void SettledLayoutAdapter::Schedule() {
  // A request made while the object is inactive is dropped, not kept for later.
  if (GameObject()->ActiveInHierarchy() && CanSchedule()) StartCoroutine(ApplyWhenSettled());
}

Platform::Routine SettledLayoutAdapter::ApplyWhenSettled() {
  co_await Platform::EndOfFrame{};
  co_await Platform::EndOfFrame{};
  Apply();
}

}  // namespace Velmoor::App
