/*
 * Loads assets from the in-memory bundle of one catalogue entry and resolves the entries it
 * depends on. LoadAsset hands the wanted type to the bundle and can pass a miss on to the asset
 * manager. TryLoadAsset and FindAndLoadAssetByName load a plain object instead and let Fit match
 * it to the type. Nothing here opens the bundle: until AssetBundle is set, the entry acts as if it
 * held no assets.
 */
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

#include <algorithm>

#include "base/Text.h"
#include "base/reflection/Type.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/types/TypeRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "shell/app/Config.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Brisola::Funvale::AssetBundles {

namespace {

using Base::Reflection::Type;
using Platform::Ref;

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// The asset as `type`: itself when it is one; a template's component of a component type.
Ref<Platform::Object> Fit(const Ref<Platform::Object>& asset, const Type* type, bool& fits) {
  // fits tells a wrong type from a template that lacks the component: in the second case it is
  // true although the result is null.
  fits = false;
  if (!asset) return nullptr;
  if (type->IsAssignableFrom(Quarn::TypeRegistry::TypeOfObject(*asset.Get()))) {
    fits = true;
    return asset;
  }
  // Reached when the asset itself is not of the type. A template asked for as Platform::Component
  // gives its first component, and a more derived type gives the first component that matches.
  if (Base::Reflection::TypeOf<Platform::Component>()->IsAssignableFrom(type)) {
    if (Ref<Platform::GameObject> object = asset.As<Platform::GameObject>()) {
      fits = true;
      for (const Ref<Platform::Component>& c : object->GetComponents<Platform::Component>())
        if (type->IsAssignableFrom(Quarn::TypeRegistry::TypeOfObject(*c.Get()))) return c;
    }
  }
  return nullptr;
}

}  // namespace

std::string_view ToString(AssetBundleCacheState state) {
  switch (state) {
    case AssetBundleCacheState::Unknown:
      return "Unknown";
    case AssetBundleCacheState::Cached:
      return "Cached";
    case AssetBundleCacheState::CachedEmbedded:
      return "CachedEmbedded";
    case AssetBundleCacheState::MarkForDeleting:
      return "MarkForDeleting";
  }
  // Reached only by a number cast to the enum that matches none of its names. With no default
  // case, a compiler can warn when a new enumerator is not handled.
  return "Unknown";
}

std::string_view ToString(AssetBundleState state) {
  switch (state) {
    case AssetBundleState::Unknown:
      return "Unknown";
    case AssetBundleState::Loaded:
      return "Loaded";
    case AssetBundleState::Applied:
      return "Applied";
    case AssetBundleState::Error:
      return "Error";
  }
  return "Unknown";
}

std::string AssetBundleStorageDataEntry::GetNameWithoutAssetBundleFolder(std::string_view name) {
  // The cut goes by length alone, 19 characters, and does not compare the prefix:
  // "assets/assetbundle/ui/main" gives "ui/main". The min makes a shorter name give an empty
  // string, where substr would throw for a start past the end.
  return std::string(name.substr(std::min(name.size(), AssetBundleFolder.size())));
}

bool AssetBundleStorageDataEntry::IsEmbedded(std::string_view bundleName,
                                             const std::vector<std::string>& defaultBundleNames) {
  if (std::find(defaultBundleNames.begin(), defaultBundleNames.end(), bundleName) !=
      defaultBundleNames.end())
    return true;
  const Ref<Velmoor::App::Config> config = Velmoor::App::Config::Instance();
  // Without a config only the given names count.
  if (!config) return false;
  const std::vector<std::string> additional = config->AdditionalEmbeddedBundles();
  return std::find(additional.begin(), additional.end(), bundleName) != additional.end();
}

// Resolves the entry's own Dependencies, not theirs in turn. The result is kept even when
// incomplete: with three ids and one unknown it holds two entries, and still does after the third
// joins the catalogue, until refreshCache is set or the list is reset. The returned reference is
// into that kept list, so a refresh changes what it shows.
const AssetBundleStorageDataEntry::List& AssetBundleStorageDataEntry::GetCachedDependencies(
    AssetsManager& manager, bool refreshCache) {
  if (CachedDependencies && !refreshCache) return *CachedDependencies;
  List resolved;
  resolved.reserve(Dependencies.size());
  for (const BundleInstanceId& id : Dependencies)
    if (Ptr entry = manager.TryGetAssetBundleEntryById(id)) resolved.push_back(std::move(entry));
  CachedDependencies = std::move(resolved);
  return *CachedDependencies;
}

