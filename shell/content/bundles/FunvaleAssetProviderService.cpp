/*
 * Resolves references in two ways: the mutable forms go through the reference's own cache and keep
 * the entry found as its context, while the const form asks the manager on every call. Path
 * lookups skip references and search the registered entries in order. Without an asset manager,
 * nothing is found unless a reference already holds its asset or entry.
 */
#include "shell/content/bundles/FunvaleAssetProviderService.h"

#include <algorithm>

#include "base/Any.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Brisola::Funvale::AssetBundles {

using Platform::Ref;

// Null is ignored, and entries are compared by pointer: two distinct entries with the same bundle
// name are both kept. Their order is the search order of GetFromPath.
void FunvaleAssetProviderService::AddBundleEntry(const Ptr& entry) {
  if (entry && std::find(_assetBundles.begin(), _assetBundles.end(), entry) == _assetBundles.end())
    _assetBundles.push_back(entry);
}

void FunvaleAssetProviderService::RemoveBundleEntry(const Ptr& entry) {
  auto found = std::find(_assetBundles.begin(), _assetBundles.end(), entry);
  if (found != _assetBundles.end()) _assetBundles.erase(found);
}

FunvaleAssetProviderService::Ptr FunvaleAssetProviderService::GetBundle(const Base::Any& context,
                                                                      std::string_view bundleName,
                                                                      bool omitWarning) {
  // A context holding a non-null entry wins and bundleName is not consulted; an empty, foreign or
  // null one falls through to the catalogue.
  if (context.Is<AssetBundleStorageDataEntry>()) {
    if (Ptr entry = context.Cast<Ptr>()) {
      AssetBundleStorageDataEntryUtil::LoadIfNeed(entry);
      return entry;
    }
  }
  auto manager = AssetsManager::Instance();
  return manager ? manager->GetLastCachedBundleAndLoadIfNeeded(bundleName, omitWarning) : nullptr;
}

Ref<Platform::Object> FunvaleAssetProviderService::Load(Quarn::Engine::AssetReference<>& reference,
                                                        const Base::Reflection::Type* type, bool quiet) {
  return reference.GetCachedOrLoadObject(
      [this, type, quiet](Quarn::Engine::AssetReference<>& ref, const Base::Any& context)
          -> std::pair<Base::Any, Ref<Platform::Object>> {
        Ptr entry = GetBundle(context, ref.BundleName(), quiet);
        if (!entry) {
          if (!quiet)
            Quarn::LogUtil::LogError(*this, "Bundle " + ref.BundleName() +
                                                " doesn't exist for AssetReference " + ref.Path());
          return {Base::Any(), nullptr};
        }
        // The entry is returned as the context even when the asset is null; with no entry, the
        // pair above carries an empty context instead.
        Ref<Platform::Object> asset = entry->LoadAsset(ref.Path(), type, true, quiet, false);
        return {Base::Any::From(Ptr(entry)), asset};
      });
}

Ref<Platform::Object> FunvaleAssetProviderService::GetAsset(Quarn::Engine::AssetReference<>& reference,
                                                            const Base::Reflection::Type* type) {
  return Load(reference, type, false);
}

Ref<Platform::Object> FunvaleAssetProviderService::GetAssetOrNull(
    Quarn::Engine::AssetReference<>& reference, const Base::Reflection::Type* type) {
  return Load(reference, type, true);
}

// The reference is const, so neither asset nor entry can be stored in it as Load does.
Ref<Platform::Object> FunvaleAssetProviderService::Get(const Quarn::Engine::AssetReference<>& reference) {
  auto manager = AssetsManager::Instance();
  Ptr entry = manager ? manager->GetLastCachedBundleAndLoadIfNeeded(reference.BundleName(), false) : nullptr;
  if (!entry) return nullptr;
  return AssetBundleStorageDataEntryUtil::LoadFromBundle(reference, entry, true);
}

Ref<Platform::Object> FunvaleAssetProviderService::GetFromPath(std::string_view path,
                                                               const Base::Reflection::Type* type) {
  auto manager = AssetsManager::Instance();
  if (!manager) return nullptr;
  // Iterates over a copy, so entries added or removed while an asset loads can't invalidate the
  // loop. The first entry that yields an asset wins.
  for (const Ptr& entry : std::vector<Ptr>(_assetBundles))
    if (Ref<Platform::Object> asset = manager->LoadAsset(entry, path, type, {}, true)) return asset;
  return nullptr;
}

}  // namespace Brisola::Funvale::AssetBundles
