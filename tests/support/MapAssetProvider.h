#pragma once
// An asset provider standing in for the bundles: templates, clips and configurations by project
// path, as the tests put them in Assets. The asked type plays no part; a missing path gives none.
// Header-only, since the test support library does not link the framework.

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "platform/engine/Object.h"

namespace Velmoor::Testing {

class MapAssetProvider final : public Quarn::Service::ServiceBase,
                               public virtual Quarn::Engine::IAssetProviderService {
 public:
  std::unordered_map<std::string, Platform::Ref<Platform::Object>> Assets;

  Platform::Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    return GetFromPath(reference.Path(), nullptr);
  }
  Platform::Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                           const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  Platform::Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                                 const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  Platform::Ref<Platform::Object> GetFromPath(std::string_view path,
                                              const Base::Reflection::Type*) override {
    const auto found = Assets.find(std::string(path));
    return found == Assets.end() ? nullptr : found->second;
  }
};

// Declares the provider to the registry (once), so the service container can hold it; after the
// framework's types, whose interface it names.
inline void RegisterMapAssetProvider() {
  Base::Reflection::Registry& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("Velmoor.Tests.Support") != nullptr) return;
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Velmoor.Tests.Support", .references = {"Base", "Platform", "Quarn"}});
  m.Class<MapAssetProvider>("Velmoor.Tests.Support.MapAssetProvider")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

}  // namespace Velmoor::Testing
