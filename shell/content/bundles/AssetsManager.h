#pragma once
// The app's gateway to content bundles, a permanent service (also found as IBundleCatalog). It
// keeps the persisted catalogue of bundles in step with the bundle manifest (the one the app was
// built with, or the server's), decides which bundles to download and in which order, runs the
// downloads, answers what the bundles' states are, loads assets from bundles and unloads them.
//
// Life: Initialize reads the catalogue file "loadedBundles_v<N>.bytes" of the data folder (or,
// when there is none or it cannot be read, deletes the old bundle files and builds the
// catalogue from the embedded manifest), loads the bundle "main" and follows the account's game
// language. The start-up steps then hand it the server's bundles address
// (SetServerConfigRemoteBundlesUri), ask it to follow the server's manifest
// (CheckIfNeedToUpdateManifest) and start the downloads (BeginBundleLoading). The catalogue is
// saved 5 s after a change, on a worker thread from a snapshot, and at quit at once.
//
// Its routines (the manifest download, the download loop, the unload of a game) run on a scene
// object of its own, "[Singleton] AssetsManager", kept across scene loads, which other content
// services use too (Host). Main thread only, apart from the catalogue writes.
//
// Outside input is checked before it is used: a manifest reply that is not a manifest counts as
// a failed download and changes nothing (the account's address stays, the check stays due); a
// downloaded bundle goes to "<bundle file>.part" and becomes the bundle file only when its size
// and MD5 match what was announced and the manifest's hash, else it is deleted and counts as a
// failed try; bundle names from a manifest or a catalogue that are not safe file names are
// refused.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "base/reflection/TypeOf.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "shell/content/BundleCatalog.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/AssetBundleJsonManifest.h"
#include "shell/content/bundles/AssetBundleStorageData.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Velmoor::App {
class AppContentBase;
class BuildConfig;
class FunvaleAccount;
class IContentWithLevels;
class SelectableLevel;
class StandardLoadingViewController;
struct EmbeddedConfig;
}  // namespace Velmoor::App

namespace Velmoor::Rarerar::Download {
class CurrentDownloadToFileOperationStateHttpPro;
}

namespace Brisola::Funvale::AssetBundles {

class AssetsManager;

// The asset manager's scene object: runs its routines and tells it when the app quits.
class AssetsManagerHost final : public Platform::MonoBehaviour {
 public:
  // Cleared by the manager when it goes.
  AssetsManager* Manager = nullptr;

