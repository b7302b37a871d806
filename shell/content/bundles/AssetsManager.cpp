// The asset manager's start-up, manifest updates and catalogue persistence. Queries and states
// are in AssetsManagerQueries.cpp, downloads in AssetsManagerDownloads.cpp, applying and loading
// in AssetsManagerLoading.cpp.
#include "shell/content/bundles/AssetsManager.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <system_error>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/File.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/utilities/TimeUtil.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/FileNamesUtil.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/tween/Tweens.h"
#include "shell/app/Config.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/BuildConfig.h"
#include "shell/content/EmbeddedConfig.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/IContentWithLevels.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/download/CurrentDownloadToFileOperationStateHttpPro.h"

namespace Brisola::Funvale::AssetBundles {

namespace {

namespace fs = std::filesystem;
using Quarn::LogUtil;

// Real seconds from the first save request to the write; requests made in between share that
// write.
constexpr float kSaveDelay = 5.0f;
// Upper limit, in seconds, of the growing pause between manifest download attempts.
constexpr float kMaxDownloadTimeout = 15.0f;

class ManagerMessenger final : public Quarn::ILogMessenger {
 public:
  std::optional<std::string> LogName() const override { return AssetsManager::LogPrefix(); }
  std::optional<Platform::Color> LogColor() const override { return Platform::Color(1, 1, 0, 1); }
};

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// The view points into the optional's own string. A temporary argument therefore lasts only to the
// end of the full expression, which is why callers copy the view into a std::string in the same
// statement.
std::string_view TextOf(const std::optional<std::string>& text) {
  return text ? std::string_view(*text) : std::string_view();
}

}  // namespace

void AssetsManagerHost::OnApplicationQuit() {
  if (Manager != nullptr) Manager->OnApplicationQuit();
}

const std::vector<std::pair<std::string, std::string>>& AssetsManager::BundleGameNameTids() {
  static const std::vector<std::pair<std::string, std::string>> table = {
      {"citylife", "Bundles_CityLife"},   {"puzzle", "Bundles_Puzzles"},
      {"chemistry", "Bundles_Chemistry"}, {"numbers", "Bundles_Numbers"},
      {"dino", "Bundles_Dino"},           {"artgame", "Bundles_Artgame"},
      {"alphabet", "Bundles_Alphabet"},   {"rockband", "Bundles_Rockband"},
      {"bamboo", "Bundles_Bamboo"},       {"safari", "Bundles_Safari"}};
  return table;
}

const std::string& AssetsManager::LogPrefix() {
  static const std::string prefix = LogUtil::CreateLogPrefix("AssetsManager");
  return prefix;
}

const Quarn::ILogMessenger& AssetsManager::Messenger() {
  static const ManagerMessenger messenger;
  return messenger;
}

// Gives null while no manager is registered, so callers test the result, as AssetBundlesHandler
// does.
std::shared_ptr<AssetsManager> AssetsManager::Instance() {
  return Quarn::Service::IService::GetOrNull<AssetsManager>();
}

AssetsManager::AssetsManager() = default;

AssetsManager::~AssetsManager() {
  // Waits for every writer: their threads use this object's mutex and sequence numbers, and
  // destroying a std::thread that is still joinable ends the process.
  JoinFinishedWriters(true);
  if (_host) _host->Manager = nullptr;
}

std::shared_ptr<Velmoor::App::FunvaleAccount> AssetsManager::Account() const {
  return Quarn::Service::IService::GetOrNull<Velmoor::App::FunvaleAccount>();
}

const Velmoor::App::EmbeddedConfig& AssetsManager::Embedded() {
  if (!_embedded)
    _embedded =
        std::make_unique<Velmoor::App::EmbeddedConfig>(Velmoor::App::EmbeddedConfig::Load());
  return *_embedded;
}

bool AssetsManager::IsShipped(std::string_view bundleName) {
  const std::vector<std::string>& shipped = Embedded().BundlesList;
  return std::find(shipped.begin(), shipped.end(), bundleName) != shipped.end();
}

std::optional<std::string> AssetsManager::AccountRemoteBundlesUri() const {
  auto account = Account();
  // No account and an account without an address give the same empty result, which
  // GetManifestDateString turns into the epoch, older than any real manifest.
  return account ? account->RemoteBundlesUri().Value() : std::nullopt;
}

void AssetsManager::SetAccountRemoteBundlesUri(std::optional<std::string> value) {
  if (auto account = Account()) account->RemoteBundlesUri().SetValue(std::move(value));
}

Platform::Ref<AssetsManagerHost> AssetsManager::Host() {
  // Made at first need and kept. The manager's coroutines run on this object, and it forwards the
  // quit message. A call after OnDispose would create a new one.
  if (!_host) {
    Platform::Ref<Platform::GameObject> object =
        Platform::GameObject::Create("[Singleton] AssetsManager");
    if (Platform::Application::IsPlaying()) Platform::Object::DontDestroyOnLoad(object);
    _host = object->AddComponent<AssetsManagerHost>();
    _host->Manager = this;
  }
  return _host;
}

// ---- start-up -------------------------------------------------------------------------------

void AssetsManager::Initialize() {
  if (Platform::Ref<Velmoor::App::FunvaleConfig> config = Velmoor::App::FunvaleConfig::Instance()) {
    for (const Platform::Ref<Velmoor::App::AppContentBase>& content : config->AppContents()) {
      // The two casts are independent, so one content can land in both lists.
      if (dynamic_cast<Velmoor::App::IContentWithLevels*>(content.Get()) != nullptr)
        _contentsWithLevels.push_back(content);
      if (dynamic_cast<ContentWithBundles*>(content.Get()) != nullptr)
        _contentsWithBundles.push_back(content);
    }
  }
  if (auto account = Account()) {
    AddDisposable(account->GameLanguage().OnChanged().Subscribe(
        [this](auto&, const auto&) { ClearDependedBundlesCache(); }));
  }
  // Leaves _storageData null when the file is absent or cannot be read. Both cases, and a
  // catalogue without entries, take the rebuilding branch below.
  ReadStorageData();
  if (_storageData && _storageData->EntryCount() > 0) {
    TryLoadMainBundle();
  } else {
    LogUtil::LogTime(*this, "No bundles in storage data. Creating storage: " +
                                BundleStorageFileName() + " and updating manifest from embedded.");
    // The new catalogue starts empty and would know nothing of bundle files left on disk, so they
    // go before it is built.
    DeleteBundleFiles();
    _storageData = std::make_unique<AssetBundleStorageData>();
    // Needs the empty catalogue made on the line above, because applying a manifest walks and
    // fills _storageData.
    UpdateManifestFromEmbedded();
    const std::string& version = Embedded().ManifestVersion;
    SetAccountRemoteBundlesUri(version.empty() ? std::nullopt
                                               : std::optional<std::string>(version));
    // Comes after the manifest so that the entry for "main" normally exists with its real hash and
    // dependencies; run earlier, it would add a placeholder with an empty hash.
    TryLoadMainBundle();
    // Covers an entry that TryLoadMainBundle had to add itself. When the manifest has already
    // scheduled a save, this call returns at once.
    SaveStorageData();
  }
  for (const Ptr& entry : _storageData->Entries()) {
    if (entry->InstanceId.ContainsConfigs()) {
      // Only the state is set, with no load call, and only for the first entry whose id contains
      // configs.
      entry->State = AssetBundleState::Loaded;
      break;
    }
  }
  // Makes the host even when no save or download has needed it yet, so that the quit message has a
  // receiver.
  Host();
}

void AssetsManager::ReadStorageData() {
  const std::string path = BundleStorageFileName();
  std::error_code error;
  if (!fs::exists(path, error)) return;
  try {
    std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(path);
    // Caught below, so a file that exists but cannot be read is treated like one with malformed
    // content: logged, set aside and dropped.
    if (!bytes) throw Base::IOException("The file '" + path + "' cannot be read.");
    _storageData = AssetBundleStorageData::FromJson(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    LogUtil::Log(*this, Base::Format("Storage loaded at {0} entriesCount:{1}.", path,
                                     _storageData->EntryCount()));
  } catch (const Base::Exception& e) {
    LogUtil::LogError(*this, Base::Format("Error create from file {0} {1}", path, e.Message()));
    LogUtil::LogError(*this, LogUtil::ToFullStackTrace(e, 50));
    // Kept aside, so that nothing that was stored is lost when the catalogue is built again.
    Quarn::Storage::AtomicFile::KeepCorrupt(path);
    _storageData.reset();
  }
}

void AssetsManager::TryLoadMainBundle() {
  MainBundleEntry = _storageData->GetEntry("main");
  if (!MainBundleEntry) {
    // Stand-by entry with an empty hash. CachedEmbedded makes LoadFromFile take the bundle from
    // the app's resources, and a later manifest with a real hash for "main" takes the hash-changed
    // path in ApplyNewBundleManifest.
    MainBundleEntry = std::make_shared<Entry>(BundleInstanceId{"main", {}},
                                              AssetBundleCacheState::CachedEmbedded);
    _storageData->AddEntry(MainBundleEntry);
  }
  AssetBundleStorageDataEntryUtil::LoadFromFile(MainBundleEntry, false);
}

// ---- addresses ------------------------------------------------------------------------------

Base::DateTime AssetsManager::GetManifestDateString(const std::optional<std::string>& path) {
  // Finds the version stamp in a path or address by going through its segments. In
  // "files/v12.yyyyMMdd-HHmm/", "files" is passed over, the next segment matches, and the part
  // after its first dot is parsed. The first segment that matches decides: if its stamp does not
  // parse, the result is the epoch and later segments are not tried. The epoch stands for "no
  // version" and compares as older than any real stamp.
  if (!path) return Quarn::TimeUtil::UnixEpoch();
  static const std::regex version("v[0-9]+\\.");
  std::string_view rest = *path;
  while (true) {
    const std::size_t slash = rest.find('/');
    // Without a slash the count is npos, so the segment is all that remains.
    const std::string_view segment = rest.substr(0, slash);
    if (segment.starts_with('v') && std::regex_search(segment.begin(), segment.end(), version)) {
      const std::string_view date = segment.substr(segment.find('.') + 1);
      Base::DateTime parsed;
      if (Base::DateTime::TryParseExact(date, "yyyyMMdd-HHmm",
                                        Base::CultureInfo::InvariantCulture(),
                                        Base::DateTimeStyles::None, parsed))
        return parsed;
      return Quarn::TimeUtil::UnixEpoch();
    }
    // The last segment has been tried. A trailing slash ends here too, after one empty segment.
    if (slash == std::string_view::npos) return Quarn::TimeUtil::UnixEpoch();
    rest.remove_prefix(slash + 1);
  }
}

void AssetsManager::SetServerConfigRemoteBundlesUri(const std::string& uri) {
  if (uri.empty()) {
    // No server address: the app keeps to the manifest it was built with.
    _serverConfigRemoteBundlesUri.reset();
    _remoteBundlesRootUri.reset();
    IsEmbeddedManifest = true;
    LogUtil::Log(*this, "RemoteBundlesUri = none IsEmbeddedManifest=True");
    return;
  }
  _serverConfigRemoteBundlesUri = uri;
  // An address without a manifest version serves the version the app was built with.
  IsEmbeddedManifest = GetManifestDateString(uri) == Quarn::TimeUtil::UnixEpoch();
  // Joined without a separator, so the address has to end in "/". With "root/" and version "v12.x"
  // it becomes "root/v12.x/", and UpdateBundlesRemoteUri then adds the platform prefix and another
  // "/".
  if (IsEmbeddedManifest) *_serverConfigRemoteBundlesUri += Embedded().ManifestVersion + "/";
  UpdateBundlesRemoteUri();
}

void AssetsManager::UpdateBundlesRemoteUri() {
  if (!_serverConfigRemoteBundlesUri) return;
  _remoteBundlesRootUri =
      *_serverConfigRemoteBundlesUri + std::string(PlatformDependedPrefix) + "/";
  LogUtil::Log(*this, "RemoteBundlesUri = " + *_remoteBundlesRootUri +
                          " IsEmbeddedManifest=" + TrueFalse(IsEmbeddedManifest));
}

void AssetsManager::SetAccountRemoteBundlesUriFromServerConfig() {
  LogUtil::Log(*this, "Setting new Account.RemoteBundlesUri " +
                          std::string(TextOf(AccountRemoteBundlesUri())) + " > " +
                          std::string(TextOf(_serverConfigRemoteBundlesUri)));
  // With no server address set, this clears the account's address as well.
  SetAccountRemoteBundlesUri(_serverConfigRemoteBundlesUri);
}

std::string AssetsManager::GetPathToAssetBundleFile(const BundleInstanceId& id) {
  // The hash is part of the name, so two versions of a bundle have different files, and the old
  // path can only be built while the old id is known.
  return Base::Format("{0}/{1}_{2}.bundle", Platform::Application::PersistentDataPath().string(),
                      id.BundleName, id.Hash.ToString());
}

std::string AssetsManager::AssetBundleStorageDataFileName() {
  const Platform::Ref<Velmoor::App::Config> config = Velmoor::App::Config::Instance();
  // The version is part of the file name: after it changes, the earlier catalogue is no longer
  // found and Initialize builds a new one. Without a config the version counts as 1.
  return Base::Format(AssetBundleStorageDataFileNameFormat,
                      config ? config->AssetBundleVersion() : 1);
}

std::string AssetsManager::BundleStorageFileName() {
  return (Platform::Application::PersistentDataPath() / AssetBundleStorageDataFileName()).string();
}

std::string AssetsManager::ManifestBundlePath() const {
  // The prefix appears twice, as folder and as file name: "<server
  // address><prefix>/<prefix>.manifest.json". Without a root address the result is no usable
  // address, so CheckIfNeedToUpdateManifest rules that out before calling.
  return std::string(TextOf(_remoteBundlesRootUri)) + std::string(PlatformDependedPrefix) +
         ".manifest.json";
}

std::string AssetsManager::EmbeddedManifestBundlePath() {
  return std::string(EmbeddedBundlesFolder) + std::string(PlatformDependedPrefix);
}

// ---- the manifest ---------------------------------------------------------------------------

bool AssetsManager::IsDownloadingManifest() const { return _manifestPending; }

void AssetsManager::CheckIfNeedToUpdateManifest(ErrorCallback onError) {
  // Chooses between three sources: the manifest already in use, the shipped one, or a download.
  // Offline it can only move forward to the shipped one; online it downloads only when the server
  // names a version other than the shipped one.
  if (!NeedToUpdateBundleManifest) return;
  auto connection =
      Quarn::Service::IService::GetOrNull<Velmoor::Rarerar::Connection::ConnectionCheckService>();
  // Without a connection service the device counts as online, and a failing download is left to
  // the retry loop.
  const bool online = !connection || connection->IsAvailable();
  const Base::DateTime embedded = GetManifestDateString(Embedded().ManifestVersion);
  if (!online) {
    // Strictly newer, so an account that already uses a later downloaded manifest is not taken
    // back to the shipped one. An account without an address compares as the epoch and loses to
    // any dated shipped version.
    if (embedded > GetManifestDateString(AccountRemoteBundlesUri())) {
      SetAccountRemoteBundlesUri(Embedded().ManifestVersion);
      UpdateManifestFromEmbedded();
    }
    return;
  }
  // The server's version is the one in the app, so the shipped copy is applied without a download.
  if (GetManifestDateString(_remoteBundlesRootUri) == embedded || IsEmbeddedManifest) {
    SetAccountRemoteBundlesUriFromServerConfig();
    UpdateManifestFromEmbedded();
    return;
  }
  if (!_remoteBundlesRootUri) {
    // Nothing to download from: the check stays due for an address to come.
    if (onError) onError(0, "No bundles address to download the manifest from");
    return;
  }
  // Only one download routine may run: both would share _manifestPending and the retry timeout,
  // and could each apply a manifest. Stopping the earlier one also aborts its transfer.
  if (_downloadingManifest) Host()->StopCoroutine(_downloadingManifest);
  // The routine loops while this is set, so it has to be true before the start.
  _manifestPending = true;
  auto failed = [this, onError = std::move(onError)](std::int32_t code,
                                                     const std::string& message) {
    // Runs after each failed attempt, not just the last. On a first run the shipped manifest fills
    // the catalogue meanwhile, and the routine goes on trying; onError can therefore be called
    // several times.
    if (IsFirstRunOrAfterUpdate && IsFirstRunOrAfterUpdate()) UpdateManifestFromEmbedded();
    if (onError) onError(code, message);
  };
  _downloadingManifest =
      Host()->StartCoroutine(DownloadRemoteManifestRoutine(ManifestBundlePath(), failed));
}

Platform::Routine AssetsManager::DownloadRemoteManifestRoutine(std::string path,
                                                               ErrorCallback onError) {
  LogUtil::LogTime(*this, "Start download manifest '" + path + "'");
  while (_manifestPending) {
    // Lives in the coroutine's frame because the transfer's callback writes to it by reference
    // while the routine is suspended.
    std::optional<Platform::Net::HttpResponse> reply;
    Platform::Net::HttpRequest request;
    request.url = path;
    std::shared_ptr<Platform::Net::HttpTransfer> transfer =
        Platform::Net::HttpClient::Current().Send(
            std::move(request), [&reply](Platform::Net::HttpResponse r) { reply = std::move(r); });
    // The transfer goes with the routine when it is stopped.
    struct AbortOnExit {
      std::shared_ptr<Platform::Net::HttpTransfer> transfer;
      // The guard is declared after the reply and so is destroyed before it: the transfer is
      // aborted before the variable its callback writes to is gone. This also runs at the end of
      // each normal pass.
      ~AbortOnExit() { transfer->Abort(); }
    } guard{transfer};
    co_await Platform::WaitUntil{[&reply] { return reply.has_value(); }};

    std::optional<AssetBundleJsonManifest> manifest;
    // 0 means that no HTTP reply came. A reply that arrives but cannot be parsed keeps its status,
    // so onError can receive 200 with an error text.
    std::int32_t code = reply->Finished() ? reply->status : 0;
    std::string error;
    if (!reply->Finished()) {
      error = reply->errorText.empty() ? std::string(Platform::Net::ToString(reply->state))
                                       : reply->errorText;
    } else if (!reply->IsSuccess()) {
      error = "HTTP/1.1 " + std::to_string(reply->status) + " " + reply->reason;
    } else {
      try {
        manifest = AssetBundleJsonManifest::Parse(reply->body);
      } catch (const Base::Exception& e) {
        error = "The reply is not a bundle manifest: " + e.Message();
      }
    }
    if (!manifest) {
      LogUtil::LogTime(*this, "Error while manifest loading '" + path + "': " + error);
      // Multiplied before the wait and kept between attempts. Starting from 2 seconds with a
      // factor of 2, for example, the pauses would be 4, 8, 15 and 15 seconds. A success puts the
      // initial value back.
      _downloadTimeout =
          std::min(_downloadTimeout * _downloadTimeoutMultiplier, kMaxDownloadTimeout);
      if (onError) onError(code, error);
      co_await Platform::WaitRealSeconds{_downloadTimeout};
      continue;
    }
    // Recorded only once the manifest has been parsed. Recorded earlier, a failed download would
    // leave the account naming a version whose manifest was never applied, and the offline
    // comparison would trust it.
    if (_serverConfigRemoteBundlesUri) SetAccountRemoteBundlesUriFromServerConfig();
    _manifestPending = false;
    NeedToUpdateBundleManifest = false;
    LogUtil::LogTime(*this,
                     Base::Format("Manifest downloaded '{0}' {1} bytes", path, reply->body.size()));
    _downloadTimeout = _downloadTimeoutInitialValue;
    ApplyNewBundleManifest(*manifest, false);
  }
  _downloadingManifest = {};
}

void AssetsManager::UpdateManifestFromEmbedded() {
  LogUtil::Log(*this, "Updating manifest from embedded");
  Platform::Ref<Platform::TextAsset> text =
      Platform::Resources::Load<Platform::TextAsset>(EmbeddedManifestBundlePath() + ".manifest");
  // A missing text returns before the catalogue is touched, and a malformed one fails in Parse,
  // before ApplyNewBundleManifest is called; either way the entries stay as they were.
  if (!text) {
    LogUtil::LogError(
        *this, "The embedded manifest " + EmbeddedManifestBundlePath() + ".manifest is missing");
    return;
  }
  try {
    const AssetBundleJsonManifest manifest = AssetBundleJsonManifest::Parse(text->Text());
    Platform::Resources::UnloadAsset(text);
    ApplyNewBundleManifest(manifest, true);
  } catch (const Base::Exception& e) {
    Platform::Resources::UnloadAsset(text);
    LogUtil::LogError(*this, "The embedded manifest cannot be read: " + e.Message());
  }
}

std::vector<BundleInstanceId> AssetsManager::GetDependencies(
    const AssetBundleJsonManifestItem* item) {
  std::vector<BundleInstanceId> dependencies;
  if (item == nullptr) return dependencies;
  dependencies.reserve(item->Dependencies.size());
  for (const AssetBundleJsonDescription& d : item->Dependencies)
    dependencies.push_back(d.InstanceId());
  return dependencies;
}

void AssetsManager::ApplyNewBundleManifest(const AssetBundleJsonManifest& manifest,
                                           bool isManifestEmbedded) {
  // Brings the catalogue in line with the manifest in two passes: entries the manifest no longer
  // names are dropped, then each manifest item is added, replaced or compared. _storageData must
  // exist.
  bool changed = false;
  bool removed = false;
  // Goes through a separate list, because RemoveEntry changes the catalogue's own during the loop.
  for (const Ptr& entry : List(_storageData->Entries())) {
    if (manifest.GetEntry(entry->BundleName()) != nullptr) continue;
    AssetBundleStorageDataEntryUtil::Unload(entry, false);
    AssetBundleStorageDataEntryUtil::DeleteFiles(*entry);
    _storageData->RemoveEntry(entry);
    if (MainBundleEntry == entry) MainBundleEntry = nullptr;
    removed = true;
  }
  LogUtil::Log(*this,
               Base::Format("ApplyNewBundleManifest and recaching embedded bundles count:{0} "
                            "manifestEmbedded:{1}",
                            Embedded().BundlesList.size(), TrueFalse(isManifestEmbedded)));
  for (const AssetBundleJsonManifestItem& item : manifest.Items) {
    const std::string& name = item.Description.Name;
    const bool shipped = IsShipped(name);
    const Ptr entry = _storageData->GetEntry(name);
    if (!entry) {
      auto added =
          std::make_shared<Entry>(item.InstanceId(), shipped ? AssetBundleCacheState::CachedEmbedded
                                                             : AssetBundleCacheState::Unknown);
      added->Dependencies = GetDependencies(&item);
      _storageData->AddEntry(added);
      changed = true;
    } else if (entry->Hash() != item.Description.Hash) {
      // Has to run before the id and cache state change: it deletes the file of a Cached entry,
      // and that file's name contains the old hash.
      AssetBundleStorageDataEntryUtil::DeleteFiles(*entry);
      const std::string oldHash = entry->Hash().ToString();
      entry->InstanceId = item.InstanceId();
      entry->Dependencies = GetDependencies(&item);
      // The shipped file has the hash of the shipped manifest. When a downloaded manifest moves a
      // shipped bundle from hash A to B, the resource still holds A, so the entry becomes Unknown
      // and B has to be fetched.
      entry->CacheState = shipped && isManifestEmbedded ? AssetBundleCacheState::CachedEmbedded
                                                        : AssetBundleCacheState::Unknown;
      // A loaded bundle is swapped at once: the old one is unloaded, and the new one is loaded if
      // it is already on the device. "main" is left out, so its objects stay in memory while its
      // entry takes the new hash.
      if (entry->State == AssetBundleState::Loaded && name != "main") {
        AssetBundleStorageDataEntryUtil::Unload(entry, false);
        if (entry->IsCached()) AssetBundleStorageDataEntryUtil::LoadFromFile(entry, false);
      }
      LogUtil::LogAdd(*this, Base::Format("Replacing {0} oldHash:'{1}' newhash:{2}", name, oldHash,
                                          entry->Hash().ToString()));
      changed = true;
    } else {
      // For a bundle that is not shipped, this is true only if the entry still says
      // CachedEmbedded, and it then falls to Unknown. A downloaded one gives false != false and
      // keeps its Cached state.
      if (shipped != (entry->CacheState == AssetBundleCacheState::CachedEmbedded)) {
        const AssetBundleCacheState state =
            shipped ? AssetBundleCacheState::CachedEmbedded : AssetBundleCacheState::Unknown;
        LogUtil::LogAdd(*this, Base::Format("Embedded state changed {0} hash:{1} {2}>{3}", name,
                                            entry->Hash().ToString(), ToString(entry->CacheState),
                                            ToString(state)));
        entry->CacheState = state;
        changed = true;
      }
      std::vector<BundleInstanceId> dependencies = GetDependencies(&item);
      // The comparison includes order, so the same dependencies listed differently count as a
      // change.
      if (dependencies != entry->Dependencies) {
        entry->Dependencies = std::move(dependencies);
        changed = true;
      }
    }
  }
  LogUtil::LogEnd(*this, "\n", "New manifest applied. Bundle list changed=" + TrueFalse(changed));
  // Resolved dependency lists may name replaced or removed entries.
  if (changed || removed) {
    for (const Ptr& entry : _storageData->Entries()) {
      entry->CachedDependencies.reset();
      entry->CachedDependenciesLocalized.reset();
    }
  }
  if (changed) SaveStorageData();
}

// ---- persistence ----------------------------------------------------------------------------

void AssetsManager::SaveStorageData() {
  // The first request starts the clock and later ones do not extend it. Changes at 0, 2 and 4
  // seconds are written together at 5; one at 6 starts a new delay.
  if (_saveScheduled) return;
  _saveScheduled = true;
  // A routine of the manager's own object rather than a tween: the pending save is the
  // manager's business and no part of the app's running animations.
  _saveStorageRoutine = Host()->StartCoroutine(SaveStorageDataAfterDelay());
}

Platform::Routine AssetsManager::SaveStorageDataAfterDelay() {
  co_await Platform::WaitRealSeconds{kSaveDelay};
  // Cleared before the snapshot with no suspension in between, so a change made after the snapshot
  // schedules a save of its own instead of being taken as covered.
  _saveScheduled = false;
  _saveStorageRoutine = {};
  if (!_storageData) co_return;
  // Collects only threads that have finished, so the main thread does not wait for one still
  // writing.
  JoinFinishedWriters(false);
  // Shared by the thread and its record in _writers, so the flag stays valid when the vector moves
  // its elements.
  auto done = std::make_shared<std::atomic<bool>>(false);
  // The thread turns this snapshot into JSON while the main thread goes on changing the live
  // entries.
  std::shared_ptr<AssetBundleStorageData> snapshot = _storageData->Snapshot();
  // Numbered on the main thread in the order the snapshots are taken; the threads may reach the
  // file in another order.
  const std::uint64_t sequence = ++_saveSequence;
  const std::string path = BundleStorageFileName();
  _writers.push_back({std::thread([this, snapshot, sequence, path, done] {
                        WriteSnapshot(*snapshot, sequence, path);
                        done->store(true);
                      }),
                      done});
}

void AssetsManager::WriteSnapshot(const AssetBundleStorageData& snapshot, std::uint64_t sequence,
                                  const std::string& path) {
  // Held through the whole write, so two threads cannot write the catalogue at the same time. If
  // snapshot 2 gets here before 1, _writtenSequence is 2, and 1 returns because 1 < 2.
  std::lock_guard lock(_writeMutex);
  // A newer snapshot written first must not be replaced by an older one.
  if (sequence < _writtenSequence) return;
  try {
    // A data folder not made yet is made now, not a lost catalogue.
    std::error_code folderError;
    fs::create_directories(fs::path(path).parent_path(), folderError);
    Quarn::Storage::AtomicFile::WriteAllText(path, snapshot.ToJson());
    // Set only after the write succeeded: a failed newer snapshot does not keep an older one,
    // still waiting for the lock, from being saved.
    _writtenSequence = sequence;
  } catch (const Base::Exception& e) {
    LogUtil::LogError(Messenger(), "The bundle catalogue cannot be saved: " + e.Message());
  }
}

void AssetsManager::JoinFinishedWriters(bool all) {
  for (auto it = _writers.begin(); it != _writers.end();) {
    // With all set, this waits for threads still writing. Otherwise it takes only those whose flag
    // is set, and their join returns almost immediately.
    if (all || it->done->load()) {
      if (it->thread.joinable()) it->thread.join();
      it = _writers.erase(it);
    } else {
      ++it;
    }
  }
}

void AssetsManager::OnApplicationQuit() {
  // Writes already started are finished first, even when no further save is due. The due one is
  // then written on this thread, since its delay would outlast the app.
  JoinFinishedWriters(true);
  if (!_saveScheduled || !_storageData) return;
  if (_saveStorageRoutine && _host) _host->StopCoroutine(_saveStorageRoutine);
  _saveStorageRoutine = {};
  // Makes a second call harmless: OnDispose calls this method too, and finds nothing left to
  // write.
  _saveScheduled = false;
  WriteSnapshot(*_storageData->Snapshot(), ++_saveSequence, BundleStorageFileName());
}

void AssetsManager::OnDispose() {
  // A save still due is not lost with the service.
  OnApplicationQuit();
  _delayedApplyBundleTween.Kill();
  _currentDownloads.clear();
  _downloadQueue.reset();
  if (_host) {
    // Cut off before the object is destroyed, so a quit message that still reaches the component
    // finds no manager.
    _host->Manager = nullptr;
    Platform::Object::Destroy(_host->GameObject());
    _host = nullptr;
  }
  if (_storageData)
    for (const Ptr& entry : _storageData->Entries())
      AssetBundleStorageDataEntryUtil::Unload(entry, true);
}

// ---- files ----------------------------------------------------------------------------------

void AssetsManager::DeleteBundleFiles() {
  const fs::path folder = Platform::Application::PersistentDataPath();
  std::error_code error;
  if (!fs::is_directory(folder, error)) return;
  // Names are collected first and removed afterwards, because what a directory iterator reports
  // about files deleted during the walk is unspecified.
  std::vector<fs::path> old;
  for (const fs::directory_entry& file : fs::directory_iterator(folder, error)) {
    const std::string name = file.path().filename().string();
    // Tested first: a catalogue set aside under a name such as "loadedBundles_1.corrupt" would
    // otherwise match the last condition below and be deleted.
    if (name.ends_with(".corrupt")) continue;
    // Partial downloads need their own test, as "x.bundle.part" does not end in ".bundle".
    if (name.ends_with(".bundle") || name.ends_with(".bundle.part") ||
        name.find("loadedBundles_") != std::string::npos)
      old.push_back(file.path());
  }
  if (old.empty()) return;
  LogUtil::Log(Messenger(), Base::Format("Found {0} old bundles. Deleting...", old.size()));
  // A file that cannot be removed is passed over, and the others are still deleted.
  for (const fs::path& file : old) fs::remove(file, error);
}

void AssetsManager::DeleteBundleFilesAndStorageCatalog() {
  std::error_code error;
  // Works on the disk only. The catalogue in memory stays, so a save that is still due writes the
  // file again.
  fs::remove(BundleStorageFileName(), error);
  DeleteBundleFiles();
}

std::vector<std::string> AssetsManager::GetEmbeddedBundlePatterns(
    const Velmoor::App::BuildConfig& config) {
  // Expands the language tag: "puzzle_{il}" with the languages "en" and "de" gives "puzzle_en" and
  // "puzzle_de". A name without the tag is taken as it is, and a tagged one gives nothing when the
  // language list is empty.
  std::vector<std::string> patterns;
  for (const std::string& name : config.EmbeddedBundles) {
    const std::size_t tag = name.find("{il}");
    if (tag == std::string::npos) {
      patterns.push_back(name);
      continue;
    }
    for (const std::string& language : config.ImportantLanguages) {
      std::string pattern = name;
      // Replaces every tag in the name with the same language, so "{il}_x_{il}" becomes "en_x_en"
      // and never mixes two. The 4 below is the length of the tag.
      for (std::size_t at = pattern.find("{il}"); at != std::string::npos;
           at = pattern.find("{il}", at))
        pattern.replace(at, 4, language);
      patterns.push_back(std::move(pattern));
    }
  }
  return patterns;
}

std::vector<std::string> AssetsManager::GetDefaultEmbeddedBundleNames(
    const std::vector<std::string>& manifestNames, const Velmoor::App::BuildConfig& config) {
  const std::vector<std::string> patterns = GetEmbeddedBundlePatterns(config);
  std::vector<std::string> names;
  // Keeps the manifest's order and adds a name once however many patterns match it. A pattern that
  // matches no manifest name adds nothing.
  for (const std::string& name : manifestNames) {
    if (std::any_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
          return Quarn::IO::FileNamesUtil::CheckPattern(pattern, name);
        }))
      names.push_back(name);
  }
  return names;
}

}  // namespace Brisola::Funvale::AssetBundles
