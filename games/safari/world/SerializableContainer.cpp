/*
 * Turns lists of live cargo into GUID strings for a save and finds the same cargo again on a
 * restore. A derived container calls WriteBaseData while it builds its record and ReadBaseData
 * while it applies one; both work on the cargo lists inherited from BaseContainer. The way back
 * goes through GUIDSystem, so an object must already be findable by its GUID when the restore
 * runs.
 */
#include "games/safari/world/SerializableContainer.h"

#include "framework/core/logging/LogUtil.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/Cargo.h"
#include "games/safari/world/detail/ObjectPath.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Safari {

// Null entries are dropped silently and cargo without a GUIDSystem with a warning, so the result
// can be shorter than the input: three entries, one of them null, give at most two GUIDs. The
// order of the rest is kept.
std::vector<std::string> SerializableContainerBase::GuidsOf(
    const std::vector<Platform::Ref<Cargo>>& cargo) {
  std::vector<std::string> guids;
  for (const auto& item : cargo) {
    if (!item) continue;
    const Platform::Ref<GUIDSystem> guid = item->GetComponent<GUIDSystem>();
    if (!guid) {
      Quarn::LogUtil::LogWarning(
          "[BaseContainer] Trying to serialize BaseContainer, but cargo " +
          item->GameObject()->Name() + " doesn't have a GUIDSystem on it");
      continue;
    }
    guids.push_back(guid->GUID());
  }
  return guids;
}

Platform::Ref<Cargo> SerializableContainerBase::FindCargo(const std::string& guid) {
  const Platform::Ref<Platform::GameObject> object = GUIDSystem::Get(guid);
  if (!object) {
    Quarn::LogUtil::LogWarning(
        "[BaseContainer] Trying to deserialize BaseContainer, but can't find an object with "
        "GUID: " +
        guid);
    return {};
  }
  const Platform::Ref<Cargo> cargo = object->GetComponent<Cargo>();
  // An object without a Cargo is logged as an error, a missing object as a warning; the caller
  // gets a null Ref either way.
  if (!cargo) {
    Quarn::LogUtil::LogError(
        "[BaseContainer] Trying to deserialize BaseContainer, but can't object with GUID " + guid +
        " doesn't have a Cargo script on it!");
  }
  return cargo;
}

std::vector<Platform::Ref<Cargo>> SerializableContainerBase::FindCargo(
    const std::vector<std::string>& guids) {
  std::vector<Platform::Ref<Cargo>> found;
  for (const std::string& guid : guids) {
    if (Platform::Ref<Cargo> cargo = FindCargo(guid)) found.push_back(std::move(cargo));
  }
  return found;
}

void SerializableContainerBase::WriteBaseData(BaseContainerData& data,
                                              const std::string& typeName) const {
  data.Type = typeName;
  data.cargoThisFrame = GuidsOf(cargoThisFrame);
  data.cargoLastFrame = GuidsOf(cargoLastFrame);
  data.currentValidCargo = GuidsOf(currentValidCargo);
  data.enabled = Enabled();
}

void SerializableContainerBase::ReadBaseData(const BaseContainerData& data) {
  // A list absent from the record becomes an empty one, so each of the three lists is replaced,
  // not merged.
  const auto rebuild = [](const std::optional<std::vector<std::string>>& guids) {
    return guids ? FindCargo(*guids) : std::vector<Platform::Ref<Cargo>>{};
  };
  cargoThisFrame = rebuild(data.cargoThisFrame);
  cargoLastFrame = rebuild(data.cargoLastFrame);
  currentValidCargo = rebuild(data.currentValidCargo);
  SetEnabled(data.enabled);
  _refreshSorting = true;
}

}  // namespace Velmoor::App::Safari
