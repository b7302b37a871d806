/*
 * Maps GUID texts to scene objects, filled by a scan of the tagged roots and then read or edited
 * one entry at a time. The map answers lookups while _order lists the same keys, once each, so a
 * change to one must be matched in the other. Init and Start share one flag, so whichever runs
 * first does the scan. Static lookups through GUIDSystem reach the registry by way of Current,
 * which creates it when the scene has none.
 */
#include "games/safari/kit/GUIDStorage.h"

#include <algorithm>
#include <functional>

#include "base/Guid.h"
#include "games/safari/kit/KitExtensions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::Safari {

Platform::Ref<GUIDStorage> GUIDStorage::Current() {
  if (Platform::Ref<GUIDStorage> found = Platform::Object::FindObjectOfType<GUIDStorage>()) {
    return found;
  }
  return Platform::GameObject::Create("[Singleton] GUIDStorage")->AddComponent<GUIDStorage>();
}

void GUIDStorage::Init() {
  Platform::Debug::Log("[GUIDStorage] Init on GUIDStorage");
  // Tested after the log line, so a repeated Init still logs but does not rescan, and entries
  // added since the scan survive.
  if (isInitialized) return;
  CollectGUIDs();
  isInitialized = true;
}

void GUIDStorage::Start() {
  if (isInitialized) return;
  Platform::Debug::Log("[GUIDStorage] Start on GUIDStorage");
  CollectGUIDs();
  isInitialized = true;
}

void GUIDStorage::CollectGUIDs() {
  // There is no initialized check here: a direct call discards entries added by Register or Add
  // and rebuilds from the scene.
  _objectsByGUID.clear();
  _order.clear();
  Platform::Debug::Log("CollectGUIDs" +
                       std::to_string(std::hash<const void*>{}(static_cast<const void*>(this))));
  Platform::Debug::Log("[GUIDStorage] CollectingGUIDs on GUIDStorage");
  for (const Platform::Ref<Platform::GameObject>& root :
       Platform::GameObject::FindGameObjectsWithTag("root")) {
    for (const Platform::Ref<GUIDSystem>& system :
         root->GetComponentsInChildren<GUIDSystem>(true)) {
      // Looked up before registering because Register would replace the earlier object, and the
      // first one met has to stay.
      auto found = _objectsByGUID.find(system->GUID());
      if (found != _objectsByGUID.end()) {
        Platform::Debug::LogWarning(
            "[GUIDStorage] Something went really wrong. Trying to add a new GUID entry, but it's "
            "not unique. New - " +
            Extensions::GetFullPath(system->Transform()) + ", current - " +
            (found->second ? Extensions::GetFullPath(found->second->Transform()) : std::string()));
        continue;
      }
      Register(system->GUID(), system->GameObject());
    }
  }
  Platform::Debug::Log("[GUIDStorage] Done collectings GUIDs. Total amount: " +
                       std::to_string(_objectsByGUID.size()));
}

Platform::Ref<Platform::GameObject> GUIDStorage::Get(std::string_view guid) {
  // Logs but does not return, so entries registered before initialization can still be found.
  if (!isInitialized) Platform::Debug::LogError("GUIDStorage isn't initialized yet!");
  if (guid.empty()) {
    Platform::Debug::LogError("Trying to retrive object while GUID is empty or null");
    return nullptr;
  }
  auto found = _objectsByGUID.find(std::string(guid));
  if (found == _objectsByGUID.end()) {
    Platform::Debug::LogWarning("Can't find an object with GUID " + std::string(guid));
    return nullptr;
  }
  // May be an empty reference: a destroyed object's entry stays until ValidateObjects or
  // Unregister removes it.
  return found->second;
}

void GUIDStorage::Register(const std::string& guid,
                           const Platform::Ref<Platform::GameObject>& object) {
  auto [it, inserted] = _objectsByGUID.insert_or_assign(guid, object);
  (void)it;
  // A replaced object keeps its key's old place; pushing the key again would list it twice.
  if (inserted) _order.push_back(guid);
}

void GUIDStorage::Unregister(const std::string& guid) {
  if (_objectsByGUID.erase(guid) == 0) return;
  // The early return above guarantees the key is listed, so find cannot yield end(), which erase
  // must not receive.
  _order.erase(std::find(_order.begin(), _order.end(), guid));
}

bool GUIDStorage::Add(const Platform::Ref<GUIDSystem>& system) {
  if (!isInitialized) Platform::Debug::LogError("GUIDStorage isn't initialized yet!");
  if (!system || Contains(system->GUID())) return false;
  Register(system->GUID(), system->GameObject());
  return true;
}

bool GUIDStorage::Contains(std::string_view guid) const {
  return _objectsByGUID.find(std::string(guid)) != _objectsByGUID.end();
}

void GUIDStorage::ValidateObjects() {
  // Walks backwards so that erasing at i shifts only keys already visited. With three keys i takes
  // 2, 1, 0; testing before the decrement ends the unsigned loop without using a wrapped index.
  for (std::size_t i = _order.size(); i-- > 0;) {
    auto found = _objectsByGUID.find(_order[i]);
    if (found != _objectsByGUID.end() && !found->second) {
      _objectsByGUID.erase(found);
      _order.erase(_order.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::string GUIDSystem::GenerateNew() { return Base::Guid::NewGuid().ToString(); }

Platform::Ref<Platform::GameObject> GUIDSystem::Get(std::string_view guid) {
  return GUIDStorage::Current()->Get(guid);
}

void GUIDSystem::Start() {
  if (!Platform::Application::IsPlaying() || !_GUID.empty()) return;
  if (GUIDStorage::Current()->Add(Platform::Ref<GUIDSystem>(this))) {
    Platform::Debug::LogWarning(
        "[GUIDSystem] GUIDSystem.Awake() is called, but GUIDStorage doesn't know about this "
        "guid: " +
        _GUID);
  }
}

}  // namespace Velmoor::App::Safari
