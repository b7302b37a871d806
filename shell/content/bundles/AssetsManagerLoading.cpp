// The asset manager's memory side: applying bundles (handing their levels to the games), assets
// by path with the dependency search, and unloading a game's bundles.
#include <algorithm>
#include <filesystem>

#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/tween/Tweens.h"
#include "shell/app/entry/EntryPoint.h"
#include "shell/content/IContentWithLevels.h"
#include "shell/content/SelectableLevel.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Brisola::Funvale::AssetBundles {

namespace {

using Quarn::LogUtil;

// Pause before each automatic apply pass; the next pause starts only once the pass has returned.
constexpr float kApplyInterval = 0.1f;

}  // namespace

void AssetsManager::LoadBundles() { ApplyBundlesPass(); }

// Moves cached entries along their states: Unknown is loaded from file, Loaded is handed to the
// games and becomes Applied. An entry that is not yet Loaded after the load call waits for a later
// pass. An Applied entry matches neither test, so repeated passes do not append its levels twice.
void AssetsManager::ApplyBundlesPass() {
  // Walks a copy, since GetEntries returns a reference and a change to the stored list during a
  // load would invalidate the loop.
  for (const Ptr& entry : List(GetEntries())) {
    if (!entry->IsCached()) continue;
    if (entry->State == AssetBundleState::Unknown) {
      AssetBundleStorageDataEntryUtil::LoadFromFile(entry, false);
      entry->DownloadingProgress = 1.0f;
    }
    // Other bundles, such as plain level content, are left in the Loaded state by this pass.
    if (entry->State == AssetBundleState::Loaded &&
        (entry->InstanceId.ContainsLevelHeader() || IsMainContentBundle(entry->InstanceId))) {
      AddLevelsFromBundleToGameContents(entry);
      entry->State = AssetBundleState::Applied;
      LogUtil::LogTime(*this, "End apply bundle '" + LogUtil::Bold(entry->BundleName()) + ":" +
                                  entry->Hash().ToString() + "'");
    }
  }
}

// Applies the bundles of one game at once, without waiting for the timed pass. An entry must be
// cached, start with the game's base name, hold a level header or be a main bundle, and pass the
// game's filter.
void AssetsManager::LoadBundles(ContentWithBundles& content) {
  const Checker filter = content.GetBundleChecker(false);
  const std::string base = content.BundleBaseName();
  auto* withLevels = dynamic_cast<Velmoor::App::IContentWithLevels*>(&content);
  for (const Ptr& entry : List(GetEntries())) {
    if (!entry->IsCached() || !entry->BundleName().starts_with(base)) continue;
    if (!entry->InstanceId.ContainsLevelHeader() && !IsMainContentBundle(entry->InstanceId))
      continue;
    if (!Accepts(filter, entry->InstanceId)) continue;
    if (entry->State == AssetBundleState::Unknown) {
      AssetBundleStorageDataEntryUtil::LoadFromFile(entry, false);
      entry->DownloadingProgress = 1.0f;
    }
    AssetBundleStorageDataEntryUtil::LoadIfNeed(entry);
    if (entry->State == AssetBundleState::Loaded) {
      // A game without levels has nothing to append, yet its bundle still becomes Applied.
      if (withLevels != nullptr) AppendLevelsFromBundle(*withLevels, entry);
      entry->State = AssetBundleState::Applied;
    }
  }
}

void AssetsManager::SetAutoBundleApply(bool value) {
  // Setting the same value again must neither start a second timer nor disturb the running one.
  if (value == _autoBundleApply) return;
  _autoBundleApply = value;
  if (value) {
    StartApplyBundlesWithDelay();
  } else {
    _delayedApplyBundleTween.Kill();
    _delayedApplyBundleTween = {};
  }
}

void AssetsManager::StartApplyBundlesWithDelay() {
  // At most one timer runs; a call while it is pending changes nothing.
  if (_delayedApplyBundleTween.IsActive()) return;
  _delayedApplyBundleTween = Platform::Tweens::DelayedCall(
      kApplyInterval,
      [this] {
        LoadBundles();
        // The handle is cleared before re-arming, otherwise the guard above could take the timer
        // that is just firing for a pending one and the chain would end.
        _delayedApplyBundleTween = {};
        StartApplyBundlesWithDelay();
      },
      true);
}

// Offers the bundle to the registered games; several may claim it and each gets the levels. True
// means that some game claimed it, even if no level was found inside.
bool AssetsManager::AddLevelsFromBundleToGameContents(const Ptr& entry) {
  bool added = false;
  for (Velmoor::App::IContentWithLevels* content : ContentsWithLevels()) {
    if (!content->ContainsLevelsInBundle(entry->InstanceId)) continue;
    AppendLevelsFromBundle(*content, entry);
    added = true;
  }
  return added;
}

bool AssetsManager::AddLevelsFromBundleToGameContents(const Ptr& entry,
                                                      Velmoor::App::IContentWithLevels& content) {
  AppendLevelsFromBundle(content, entry);
  return true;
}

