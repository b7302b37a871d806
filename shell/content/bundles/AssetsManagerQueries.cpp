// The asset manager's lookups, bundle states, queries, filters and dependency walks.
#include <algorithm>
#include <unordered_set>

#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Debug.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/IContentWithLevels.h"
#include "shell/content/LocalizationConfig.h"
#include "shell/content/SelectableLevel.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Brisola::Funvale::AssetBundles {

namespace {

using Quarn::LogUtil;

// Depth is counted from 0 at the starting bundle, so the call at depth 20 still collects its
// dependencies and the one at 21 stops.
constexpr int kMaxDepth = 20;

// Matches anywhere in the text, unlike the starts_with tests used for base names.
bool Has(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// A list in insertion order with each entry once.
class EntrySet {
 public:
  // Identity is the entry's address, so two bundles with equal names but different entries both
  // stay. Returns false when the entry was already there.
  bool Add(const AssetsManager::Ptr& entry) {
    if (!seen_.insert(entry.get()).second) return false;
    list_.push_back(entry);
    return true;
  }
  bool Contains(const AssetsManager::Ptr& entry) const { return seen_.count(entry.get()) != 0; }
  void AddAll(const AssetsManager::List& entries) {
    for (const AssetsManager::Ptr& e : entries) Add(e);
  }
  // Moves the list out but leaves the addresses in seen_, so the set must not be filled again
  // afterwards.
  AssetsManager::List Take() { return std::move(list_); }

 private:
  AssetsManager::List list_;
  std::unordered_set<const AssetBundleStorageDataEntry*> seen_;
};

}  // namespace

// Recomputes the state over the same entries; no new dependency walk is made. Without a manager or
// entries the query comes back unchanged.
BundleQueryState BundleQueryState::GetUpdated() const {
  auto manager = AssetsManager::Instance();
  if (!manager || !Entries) return *this;
  return manager->UpdateQuery(*this);
}

// Lets a caller poll cheaply: the factory, which may walk a whole tree, runs only while the held
// query is not valid.
void BundleQueryState::UpdateOrCreate(BundleQueryState& held,
                                      const std::function<BundleQueryState()>& factory) {
  held = held.IsValid() ? held.GetUpdated() : factory();
}

// ---- lookups --------------------------------------------------------------------------------

AssetsManager::Ptr AssetsManager::GetEntry(std::string_view bundleName) {
  return _storageData ? _storageData->GetEntry(bundleName) : nullptr;
}

// The shared empty list gives callers a reference that stays valid even before there is storage
// data. Callers that load or unload while looping copy the result first.
const AssetsManager::List& AssetsManager::GetEntries() const {
  static const List none;
  return _storageData ? _storageData->Entries() : none;
}

// Returns the first match in storage order, or null. The loop runs over the stored list itself, so
// the predicate must not add or remove entries.
AssetsManager::Ptr AssetsManager::FindAssetBundleStorageDataEntry(
    const std::function<bool(const std::string&)>& predicate) {
  for (const Ptr& entry : GetEntries())
    if (predicate(entry->BundleName())) return entry;
  return nullptr;
}

// Accepts the base name anywhere in the bundle name, which is wider than IsFromContentBundle,
// where it must stand at the start.
AssetsManager::List AssetsManager::FindBundleEntries(const ContentWithBundles& content) {
  const std::string base = content.BundleBaseName();
  return FindBundleEntries([&base](const Ptr& entry) { return Has(entry->BundleName(), base); });
}

AssetsManager::List AssetsManager::FindBundleEntries(
    const std::function<bool(const Ptr&)>& predicate) {
  List found;
  for (const Ptr& entry : GetEntries())
    if (predicate(entry)) found.push_back(entry);
  return found;
}

// Rebuilt on each call from the registered contents; those that are null or lack the interface
// drop out through the failed cast. The pointers own nothing.
std::vector<AssetsManager::ContentWithBundles*> AssetsManager::ContentsWithBundles() const {
  std::vector<ContentWithBundles*> contents;
  for (const auto& content : _contentsWithBundles)
    if (auto* bundled = dynamic_cast<ContentWithBundles*>(content.Get()))
      contents.push_back(bundled);
  return contents;
}

std::vector<Velmoor::App::IContentWithLevels*> AssetsManager::ContentsWithLevels() const {
  std::vector<Velmoor::App::IContentWithLevels*> contents;
  for (const auto& content : _contentsWithLevels)
    if (auto* levels = dynamic_cast<Velmoor::App::IContentWithLevels*>(content.Get()))
      contents.push_back(levels);
  return contents;
}

bool AssetsManager::IsFromContentBundle(const BundleInstanceId& id,
                                        const ContentWithBundles& content) {
  return id.BundleName.starts_with(content.BundleBaseName());
}

// True when some registered game names exactly this bundle as its content bundle; the hash plays
// no part.
bool AssetsManager::IsMainContentBundle(const BundleInstanceId& id) const {
  for (ContentWithBundles* content : ContentsWithBundles())
    if (content->ContentBundleName() == id.BundleName) return true;
  return false;
}

// Finds the entry with both the name and the hash. The lookup by name is tried first; if it gives
// another hash, the scan goes through all entries of that name and logs each mismatch. Null means
// that this exact version is not in storage.
AssetsManager::Ptr AssetsManager::TryGetAssetBundleEntryById(const BundleInstanceId& id) {
  if (Ptr entry = GetEntry(id.BundleName); entry && entry->Hash() == id.Hash) return entry;
  for (const Ptr& entry : GetEntries()) {
    if (entry->BundleName() != id.BundleName) continue;
    if (entry->Hash() == id.Hash) return entry;
    LogUtil::Log(*this, "Checking entry with bundleName " + id.BundleName + " required:" +
                            id.Hash.ToString() + " in storage:" + entry->Hash().ToString());
  }
  return nullptr;
}

// Returns null both for an unknown name and for a bundle that is not cached, and omitWarning
// silences both messages. It does not start a download.
AssetsManager::Ptr AssetsManager::GetLastCachedBundleAndLoadIfNeeded(std::string_view bundleName,
                                                                     bool omitWarning) {
  Ptr entry = GetEntry(bundleName);
  if (!entry) {
    if (!omitWarning) LogUtil::LogError(*this, "Bundle doesn't exist: " + std::string(bundleName));
    return nullptr;
  }
  if (entry->IsCached()) {
    AssetBundleStorageDataEntryUtil::LoadIfNeed(entry);
    return entry;
  }
  if (!omitWarning)
    LogUtil::LogError(*this, "Bundle is not downloaded: " + std::string(bundleName) +
                                 " currentState:" + std::string(ToString(entry->CacheState)));
  return nullptr;
}

// Has three outcomes: an empty list when the config cannot be loaded, nullopt when the config has
// no section for this content, and otherwise the supported languages that the localizator reports
// as available. That last list can be empty too, so callers cannot tell it from the first case.
std::optional<std::vector<std::string>> AssetsManager::GetAvailableLanguages(
    Velmoor::App::GameContentId contentId) {
  Ptr config = GetLastCachedBundleAndLoadIfNeeded("config", false);
  Platform::Ref<Velmoor::App::LocalizationConfig> localization =
      config ? LoadAsset<Velmoor::App::LocalizationConfig>(
                   config, Velmoor::App::LocalizationConfig::AssetPath)
             : nullptr;
  if (!localization) {
    LogUtil::LogError(*this, "Can not find LocalizationConfig!");
    return std::vector<std::string>();
  }
  for (const Velmoor::App::ContentLocalizationConfig& content :
       localization->ContentLocalizationConfigs) {
    if (content.ContentId != contentId) continue;
    std::vector<std::string> languages;
    for (const std::string& language : content.SupportedLanguages)
      if (Quarn::Engine::Localization::Localizator::IsAvailable(language))
        languages.push_back(language);
    return languages;
  }
  return std::nullopt;
}

void AssetsManager::ClearDependedBundlesCache() {
  if (_storageData) _storageData->ClearDependedBundlesCache();
}

// ---- states ---------------------------------------------------------------------------------

DependedBundlesLoadState AssetsManager::GetBundleState(const Entry& entry) {
  if (entry.IsCached()) return DependedBundlesLoadState::CreateAllCachedState();
  return {AssetBundleCacheState::Unknown, entry.DownloadingProgress};
}

DependedBundlesLoadState AssetsManager::GetBundleState(std::string_view bundleName) {
  Ptr entry = GetEntry(bundleName);
  // Progress 1 with the state Unknown: the bundle can never count as downloaded, but it does not
  // hold back a progress average either.
  if (!entry) return {AssetBundleCacheState::Unknown, 1.0f};
  return GetBundleState(*entry);
}

// Cached only if every entry is; the progress is the plain average, whatever the bundle sizes. Two
// entries downloading at 0.2 and 0.6 give Unknown with 0.4.
DependedBundlesLoadState AssetsManager::GetBundlesState(const List& entries) {
  // Nothing to wait for counts as done, and the division below never meets a zero size.
  if (entries.empty()) return DependedBundlesLoadState::CreateAllCachedState();
  bool cached = true;
  double progress = 0.0;
  for (const Ptr& entry : entries) {
    // An entry the catalogue lacks never arrives: it counts as a bundle not on the device.
    const DependedBundlesLoadState state =
        entry ? GetBundleState(*entry)
              : DependedBundlesLoadState{AssetBundleCacheState::Unknown, 1.0f};
    cached = cached && state.IsDownloaded();
    progress += state.Progress;
  }
  return {cached ? AssetBundleCacheState::Cached : AssetBundleCacheState::Unknown,
          static_cast<float>(progress / static_cast<double>(entries.size()))};
}

DependedBundlesLoadState AssetsManager::GetBundlesState(
    const std::vector<std::string>& bundleNames) {
  List entries;
  // Names that are not found stay in the list as null, so the result cannot become Cached without
  // them.
  for (const std::string& name : bundleNames) entries.push_back(GetEntry(name));
  return GetBundlesState(entries);
}

// Returns the filtered dependencies, without the level entry itself, and keeps them on the entry
// if useCache is set. The stored list is returned without looking at the checker, so useCache
// suits only calls whose filter gives the same result for this entry. levelEntry must not be null.
AssetsManager::List AssetsManager::LevelTree(const Ptr& levelEntry, const Checker& checker,
                                             bool useCache) {
  if (useCache && levelEntry->CachedDependenciesLocalized)
    return *levelEntry->CachedDependenciesLocalized;
  List walk = GetAllDependenciesFlatten(levelEntry, checker);
  if (useCache) levelEntry->CachedDependenciesLocalized = walk;
  return walk;
}

// State of the dependencies alone. Cached ones add 1 and the others their download progress: three
// cached and one at 0.5 give 3.5 / 4 = 0.875, still Unknown.
DependedBundlesLoadState AssetsManager::GetChildBundleTreeState(const Ptr& entry, bool useCache,
                                                                const Checker& checker) {
  if (!entry || entry->Dependencies.empty())
    return DependedBundlesLoadState::CreateAllCachedState();
  const List walk = LevelTree(entry, checker, useCache);
  bool cached = true;
  double sum = 0.0;
  for (const Ptr& element : walk) {
    if (!element) {
      cached = false;
    } else if (element->IsCached()) {
      sum += 1.0;
    } else {
      cached = false;
      sum += element->DownloadingProgress;
    }
  }
  // A filter may reject every dependency, so an empty walk divides by 1 instead of 0.
  const double count = walk.empty() ? 1.0 : static_cast<double>(walk.size());
  return {cached ? AssetBundleCacheState::Cached : AssetBundleCacheState::Unknown,
          static_cast<float>(sum / count)};
}

// The bundle itself weighs as much as all its dependencies together: own progress 0.4 and
// dependencies at 0.8 give 0.6, however many there are.
DependedBundlesLoadState AssetsManager::GetBundleTreeState(const Ptr& entry, bool useCache,
                                                           const Checker& checker) {
  if (!entry) return {AssetBundleCacheState::Unknown, 1.0f};
  const DependedBundlesLoadState own = GetBundleState(*entry);
  const DependedBundlesLoadState child = GetChildBundleTreeState(entry, useCache, checker);
  if (own.IsDownloaded() && child.IsDownloaded()) return own;
  return {AssetBundleCacheState::Unknown, (own.Progress + child.Progress) / 2.0f};
}

DependedBundlesLoadState AssetsManager::GetBundleTreeState(std::string_view bundleName,
                                                           bool useCache, const Checker& checker) {
  return GetBundleTreeState(GetEntry(bundleName), useCache, checker);
}

// Covers only what the level depends on; whether the level's own bundle is cached does not affect
// the result.
DependedBundlesLoadState AssetsManager::GetBundlesStateForLevel(const Ptr& levelEntry,
                                                                ContentWithBundles& content,
                                                                bool useCache) {
  return GetChildBundleTreeState(levelEntry, useCache,
                                 GetBundleCheckerForLevel(content, levelEntry));
}

// True when nothing is left to request: each entry is cached, being downloaded or waiting in the
// queue. It therefore does not prove that the bundles are on the device. A null entry gives false,
// a query without entries true.
bool AssetsManager::IsDownloadedNow(const BundleQueryState& query) const {
  if (!query.Entries) return true;
  for (const Ptr& entry : *query.Entries) {
    if (entry && entry->IsCached()) continue;
    if (entry && IsDownloading(entry)) continue;
    if (entry && _downloadQueue &&
        std::find(_downloadQueue->begin(), _downloadQueue->end(), entry) != _downloadQueue->end())
      continue;
    return false;
  }
  return true;
}

// ---- queries --------------------------------------------------------------------------------

BundleQueryState AssetsManager::UpdateQuery(const BundleQueryState& query) {
  if (!query.Entries) return query;
  return {GetBundlesState(*query.Entries), query.Entries};
}

// Covers just the named bundles, not their dependencies. Unknown names are kept as null and keep
// the query from becoming Cached.
BundleQueryState AssetsManager::GetBundlesQuery(const std::vector<std::string>& bundleNames) {
  List entries;
  for (const std::string& name : bundleNames) entries.push_back(GetEntry(name));
  return UpdateQuery(BundleQueryState::Create(std::move(entries)));
}

// Holds each named bundle that passes the filter, plus its dependencies that are not cached at
// this moment. Unlike the overload above, unknown names are left out.
BundleQueryState AssetsManager::GetBundlesQuery(ContentWithBundles& content,
                                                const std::vector<std::string>& bundleNames,
                                                bool loadLevelContents) {
  const Checker checker = content.GetBundleChecker(loadLevelContents);
  List entries;
  for (const std::string& name : bundleNames) {
    if (Ptr entry = GetEntry(name))
      ForAllBundleTree(entry, checker, [&entries](const Ptr& e) { entries.push_back(e); });
  }
  return UpdateQuery(BundleQueryState::Create(std::move(entries)));
}

// Dependencies come first and the entry last. The checker is applied to the dependencies only, and
// a null entry gives an empty list.
BundleQueryState AssetsManager::GetBundleTreeQuery(const Ptr& entry, const Checker& checker) {
  List entries;
  if (entry) {
    entries = GetAllDependenciesFlatten(entry, checker);
    entries.push_back(entry);
  }
  return UpdateQuery(BundleQueryState::Create(std::move(entries)));
}

BundleQueryState AssetsManager::GetBundleTreeQuery(const std::vector<std::string>& bundleNames,
                                                   const Checker& checker) {
  // The set makes a dependency shared by several names count once, so it does not weigh double in
  // the progress average.
  EntrySet set;
  for (const std::string& name : bundleNames) {
    Ptr entry = GetEntry(name);
    if (!entry) continue;
    set.Add(entry);
    set.AddAll(GetAllDependenciesFlatten(entry, checker));
  }
  return UpdateQuery(BundleQueryState::Create(set.Take()));
}

// The content object picks the entries itself; only their state is worked out here.
BundleQueryState AssetsManager::GetContentBundleQueryState(ContentWithBundles& content) {
  return UpdateQuery(BundleQueryState::Create(content.GetBundleEntriesToEnterWagon()));
}

BundleQueryState AssetsManager::GetBundlesQueryForLevel(const Velmoor::App::SelectableLevel& level,
                                                        ContentWithBundles& content,
                                                        bool useCache) {
  // level.Bundle is the link set by AppendLevelsFromBundle; a level without it ends up with an
  // empty query.
  return GetBundlesQueryForLevel(level, level.Bundle, content, useCache);
}

BundleQueryState AssetsManager::GetBundlesQueryForLevel(const Velmoor::App::SelectableLevel& level,
                                                        const Ptr& levelEntry,
                                                        ContentWithBundles& content,
                                                        bool useCache) {
  if (!levelEntry) return UpdateQuery(BundleQueryState::Create({}));
  const Checker filter = content.GetBundleCheckerForLevel(level);
  // The level's entry goes in first, unfiltered, and the set drops it if a circular dependency
  // brings it back through the tree.
  EntrySet entries;
  entries.Add(levelEntry);
  entries.AddAll(LevelTree(levelEntry, filter, useCache));
  return UpdateQuery(BundleQueryState::Create(entries.Take()));
}

// ---- filters and walks ----------------------------------------------------------------------

AssetsManager::Checker AssetsManager::GetBundleCheckerForLevel(ContentWithBundles& content,
                                                               const Ptr& levelEntry) {
  Checker checker = content.GetBundleChecker(true);
  if (levelEntry && Has(levelEntry->BundleName(), "content") &&
      !Has(levelEntry->BundleName(), "-level-"))
    return checker;
  // Below a level, the game's plain content bundles stay out; level and language ones stay in.
  return [checker](const BundleInstanceId& id) {
    const bool plainContent = Has(id.BundleName, "content") && !Has(id.BundleName, "-level-") &&
                              !Has(id.BundleName, "loc");
    return Accepts(checker, id) && !plainContent;
  };
}

// Depth-first walk that lists each dependency before its own dependencies. The list and the seen
// set are shared by the whole recursion, so a bundle reached by two paths appears once, at its
// first place.
void AssetsManager::WalkDependencies(const Ptr& entry, const Checker& predicate, int depth,
                                     List& into, std::unordered_set<const Entry*>& seen) {
  // Ends only this branch: what was collected so far is kept, and the callers go on with their
  // remaining dependencies.
  if (depth > kMaxDepth) {
    Platform::Debug::LogError("depth > 20");
    std::string names;
    for (const Ptr& e : into) names += (names.empty() ? "" : ",") + e->BundleName();
    LogUtil::Log(*this, names);
    return;
  }
  for (const Ptr& dependency : List(entry->GetCachedDependencies(*this, false))) {
    // A rejected dependency is not descended into, so bundles below it are listed only if another
    // path reaches them.
    if (seen.count(dependency.get()) != 0 || !Accepts(predicate, dependency->InstanceId)) continue;
    // Marked before the recursion, so that a circular dependency ends instead of running to the
    // depth limit.
    seen.insert(dependency.get());
    into.push_back(dependency);
    WalkDependencies(dependency, predicate, depth + 1, into, seen);
  }
}

// The starting entry is not marked as seen, so it appears in the result only if a dependency leads
// back to it. A null entry gives an empty list.
AssetsManager::List AssetsManager::GetAllDependenciesFlatten(const Ptr& entry,
                                                             const Checker& predicate) {
  List into;
  std::unordered_set<const Entry*> seen;
  if (entry) WalkDependencies(entry, predicate, 0, into, seen);
  return into;
}

// The same walk over a manifest instead of the storage. The result list doubles as the seen set,
// searched linearly, and dependencies that the manifest does not contain are skipped silently.
void AssetsManager::WalkManifestDependencies(
    const AssetBundleJsonManifest& manifest, const AssetBundleJsonManifestItem& item,
    const Checker& predicate, int depth, std::vector<const AssetBundleJsonManifestItem*>& into) {
  if (depth > kMaxDepth) {
    Platform::Debug::LogError("depth > 20");
    std::string names;
    for (const AssetBundleJsonManifestItem* i : into)
      names += (names.empty() ? "" : ",") + i->Description.Name;
    LogUtil::Log(*this, names);
    return;
  }
  for (const AssetBundleJsonDescription& description : item.Dependencies) {
    const AssetBundleJsonManifestItem* dependency =
        manifest.TryGetAssetBundleEntryById(description);
    if (dependency == nullptr || std::find(into.begin(), into.end(), dependency) != into.end() ||
        !Accepts(predicate, dependency->InstanceId()))
      continue;
    into.push_back(dependency);
    WalkManifestDependencies(manifest, *dependency, predicate, depth + 1, into);
  }
}

// The result holds plain pointers to the manifest's items, so the manifest has to stay alive and
// unchanged while they are used.
std::vector<const AssetBundleJsonManifestItem*> AssetsManager::GetAllDependenciesFlatten(
    const AssetBundleJsonManifest& manifest, const AssetBundleJsonManifestItem& item,
    const Checker& predicate) {
  std::vector<const AssetBundleJsonManifestItem*> into;
  WalkManifestDependencies(manifest, item, predicate, 0, into);
  return into;
}

// The walk passes through cached bundles too, so an uncached dependency below a cached one is
// still reported. It is finished before the first callback, which may thus start downloads without
// disturbing it.
void AssetsManager::ForDependedNotCachedBundles(const Ptr& entry, const Checker& checker,
                                                const EntryCallback& callback) {
  for (const Ptr& dependency : GetAllDependenciesFlatten(entry, checker))
    if (dependency && !dependency->IsCached()) callback(dependency);
}

// No cache state is tested here: every accepted dependency in the manifest is reported.
void AssetsManager::ForDependedNotCachedBundles(
    const AssetBundleJsonManifest& manifest, const AssetBundleJsonManifestItem& item,
    const Checker& checker,
    const std::function<void(const AssetBundleJsonManifestItem&)>& callback) {
  for (const AssetBundleJsonManifestItem* dependency :
       GetAllDependenciesFlatten(manifest, item, checker))
    callback(*dependency);
}

// Reports the entry itself even if it is cached, but only those dependencies that are not. If the
// filter rejects the entry, its dependencies are not visited either.
void AssetsManager::ForAllBundleTree(const Ptr& entry, const Checker& checker,
                                     const EntryCallback& callback) {
  if (!entry || !Accepts(checker, entry->InstanceId)) return;
  callback(entry);
  ForDependedNotCachedBundles(entry, checker, callback);
}

void AssetsManager::ForAllBundleTree(std::string_view bundleName, const Checker& checker,
                                     const EntryCallback& callback) {
  Ptr entry = GetEntry(bundleName);
  if (!entry) {
    Platform::Debug::LogError(std::string(bundleName) + " not found check manifest file!");
    return;
  }
  // By name, a cached bundle is not reported itself, in contrast to the overload above; its
  // uncached dependencies still are.
  if (!entry->IsCached()) {
    ForAllBundleTree(entry, checker, callback);
  } else if (Accepts(checker, entry->InstanceId)) {
    ForDependedNotCachedBundles(entry, checker, callback);
  }
}

// Reports the named item first and then all its accepted dependencies, cached or not. An unknown
// name is logged, and a rejected one ends the call without any callback.
void AssetsManager::ForAllBundleTree(
    std::string_view bundleName, const AssetBundleJsonManifest& manifest, const Checker& checker,
    const std::function<void(const AssetBundleJsonManifestItem&)>& callback) {
  const AssetBundleJsonManifestItem* item = manifest.GetEntry(bundleName);
  if (item == nullptr) {
    LogUtil::LogError(*this, "Can not find:" + std::string(bundleName));
    return;
  }
  if (!Accepts(checker, item->InstanceId())) return;
  callback(*item);
  ForDependedNotCachedBundles(manifest, *item, checker, callback);
}

}  // namespace Brisola::Funvale::AssetBundles
