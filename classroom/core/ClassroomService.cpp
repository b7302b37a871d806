/*
 * Turns finished lessons into saved results and serves the classroom's assets, sounds and
 * addresses. A finished level changes the section records held by the local store; those are then
 * copied into the save object, which goes to the server. Activity progress inside a level takes a
 * separate path, straight into the local store and its own save. Initialize must run first, since
 * methods that need the store or a manager do nothing or return an empty value without it. Asset
 * lookups depend on the configuration and bundles loaded later.
 */
#include "classroom/core/ClassroomService.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomGameState.h"
#include "classroom/core/ClassroomLoadingManager.h"
#include "classroom/core/ClassroomNewsManager.h"
#include "classroom/core/ClassroomNotificationManager.h"
#include "classroom/core/ClassroomTutorialManager.h"
#include "classroom/level/ClassroomAnalytic.h"
#include "classroom/level/ClassroomLevelSubState.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/GameContentId.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Classroom {

using Brisola::Funvale::AssetBundles::AssetsManager;
using LevelType = ClassroomSectionMapBlockData::LevelType;

namespace {

// A level without a map entry matches no type, so it is handled as neither exam nor preassessment.
bool MapLevelIs(const ClassroomLevelData& level, LevelType type) {
  return level.MapLevel && level.MapLevel->Type == type;
}

}  // namespace

ClassroomService::ClassroomService() = default;
ClassroomService::~ClassroomService() = default;

void ClassroomService::Initialize() {
  AccountServerSaveServiceBase::Initialize();
  // The store gets a getter, not the configuration itself, because _config is still none here and
  // can be loaded, replaced or dropped later.
  _localData = std::make_shared<ClassroomDataManager>([this] { return _config; });
  // Editor tooling makes the service without running the app: it needs the store only.
  if (!Platform::Application::IsPlaying()) return;
  _analytic = std::make_shared<ClassroomAnalytic>();
  _notifications = std::make_shared<ClassroomNotificationManager>(*this);
  _news = std::make_shared<ClassroomNewsManager>(*this);
  _tutorial = std::make_shared<ClassroomTutorialManager>(*this);
  // All three inputs are getters, so the loading manager sees the configuration and save data
  // current at the moment it asks, not those of start-up.
  _loading = std::make_shared<ClassroomLoadingManager>(
      [this] { return _config; },
      [this]() -> std::shared_ptr<const ClassroomSaveData> { return Data(); },
      [] { return Platform::Application::Version(); });
}

void ClassroomService::OnDispose() { AccountServerSaveServiceBase::OnDispose(); }

// ---- main bundles and configuration ----

template <class T>
Platform::Ref<T> ClassroomService::LoadMainAsset(const std::string& path) {
  // Paths below the bundles' asset folder are relative; "Assets/..." ones are full.
  const bool isFull = path.rfind("Assets/", 0) == 0;
  // A loaded first bundle that lacks the asset does not end the search; the lookup goes on to the
  // second one.
  if (_mainBundleEntry && _mainBundleEntry->IsLoaded()) {
    if (Platform::Ref<T> asset = _mainBundleEntry->LoadAsset<T>(path, isFull, true, false))
      return asset;
  }
  if (!_mainFVBundleEntry || !_mainFVBundleEntry->IsLoaded()) return {};
  return _mainFVBundleEntry->LoadAsset<T>(path, isFull, true, false);
}

