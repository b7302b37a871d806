/*
 * Keeps the ordered list of enabled event systems, whose front one is current, and runs that one's
 * frame. A dispatch updates the modules, picks the active one and lets it process input; the
 * module in turn calls back for raycasts and selection changes. Raycasts gather hits from the
 * shared raycaster list and sort them best first. Selection changes send events to the old and new
 * object under a guard that refuses nested changes.
 */
#include "platform/ui/events/EventSystem.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/BaseInputModule.h"
#include "platform/ui/events/BaseRaycaster.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/detail/EventSystemWorld.h"

namespace Platform {

namespace {

// Only what is drawn can be touched: a raycaster whose camera is switched off, or lies in a scene
// that is no longer loaded, takes no pointer events (a screen-space overlay has no camera).
bool SeesTheScreen(const BaseRaycaster& raycaster) {
  const Ref<Camera> camera = raycaster.EventCamera();
  if (!camera) return true;
  // Both conditions are read at each raycast, so a camera switched off takes its raycaster out
  // from the next call on.
  return camera->IsActiveAndEnabled() && camera->GameObject()->Scene().IsLoaded();
}

}  // namespace

// ---- EventSystem ------------------------------------------------------------------------------

Ref<EventSystem> EventSystem::Current() {
  if (Engine::CurrentOrNull() == nullptr) return {};
  auto* world = detail::EventSystemWorld::Existing();
  if (world == nullptr || world->systems.empty()) return {};
  return Ref<EventSystem>(world->systems.front());
}

// The others keep their order: making C current in A, B, C gives C, A, B. A null handle changes
// nothing.
void EventSystem::SetCurrent(const Ref<EventSystem>& eventSystem) {
  auto& list = detail::EventSystemWorld::Current().systems;
  EventSystem* system = eventSystem.Get();
  if (system == nullptr) return;
  auto it = std::find(list.begin(), list.end(), system);
  if (it == list.end()) {
    Debug::LogWarning("Trying to set the EventSystem " + system->Name() +
                          " as the current one, but it is not enabled.",
                      system);
    return;
  }
  list.erase(it);
  list.insert(list.begin(), system);
}

void EventSystem::OnEnable() {
  auto& list = detail::EventSystemWorld::Current().systems;
  // Appending leaves an already current system in front, so a system enabled later has to wait or
  // be moved by SetCurrent.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  // Modules enabled before this component are found here.
  UpdateModules();
}

void EventSystem::OnDisable() {
  // The module is deactivated while it is still the current one, then the handle is cleared so
  // that enabling again starts with no active module. Leaving the list makes the next system
  // current if this one was in front.
  if (BaseInputModule* module = currentInputModule_.Get()) {
    module->DeactivateModule();
  }
  currentInputModule_ = nullptr;
  if (auto* world = detail::EventSystemWorld::Existing()) std::erase(world->systems, this);
}

void EventSystem::UpdateModules() {
  modules_.clear();
  // The order found here is the modules' priority in Dispatch.
  for (const Ref<BaseInputModule>& module : GetComponents<BaseInputModule>())
    if (module->IsActiveAndEnabled()) modules_.push_back(module);
}

void EventSystem::SetSelectedGameObject(Ref<Platform::GameObject> selected,
                                        BaseEventData* pointer) {
  // Tested before the comparison below, so a handler that selects during a change gets the error
  // even when it names the object already selected.
  if (selectionGuard_) {
    Debug::LogError("Attempting to select " + (selected ? selected->Name() : std::string("Null")) +
                        " while already selecting an object.",
                    this);
    return;
  }
  if (selected == currentSelected_) return;
  selectionGuard_ = true;
  // Clears the flag on every way out, including a handler that throws; a flag left set would
  // refuse all later selections.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{selectionGuard_};
  // A second owner keeps the data alive until both events are sent.
  std::shared_ptr<BaseEventData> own;
  if (pointer == nullptr) {
    if (!dummyData_) dummyData_ = std::make_shared<BaseEventData>(Ref<EventSystem>(this));
    dummyData_->Reset();
    own = dummyData_;
    pointer = own.get();
  }
  // Deselect goes out while the old object still counts as selected, and select only after the new
  // one is stored, so handlers that ask the event system see the matching object.
  Ref<Platform::GameObject> previous = currentSelected_;
  ExecuteEvents::Execute(previous, *pointer, ExecuteEvents::DeselectHandler);
  currentSelected_ = selected;
  ExecuteEvents::Execute(currentSelected_, *pointer, ExecuteEvents::SelectHandler);
}

void EventSystem::SetSelectedGameObject(Ref<Platform::GameObject> selected) {
  SetSelectedGameObject(std::move(selected), nullptr);
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  // Earlier contents are dropped even when no raycaster runs, so the caller may reuse one vector.
  results.clear();
  auto* world = detail::EventSystemWorld::Existing();
  if (world == nullptr) return;
  // A raycaster may switch raycasters on or off: walk a copy.
  std::vector<Ref<BaseRaycaster>> raycasters;
  raycasters.reserve(world->raycasters.size());
  for (BaseRaycaster* r : world->raycasters) raycasters.emplace_back(r);
  for (const Ref<BaseRaycaster>& ref : raycasters) {
    BaseRaycaster* raycaster = ref.Get();
    // Checked at each turn, not when copying: a raycaster that an earlier one destroyed or
    // switched off is skipped, while one switched on during the walk waits for the next call.
    if (raycaster == nullptr || !raycaster->IsActive() || !SeesTheScreen(*raycaster)) continue;
    raycaster->Raycast(eventData, results);
  }

  // What the comparison reads of each raycaster, once per call.
  struct ModuleFacts {
    bool hasCamera = false;
    float cameraDepth = 0;
    int sortOrder = 0;
    int renderOrder = 0;
    const BaseRaycaster* root = nullptr;
  };
  // Sorting compares each hit several times, and these values come from virtual calls and a walk
  // up the parents. Reading them once also keeps them fixed during the sort.
  std::unordered_map<const BaseRaycaster*, ModuleFacts> facts;
  auto factsOf = [&facts](const Ref<BaseRaycaster>& module) -> const ModuleFacts& {
    const BaseRaycaster* key = module.Get();
    auto it = facts.find(key);
    if (it != facts.end()) return it->second;
    ModuleFacts f;
    if (key != nullptr) {
      if (Ref<Camera> camera = key->EventCamera()) {
        f.hasCamera = true;
        f.cameraDepth = camera->Depth();
      }
      f.sortOrder = key->SortOrderPriority();
      f.renderOrder = key->RenderOrderPriority();
      f.root = key->RootRaycaster().Get();
    }
    return facts.emplace(key, f).first->second;
  };
  // Must cover every result before sorting, because the comparison uses at(), which throws for a
  // module that was not entered. A hit without a module gets the default facts.
  for (const RaycastResult& r : results) factsOf(r.module);

  auto before = [&](const RaycastResult& lhs, const RaycastResult& rhs) -> bool {
    const ModuleFacts& l = facts.at(lhs.module.Get());
    const ModuleFacts& r = facts.at(rhs.module.Get());
    if (lhs.module != rhs.module) {
      // Camera depth decides only when both raycasters have a camera: depths 5 and 0 put the first
      // ahead whatever the sort orders. If one is an overlay without a camera, the sort order
      // priority is the first test.
      if (l.hasCamera && r.hasCamera && l.cameraDepth != r.cameraDepth)
        return l.cameraDepth > r.cameraDepth;
      if (l.sortOrder != r.sortOrder) return l.sortOrder > r.sortOrder;
      if (l.renderOrder != r.renderOrder) return l.renderOrder > r.renderOrder;
    }
    if (lhs.sortingLayer != rhs.sortingLayer) {
      // The layers' places in the drawing order, not their ids.
      return SortingLayer::GetLayerValueFromID(lhs.sortingLayer) >
             SortingLayer::GetLayerValueFromID(rhs.sortingLayer);
    }
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    // Depths compare only inside one canvas tree.
    if (lhs.depth != rhs.depth && l.root == r.root) return lhs.depth > rhs.depth;
    // Smaller wins here, unlike the tests above: a hit at distance 2 comes before one at 5. Hits
    // of different roots with depths 7 and 3 also get here, their depths ignored.
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
  };
  std::stable_sort(results.begin(), results.end(), before);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  BaseInputModule* module = currentInputModule_.Get();
  return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

std::string EventSystem::ToString() const {
  Platform::GameObject* selected = currentSelected_.Get();
  BaseInputModule* module = currentInputModule_.Get();
  return "<b>Selected:</b>" + (selected != nullptr ? selected->Name() : std::string()) + "\n\n\n" +
         (module != nullptr ? module->Name() : std::string("No module"));
}

// The old module shuts down before the new one starts, and the handle moves last, so during both
// calls CurrentInputModule() still gives the old module.
void EventSystem::ChangeEventModule(const Ref<BaseInputModule>& module) {
  if (currentInputModule_ == module) return;
  if (BaseInputModule* old = currentInputModule_.Get()) old->DeactivateModule();
  if (BaseInputModule* next = module.Get()) next->ActivateModule();
  currentInputModule_ = module;
}

void EventSystem::Dispatch() {
  if (Current() != Ref<EventSystem>(this)) return;
  // A module may disable itself or others while updating: work on handles.
  std::vector<Ref<BaseInputModule>> modules = modules_;
  for (const Ref<BaseInputModule>& module : modules)
    if (BaseInputModule* m = module.Get()) {
      // An exception from one module is logged against it, and the remaining modules still get
      // their update.
      try {
        m->UpdateModule();
      } catch (...) {
        Debug::LogException(std::current_exception(), m);
      }
    }

  bool changedModule = false;
  // Reads the live list, not the copy, so modules that were enabled or disabled during the updates
  // count already. The first willing module wins; if it is the active one, nothing changes. If
  // none is willing, the active module stays and goes on processing.
  for (const Ref<BaseInputModule>& module : modules_) {
    BaseInputModule* m = module.Get();
    if (m != nullptr && m->IsModuleSupported() && m->ShouldActivateModule()) {
      if (currentInputModule_ != module) {
        ChangeEventModule(module);
        changedModule = true;
      }
      break;
    }
  }
  // Reached without an active module when none asked to be active; here support alone is enough.
  if (!currentInputModule_) {
    for (const Ref<BaseInputModule>& module : modules_) {
      BaseInputModule* m = module.Get();
      if (m != nullptr && m->IsModuleSupported()) {
        ChangeEventModule(module);
        changedModule = true;
        break;
      }
    }
  }
  if (!changedModule)
    if (BaseInputModule* m = currentInputModule_.Get()) m->Process();
}

}  // namespace Platform
