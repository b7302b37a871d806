/*
 * Takes one cargo into a slot, stops its physics and undoes that when the cargo leaves or a drag
 * of it begins. HandleCargoEnter stores the body's settings and subscribes to the cargo's drag
 * event; DragStart and HandleCargoLeave use that stored state to release it. currentCargo is the
 * single sign that the slot is taken, and isFull and ValidateCargo follow from it. Saving and
 * restoring run through FillSlotData and TakeSlotData, which both the data-state and the typed
 * serialization methods share.
 */
#include "games/safari/world/SlotContainer.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "games/safari/kit/DragRigidbody2D.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/Cargo.h"
#include "games/safari/world/detail/ObjectPath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Safari {

namespace {

Platform::Ref<Platform::Collider2D> FirstTrigger(const Platform::Component& owner) {
  for (const auto& collider : owner.GetComponentsInChildren<Platform::Collider2D>(true)) {
    if (collider->IsTrigger()) return collider;
  }
  return {};
}

void SetSolidCollidersEnabled(const Platform::Ref<Cargo>& cargo, bool enabled) {
  for (const auto& collider : cargo->GetComponentsInChildren<Platform::Collider2D>(true)) {
    if (!collider->IsTrigger()) collider->SetEnabled(enabled);
  }
}

}  // namespace

// Adding and removing must both use a listener bound to the same object and method, so both get it
// from here.
Platform::InspectorEvent<>::Listener SlotContainer::DragListener() {
  return Platform::InspectorEvent<>::Listener::Bind(this, &SlotContainer::DragStart);
}

void SlotContainer::Awake() {
  BaseContainer::Awake();
  sortingSprite = GetComponent<Platform::SpriteRenderer>();
  if (!sortingSprite) {
    Quarn::LogUtil::LogWarning(
        GameObject()->Name() +
        " doesn't have a SpriteRenderer on it!. It's used to a determinate sorting order for "
        "incoming cargo. Make sure to add one!");
  }
  // The first trigger found on the slot or its children becomes the centre for pinned cargo;
  // further triggers are not considered.
  trigger = FirstTrigger(*this);
  if (!trigger) {
    Quarn::LogUtil::LogError(GameObject()->Name() +
                             " don't have a collider2D with a checked 'Is Trigger'!");
  }
}

// An empty allowedTags accepts cargo with any tags, as all_of is true for an empty range. An
// occupied slot refuses even matching cargo.
bool SlotContainer::ValidateCargo(const std::vector<std::string>& cargoTags) const {
  const bool tagged = std::all_of(allowedTags.begin(), allowedTags.end(), [&](const auto& tag) {
    return std::find(cargoTags.begin(), cargoTags.end(), tag) != cargoTags.end();
  });
  return tagged && !isFull();
}

void SlotContainer::HandleCargoEnter(const Platform::Ref<Cargo>& cargo) {
  // A second cargo must not get past this point: it would overwrite the settings stored for the
  // first one, which could then not be given back.
  if (currentCargo || !cargo) return;
  currentCargo = cargo;
  if (const Platform::Ref<Platform::Rigidbody2D>& body = cargo->Rigidbody()) {
    // Read before the body is frozen; afterwards the body would only report FreezeAll and
    // NeverSleep, and the release would put those back.
    prevConstraints = static_cast<std::int32_t>(body->Constraints());
    prevSleepMode = static_cast<std::int32_t>(body->SleepMode());
    body->SetConstraints(Platform::RigidbodyConstraints2D::FreezeAll);
    body->SetSleepMode(Platform::RigidbodySleepMode2D::NeverSleep);
    body->WakeUp();
    body->SetIsKinematic(true);
  }
  SetSolidCollidersEnabled(cargo, false);
  _listenedDrag = cargo->DragRigidbody();
  // Removed when the cargo leaves, which a disabled or destroyed slot also does.
  if (_listenedDrag) _listenedDrag->DragStart().AddListener(DragListener());
  // Looks again if no trigger is cached, for instance when a cargo enters before Awake has run. If
  // there is still none, the cargo is held where it is.
  if (!trigger) trigger = FirstTrigger(*this);
  if (trigger) cargo->Transform()->SetPosition(trigger->Bounds().Center());
  if (const Platform::Ref<Platform::Rigidbody2D>& body = cargo->Rigidbody())
    body->SetVelocity(Platform::Vector2::Zero());
}