// Can be called again: only what is still none is fetched, so a repeated call retries the missing
// pieces and leaves a configuration given through SetConfig in place.
void ClassroomService::LoadMainBundleAndConfig() {
  if (const std::shared_ptr<AssetsManager> manager = AssetsManager::Instance()) {
    if (!_mainBundleEntry)
      _mainBundleEntry = manager->GetLastCachedBundleAndLoadIfNeeded(ClassroomMain, false);
    if (!_mainFVBundleEntry)
      _mainFVBundleEntry = manager->GetLastCachedBundleAndLoadIfNeeded(ClassroomMainFV, false);
  } else {
    Quarn::LogUtil::LogError(*this, "No asset manager: the classroom's main bundles stay unloaded");
  }
  // Has to follow the bundle step, because LoadMainAsset looks only in entries that are present
  // and loaded.
  if (!_config) _config = LoadMainAsset<ClassroomConfig>(ConfigPath);
  if (!_activityConfig)
    _activityConfig = LoadMainAsset<ClassroomActivityConfig>(ActivityConfigPath);
  if (!_config) Quarn::LogUtil::LogError(*this, std::string("Not found: ") + ConfigPath);
  if (!_activityConfig)
    Quarn::LogUtil::LogError(*this, std::string("Not found: ") + ActivityConfigPath);
}

// Drops the configuration before the bundles it may have come from. Clearing the entries as well
// lets the next LoadMainBundleAndConfig ask for them again.
void ClassroomService::UnloadMainBundleAndConfig() {
  _config = nullptr;
  // The list holds pointers to the members, so the reset below clears the members themselves and
  // not copies.
  for (BundleEntry* entry : {&_mainBundleEntry, &_mainFVBundleEntry}) {
    if (*entry)
      Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Unload(*entry, false);
    entry->reset();
  }
}

ClassroomService::BundleQueryState ClassroomService::GetClassroomMainQueryState() {
  const std::shared_ptr<AssetsManager> manager = AssetsManager::Instance();
  if (!manager) return {};
  return manager->GetBundlesQuery(std::vector<std::string>{ClassroomMain, ClassroomMainFV});
}

void ClassroomService::DownloadStartedSectionBundles(const std::string& sectionId) {
  if (!_config) return;
  const Platform::Ref<ClassroomSectionConfig> section = _config->GetSectionConfig(sectionId);
  const std::shared_ptr<AssetsManager> manager = AssetsManager::Instance();
  if (!section || !manager) return;
  const BundleQueryState query = manager->GetBundlesQuery(section->GetSectionBundlesList());
  // A section already on the device leaves here without being listed, so IsBundleStartedLoading
  // reports requested downloads, not available content.
  if (query.IsDownloaded()) return;
  // The id is listed once however often the method is called, while the download request below is
  // repeated for as long as the query is not complete. Nothing takes an id out again, so it stays
  // listed after the download ends.
  if (!IsBundleStartedLoading(sectionId)) _startedSectionDownloads.push_back(sectionId);
  manager->StartDownloadQuery(query, {}, {});
}

bool ClassroomService::IsBundleStartedLoading(const std::string& sectionId) const {
  return std::find(_startedSectionDownloads.begin(), _startedSectionDownloads.end(), sectionId) !=
         _startedSectionDownloads.end();
}

void ClassroomService::ShowNetworkError(const std::string& errorText) {
  Quarn::LogUtil::LogError(*this, errorText);
  const std::shared_ptr<UIController> ui = AppContext::UI();
  if (!ui) {
    // Without a root UI there is no window to wait for.
    if (OnNetworkErrorWindowClosed) OnNetworkErrorWindowClosed();
    // The callback has already run at this point, before ShowNetworkError returns; callers must be
    // ready for both an immediate and a later call.
    return;
  }
  // The window may close after the service is gone, so it holds a weak reference and then does
  // nothing. This relies on the service being owned by a shared_ptr.
  std::weak_ptr<ClassroomService> weak = weak_from_this();
  ui->ShowCheckConnection({}, [weak](const std::shared_ptr<ConfirmWindowController>&) {
    if (const auto self = weak.lock())
      if (self->OnNetworkErrorWindowClosed) self->OnNetworkErrorWindowClosed();
  });
}

void ClassroomService::TrackIslandLoadingCompleted(const std::string& sectionType,
                                                   const std::optional<std::string>& blockId) {
  if (_analytic) _analytic->TrackIslandLoadingCompleted(sectionType, blockId.value_or(""));
}

