#pragma once
// GUIDStorage: the registry from a saved object's GUID (a text that stays the same between runs)
// to its live scene object. It is empty until Init or its first frame, when it collects the
// GUIDSystem components under every scene object tagged "root" (inactive ones included, in
// scene order; a repeated GUID keeps the first and logs one warning naming both paths); then only
// Register, Unregister and Add change it. Failures are logged and the operation goes on (a
// lookup gives none); nothing is thrown. One per game scene (a scene-object singleton); main
// thread only.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/runtime/MonoSingleton.h"
#include "platform/engine/GameObject.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari {

class GUIDSystem;

class GUIDStorage final : public Quarn::MonoSingleton<GUIDStorage> {
 public:
  GUIDStorage() = default;

  // The scene's registry, made on a new object when the scene has none (as the singleton's
  // instance is).
  static Platform::Ref<GUIDStorage> Current();

  // Logs "[GUIDStorage] Init on GUIDStorage"; collects once.
  void Init();
  void CollectGUIDs();
  Platform::Ref<Platform::GameObject> Get(std::string_view guid);
  // Adds the pair, replacing an entry with that GUID.
  void Register(const std::string& guid, const Platform::Ref<Platform::GameObject>& object);
  void Unregister(const std::string& guid);
  // Registers the component's object under its GUID when that GUID is new; false otherwise.
  bool Add(const Platform::Ref<GUIDSystem>& system);
  bool Contains(std::string_view guid) const;
  // Drops the entries of destroyed objects.
  void ValidateObjects();

  bool IsInitialized() const noexcept { return isInitialized; }
  std::size_t Count() const noexcept { return _objectsByGUID.size(); }

 protected:
  void Start() override;

 private:
  std::unordered_map<std::string, Platform::Ref<Platform::GameObject>> _objectsByGUID;
  // Insertion order, so ValidateObjects walks the entries from the last to the first.
  std::vector<std::string> _order;
  bool isInitialized = false;
};

// Gives its scene object a GUID. Objects of the scene template carry one set in the scene;
// objects spawned during play get the template's GUID + ":" + an index from their spawner.
class GUIDSystem final : public Platform::MonoBehaviour {
 public:
  GUIDSystem() = default;

  const std::string& GUID() const noexcept { return _GUID; }
  void SetGUID(std::string guid) { _GUID = std::move(guid); }

  // 32 random lower-case hexadecimal digits in groups 8-4-4-4-12.
  static std::string GenerateNew();
  // GUIDStorage::Get on the singleton.
  static Platform::Ref<Platform::GameObject> Get(std::string_view guid);

 protected:
  void Start() override;

 private:
  friend void RegisterKitRegistryTypes(Base::Reflection::ModuleBuilder& module);
  std::string _GUID;
};

}  // namespace Velmoor::App::Safari
