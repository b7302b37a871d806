/*
 * Gives input modules their link to the event system and the hover bookkeeping they share.
 * Enabling or disabling a module makes the event system read its module list again. Hover changes
 * run through the pointer data: its entered target and hovered list say what must exit, and both
 * are brought up to date while the events go out.
 */
#include "platform/ui/events/BaseInputModule.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {

// The lookup result is kept in a mutable field, and the search repeats as long as the handle tests
// false.
Ref<Platform::EventSystem> BaseInputModule::EventSystem() const {
  // Found when needed: the event system may have been added after the module.
  if (!eventSystem_) eventSystem_ = GetComponent<Platform::EventSystem>();
  return eventSystem_;
}

void BaseInputModule::OnEnable() {
  if (Platform::EventSystem* system = EventSystem().Get()) system->UpdateModules();
}

void BaseInputModule::OnDisable() {
  if (Platform::EventSystem* system = EventSystem().Get()) system->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  for (const RaycastResult& candidate : candidates)
    if (candidate.gameObject) return candidate;
  return {};
}

Ref<Platform::GameObject> BaseInputModule::FindCommonRoot(const Ref<Platform::GameObject>& a,
                                                          const Ref<Platform::GameObject>& b) {
  if (!a || !b) return {};
  // Walking up from a on the outside makes the first match the nearest shared ancestor. For
  // siblings Button and Label under Panel it is Panel; when a is itself above b, it is a.
  for (Ref<Platform::Transform> t1 = a->Transform(); t1; t1 = t1->Parent())
    for (Ref<Platform::Transform> t2 = b->Transform(); t2; t2 = t2->Parent())
      if (t1 == t2) return t1->GameObject();
  return {};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data,
                                                const Ref<Platform::GameObject>& newEnterTarget) {
  // Nothing to enter, or nothing entered yet: everything hovered exits.
  if (!newEnterTarget || !data.PointerEnter()) {
    // A copy, because exit handlers receive the data and can change its hovered list during the
    // loop.
    std::vector<Ref<Platform::GameObject>> hovered = data.Hovered();
    for (const Ref<Platform::GameObject>& object : hovered)
      ExecuteEvents::Execute(object, data, ExecuteEvents::PointerExitHandler);
    data.Hovered().clear();
    if (!newEnterTarget) {
      data.SetPointerEnter(nullptr);
      return;
    }
  }

  if (data.PointerEnter() == newEnterTarget) return;

  Ref<Platform::GameObject> commonRoot = FindCommonRoot(data.PointerEnter(), newEnterTarget);
  if (Ref<Platform::GameObject> entered = data.PointerEnter()) {
    // Exits run from the innermost object outwards. Moving from A/B/C to A/D exits C, then B, and
    // stops at the common root A, which stays hovered. Without a common root the walk reaches the
    // top.
    for (Ref<Platform::Transform> t = entered->Transform(); t; t = t->Parent()) {
      if (commonRoot && commonRoot->Transform() == t) break;
      Ref<Platform::GameObject> object = t->GameObject();
      ExecuteEvents::Execute(object, data, ExecuteEvents::PointerExitHandler);
      std::erase(data.Hovered(), object);
    }
  }

  // Set between the two walks, so exit handlers still read the old target and enter handlers the
  // new one.
  data.SetPointerEnter(newEnterTarget);
  for (Ref<Platform::Transform> t = newEnterTarget ? newEnterTarget->Transform() : nullptr; t;
       t = t->Parent()) {
    Ref<Platform::GameObject> object = t->GameObject();
    if (object == commonRoot) break;
    ExecuteEvents::Execute(object, data, ExecuteEvents::PointerEnterHandler);
    data.Hovered().push_back(object);
  }
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  if (!baseEventData_) baseEventData_ = std::make_shared<BaseEventData>(EventSystem());
  // Every call hands out the same object, so a used mark left by the previous dispatch must not
  // carry over.
  baseEventData_->Reset();
  return *baseEventData_;
}

}  // namespace Platform