// ---- loading ----

void ClassroomService::LoadSectionsList(const Base::Action<bool>& onComplete) {
  // The list is built and stored before the completion runs, so a callback can read it from the
  // store at once.
  if (_loading && _localData) _localData->SetSectionsListData(_loading->GetSectionListData());
  if (onComplete) onComplete(true);
}

void ClassroomService::LoadSection(const SectionListEntry& section,
                                   const std::optional<std::string>& blockId,
                                   const Base::Action<>& onComplete) {
  // Tracking happens only when section data was really handed to the store; the completion below
  // runs in either case, so a waiting caller is not left hanging.
  if (section && _loading && _localData) {
    _localData->UpdateSectionData(_loading->GetSectionData(section->Id));
    TrackIslandLoadingCompleted(section->Type, blockId);
  }
  if (onComplete) onComplete();
}

// ---- progress ----

std::optional<std::string> ClassroomService::CurrentSectionId() {
  return _localData ? _localData->CurrentSectionId() : std::nullopt;
}
std::optional<std::string> ClassroomService::CurrentBlockId() {
  return _localData ? _localData->CurrentBlockId() : std::nullopt;
}
std::shared_ptr<ClassroomSectionData> ClassroomService::CurrentSectionDetails() {
  return _localData ? _localData->CurrentSectionDetails() : nullptr;
}
bool ClassroomService::CurrentSectionBlockWasUnlocked() {
  return _localData && _localData->CurrentSectionBlockWasUnlocked();
}

// Updates the live section records first and copies them into the save afterwards. The order
// matters: a change made after UpdateSectionDetailSave would not be in the copy that is sent.
void ClassroomService::SetLevelCompleted(const std::shared_ptr<ClassroomLevelData>& levelData,
                                         std::int32_t result, const std::string& goals,
                                         const std::optional<std::string>& unlockLevelId,
                                         bool examCompleted) {
  if (!levelData || !_localData) return;
  const std::shared_ptr<ClassroomSectionData> section = _localData->CurrentSectionDetails();
  if (MapLevelIs(*levelData, LevelType::Exam) && examCompleted && section)
    _localData->SetBlockCompleted(levelData->BlockId, section->Id, true);
  if (MapLevelIs(*levelData, LevelType::Preassesment)) {
    if (section)
      if (const std::shared_ptr<ClassroomBlockData> block = section->GetBlock(levelData->BlockId))
        block->CurrentGoals = goals;
    // The preassessment itself is passed as the end level, so the walk back stops there and levels
    // before it keep their results.
    UnlockLevelsAfterPreassement(levelData->BlockId, unlockLevelId, levelData);
  }
  // Keeps the best result: with 80 stored, a new 60 changes nothing and a 90 replaces it. A first
  // result of 0 also replaces -1, which marks the level as finished.
  if (levelData->Result < result) levelData->Result = result;
  const std::shared_ptr<ClassroomSaveData> data = Data();
  // Without a current section nothing is copied or sent, although the level record above has
  // already been changed in memory.
  if (!section || !data) return;
  data->UpdateSectionDetailSave(*section);
  SaveToServerIfNeeded();
}

void ClassroomService::UnlockLevelsAfterPreassement(
    const std::string& blockId, const std::optional<std::string>& levelId,
    const std::shared_ptr<ClassroomLevelData>& endLevel) {
  if (!levelId || !_localData) return;
  const std::shared_ptr<ClassroomSectionData> section = _localData->CurrentSectionDetails();
  const std::shared_ptr<ClassroomBlockData> block = section ? section->GetBlock(blockId) : nullptr;
  const std::shared_ptr<ClassroomLevelData> level = block ? block->GetLevel(*levelId) : nullptr;
  if (!level) return;
  // The chosen level keeps its own result; only those before it get 100. On a road P, B, C, D with
  // P as the end level and D chosen, C and B become 100, and the walk stops at P.
  WalkBackSettingResult(level, 100, endLevel);
}

