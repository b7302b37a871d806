/*
 * Brings the bundle of a catalogue entry into memory and out again, deletes its downloaded files,
 * and loads assets by reference. LoadFromFile gives the entry its bundle and, if there are
 * atlases, a sprite-atlas loader; Unload takes both back. TryLoadFromBundles and LoadFromBundles
 * search only bundles already in memory, so LoadIfNeed or LoadFromFile has to run before them.
 * LoadFromContentBundle leaves the search to the asset manager instead.
 */
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

#include <filesystem>
#include <system_error>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "shell/content/SelectableLevel.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/content/bundles/SpriteAtlasFromAssetBundleLoader.h"
#include "shell/content/bundles/SpriteAtlasService.h"

namespace Brisola::Funvale::AssetBundles {

namespace {

using Quarn::LogUtil;
using Platform::Ref;

const Quarn::ILogMessenger& Log() { return AssetsManager::Messenger(); }

bool PathEndsWith(const std::string& text, std::string_view end) {
  // The size test must come first: for a text shorter than the ending the subtraction would wrap
  // to a huge position and compare would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The bundle of the entry's data, or an error naming why there is none.
Ref<Platform::AssetBundle> OpenBundle(const AssetBundleStorageDataEntry& entry) {
  // Only Cached reads from the data folder. Any other state, Unknown included, is tried as a
  // resource inside the app.
  if (entry.CacheState == AssetBundleCacheState::Cached) {
    const std::string path = AssetsManager::GetPathToAssetBundleFile(entry.InstanceId);
    Ref<Platform::AssetBundle> bundle = Platform::AssetBundle::LoadFromFile(path);
    if (!bundle) throw Base::IOException("The bundle file '" + path + "' cannot be loaded.");
    return bundle;
  }
  const std::string resource = std::string(AssetsManager::EmbeddedBundlesFolder) + entry.BundleName();
  Ref<Platform::TextAsset> text = Platform::Resources::Load<Platform::TextAsset>(resource);
  if (!text) throw Base::IOException("The resource '" + resource + "' does not exist.");
  const std::span<const std::uint8_t> bytes = text->Bytes();
  Ref<Platform::AssetBundle> bundle = Platform::AssetBundle::LoadFromMemory(bytes);
  // bytes is a span and owns nothing, so the text asset is let go only after LoadFromMemory has
  // read it. Doing this before the null test releases it on failure as well.
  Platform::Resources::UnloadAsset(text);
  if (!bundle) throw Base::IOException("The resource '" + resource + "' is no bundle.");
  return bundle;
}

}  // namespace

void AssetBundleStorageDataEntryUtil::LoadIfNeed(const Ptr& entry) {
  if (entry && !entry->IsLoaded()) LoadFromFile(entry, false);
}

// Errors derived from std::exception are caught below and do not reach the caller. With
// omitLogging set, a failed load leaves no log line either.
void AssetBundleStorageDataEntryUtil::LoadFromFile(const Ptr& entry, bool omitLogging) {
  if (!entry) return;
  try {
    for (const Ref<Platform::AssetBundle>& loaded : Platform::AssetBundle::GetAllLoadedAssetBundles()) {
      // Compared by name without the hash, so another version of the same bundle is also unloaded
      // before the new one is opened.
      if (loaded->Name() != entry->BundleName()) continue;
      LogUtil::Log(Log(), "Unloading existing in memory bundle " + LogUtil::Bold(entry->BundleName()));
      loaded->Unload(true);
      break;
    }
    Ref<Platform::AssetBundle> bundle = OpenBundle(*entry);
    entry->AssetBundle = bundle;
    std::vector<std::string> atlases;
    for (std::string& path : bundle->GetAllAssetNames())
      if (PathEndsWith(path, ".spriteatlas")) atlases.push_back(std::move(path));
    if (!atlases.empty()) {
      auto loader = std::make_shared<SpriteAtlasFromAssetBundleLoader>(bundle, std::move(atlases));
      // The service is optional. The entry keeps the loader either way, so Unload can dispose of
      // it.
      if (auto service = Quarn::Service::IService::GetOrNull<SpriteAtlasService>())
        service->RegisterSpriteAtlasLoader(loader);
      entry->SpriteAtlasLoader = loader;
    }
    // Set only after the atlases are dealt with, so an error on the way does not mark the entry as
    // Loaded.
    entry->State = AssetBundleState::Loaded;
    if (!omitLogging)
      LogUtil::Log(Log(), "Bundle loaded in memory " + LogUtil::Bold(entry->BundleName()) + ":" +
                              entry->Hash().ToString());
  } catch (const std::exception& e) {
    if (!omitLogging)
      LogUtil::Log(Log(), "Error during loading bundle from file:" + entry->BundleName() +
                              " Exception:" + LogUtil::ToFullStackTrace(e, 50));
  }
}

void AssetBundleStorageDataEntryUtil::Unload(const Ptr& entry, bool omitLogging) {
  if (!entry) return;
  // The loader was built on this bundle, so it is disposed of before the bundle is unloaded. This
  // also comes before the IsLoaded test, so a loader is cleaned up even when the bundle is already
  // gone. Moving it out first means the entry no longer shows it while Dispose runs.
  if (std::shared_ptr<SpriteAtlasFromAssetBundleLoader> loader = std::move(entry->SpriteAtlasLoader)) {
    entry->SpriteAtlasLoader.reset();
    loader->Dispose();
  }
  if (!entry->IsLoaded()) return;
  entry->AssetBundle->Unload(true);
  // Makes IsLoaded false, so a later LoadIfNeed opens the bundle again.
  entry->AssetBundle = nullptr;
  if (!omitLogging)
    LogUtil::Log(Log(), "Unloaded bundle from memory " + LogUtil::Bold(entry->BundleName()) + ":" +
                            entry->Hash().ToString());
}

// Embedded bundles have no file of their own in the data folder, so only Cached goes on. The entry
// is const, which leaves any change of its CacheState to the caller.
void AssetBundleStorageDataEntryUtil::DeleteFiles(const Entry& entry) {
  if (entry.CacheState != AssetBundleCacheState::Cached) return;
  const std::string file = AssetsManager::GetPathToAssetBundleFile(entry.InstanceId);
  // Cuts the last seven characters without looking at them, so it relies on
  // GetPathToAssetBundleFile ending in ".bundle": "main.bundle" gives "main". Both paths are then
  // tried.
  const std::string withoutExtension = file.substr(0, file.size() - std::string_view(".bundle").size());
  for (const std::string& path : {file, withoutExtension}) {
    std::error_code error;
    // The error_code forms report a failure instead of throwing, and a path that is no regular
    // file is skipped.
    if (!std::filesystem::is_regular_file(path, error)) continue;
    std::filesystem::remove(path, error);
    LogUtil::Log(Log(), "Deleted files for bundle " + path + LogUtil::Bold(entry.BundleName()) + ":" +
                            entry.Hash().ToString());
  }
}

Ref<Platform::Object> AssetBundleStorageDataEntryUtil::LoadFromBundle(
    const Quarn::Engine::AssetReference<>& reference, const Ptr& entry, bool checkDependencies) {
  // The reference holds a full path, hence isFull. entry must not be null here, unlike in the list
  // versions below, which skip nulls.
  return entry->LoadAsset(reference.Path(), Base::Reflection::TypeOf<Platform::Object>(), true, true,
                          checkDependencies);
}

Ref<Platform::Object> AssetBundleStorageDataEntryUtil::TryLoadFromBundles(
    const Quarn::Engine::AssetReference<>& reference, const std::vector<Ptr>& entries,
    const Base::Reflection::Type* type) {
  // The first entry in list order that yields the asset wins, so the order of entries is their
  // precedence.
  for (const Ptr& entry : entries)
    if (entry)
      if (Ref<Platform::Object> asset = entry->LoadAsset(reference.Path(), type, true, true, false))
        return asset;
  return nullptr;
}

Ref<Platform::Object> AssetBundleStorageDataEntryUtil::LoadFromBundles(
    const Quarn::Engine::AssetReference<>& reference, const std::vector<Ptr>* entries,
    const Base::Reflection::Type* type) {
  if (entries == nullptr) {
    LogUtil::LogError(Log(), "entries can not be null!");
    return nullptr;
  }
  // The first pass is quiet, and only when it finds nothing does the second ask again with
  // warnings on. If the third of three entries has the asset, nothing is logged; if none has it,
  // each logs its own warning. Warnings in the first pass would report the two misses before a
  // hit.
  if (Ref<Platform::Object> asset = TryLoadFromBundles(reference, *entries, type)) return asset;
  for (const Ptr& entry : *entries)
    if (entry)
      if (Ref<Platform::Object> asset = entry->LoadAsset(reference.Path(), type, true, false, false))
        return asset;
  return nullptr;
}

Ref<Platform::Object> AssetBundleStorageDataEntryUtil::LoadFromContentBundle(
    const Quarn::Engine::AssetReference<>& reference, const Velmoor::App::SelectableLevel& level,
    Velmoor::App::IContentWithBundles* contentWithBundles, const Base::Reflection::Type* type) {
  auto manager = AssetsManager::Instance();
  if (!manager) return nullptr;
  Velmoor::App::BundleChecker checker;
  // Without a content object the checker stays as default-constructed and is passed on like that.
  if (contentWithBundles != nullptr) checker = contentWithBundles->GetBundleCheckerForLevel(level);
  return manager->LoadAsset(level.Bundle, reference.Path(), type, checker, false);
}

Ref<Platform::Object> AssetBundleStorageDataEntryUtil::Clone(
    const Quarn::Engine::AssetReference<>& reference, const Ref<Platform::Transform>& parent) {
  Ref<Platform::Object> asset = Quarn::Engine::AssetProvider::Get(reference);
  if (!asset) return nullptr;
  // With no parent the one-argument overload is called, so a null transform is not passed on.
  return parent ? Platform::Object::Instantiate(asset, parent) : Platform::Object::Instantiate(asset);
}

}  // namespace Brisola::Funvale::AssetBundles