std::string AssetBundleStorageDataEntry::MissingAssetMessage(std::string_view path) const {
  const std::vector<std::string> names =
      AssetBundle ? AssetBundle->GetAllAssetNames() : std::vector<std::string>();
  return "Bundle:" + BundleName() + ":" + Hash().ToString() + "  Asset " +
         Quarn::LogUtil::Bold(path) + " doesn't exist. Existing assets:" + Joined(names);
}

// Also false while no bundle is in memory, which is why LoadAsset and TryLoadAsset can use
// AssetBundle right after this test.
bool AssetBundleStorageDataEntry::ContainsAssetWithName(std::string_view path) const {
  return AssetBundle && AssetBundle->Contains(path);
}

Ref<Platform::Object> AssetBundleStorageDataEntry::LoadAsset(std::string_view path,
                                                             const Type* type, bool isFull,
                                                             bool supressWarning,
                                                             bool checkDependencies) {
  // With isFull false, "ui/menu.prefab" becomes "assets/assetbundle/ui/menu.prefab".
  const std::string full =
      isFull ? std::string(path) : std::string(AssetBundleFolder) + std::string(path);
  if (ContainsAssetWithName(full)) return AssetBundle->LoadAsset(full, type);
  if (checkDependencies) {
    // The manager searches this entry and then its dependency bundles.
    auto manager = AssetsManager::Instance();
    // lock() gives null for an entry that no shared_ptr owns, where shared_from_this would throw.
    // Such an entry, or a missing manager, ends in a null result. supressWarning is not read on
    // this path.
    Ptr self = weak_from_this().lock();
    return manager && self ? manager->LoadAsset(self, full, type, {}, false) : nullptr;
  }
  if (!supressWarning) Quarn::LogUtil::LogWarning(AssetsManager::Messenger(), MissingAssetMessage(full));
  return nullptr;
}

AssetBundleStorageDataEntry::LoadAssetResult AssetBundleStorageDataEntry::TryLoadAsset(
    std::string_view path, const Type* type, Ref<Platform::Object>& asset) {
  // Cleared first, so a failed call does not leave the caller's earlier asset in place.
  asset = nullptr;
  if (!ContainsAssetWithName(path)) return LoadAssetResult::CreateError(MissingAssetMessage(path));
  bool fits = false;
  asset = Fit(AssetBundle->LoadAsset(path, Base::Reflection::TypeOf<Platform::Object>()), type, fits);
  // A load that gives null and an asset of the wrong type both end as "Unknown error". Success can
  // come with a null asset, when the template has no such component.
  return fits ? LoadAssetResult::CreateSuccessful() : LoadAssetResult::CreateError("Unknown error");
}

Ref<Platform::Object> AssetBundleStorageDataEntry::FindAndLoadAssetByName(std::string_view name,
                                                                         const Type* type) {
  const std::string lower = Base::Text::ToLowerInvariant(name);
  const std::vector<std::string> names =
      AssetBundle ? AssetBundle->GetAllAssetNames() : std::vector<std::string>();
  // The match is on any part of the path, folders included, and the first in the bundle's order
  // wins: "menu" also finds "assets/menu/icon.png". Only the name is lower-cased, so capitals in a
  // path do not match.
  auto found = std::find_if(names.begin(), names.end(), [&](const std::string& assetPath) {
    return assetPath.find(lower) != std::string::npos;
  });
  if (found == names.end()) {
    Platform::Debug::Log("Asset doesn't exist, can not find asset for name: " + std::string(name) +
                         " in assets:" + Joined(names));
    return nullptr;
  }
  // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is kept.
  // "ui/menu.prefab" becomes "menu"; a leading dot is not taken for an extension.
  std::string fileName = found->substr(found->rfind('/') + 1);
  if (const std::size_t dot = fileName.rfind('.'); dot != std::string::npos && dot > 0)
    fileName.resize(dot);
  // A match means the name list was not empty, so AssetBundle is set here.
  Ref<Platform::Object> asset =
      AssetBundle->LoadAsset(fileName, Base::Reflection::TypeOf<Platform::Object>());
  if (!asset) {
    Platform::Debug::Log("Asset doesn't exist:" + *found);
    return nullptr;
  }
  Platform::Debug::Log("Asset loaded:" + Quarn::TypeRegistry::TypeOfObject(*asset.Get())->Name());
  bool fits = false;
  return Fit(asset, type, fits);
}

}  // namespace Brisola::Funvale::AssetBundles