// Changes the live records only. Unlike SetLevelCompleted it neither copies them into the save nor
// sends anything.
void ClassroomService::UnlockPreviousLevelFor(
    const std::shared_ptr<ClassroomLevelData>& targetLevel, std::int32_t stars,
    const std::shared_ptr<ClassroomLevelData>& endLevel) {
  if (targetLevel) WalkBackSettingResult(targetLevel, stars, endLevel);
}

void ClassroomService::WalkBackSettingResult(const std::shared_ptr<ClassroomLevelData>& from,
                                             std::int32_t result,
                                             const std::shared_ptr<ClassroomLevelData>& endLevel) {
  // A road that loops back on itself must not walk for ever: each level is passed at most once.
  std::vector<const ClassroomLevelData*> passed{from.get()};
  // Starts at the predecessor, so `from` is never written. The walk ends when a predecessor link
  // is empty or its level no longer exists.
  for (std::shared_ptr<ClassroomLevelData> level = from->PreviousLevelData.lock(); level;
       level = level->PreviousLevelData.lock()) {
    // A result of 0 counts as played, since only -1 means never finished. With earlier levels at
    // 70, -1, -1, the nearest two are filled and the 70 is kept, along with everything before it.
    if (level == endLevel || level->Result >= 0) break;
    // Levels filled with a result of 0 or more already stop the walk when met again. This check is
    // needed for `from`, which may still be -1, and for a negative `result`.
    if (std::find(passed.begin(), passed.end(), level.get()) != passed.end()) break;
    passed.push_back(level.get());
    level->Result = result;
  }
}

bool ClassroomService::LevelHaveSavedProgress(const std::string& levelId) {
  return _localData && _localData->LevelsProgress()->count(levelId) != 0;
}

// Returns a copy, so changing it does not alter the store. An unknown level and one stored with no
// results both give an empty list; LevelHaveSavedProgress tells them apart.
std::vector<ClassroomActivityResult> ClassroomService::GetLevelProgress(
    const std::string& levelId) {
  if (!_localData) return {};
  const auto& progress = _localData->LevelsProgress();
  const auto found = progress->find(levelId);
  return found == progress->end() ? std::vector<ClassroomActivityResult>{} : found->second;
}

// Replaces the level's whole list instead of appending, so callers pass all results so far, not
// just the newest.
void ClassroomService::AddLevelProgress(const std::string& levelId,
                                        const std::vector<ClassroomActivityResult>& results) {
  if (!_localData) return;
  (*_localData->LevelsProgress())[levelId] = results;
  _localData->SaveLevelsProgress();
}

void ClassroomService::RemoveLevelProgress(const std::string& levelId) {
  if (!_localData) return;
  // Erasing an id that is not there changes nothing, but the store is still saved.
  _localData->LevelsProgress()->erase(levelId);
  _localData->SaveLevelsProgress();
}

void ClassroomService::OnActivityCompleted(const std::string& levelId, std::int32_t activityIndex,
                                           bool completed) {
  if (_activityCompleted.HasSubscribers())
    _activityCompleted.Raise(levelId, activityIndex, completed);
}

// ---- presentation ----

std::string ClassroomService::LanguageName() {
  // The service's own account comes first, with the app's account as the fallback.
  const std::shared_ptr<FunvaleAccount> account = _account ? _account : AppContentBase::Account();
  if (!account) return {};
  const FunvaleAccount::LanguagePair languages =
      account->GetContentLanguages(GameContentId::Classroom);
  if (languages.empty() || !languages.front()) return {};
  // The name becomes both a folder and a file suffix in LocalizedSoundPath. Lowering it
  // independently of the device's locale keeps that path the same everywhere.
  return Base::Text::ToLowerInvariant(*languages.front());
}