 protected:
  void OnApplicationQuit() override;
};

class AssetsManager final : public Quarn::Service::ServiceBase,
                            public Velmoor::App::IBundleCatalog {
 public:
  using Entry = AssetBundleStorageDataEntry;
  using Ptr = Entry::Ptr;
  using List = Entry::List;
  using Checker = Velmoor::App::BundleChecker;
  using ContentWithBundles = Velmoor::App::IContentWithBundles;
  using ErrorCallback = std::function<void(std::int32_t code, const std::string& message)>;
  using EntryCallback = std::function<void(const Ptr& entry)>;
  // The loading-error callback; removed by identity (UnsubscribeLoadingError).
  using LoadingErrorCallback = Base::Delegate<void(const Ptr& entry)>;

  static constexpr std::string_view PlatformDependedPrefix = "Android";
  static constexpr std::string_view EmbeddedBundlesFolder = "EmbededBundles/";
  static constexpr std::string_view AssetBundleStorageDataFileNameFormat =
      "loadedBundles_v{0}.bytes";
  static constexpr std::int32_t HighPriority = 2000;
  static constexpr std::string_view BundlesDownloadingTid = "Bundles_Downloading";
  // (bundle-name part, text id of the game's name), searched in this order.
  static const std::vector<std::pair<std::string, std::string>>& BundleGameNameTids();
  // "<b>AssetsManager</b>".
  static const std::string& LogPrefix();
  // The sender of the lines of the bundles' helpers (the manager's log name).
  static const Quarn::ILogMessenger& Messenger();
  // The app's asset manager (the registered service), none before it exists.
  static std::shared_ptr<AssetsManager> Instance();
  // Whether this run is the first after installing or updating the app (the loading state says;
  // false until it does).
  static inline Base::Func<bool> IsFirstRunOrAfterUpdate;

  AssetsManager();
  ~AssetsManager() override;

  std::optional<std::string> LogName() const override { return LogPrefix(); }
  std::optional<Platform::Color> LogColor() const override { return Platform::Color(1, 1, 0, 1); }

  // ---- start-up, manifest and persistence ---------------------------------------------------
  void Initialize() override;
  Platform::Ref<AssetsManagerHost> Host();

  // The server settings' bundles address; without a manifest version, the embedded one's.
  void SetServerConfigRemoteBundlesUri(const std::string& uri) override;
  const std::optional<std::string>& ServerConfigRemoteBundlesUri() const noexcept {
    return _serverConfigRemoteBundlesUri;
  }
  // Follows the server's manifest when a check is due: the embedded one when the server's
  // version is the embedded version, else a download retried with a growing wait; offline, the
  // embedded manifest when it is newer than the account's. `onError` hears every failed try.
  void CheckIfNeedToUpdateManifest(ErrorCallback onError);
  bool NeedToUpdateBundleManifest = false;
  bool IsEmbeddedManifest = false;
  const std::optional<std::string>& RemoteBundlesRootUri() const noexcept {
    return _remoteBundlesRootUri;
  }
  void UpdateBundlesRemoteUri();
  void UpdateManifestFromEmbedded();
  // Brings the catalogue in step with the manifest: removes what it no longer lists, adds what
  // is new, takes new hashes and dependencies; saves when something changed.
  void ApplyNewBundleManifest(const AssetBundleJsonManifest& manifest, bool isManifestEmbedded);
  static std::vector<BundleInstanceId> GetDependencies(const AssetBundleJsonManifestItem* item);
  // The date of the first "v<digits>.<yyyyMMdd-HHmm>" segment of the path; 1970-01-01 without.
  static Base::DateTime GetManifestDateString(const std::optional<std::string>& path);
  void TryLoadMainBundle();
  Ptr MainBundleEntry;
  // At most one write per 5 s, 5 s after the first request, off the main thread.
  void SaveStorageData();
  // Cancels a pending save and writes the catalogue now, after a write still running.
  void OnApplicationQuit();
  static std::string GetPathToAssetBundleFile(const BundleInstanceId& id);
  static std::string AssetBundleStorageDataFileName();
  static std::string BundleStorageFileName();
  std::string ManifestBundlePath() const;
  static std::string EmbeddedManifestBundlePath();
  // Deletes the data folder's ".bundle" files and its catalogues of every version (a catalogue
  // kept aside as unreadable, "….corrupt", stays).
  static void DeleteBundleFiles();
  void DeleteBundleFilesAndStorageCatalog();
  static std::vector<std::string> GetEmbeddedBundlePatterns(
      const Velmoor::App::BuildConfig& config);
  static std::vector<std::string> GetDefaultEmbeddedBundleNames(
      const std::vector<std::string>& manifestNames, const Velmoor::App::BuildConfig& config);
  float DownloadTimeout() const noexcept { return _downloadTimeout; }
  bool IsDownloadingManifest() const;
  AssetBundleStorageData& StorageData() { return *_storageData; }

  // ---- queries and states -----------------------------------------------------------------
  Ptr GetEntry(std::string_view bundleName);
  const List& GetEntries() const;
  Ptr FindAssetBundleStorageDataEntry(const std::function<bool(const std::string&)>& predicate);
  List FindBundleEntries(const ContentWithBundles& content);
  List FindBundleEntries(const std::function<bool(const Ptr&)>& predicate);
  std::vector<ContentWithBundles*> ContentsWithBundles() const;
  std::vector<Velmoor::App::IContentWithLevels*> ContentsWithLevels() const;
  static bool IsFromContentBundle(const BundleInstanceId& id, const ContentWithBundles& content);
  bool IsMainContentBundle(const BundleInstanceId& id) const;
  // The entry of exactly that name and hash; none otherwise (a name with another hash is logged).
  Ptr TryGetAssetBundleEntryById(const BundleInstanceId& id);
  // The entry loaded into memory when it is cached or shipped; none (logged unless omitWarning).
  Ptr GetLastCachedBundleAndLoadIfNeeded(std::string_view bundleName, bool omitWarning);
  std::optional<std::vector<std::string>> GetAvailableLanguages(
      Velmoor::App::GameContentId contentId) override;
  void ClearDependedBundlesCache();

  static DependedBundlesLoadState GetBundleState(const Entry& entry);
  DependedBundlesLoadState GetBundleState(std::string_view bundleName);
  static DependedBundlesLoadState GetBundlesState(const List& entries);
  DependedBundlesLoadState GetBundlesState(const std::vector<std::string>& bundleNames);
  DependedBundlesLoadState GetChildBundleTreeState(const Ptr& entry, bool useCache,
                                                   const Checker& checker);
  DependedBundlesLoadState GetBundleTreeState(const Ptr& entry, bool useCache,
                                              const Checker& checker);
  DependedBundlesLoadState GetBundleTreeState(std::string_view bundleName, bool useCache,
                                              const Checker& checker);
  DependedBundlesLoadState GetBundlesStateForLevel(const Ptr& levelEntry,
                                                   ContentWithBundles& content, bool useCache);
  bool IsDownloadedNow(const BundleQueryState& query) const;

  BundleQueryState UpdateQuery(const BundleQueryState& query);
  BundleQueryState GetBundlesQuery(const std::vector<std::string>& bundleNames);
  BundleQueryState GetBundlesQuery(ContentWithBundles& content,
                                   const std::vector<std::string>& bundleNames,
                                   bool loadLevelContents);
  BundleQueryState GetBundleTreeQuery(const Ptr& entry, const Checker& checker);
  BundleQueryState GetBundleTreeQuery(const std::vector<std::string>& bundleNames,
                                      const Checker& checker);
  BundleQueryState GetContentBundleQueryState(ContentWithBundles& content);
  // The level's own bundle (the entry it came from, level.Bundle) first, then the dependencies
  // of that entry that the level filter accepts, each once; none without an entry. With useCache
  // the dependencies come from, or go into, the entry's CachedDependenciesLocalized.
  BundleQueryState GetBundlesQueryForLevel(const Velmoor::App::SelectableLevel& level,
                                           ContentWithBundles& content, bool useCache);
  BundleQueryState GetBundlesQueryForLevel(const Velmoor::App::SelectableLevel& level,
                                           const Ptr& levelEntry, ContentWithBundles& content,
                                           bool useCache);

  // An absent filter accepts every bundle.
  static bool Accepts(const Checker& checker, const BundleInstanceId& id) {
    return !checker || checker(id);
  }
  // The content's checker, leaving out the game's plain content bundles below a level bundle.
  Checker GetBundleCheckerForLevel(ContentWithBundles& content, const Ptr& levelEntry);
  // Every dependency, direct and indirect, depth first, that the predicate accepts; the walk
  // stops descending below depth 20 ("depth > 20").
  List GetAllDependenciesFlatten(const Ptr& entry, const Checker& predicate);
  std::vector<const AssetBundleJsonManifestItem*> GetAllDependenciesFlatten(
      const AssetBundleJsonManifest& manifest, const AssetBundleJsonManifestItem& item,
      const Checker& predicate);
  void ForAllBundleTree(const Ptr& entry, const Checker& checker, const EntryCallback& callback);
  void ForAllBundleTree(std::string_view bundleName, const Checker& checker,
                        const EntryCallback& callback);
  void ForAllBundleTree(std::string_view bundleName, const AssetBundleJsonManifest& manifest,
                        const Checker& checker,
                        const std::function<void(const AssetBundleJsonManifestItem&)>& callback);
  void ForDependedNotCachedBundles(const Ptr& entry, const Checker& checker,
                                   const EntryCallback& callback);
  void ForDependedNotCachedBundles(
      const AssetBundleJsonManifest& manifest, const AssetBundleJsonManifestItem& item,
      const Checker& checker,
      const std::function<void(const AssetBundleJsonManifestItem&)>& callback);

  // ---- download queue and loop --------------------------------------------------------------
  Base::Event<const Ptr&>& OnBundleDownloadingStarted() { return onBundleDownloadingStarted_; }
  Base::Event<const Ptr&>& OnBundleDownloadCompleted() { return onBundleDownloadCompleted_; }
  Base::Event<const Ptr&>& OnLoadingError() { return onLoadingError_; }
  Base::Event<>& OnAllLoadingCompleted() { return onAllLoadingCompleted_; }

  bool IfNeededToDownload(const Ptr& entry) const;
  static std::int32_t GetBundleLoadPriority(const BundleInstanceId& id);
  void CreateDownLoadQueue();
  std::int32_t GetBundlesTotalCountToDownload(bool refresh);
  void StartDownloadingBundles();
  // Starts one download into "<bundle file>.part".
  std::shared_ptr<Velmoor::Rarerar::Download::CurrentDownloadToFileOperationStateHttpPro>
  StartLoading(const Ptr& entry);
  // Checks a finished download and makes it the bundle file; false (the file deleted, logged)
  // when it is not the bundle the manifest names.
  bool EndSaveBundleToFile(const Ptr& entry, std::int64_t announcedBytes);
  void OnLoadingCompleted();
  // Loading errors go to one callback, the one registered last (BeginBundleLoading or
  // SubscribeLoadingError; registering one again makes it the last). The earlier ones wait
  // beneath it: unsubscribing the last hands the errors back to the one before, so a caller
  // that leaves does not silence a caller still waiting for its downloads.
  void BeginBundleLoading(LoadingErrorCallback onError);
  void SubscribeLoadingError(LoadingErrorCallback callback);
  // Takes that callback out, wherever it stands.
  void UnsubscribeLoadingError(const LoadingErrorCallback& callback);
  // The callback loading errors go to now; none without one.
  const LoadingErrorCallback* CurrentLoadingErrorCallback() const;
  void PrepareLanguageSwitching();
  // Approves the entry (once) through the account's approval of bundles to download.
  static bool AddCurrentlyApprovedForDownloadBundle(Entry& entry);
  void InvokeForceLoadBundle(const Ptr& entry, std::optional<std::int32_t> priority = {});
  void ForceDownloadBundle(const Ptr& entry, const Checker& checker);
  void ForceDownloadBundle(std::string_view bundleName, const Checker& checker);
  void ForceDownloadBundles(const std::vector<std::string>& bundleNames, const Checker& checker);
  void ForceDownloadBundles(ContentWithBundles& content,
                            const std::vector<std::string>& bundleNames, bool loadLevelContents);
  // The entry itself when it is not on the device, and its accepted dependencies that are not,
  // then the downloads start; nothing when all of them are there.
  void ForceLoadDependedBundles(const Ptr& entry, const Checker& checker);
  void ForceLoadDependedBundles(const Velmoor::App::SelectableLevel& level,
                                ContentWithBundles& content);
  void ForceLoadDependedBundles(const Ptr& levelEntry, ContentWithBundles& content);
  void ForceLoadBundles(ContentWithBundles& content);
  bool AddApprovedBundles(ContentWithBundles& content);
  void StartDownloadQuery(const BundleQueryState& query, std::function<void()> onCompleted,
                          std::function<void()> onError, std::optional<std::int32_t> priority = {});
  // Offline: the check-connection window instead, false.
  bool StartDownloadQueryWithConnectionCheck(const BundleQueryState& query,
                                             std::function<void()> onCompleted,
                                             std::function<void()> onError);
  // Behind the standard loading window (made in `controller` when it holds none): closed when the
  // query is downloaded; a failure opens the check-connection window, which closes by itself
  // when the connection returns if closeErrorOnConnectionRestore is set.
  void StartDownloadQueryWithLoadingScreen(
      const BundleQueryState& query,
      std::shared_ptr<Velmoor::App::StandardLoadingViewController>& controller,
      std::function<void()> onCompleted, std::function<void()> onError,
      bool closeErrorOnConnectionRestore, bool isCloseable);
  void StartDownloadQueryWithLoadingScreenBase(const BundleQueryState& query,
                                               std::function<bool()> isClosed,
                                               std::function<void()> closeView,
                                               std::function<void()> onCompleted,
                                               std::function<void()> onError,
                                               bool closeErrorOnConnectionRestore);
  // The message of the download-started handler: "Bundles_Downloading" with the game's name.
  static std::string DownloadingMessage(const Entry& entry);
  static std::vector<std::string> GetTidForLocalizatorDetective();
  std::int32_t StartPriority() const noexcept { return _startPriority; }
  bool IsDownloading(const Ptr& entry) const;
  std::size_t CurrentDownloadCount() const noexcept { return _currentDownloads.size(); }
  std::optional<std::size_t> QueueLength() const;
  bool IsLoopRunning() const;

  // ---- applying, loading and unloading ------------------------------------------------------
  // Loads every cached entry and hands the levels of the level bundles to their games.
  void LoadBundles();
  // Loads and applies one game's bundles.
  void LoadBundles(ContentWithBundles& content);
  bool AutoBundleApply() const noexcept { return _autoBundleApply; }
  void SetAutoBundleApply(bool value);
  void StartApplyBundlesWithDelay();
  bool AddLevelsFromBundleToGameContents(const Ptr& entry);
  bool AddLevelsFromBundleToGameContents(const Ptr& entry,
                                         Velmoor::App::IContentWithLevels& content);
  void AppendLevelsFromBundle(Velmoor::App::IContentWithLevels& content, const Ptr& entry);
  static void ApplyConfigBundle(Entry& entry) { entry.State = AssetBundleState::Loaded; }
  // The asset at the path from the entry, else from its cached dependencies the checker accepts
  // (loaded for the search and unloaded again when they do not have it); with no entry (or an
  // emulated one) the built-in resource of the path's file name.
  Platform::Ref<Platform::Object> LoadAsset(const Ptr& entry, std::string_view path,
                                            const Base::Reflection::Type* type,
                                            const Checker& checker, bool skipNotFoundError);
  template <class T>
  Platform::Ref<T> LoadAsset(const Ptr& entry, std::string_view path, const Checker& checker = {},
                             bool skipNotFoundError = false) {
    return LoadAsset(entry, path, Base::Reflection::TypeOf<T>(), checker, skipNotFoundError)
        .template As<T>();
  }
  // A frame later, every loaded entry whose name starts with the content's base name.
  void UnloadGameContentBundles(const ContentWithBundles& content);
  void UnloadLevelContentBundles(const ContentWithBundles& content,
                                 const std::vector<std::string>* dontUnloadList);
  void DeleteAllBundlesAndQuit();

 protected:
  void OnDispose() override;

 private:
  struct Download {
    Ptr entry;
    std::shared_ptr<Velmoor::Rarerar::Download::CurrentDownloadToFileOperationStateHttpPro>
        operation;
  };

  std::shared_ptr<Velmoor::App::FunvaleAccount> Account() const;
  const Velmoor::App::EmbeddedConfig& Embedded();
  bool IsShipped(std::string_view bundleName);
  void SetAccountRemoteBundlesUri(std::optional<std::string> value);
  std::optional<std::string> AccountRemoteBundlesUri() const;
  void SetAccountRemoteBundlesUriFromServerConfig();
  Platform::Routine DownloadRemoteManifestRoutine(std::string path, ErrorCallback onError);
  void ReadStorageData();
  Platform::Routine SaveStorageDataAfterDelay();
  // Any thread; one writer at a time, never an older snapshot over a newer one.
  void WriteSnapshot(const AssetBundleStorageData& snapshot, std::uint64_t sequence,
                     const std::string& path);
  void JoinFinishedWriters(bool all);
  Platform::Routine UpdateBundlesLoading();
  // To the current loading-error callback, when there is one.
  void ReportLoadingError(const Ptr& entry);
  Platform::Routine UnloadGameContentBundlesRoutine(std::string bundleBaseName);
  void WalkDependencies(const Ptr& entry, const Checker& predicate, int depth, List& into,
                        std::unordered_set<const Entry*>& seen);
  void WalkManifestDependencies(const AssetBundleJsonManifest& manifest,
                                const AssetBundleJsonManifestItem& item, const Checker& predicate,
                                int depth, std::vector<const AssetBundleJsonManifestItem*>& into);
  List LevelTree(const Ptr& levelEntry, const Checker& checker, bool useCache);
  void ApplyBundlesPass();

  // Configuration (Initialize).
  std::int32_t _simultaneousDownloadsCount = 4;
  float _downloadTimeout = 2.0f;
  float _downloadTimeoutMultiplier = 1.5f;
  float _downloadTimeoutInitialValue = 2.0f;
  std::int32_t _startPriority = 100;
  std::vector<Platform::Ref<Velmoor::App::AppContentBase>> _contentsWithLevels;
  std::vector<Platform::Ref<Velmoor::App::AppContentBase>> _contentsWithBundles;
  std::unique_ptr<AssetBundleStorageData> _storageData;
  std::optional<std::string> _remoteBundlesRootUri;
  std::optional<std::string> _serverConfigRemoteBundlesUri;
  std::unique_ptr<Velmoor::App::EmbeddedConfig> _embedded;
  Platform::Ref<AssetsManagerHost> _host;

  // The manifest download while it runs.
  Platform::Coroutine _downloadingManifest;
  bool _manifestPending = false;
  // The catalogue save scheduled and not done yet.
  Platform::Coroutine _saveStorageRoutine;
  bool _saveScheduled = false;
  struct Writer {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Writer> _writers;
  std::mutex _writeMutex;
  std::uint64_t _saveSequence = 0;
  std::uint64_t _writtenSequence = 0;  // guarded by _writeMutex

  // Downloads.
  std::optional<List> _downloadQueue;
  std::vector<Download> _currentDownloads;
  Platform::Coroutine _updatingBundleRoutine;
  bool _loopRunning = false;
  // The loading-error callbacks in registration order; the last one hears the errors.
  std::vector<LoadingErrorCallback> _onErrors;
  // ForceLoadBundles' check-connection handler (one identity, so it is registered once).
  LoadingErrorCallback _forceLoadError;
  Base::Event<const Ptr&> onBundleDownloadingStarted_;
  Base::Event<const Ptr&> onBundleDownloadCompleted_;
  Base::Event<const Ptr&> onLoadingError_;
  Base::Event<> onAllLoadingCompleted_;

  // Applying.
  bool _autoBundleApply = false;
  Platform::Tween _delayedApplyBundleTween;
};

}  // namespace Brisola::Funvale::AssetBundles
