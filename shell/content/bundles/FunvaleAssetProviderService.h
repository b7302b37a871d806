#pragma once
// The app's asset provider: resolves asset references (a path in a named bundle) through the
// asset manager's catalogue, loading the bundle file when needed, and keeps a list of catalogue
// entries that a running game registers so that assets can be found by path alone. A reference
// resolved once keeps its asset and the entry it came from (its context), so a later Get asks
// nothing of the catalogue. Get logs a bundle that is missing or not downloaded; GetOrNull is
// quiet; GetFromPath never logs a miss. A permanent service; main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Base {
class Any;
}

namespace Brisola::Funvale::AssetBundles {

class FunvaleAssetProviderService final : public Quarn::Service::ServiceBase,
                                          public Quarn::Engine::IAssetProviderService {
 public:
  using Ptr = AssetBundleStorageDataEntry::Ptr;

  // Appends the entry unless the list holds that same entry.
  void AddBundleEntry(const Ptr& entry);
  void RemoveBundleEntry(const Ptr& entry);
  void ClearBundleEntries() { _assetBundles.clear(); }
  const std::vector<Ptr>& BundleEntries() const noexcept { return _assetBundles; }

  // The typed forms (Get<T>, GetOrNull<T>, GetFromPath<T>) beside the overrides.
  using Quarn::Engine::IAssetProviderService::Get;
  using Quarn::Engine::IAssetProviderService::GetFromPath;
  Platform::Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override;
  Platform::Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                           const Base::Reflection::Type* type) override;
  Platform::Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                                 const Base::Reflection::Type* type) override;
  Platform::Ref<Platform::Object> GetFromPath(std::string_view path,
                                              const Base::Reflection::Type* type) override;

  // The entry the reference's kept context names (loaded when needed), else the manager's
  // cached entry of the bundle name.
  static Ptr GetBundle(const Base::Any& context, std::string_view bundleName, bool omitWarning);

 private:
  Platform::Ref<Platform::Object> Load(Quarn::Engine::AssetReference<>& reference,
                                       const Base::Reflection::Type* type, bool quiet);

  std::vector<Ptr> _assetBundles;
};

}  // namespace Brisola::Funvale::AssetBundles
