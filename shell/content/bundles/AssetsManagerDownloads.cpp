// The asset manager's download queue, the download loop and the ready-made query downloads.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/FileNamesUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Application.h"
#include "platform/tween/Tweens.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/content/BuildConfig.h"
#include "shell/content/SelectableLevel.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/content/bundles/IBundleDownloadTracker.h"
#include "shell/content/download/CurrentDownloadToFileOperationStateHttpPro.h"

namespace Brisola::Funvale::AssetBundles {

namespace {

namespace fs = std::filesystem;
using Quarn::LogUtil;
using Velmoor::Rarerar::Download::CurrentDownloadToFileOperationStateHttpPro;
using Velmoor::Rarerar::Download::OperationStatus;

// Failed tries an entry gets before it is given up: failures one and two restart the download at
// once, the third sets the entry's State to Error.
constexpr std::int32_t kMaxErrors = 3;

bool IsOnline() {
  return Platform::Application::InternetReachability() !=
         Platform::NetworkReachability::NotReachable;
}

// The unfinished file lies beside the bundle file, under the same name plus ".part", so
// EndSaveBundleToFile can turn one into the other with a rename and no copying.
std::string PartFile(const BundleInstanceId& id) {
  return AssetsManager::GetPathToAssetBundleFile(id) + ".part";
}

void ShowCheckConnection() {
  if (auto ui = Velmoor::App::AppContext::UI()) ui->ShowCheckConnection({}, {});
}

}  // namespace

// ---- eligibility and the queue ---------------------------------------------------------------

bool AssetsManager::IsDownloading(const Ptr& entry) const {
  // Entries are compared as pointers: the same catalogue object has to be passed, not an equal
  // copy of it.
  return std::any_of(_currentDownloads.begin(), _currentDownloads.end(),
                     [&](const Download& d) { return d.entry == entry; });
}

// No value means that no queue has been built yet; 0 means that one was built and is empty or used
// up.
std::optional<std::size_t> AssetsManager::QueueLength() const {
  return _downloadQueue ? std::optional<std::size_t>(_downloadQueue->size()) : std::nullopt;
}

bool AssetsManager::IsLoopRunning() const { return _loopRunning; }

// Decides in a fixed order: entries being downloaded, already on the device or failed are refused
// first, an approved entry then passes without asking any game, and the rest depend on the game
// that owns the name.
bool AssetsManager::IfNeededToDownload(const Ptr& entry) const {
  if (!entry || IsDownloading(entry)) return false;
  if (entry->CacheState != AssetBundleCacheState::Unknown ||
      entry->State == AssetBundleState::Error)
    return false;
  if (AssetBundleStorageDataEntryUtil::IsApproved(*entry)) return true;
  for (ContentWithBundles* content : ContentsWithBundles()) {
    // A game that wants no downloads is passed over before its name is compared, so a later game
    // with a matching base name can still claim the bundle.
    if (!content->IsDownloadableByDefault() && !content->IsNeededToBeDownloaded()) continue;
    if (!entry->BundleName().starts_with(content->BundleBaseName())) continue;
    // The first willing game whose base name starts the bundle's name decides alone, even when its
    // checker refuses; later games are not asked.
    const Checker checker = content->GetDefaultBundleChecker();
    return !checker || checker(entry->InstanceId);
  }
  return false;
}

// A lower number is downloaded earlier. CreateDownLoadQueue subtracts the entry's own Priority
// from it.
std::int32_t AssetsManager::GetBundleLoadPriority(const BundleInstanceId& id) {
  if (id.ContainsConfigs()) return -1000;
  if (id.ContainsOnlyContentWithoutHeader()) return 1;
  return 0;
}

// Builds the queue anew from the catalogue and replaces the old one only at the end. Running
// downloads are left out, so a rebuild in mid-download does not queue them twice. A running loop
// carries on with the new queue, as it reads the member again after every wait.
void AssetsManager::CreateDownLoadQueue() {
  List queue;
  if (Platform::Ref<Velmoor::App::BuildConfig> build = Velmoor::App::BuildConfig::Instance()) {
    // "{il}" in a name stands for each of the important languages; a plain name is that very
    // entry, a pattern every entry it matches.
    for (const std::string& pattern : GetEmbeddedBundlePatterns(*build))
      for (const Ptr& entry : GetEntries())
        if (entry && entry->CacheState == AssetBundleCacheState::Unknown && !IsDownloading(entry) &&
            Quarn::IO::FileNamesUtil::CheckPattern(pattern, entry->BundleName()) &&
            std::find(queue.begin(), queue.end(), entry) == queue.end())
          queue.push_back(entry);
  }
  // Bundles meant to travel inside the app but missing go first, and alone.
  if (queue.empty()) {
    for (const Ptr& entry : GetEntries())
      if (IfNeededToDownload(entry)) queue.push_back(entry);
    // The smallest key goes first. With Priority 0 a config bundle has -1000 and a plain one 0; a
    // bundle forced with Priority 101 has -101, so it passes the plain one but not the config.
    // Priority 2000 gives -2000 and passes both. Equal keys keep the catalogue's order, hence the
    // stable sort.
    std::stable_sort(queue.begin(), queue.end(), [](const Ptr& a, const Ptr& b) {
      return GetBundleLoadPriority(a->InstanceId) - a->Priority <
             GetBundleLoadPriority(b->InstanceId) - b->Priority;
    });
  }
  _downloadQueue = std::move(queue);
}

// Counts waiting entries, not the running downloads. Without refresh an existing queue is counted
// as it stands, even if entries have been approved since it was built.
std::int32_t AssetsManager::GetBundlesTotalCountToDownload(bool refresh) {
  if (!_downloadQueue || refresh) CreateDownLoadQueue();
  return static_cast<std::int32_t>(_downloadQueue->size());
}

// Rebuilds the queue on every call, so newly approved entries and changed priorities count from
// here on. It then ends in one of three ways: nothing to do, the loop running, or failure for lack
// of an address.
void AssetsManager::StartDownloadingBundles() {
  CreateDownLoadQueue();
  // Both must be empty: with downloads still running, the loop itself reports completion when the
  // last one ends.
  if (_downloadQueue->empty() && _currentDownloads.empty()) {
    OnLoadingCompleted();
    return;
  }
  if (_serverConfigRemoteBundlesUri) {
    if (!_remoteBundlesRootUri) UpdateBundlesRemoteUri();
    // One loop serves all callers. If it is already running, it picks up the queue built above and
    // needs no second start.
    if (!_loopRunning) _updatingBundleRoutine = Host()->StartCoroutine(UpdateBundlesLoading());
    return;
  }
  onBundleDownloadCompleted_.Clear();
  onBundleDownloadingStarted_.Clear();
  // The entry is null here because no single bundle failed, so loading-error callbacks and
  // OnLoadingError handlers must cope with a null entry.
  ReportLoadingError(nullptr);
  // Without an address nothing arrives: the callers waiting on a query hear it failed.
  onLoadingError_.Raise(Ptr());
}

// ---- one download ---------------------------------------------------------------------------

std::shared_ptr<CurrentDownloadToFileOperationStateHttpPro> AssetsManager::StartLoading(
    const Ptr& entry) {
  // The root and the name are joined with nothing between them, so the root has to end in its own
  // separator.
  const std::string uri =
      std::string(_remoteBundlesRootUri ? *_remoteBundlesRootUri : "") + entry->BundleName();
  LogUtil::Log(*this, Base::Format("Start download '{0}:{1}' uri='{2}'", entry->BundleName(),
                                   entry->Hash().ToString(), uri));
  auto operation =
      std::make_shared<CurrentDownloadToFileOperationStateHttpPro>(PartFile(entry->InstanceId));
  operation->Init(uri);
  operation->DownloadAsync();
  // Raised once the transfer has been started. Adding the returned operation to _currentDownloads
  // is left to the caller and happens after these handlers have run.
  onBundleDownloadingStarted_.Raise(entry);
  return operation;
}

// Turns the ".part" file into the bundle file in strict order: check size and hash, rename, mark
// the entry, schedule the save. Every way out with false has tried to delete the ".part" file, and
// the loop counts it as a failed try.
bool AssetsManager::EndSaveBundleToFile(const Ptr& entry, std::int64_t announcedBytes) {
  const std::string part = PartFile(entry->InstanceId);
  const std::string file = GetPathToAssetBundleFile(entry->InstanceId);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(part, error);
  // The hash is computed only when the size could be read, so a missing file gives no hash and
  // fails the check below.
  const std::optional<Platform::Hash128> hash =
      error ? std::nullopt : Platform::Hash128::ComputeFile(part);
  if (error || !hash || static_cast<std::int64_t>(size) != announcedBytes ||
      *hash != entry->Hash()) {
    LogUtil::LogError(
        *this, Base::Format("Downloaded bundle '{0}:{1}' is not the bundle of the manifest ({2} "
                            "bytes of {3}, MD5 {4}); it is deleted",
                            entry->BundleName(), entry->Hash().ToString(), error ? 0 : size,
                            announcedBytes, hash ? hash->ToString() : std::string("none")));
    fs::remove(part, error);
    return false;
  }
  // The final name is given only after the checks, so a half-written or wrong transfer never
  // stands under it.
  fs::rename(part, file, error);
  if (error) {
    // The message has to be read before the removal below, which overwrites the error code.
    LogUtil::LogError(*this, "Downloaded bundle '" + entry->BundleName() +
                                 "' cannot be kept: " + error.message());
    fs::remove(part, error);
    return false;
  }
  // The entry is marked only once its file is in place; marked earlier, a failed rename would
  // leave a catalogue that names a bundle not on the device.
  _storageData->EntryDownloaded(*entry);
  SaveStorageData();
  LogUtil::LogTime(*this,
                   Base::Format("End save to cache downloaded bundle '{0}:{1}' uri='{2}'",
                                entry->BundleName(), entry->Hash().ToString(),
                                std::string(_remoteBundlesRootUri ? *_remoteBundlesRootUri : "") +
                                    entry->BundleName()));
  // The language headers are reloaded as soon as the bundle named exactly "config" arrives,
  // without waiting for the rest of the queue.
  if (entry->BundleName() == "config")
    Quarn::Engine::Localization::Localizator::LoadLanguageHeaders(true);
  // A good download puts the wait back to its initial value.
  _downloadTimeout = _downloadTimeoutInitialValue;
  return true;
}

// Reached from the loop when the last download ends, or straight from StartDownloadingBundles when
// there was nothing to fetch.
void AssetsManager::OnLoadingCompleted() {
  LogUtil::Log(*this, "Completed downloading bundles");
  // ForceLoadBundles' window belongs to the downloads it started; once they are over it must not
  // come back for another caller's errors when that caller leaves.
  if (_forceLoadError) UnsubscribeLoadingError(_forceLoadError);
  // Listeners hear the end before the two per-bundle events are emptied. Whoever needs those
  // events for a later batch must subscribe again; OnAllLoadingCompleted and OnLoadingError keep
  // their subscribers.
  onAllLoadingCompleted_.Raise();
  onBundleDownloadCompleted_.Clear();
  onBundleDownloadingStarted_.Clear();
}

// ---- the loop -------------------------------------------------------------------------------

Platform::Routine AssetsManager::UpdateBundlesLoading() {
  // While this is set, StartDownloadingBundles starts no second loop.
  _loopRunning = true;
  while (true) {
    // Poll the running downloads.
    for (std::size_t i = 0; i < _currentDownloads.size();) {
      // Entry and operation are held by copies, since the vector element is erased below while
      // both are still in use.
      const Ptr entry = _currentDownloads[i].entry;
      const auto operation = _currentDownloads[i].operation;
      const OperationStatus status = operation->Status();
      if (status == OperationStatus::Downloading) {
        entry->DownloadingProgress = operation->Progress();
        ++i;
        continue;
      }
      // The index stays put because the next download moves into this place. Erasing first also
      // means that the handlers called below no longer see the entry as downloading.
      _currentDownloads.erase(_currentDownloads.begin() + static_cast<std::ptrdiff_t>(i));
      // A finished transfer keeps its ".part" file, which EndSaveBundleToFile still has to check.
      if (status != OperationStatus::Done) {
        // What a broken or cancelled transfer left is no bundle.
        std::error_code removeError;
        fs::remove(PartFile(entry->InstanceId), removeError);
      }
      // A cancelled download is neither counted as a failure nor reported nor retried here; its
      // state is unchanged, so a later queue may take it up again.
      if (status == OperationStatus::Canceled) {
        LogUtil::LogTime(
            *this, Base::Format("Cancel download bundle '{0}:{1}' uri='{2}'", entry->BundleName(),
                                entry->Hash().ToString(), operation->Url()));
        entry->DownloadingProgress = 0.0f;
        continue;
      }
      std::string error = operation->Error();
      // Only a finished download of the right bytes succeeds.
      if (status == OperationStatus::Done) {
        // The tracker and the completed event follow only after the file has been checked and
        // kept, so listeners can rely on the entry being marked as downloaded.
        if (EndSaveBundleToFile(entry, operation->DownloadedBites())) {
          if (auto tracker = Quarn::Service::IService::GetOrNull<IBundleDownloadTracker>())
            tracker->TrackBundleDownloaded(entry->BundleName(), operation->DownloadedBites(),
                                           operation->DownloadTime());
          onBundleDownloadCompleted_.Raise(entry);
          continue;
        }
        error = "The downloaded bundle does not match the manifest";
      } else if (status != OperationStatus::Error) {
        error = "The download ended in no known state";
      }
      ++entry->ErrorCount;
      LogUtil::LogError(
          *this, Base::Format("Error [#{0}] 'download bundle '{1}:{2}' uri='{3}' error count:{4}",
                              error, entry->BundleName(), entry->Hash().ToString(),
                              operation->Url(), entry->ErrorCount));
      // With a limit of 3, counts 1 and 2 start again here and count 3 falls through. The retry
      // keeps its download slot and does not go back through the queue. Pushed to the end of the
      // vector, it is polled later in this same pass.
      if (entry->ErrorCount < kMaxErrors) {
        _currentDownloads.push_back({entry, StartLoading(entry)});
        entry->DownloadingProgress = 0.0f;
        continue;
      }
      // Set before anyone is told: handlers that rebuild the queue then find the entry refused by
      // IfNeededToDownload. InvokeForceLoadBundle lifts the state again.
      entry->State = AssetBundleState::Error;
      onLoadingError_.Raise(entry);
      ReportLoadingError(entry);
    }

    // Fill: one start per frame while there is room.
    if (static_cast<std::int32_t>(_currentDownloads.size()) < _simultaneousDownloadsCount &&
        _downloadQueue && !_downloadQueue->empty()) {
      // Each start waits a frame first, so four free slots take four frames to fill. Running
      // downloads are not polled in the meantime.
      while (static_cast<std::int32_t>(_currentDownloads.size()) < _simultaneousDownloadsCount &&
             _downloadQueue && !_downloadQueue->empty()) {
        co_await Platform::NextFrame{};
        // The queue may have been replaced or emptied during the frame just waited.
        if (!_downloadQueue || _downloadQueue->empty()) break;
        // Offline, the head stays in the queue and the loop stays alive, so downloading resumes
        // when the connection returns. Until then the error is reported again on each pass, so a
        // handler that wants it once has to unsubscribe itself.
        if (!IsOnline()) {
          const Ptr head = _downloadQueue->front();
          ReportLoadingError(head);
          onLoadingError_.Raise(head);
          break;
        }
        const Ptr head = _downloadQueue->front();
        _downloadQueue->erase(_downloadQueue->begin());
        _currentDownloads.push_back({head, StartLoading(head)});
      }
    }
    co_await Platform::NextFrame{};

    // Checked after the wait, so a queue refilled during that frame keeps this loop going.
    if (!_currentDownloads.empty() || (_downloadQueue && !_downloadQueue->empty())) {
      co_await Platform::EndOfFrame{};
      continue;
    }
    _updatingBundleRoutine = {};
    // Cleared before completion is reported, so that a listener calling StartDownloadingBundles
    // gets a new loop and does not rely on this one, which is about to end.
    _loopRunning = false;
    OnLoadingCompleted();
    co_return;
  }
}

// ---- start-up download and errors -----------------------------------------------------------

void AssetsManager::BeginBundleLoading(LoadingErrorCallback onError) {
  // The logged count comes from the existing queue if there is one; StartDownloadingBundles
  // rebuilds it, so the number really fetched can differ.
  LogUtil::Log(*this, Base::Format("Start downloading localized bundles count:{0}",
                                   GetBundlesTotalCountToDownload(false)));
  // Registered before the start, because without a server address the error is reported inside
  // that call.
  SubscribeLoadingError(std::move(onError));
  StartDownloadingBundles();
}

void AssetsManager::SubscribeLoadingError(LoadingErrorCallback callback) {
  if (!callback) return;
  // Taking it out first keeps a callback from standing in the list twice, and moves one registered
  // earlier to the end, where it hears the errors.
  UnsubscribeLoadingError(callback);
  _onErrors.push_back(std::move(callback));
}

void AssetsManager::UnsubscribeLoadingError(const LoadingErrorCallback& callback) {
  std::erase(_onErrors, callback);
}

// The pointer leads into the list and is good only until the next subscribe or unsubscribe.
const AssetsManager::LoadingErrorCallback* AssetsManager::CurrentLoadingErrorCallback() const {
  return _onErrors.empty() ? nullptr : &_onErrors.back();
}

void AssetsManager::ReportLoadingError(const Ptr& entry) {
  if (_onErrors.empty()) return;
  // A copy: the callback may take itself out or register another.
  const LoadingErrorCallback current = _onErrors.back();
  current(entry);
}

// The cached dependency lists were filtered for the old language, so they go before the queue is
// rebuilt. No download is started here.
void AssetsManager::PrepareLanguageSwitching() {
  ClearDependedBundlesCache();
  CreateDownLoadQueue();
}

// ---- forced downloads -----------------------------------------------------------------------

bool AssetsManager::AddCurrentlyApprovedForDownloadBundle(Entry& entry) {
  // An unset approval and a refused one are treated alike. The result tells whether anything
  // changed, which ForceLoadBundles uses to decide on a start.
  if (entry.IsApproved.value_or(false)) return false;
  entry.IsApproved = true;
  return true;
}

// Only prepares the entry; the caller must call StartDownloadingBundles afterwards. Callers with
// several entries prepare them all first and start once.
void AssetsManager::InvokeForceLoadBundle(const Ptr& entry, std::optional<std::int32_t> priority) {
  if (!entry) return;
  if (AddCurrentlyApprovedForDownloadBundle(*entry))
    LogUtil::LogTime(*this, "Started force loading " + LogUtil::Bold(entry->BundleName()));
  if (priority) {
    entry->Priority = *priority;
  } else {
    // Each forced entry outranks the one before. From 100, the first gets 101 and the second 102,
    // so the second is queued ahead, its key being lower by one.
    entry->Priority = ++_startPriority;
  }
  // A failed entry would be refused by IfNeededToDownload, and with its old error count it would
  // be given up at the next failure, so both are reset.
  if (entry->State == AssetBundleState::Error) entry->State = AssetBundleState::Unknown;
  entry->ErrorCount = 0;
}

void AssetsManager::ForceDownloadBundle(const Ptr& entry, const Checker& checker) {
  ForAllBundleTree(entry, checker, [this](const Ptr& e) { InvokeForceLoadBundle(e); });
  StartDownloadingBundles();
}

void AssetsManager::ForceDownloadBundle(std::string_view bundleName, const Checker& checker) {
  ForAllBundleTree(bundleName, checker, [this](const Ptr& e) { InvokeForceLoadBundle(e); });
  StartDownloadingBundles();
}

void AssetsManager::ForceDownloadBundles(const std::vector<std::string>& bundleNames,
                                         const Checker& checker) {
  // Each name starts the downloads and rebuilds the queue by itself; the overload taking a content
  // marks all trees first and starts once.
  for (const std::string& name : bundleNames) ForceDownloadBundle(std::string_view(name), checker);
}

void AssetsManager::ForceDownloadBundles(ContentWithBundles& content,
                                         const std::vector<std::string>& bundleNames,
                                         bool loadLevelContents) {
  const Checker checker = content.GetBundleChecker(loadLevelContents);
  for (const std::string& name : bundleNames)
    ForAllBundleTree(std::string_view(name), checker,
                     [this](const Ptr& e) { InvokeForceLoadBundle(e); });
  StartDownloadingBundles();
}

void AssetsManager::ForceLoadDependedBundles(const Ptr& entry, const Checker& checker) {
  if (!entry) return;
  // The level's own bundle comes with what it depends on: forcing the dependencies alone would
  // leave a level whose bundle is not on the device waiting for a tap that fetches it.
  const bool ownMissing = !entry->IsCached();
  // The state is worked out without the cache, so a bundle that arrived or vanished since the last
  // query is counted correctly.
  const bool treeMissing = !GetChildBundleTreeState(entry, false, checker).IsDownloaded();
  if (!ownMissing && !treeMissing) return;
  if (ownMissing) InvokeForceLoadBundle(entry);
  if (treeMissing)
    ForDependedNotCachedBundles(entry, checker, [this](const Ptr& e) { InvokeForceLoadBundle(e); });
  StartDownloadingBundles();
}

void AssetsManager::ForceLoadDependedBundles(const Velmoor::App::SelectableLevel& level,
                                             ContentWithBundles& content) {
  ForceLoadDependedBundles(level.Bundle, content);
}

void AssetsManager::ForceLoadDependedBundles(const Ptr& levelEntry, ContentWithBundles& content) {
  // The level's filter leaves out the game's plain content bundles, so forcing one level does not
  // fetch them too.
  ForceLoadDependedBundles(levelEntry, GetBundleCheckerForLevel(content, levelEntry));
}

// Approves the game's entry bundles and, in their trees, the bundles that do not carry the game's
// base name, such as shared ones. True when at least one was not approved before.
bool AssetsManager::AddApprovedBundles(ContentWithBundles& content) {
  const Checker checker = content.GetBundleChecker(content.LoadLevelsWithGame());
  const std::string base = content.BundleBaseName();
  bool approved = false;
  for (const Ptr& entry : content.GetBundleEntriesToEnterWagon()) {
    if (!entry) continue;
    // The call stands left of the "or" on purpose: the other way round, it would be skipped once
    // one entry had been approved, and the rest would stay unapproved.
    approved = AddCurrentlyApprovedForDownloadBundle(*entry) || approved;
    ForAllBundleTree(entry, checker, [&](const Ptr& e) {
      if (!e->BundleName().starts_with(base))
        approved = AddCurrentlyApprovedForDownloadBundle(*e) || approved;
    });
  }
  return approved;
}

void AssetsManager::ForceLoadBundles(ContentWithBundles& content) {
  if (!_forceLoadError)
    _forceLoadError = LoadingErrorCallback([this](const Ptr&) {
      // Takes itself out before showing the window, so repeated errors of the loop do not open it
      // again and again.
      UnsubscribeLoadingError(_forceLoadError);
      ShowCheckConnection();
    });
  SubscribeLoadingError(_forceLoadError);
  // When everything was approved earlier, this call starts nothing.
  if (AddApprovedBundles(content)) StartDownloadingBundles();
}

// ---- query downloads ------------------------------------------------------------------------

void AssetsManager::StartDownloadQuery(const BundleQueryState& query,
                                       std::function<void()> onCompleted,
                                       std::function<void()> onError,
                                       std::optional<std::int32_t> priority) {
  // Entries already on the device are skipped. A given priority is shared by all, which leaves
  // them in catalogue order among equals; without one, each entry ranks above the one before.
  if (query.Entries) {
    for (const Ptr& entry : *query.Entries)
      if (entry && !entry->IsCached()) InvokeForceLoadBundle(entry, priority);
  }
  // Shared by both handlers, so that the one for completion can end the other's subscription as
  // well.
  struct Watch {
    BundleQueryState query;
    Base::Subscription completed;
    Base::Subscription failed;
  };
  auto watch = std::make_shared<Watch>();
  watch->query = query;
  if (onCompleted) {
    watch->completed = onBundleDownloadCompleted_.Subscribe(
        [this, watch, onCompleted = std::move(onCompleted)](const Ptr&) {
          // Any bundle's arrival leads here, also one outside the query, so the whole query is
          // evaluated again. For three missing bundles the first two arrivals return below and the
          // third completes it.
          watch->query = UpdateQuery(watch->query);
          if (!watch->query.IsDownloaded()) return;
          // Both subscriptions end before the callback, so it runs once and a later error of some
          // other bundle no longer reaches this caller.
          watch->completed.Dispose();
          watch->failed.Dispose();
          onCompleted();
        });
  }
  if (onError) {
    // Reacts to the first loading error of any bundle, not just those of the query, and only once.
    // The completion handler stays subscribed, so onCompleted may still follow onError.
    watch->failed = onLoadingError_.Subscribe([watch, onError = std::move(onError)](const Ptr&) {
      watch->failed.Dispose();
      onError();
    });
  }
  // Comes after the subscriptions, because it can raise the loading error before it returns.
  StartDownloadingBundles();
}

bool AssetsManager::StartDownloadQueryWithConnectionCheck(const BundleQueryState& query,
                                                          std::function<void()> onCompleted,
                                                          std::function<void()> onError) {
  auto connection =
      Quarn::Service::IService::GetOrNull<Velmoor::Rarerar::Connection::ConnectionCheckService>();
  // Without a connection service the download is simply tried.
  if (connection && !connection->IsAvailable()) {
    ShowCheckConnection();
    return false;
  }
  // A shared slot that starts empty: the error handler puts its window in, and the completion
  // handler closes that window if the downloads succeed after all.
  auto window = std::make_shared<std::shared_ptr<Velmoor::App::ConfirmWindowController>>();
  StartDownloadQuery(
      query,
      [window, onCompleted = std::move(onCompleted)] {
        if (*window) (*window)->Close();
        if (onCompleted) onCompleted();
      },
      [window, onError = std::move(onError)] {
        if (auto ui = Velmoor::App::AppContext::UI()) *window = ui->ShowCheckConnection({}, {});
        if (onError) onError();
      });
  return true;
}

void AssetsManager::StartDownloadQueryWithLoadingScreen(
    const BundleQueryState& query,
    std::shared_ptr<Velmoor::App::StandardLoadingViewController>& controller,
    std::function<void()> onCompleted, std::function<void()> onError,
    bool closeErrorOnConnectionRestore, bool isCloseable) {
  Velmoor::App::StandardLoadingViewController::ShowLoadingView(controller, isCloseable);
  auto closedByHand = std::make_shared<bool>(false);
  // A copy of the pointer, so that this very view is closed later even if the caller puts another
  // one into controller.
  std::shared_ptr<Velmoor::App::StandardLoadingViewController> view = controller;
  if (view) {
    std::weak_ptr<Velmoor::App::StandardLoadingViewController> weak = view;
    // The view is held weakly because a strong pointer in its own event would keep it alive.
    view->Closed().Subscribe([closedByHand, weak](Velmoor::App::IWindowController&) {
      if (auto shown = weak.lock()) {
        *closedByHand = shown->IsCloseCommanded();
        shown->Close();
      }
    });
  }
  // Closing the view by hand does not stop the downloads; it only silences onCompleted and the
  // connection window.
  StartDownloadQueryWithLoadingScreenBase(
      query, [closedByHand] { return *closedByHand; },
      [view] {
        if (view) view->Close();
      },
      std::move(onCompleted), std::move(onError), closeErrorOnConnectionRestore);
}

void AssetsManager::StartDownloadQueryWithLoadingScreenBase(const BundleQueryState& query,
                                                            std::function<bool()> isClosed,
                                                            std::function<void()> closeView,
                                                            std::function<void()> onCompleted,
                                                            std::function<void()> onError,
                                                            bool closeErrorOnConnectionRestore) {
  auto manager = Instance();
  AssetsManager& target = manager ? *manager : *this;
  target.StartDownloadQuery(
      query,
      [isClosed, closeView, onCompleted = std::move(onCompleted)] {
        if (isClosed && isClosed()) return;
        // The short delay lets the event that led here finish before the view closes and the
        // caller goes on.
        Platform::Tweens::DelayedCall(0.01f, [closeView, onCompleted] {
          if (closeView) closeView();
          if (onCompleted) onCompleted();
        });
      },
      [isClosed, closeErrorOnConnectionRestore, onError = std::move(onError)] {
        // The caller hears the error even when the view was closed by hand; only the window below
        // is left out then.
        if (onError) onError();
        if (isClosed && isClosed()) return;
        auto ui = Velmoor::App::AppContext::UI();
        if (!ui) return;
        ui->ShowCheckConnection(
            [closeErrorOnConnectionRestore](
                std::shared_ptr<Velmoor::App::ConfirmWindowController> window) {
              auto connection = Quarn::Service::IService::GetOrNull<
                  Velmoor::Rarerar::Connection::ConnectionCheckService>();
              // If the connection is back already there is no change left to wait for, so the
              // window stays until the user closes it.
              if (!window || !closeErrorOnConnectionRestore || !connection ||
                  connection->IsAvailable())
                return;
              auto restored = std::make_shared<Base::Subscription>();
              std::weak_ptr<Velmoor::App::ConfirmWindowController> weak = window;
              *restored = connection->AvailableChanged().Subscribe([weak](bool available) {
                if (auto shown = weak.lock(); shown && available) shown->CommandClose();
              });
              // Ends the watch on the connection however the window was closed.
              window->Closed().Subscribe(
                  [restored](Velmoor::App::IWindowController&) { restored->Dispose(); });
            },
            {});
      },
      {});
}

// The first row whose part occurs anywhere in the bundle's name wins, so the order of the rows
// matters. The result is empty when none matches.
std::string AssetsManager::DownloadingMessage(const Entry& entry) {
  for (const auto& [part, tid] : BundleGameNameTids()) {
    if (entry.BundleName().find(part) == std::string::npos) continue;
    std::string message =
        Quarn::Engine::Localization::Localizator::GetString(BundlesDownloadingTid);
    const std::string name = Quarn::Engine::Localization::Localizator::GetString(tid);
    // The search goes on behind the inserted name, so a name that itself contained the placeholder
    // could not loop forever. With the placeholder at 5 and a name of 4 characters, it resumes at
    // 9.
    for (std::size_t at = message.find("{gameName}"); at != std::string::npos;
         at = message.find("{gameName}", at + name.size()))
      message.replace(at, std::string_view("{gameName}").size(), name);
    return message;
  }
  return {};
}

// Lists the game-name ids row by row, repeating an id that several rows share; the id of the
// message itself is not among those added here.
std::vector<std::string> AssetsManager::GetTidForLocalizatorDetective() {
  std::vector<std::string> tids;
  for (const auto& row : BundleGameNameTids()) tids.push_back(row.second);
  return tids;
}

}  // namespace Brisola::Funvale::AssetBundles