// A set hook decides alone, even if it returns an empty name; the running level is asked only when
// there is no hook.
std::string ClassroomService::SectionName() {
  if (RunningLevelSectionName) return RunningLevelSectionName();
  const std::shared_ptr<ClassroomLevelSubState> level = ClassroomLevelSubState::Instance();
  const Platform::Ref<ClassroomSectionConfig> config =
      level ? level->SectionConfig() : Platform::Ref<ClassroomSectionConfig>{};
  return config ? config->Name() : std::string{};
}

// The language appears twice: section "Farm", language "en" and asset "hello" give
// "Assets/Classroom/Assets/Localization/Farm/en/hello_en.ogg", or the same path ending in ".asset"
// for a sound object.
std::string ClassroomService::LocalizedSoundPath(const std::string& sectionName,
                                                 const std::string& languageName,
                                                 const std::string& assetName, bool isSoundObject) {
  return std::string(LocalizationRoot) + sectionName + "/" + languageName + "/" + assetName + "_" +
         languageName + "." + (isSoundObject ? "asset" : "ogg");
}

Platform::Ref<Platform::Object> ClassroomService::LoadLocalizedSound(const std::string& assetName,
                                                                     bool isSoundObject) {
  BundleEntry bundle;
  // As with SectionName, a set hook that returns no bundle is not followed by a look at the
  // running level; the result is then none.
  if (RunningLevelLocalizedBundle) {
    bundle = RunningLevelLocalizedBundle();
  } else if (const std::shared_ptr<ClassroomLevelSubState> level =
                 ClassroomLevelSubState::Instance()) {
    bundle = level->LocalizedBundle;
  }
  if (!bundle) return {};
  const std::string path =
      LocalizedSoundPath(SectionName(), LanguageName(), assetName, isSoundObject);
  if (!bundle->IsLoaded()) return {};
  // A missing phrase is normal: the activity then plays nothing.
  return bundle->LoadAsset(path, Base::Reflection::TypeOf<Platform::Object>(), true, true, false);
}

void ClassroomService::PlaySound(const std::string& assetName) {
  ClassroomGameState::PlaySound(assetName);
}

bool ClassroomService::HasSavedData() {
  const std::shared_ptr<ClassroomSaveData> data = Data();
  return data && data->HasSavedData();
}

bool ClassroomService::IsLevelCompleted(const std::string& levelId) {
  const std::shared_ptr<ClassroomSaveData> data = Data();
  return data && data->IsLevelCompleted(levelId);
}

bool ClassroomService::CanSkipActivity() { return FunvaleConfig::IsDebug(); }

Platform::Ref<Platform::GameObject> ClassroomService::VideoView() {
  return _config ? _config->VideoView : Platform::Ref<Platform::GameObject>{};
}
// The configured roots name the development backend's host, which --backend replaces for a run.
std::string ClassroomService::VideoServerUrl() {
  // Resolved on each call, so a replaced configuration takes effect at once; without one the
  // address is empty.
  return _config ? EnvSpecificConfig::ResolveBackendAddress(_config->VideoServerUrl)
                 : std::string{};
}
std::string ClassroomService::VideoTutorialServerUrl() {
  return _config ? EnvSpecificConfig::ResolveBackendAddress(_config->VideoTutorialServerUrl)
                 : std::string{};
}

void ClassroomService::OnPlayTutorialVideo(const Platform::Ref<ClassroomActivityBase>& activity) {
  if (_tutorial) _tutorial->PlayTutorialVideo(activity);
}

void ClassroomService::ResetProgress() {
  Reset();
  // Data is fetched after Reset, so the mark lands on the object that is current then, and it is
  // set before the save below is asked for.
  if (const std::shared_ptr<ClassroomSaveData> data = Data()) data->SaveTransfered = true;
  SaveToServerIfNeeded();
}

}  // namespace Velmoor::App::Classroom