// Collects the level assets of a loaded bundle and passes them on in one call. A null or unloaded
// entry, or a bundle without levels, leaves the game untouched.
void AssetsManager::AppendLevelsFromBundle(Velmoor::App::IContentWithLevels& content,
                                           const Ptr& entry) {
  if (!entry || !entry->IsLoaded()) return;
  std::vector<Platform::Ref<Velmoor::App::SelectableLevel>> levels;
  for (const std::string& path : entry->AssetBundle->GetAllAssetPaths()) {
    // Compared in upper case, so a path ending in "BonusLevel.asset" matches as well as
    // "level.asset".
    if (Base::Text::ToUpperInvariant(path).find("LEVEL.ASSET") == std::string::npos) continue;
    if (auto level = entry->AssetBundle->LoadAsset<Velmoor::App::SelectableLevel>(path))
      levels.push_back(level);
  }
  if (levels.empty()) return;
  // The link is set before the game receives the levels, because GetBundlesQueryForLevel later
  // reads level.Bundle to find a level's dependencies.
  for (const auto& level : levels) level->Bundle = entry;
  content.AppendLevels(levels);
}

// Looks in the entry's own bundle first, then in its dependencies in walk order. Returns null for
// an empty path or when nothing is found; skipNotFoundError silences only the final message.
Platform::Ref<Platform::Object> AssetsManager::LoadAsset(const Ptr& entry, std::string_view path,
                                                         const Base::Reflection::Type* type,
                                                         const Checker& checker,
                                                         bool skipNotFoundError) {
  if (path.empty()) {
    Platform::Debug::LogError("Trying to load asset with null path! Entry: " +
                              (entry ? entry->BundleName() : std::string()));
    return nullptr;
  }
  // Without a real bundle the asset comes from the built-in resources, and no dependency is
  // searched.
  if (!entry || entry->IsEmulated) {
    std::string local(path);
    if (const std::size_t at = local.find("Assets/Resources/"); at != std::string::npos)
      local.erase(at, std::string_view("Assets/Resources/").size());
    return Platform::Resources::Load(std::filesystem::path(local).stem().string(), type);
  }
  Platform::Ref<Platform::Object> asset = entry->LoadAsset(path, type, true, true, false);
  if (!asset && !entry->Dependencies.empty()) {
    for (const Ptr& dependency : GetAllDependenciesFlatten(entry, checker)) {
      if (!dependency->IsCached()) continue;
      // Remembers whether the search itself loaded this dependency, so that a bundle already in
      // use is not unloaded below.
      const bool wasLoaded = dependency->IsLoaded();
      if (!wasLoaded) AssetBundleStorageDataEntryUtil::LoadFromFile(dependency, true);
      asset = dependency->LoadAsset(path, type, true, true, false);
      // Leaving here skips the unload, so the bundle that supplied the asset stays loaded.
      // Dependencies loaded in vain before it have already been unloaded.
      if (asset) break;
      if (!wasLoaded) AssetBundleStorageDataEntryUtil::Unload(dependency, true);
    }
  }
  if (!asset && !skipNotFoundError)
    LogUtil::LogError(*this, "Asset not found '" + entry->BundleName() + "' " + std::string(path));
  return asset;
}

// Starts the unload as a coroutine on the entry point, or on the manager's host when there is no
// entry point.
void AssetsManager::UnloadGameContentBundles(const ContentWithBundles& content) {
  Platform::Ref<Velmoor::App::EntryPoint> entryPoint = Velmoor::App::EntryPoint::Instance();
  Platform::Routine routine = UnloadGameContentBundlesRoutine(content.BundleBaseName());
  if (entryPoint) {
    entryPoint->StartCoroutine(std::move(routine));
  } else {
    Host()->StartCoroutine(std::move(routine));
  }
}

// Takes the name by value: the coroutine resumes a frame later and keeps its own copy, so it does
// not depend on the content object still existing.
Platform::Routine AssetsManager::UnloadGameContentBundlesRoutine(std::string bundleBaseName) {
  co_await Platform::NextFrame{};
  for (const Ptr& entry : List(GetEntries()))
    if (entry->IsLoaded() && entry->BundleName().starts_with(bundleBaseName))
      AssetBundleStorageDataEntryUtil::Unload(entry, false);
}

// Unloads a game's level content at once, not a frame later. Bundles with a level header, the main
// bundle and names in dontUnloadList stay loaded; a null list means no exceptions, and names must
// match in full.
void AssetsManager::UnloadLevelContentBundles(const ContentWithBundles& content,
                                              const std::vector<std::string>* dontUnloadList) {
  const std::string base = content.BundleBaseName();
  const std::string main = content.ContentBundleName();
  for (const Ptr& entry : List(GetEntries())) {
    const std::string& name = entry->BundleName();
    if (!entry->IsLoaded() || !name.starts_with(base) ||
        !entry->InstanceId.ContainsOnlyContentWithoutHeader() || name == main)
      continue;
    if (dontUnloadList != nullptr &&
        std::find(dontUnloadList->begin(), dontUnloadList->end(), name) != dontUnloadList->end())
      continue;
    AssetBundleStorageDataEntryUtil::Unload(entry, false);
  }
}

// The files are deleted before the quit is requested, while the application is still running
// normally.
void AssetsManager::DeleteAllBundlesAndQuit() {
  DeleteBundleFiles();
  Platform::Application::Quit();
}

}  // namespace Brisola::Funvale::AssetBundles
