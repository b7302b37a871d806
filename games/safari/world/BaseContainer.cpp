/*
 * Judges cargo that touches a container's trigger zone and keeps hold of what it accepts. The
 * trigger callbacks collect cargo in cargoThisFrame, and FixedUpdate compares that list with
 * cargoLastFrame: newcomers are accepted or rejected, and accepted cargo that is gone is released.
 * currentValidCargo carries the accepted cargo from step to step. A list shared by all containers
 * holds the enabled ones.
 */
#include "games/safari/world/BaseContainer.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "games/safari/kit/DragRigidbody2D.h"
#include "games/safari/world/Cargo.h"
#include "games/safari/world/detail/ObjectPath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Renderer.h"

namespace Velmoor::App::Safari {

namespace {

std::vector<Platform::Ref<BaseContainer>>& EnabledContainers() {
  // Created on the first call, so it does not depend on the order in which other static objects
  // are set up.
  static std::vector<Platform::Ref<BaseContainer>> containers;
  return containers;
}

bool Has(const std::vector<Platform::Ref<Cargo>>& list, const Platform::Ref<Cargo>& cargo) {
  return std::find(list.begin(), list.end(), cargo) != list.end();
}

bool IsUnderTheFinger(const Platform::Ref<Cargo>& cargo) {
  const Platform::Ref<DragRigidbody2D>& drag = cargo->DragRigidbody();
  return drag && drag->dragging();
}

}  // namespace

const std::vector<Platform::Ref<BaseContainer>>& BaseContainer::Containers() {
  // Drops references to destroyed containers first. The caller gets the shared list itself, which
  // changes when a container is enabled or disabled, so copy it before a loop that may do either.
  std::erase_if(EnabledContainers(), [](const auto& c) { return !c; });
  return EnabledContainers();
}

bool BaseContainer::IsForbidden(const Platform::Ref<Cargo>& cargo) const {
  for (const std::string& tag : cargo->Tags()) {
    if (std::find(forbiddenTags.begin(), forbiddenTags.end(), tag) != forbiddenTags.end())
      return true;
  }
  return false;
}

bool BaseContainer::IsValidCargo(const Platform::Ref<Cargo>& cargo) const {
  // A single forbidden tag rules the cargo out, whatever ValidateCargo would say of the other
  // tags.
  return !IsForbidden(cargo) && ValidateCargo(cargo->Tags());
}

bool BaseContainer::Contains(const Platform::Ref<Cargo>& cargo) const {
  return Has(currentValidCargo, cargo);
}

void BaseContainer::Awake() {
  _sortRenderer = GetComponent<Platform::Renderer>();
  drag = GetComponentInParent<DragRigidbody2D>(true);
}

void BaseContainer::OnEnable() { EnabledContainers().push_back(Platform::Ref<BaseContainer>(this)); }

void BaseContainer::OnDisable() {
  std::erase(EnabledContainers(), Platform::Ref<BaseContainer>(this));
  // Release erases from currentValidCargo, so the loop needs a copy. With false no leave event
  // goes to the EventsManager, though the cargo's own CorrectLeave is still invoked.
  const std::vector<Platform::Ref<Cargo>> leaving = currentValidCargo;
  for (const auto& cargo : leaving) {
    if (cargo) Release(cargo, false);
  }
  currentValidCargo.clear();
}

void BaseContainer::SeeCargo(const Platform::Ref<Platform::Collider2D>& other) {
  if (!IsActiveAndEnabled() || !other) return;
  const Platform::Ref<Platform::Rigidbody2D> body = other->AttachedRigidbody();
  if (!body) return;
  const Platform::Ref<Cargo> cargo = body->GetComponent<Cargo>();
  // Enter and stay calls, or several colliders on one body, can report the same cargo in one step;
  // it is listed once.
  if (cargo && !Has(cargoThisFrame, cargo)) cargoThisFrame.push_back(cargo);
}

void BaseContainer::OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) { SeeCargo(other); }
void BaseContainer::OnTriggerStay2D(Platform::Ref<Platform::Collider2D> other) { SeeCargo(other); }