void SlotContainer::DragStart() { HandleCargoLeave(currentCargo); }

// The argument can be a reference to currentCargo itself, as in the call from DragStart. Clearing
// currentCargo therefore has to stay the last step; done earlier, it would empty cargo while it is
// still in use.
void SlotContainer::HandleCargoLeave(const Platform::Ref<Cargo>& cargo) {
  if (!cargo) return;
  if (const Platform::Ref<Platform::Rigidbody2D>& body = cargo->Rigidbody()) {
    body->SetConstraints(static_cast<Platform::RigidbodyConstraints2D>(prevConstraints));
    body->SetSleepMode(static_cast<Platform::RigidbodySleepMode2D>(prevSleepMode));
  }
  if (_listenedDrag) {
    _listenedDrag->DragStart().RemoveListener(DragListener());
    _listenedDrag = {};
  }
  SetSolidCollidersEnabled(cargo, true);
  currentCargo = {};
}

// The three base cargo lists are not written, since the one held cargo is enough to rebuild them.
// Cargo without a GUIDSystem cannot be named in the record, so the slot is then saved without it.
void SlotContainer::FillSlotData(SlotContainerData& data) const {
  data.Type = "SlotContainer";
  if (currentCargo) {
    if (const Platform::Ref<GUIDSystem> guid = currentCargo->GetComponent<GUIDSystem>()) {
      data.currentCargo = guid->GUID();
    } else {
      Quarn::LogUtil::LogWarning(
          "[SlotContainer] Trying to serialize SlotContainer, but currentCargo doesn't have a "
          "GUIDSystem on it. Cargo name -> " +
          detail::PathOf(currentCargo->GameObject()));
    }
  }
  // While a cargo is held, its body shows the pinned settings; the ones to return to exist only in
  // these two fields.
  data.prevConstraints = prevConstraints;
  data.prevSleepMode = prevSleepMode;
  data.enabled = Enabled();
}

void SlotContainer::TakeSlotData(const SlotContainerData& data) {
  if (data.currentCargo && !data.currentCargo->empty()) {
    if (const Platform::Ref<Cargo> cargo = FindCargo(*data.currentCargo)) {
      HandleCargoEnter(cargo);
      // HandleCargoEnter fills only the slot's own state, so the inherited lists are given the
      // cargo here.
      cargoLastFrame.push_back(cargo);
      cargoThisFrame.push_back(cargo);
      currentValidCargo.push_back(cargo);
    }
  }
  _refreshSorting = true;
  // Must follow HandleCargoEnter, which has just overwritten both fields with the body's present
  // settings. The recorded values are those from before the original pinning, and the next release
  // hands them back.
  prevConstraints = data.prevConstraints;
  prevSleepMode = data.prevSleepMode;
}

std::shared_ptr<Rarerar::Data::DataBase> SlotContainer::GetData() {
  auto data = std::make_shared<SlotContainerData>();
  FillSlotData(*data);
  return data;
}

void SlotContainer::ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) {
  const auto record = std::dynamic_pointer_cast<SlotContainerData>(data);
  if (!record) return;
  TakeSlotData(*record);
  // Only this path restores the enabled flag; ReadSerializationData leaves it as it is.
  SetEnabled(record->enabled);
}

void SlotContainer::WriteSerializationData(SlotContainerData& data) { FillSlotData(data); }
void SlotContainer::ReadSerializationData(const SlotContainerData& data) { TakeSlotData(data); }

}  // namespace Velmoor::App::Safari