void BaseContainer::FixedUpdate() {
  // While the container itself is dragged nothing is judged or released, and the lists wait
  // unchanged except for cargo that the trigger calls add.
  if (drag && drag->dragging()) return;
  if (_refreshSorting) {
    _refreshSorting = false;
    for (const auto& cargo : cargoThisFrame) {
      if (!cargo) continue;
      cargo->CorrectEnter().Invoke();
      cargo->SortWith(_sortRenderer);
    }
  }
  // Going from the back means that erasing an entry shifts only those already checked.
  for (auto i = static_cast<std::ptrdiff_t>(cargoThisFrame.size()) - 1; i >= 0; --i) {
    const Platform::Ref<Cargo>& cargo = cargoThisFrame[static_cast<std::size_t>(i)];
    // Gone, or pinned in another container whose zone merely overlaps this one, or still under
    // the finger: a cargo is judged when it is dropped (pinned while held, the drag would keep
    // moving it out of its slot).
    if (!cargo || (cargo->IsSlotted() && !Has(currentValidCargo, cargo)) ||
        (IsUnderTheFinger(cargo) && !Has(currentValidCargo, cargo)))
      cargoThisFrame.erase(cargoThisFrame.begin() + i);
  }
  const std::vector<Platform::Ref<Cargo>> lastFrame = cargoLastFrame;
  for (const auto& cargo : lastFrame) {
    if (!cargo) continue;
    if (Has(cargoThisFrame, cargo)) {
      cargo->SortWith(_sortRenderer);
    } else if (Has(currentValidCargo, cargo)) {
      // Rejected cargo that leaves was never in currentValidCargo and needs no release.
      Release(cargo, true);
    }
  }
  const std::vector<Platform::Ref<Cargo>> thisFrame = cargoThisFrame;
  for (const auto& cargo : thisFrame) {
    if (!cargo) continue;
    // Cargo seen in the last step is already judged, so a rejected one lying in the zone is not
    // rejected again each step. Seen in steps 1 and 2, missing in 3 and back in 4, it is judged in
    // 1 and 4. Picking it up counts as missing, because held cargo was filtered out above.
    if (Has(lastFrame, cargo)) {
      cargo->SortWith(_sortRenderer);
    } else if (IsValidCargo(cargo)) {
      Accept(cargo);
    } else {
      Reject(cargo);
    }
  }
  cargoLastFrame = cargoThisFrame;
  cargoThisFrame.clear();
}

void BaseContainer::Accept(const Platform::Ref<Cargo>& cargo) {
  const Platform::Ref<BaseContainer> self(this);
  // The flags are set before the events, so handlers already find the cargo marked as placed, but
  // Contains is still false for them.
  cargo->SetInContainer(true);
  if (markCargoAsSlotted) cargo->SetIsSlotted(true);
  _correctCargoPlaced.Invoke(cargo, self);
  EventsManager::FireEvent(self, std::make_shared<CorrectCargoEventArgs>(cargo, self));
  if (winCondition) {
    EventsManager::FireEvent(
        self, std::make_shared<EventsManagerArgs>(GlobalEvents::WinCorrectCargoPlaced));
  }
  if (!cargo) return;  // a slot handler may have destroyed it
  currentValidCargo.push_back(cargo);
  HandleCargoEnter(cargo);
  cargo->Transform()->SetParent(Transform(), true);
  // Read after the change of parent, so that z is relative to this container.
  Platform::Vector3 local = cargo->Transform()->LocalPosition();
  local.z = -1.0f;
  cargo->Transform()->SetLocalPosition(local);
  cargo->CorrectEnter().Invoke();
  // Checked after the cargo was added, so the one that fills the last place triggers it.
  if (isFull()) _containerFull.Invoke();
}

void BaseContainer::Reject(const Platform::Ref<Cargo>& cargo) {
  const Platform::Ref<BaseContainer> self(this);
  Quarn::LogUtil::Log("[BaseContainer] " + detail::PathOf(GameObject()) +
                      " received incorrect cargo " + cargo->GameObject()->Name());
  _incorrectCargoPlaced.Invoke(cargo, self);
  EventsManager::FireEvent(self, std::make_shared<InvalidCargoEventArgs>(cargo, self));
  if (winCondition) {
    EventsManager::FireEvent(
        self, std::make_shared<EventsManagerArgs>(GlobalEvents::WinIncorrectCargoPlaced));
  }
  // The handlers and events above may have destroyed the cargo.
  if (!cargo) return;
  cargo->IncorrectEnter().Invoke();
  if (returnOnMismatch) cargo->TranslateTo(cargo->SafePoint());
}

void BaseContainer::Release(const Platform::Ref<Cargo>& cargo, bool raiseEvent) {
  cargo->SetInContainer(false);
  cargo->SetIsSlotted(false);
  HandleCargoLeave(cargo);
  cargo->CorrectLeave().Invoke();
  // Erased only after the leave handlers, for which Contains is still true. The cargo parameter
  // must not refer to an element of currentValidCargo, since erasing would change it before the
  // event below; the calls here pass elements of copied lists.
  std::erase(currentValidCargo, cargo);
  if (raiseEvent) {
    const Platform::Ref<BaseContainer> self(this);
    EventsManager::FireEvent(self, std::make_shared<CorrectCargoLeaveArgs>(cargo, self));
  }
}

}  // namespace Velmoor::App::Safari
