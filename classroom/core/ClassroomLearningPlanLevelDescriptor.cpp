/*
 * Brings a plan item's content in over repeated calls, then plays it as a level. Each call goes as
 * far as the downloaded content allows and returns, and a later stage is not entered until the one
 * before it is downloaded. The stored query states carry the position between calls, so Load can
 * begin the work and Update can carry it on while IsLoadingFlag is set. StartLevel then builds the
 * level from the activity's name and the authored properties.
 */
#include "classroom/core/ClassroomLearningPlanLevelDescriptor.h"

#include <utility>

#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/level/ClassroomLevelSubState.h"
#include "framework/engine/assets/AssetProvider.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Classroom {

using Brisola::Funvale::AssetBundles::AssetsManager;

namespace {

// Each activity fetches its own bundles when it is played; the section's others come first.
constexpr const char* kActivityBundleMark = "-activity-";

}  // namespace

// Reads the reference rather than the loaded descriptor, so the name is the same before and after
// loading.
std::string ClassroomLearningPlanLevelDescriptor::Name() const {
  return "Classroom " + _level.Name();
}

// Prefers the loaded descriptor's own name and falls back to the reference's, so it can be called
// before the activity's bundle is there.
std::string ClassroomLearningPlanLevelDescriptor::LevelAssetName() const {
  return _activityDescriptor ? _activityDescriptor->Name() : _level.Name();
}

// Only the first property enters the name, with nothing between its key and its value: level
// "Count" with a first property "Max" of "5" gives "LP_Count_Max5".
std::string ClassroomLearningPlanLevelDescriptor::AnalyticName() const {
  std::string name = "LP_" + LevelAssetName();
  if (!_properties.empty()) name += "_" + _properties.front().Key + _properties.front().Value;
  return name;
}

// Makes a fresh record on each call. The asset name serves as both the activity's id and its
// configuration name.
std::shared_ptr<ClassroomLevelData> ClassroomLearningPlanLevelDescriptor::MakeLevelData() const {
  ClassroomActivityData activity;
  activity.Id = LevelAssetName();
  activity.Config = activity.Id;
  for (const ClassroomLevelDescriptor::Activity::Property& property : _properties)
    activity.Properties.TryAdd(property.Key, property.Value);
  auto level = std::make_shared<ClassroomLevelData>();
  level->Id = LevelId;
  // A result of zero or more reads as a finished level in the classroom's records, where -1 stands
  // for no saved result.
  level->Result = 1;
  level->Activities.push_back(std::move(activity));
  return level;
}

// Can be called again while content is still arriving: true means that the activity's bundle is
// downloaded, and any other outcome leaves the item marked as loading.
bool ClassroomLearningPlanLevelDescriptor::Load() {
  bool result = false;
  if (LoadBundlesForSectionContent()) {
    bool levelReady = true;
    // With both the descriptor and its query at hand, a refresh of the query is enough; otherwise
    // LoadBundlesForLevel makes them and starts the download if one is needed.
    if (_activityDescriptor && _bundleLevelQuery) {
      if (const auto manager = AssetsManager::Instance())
        _bundleLevelQuery = manager->UpdateQuery(*_bundleLevelQuery);
    } else {
      levelReady = LoadBundlesForLevel();
    }
    result = levelReady && _bundleLevelQuery && _bundleLevelQuery->IsDownloaded();
  }
  SetLoading(!result);
  return result;
}

// True once the section's bundles are downloaded. The configuration is read only after the main
// bundles are in, because the list of section bundles comes from it. Any early return leaves
// _bundleSectionQuery unset, which is how Update knows to call this again.
bool ClassroomLearningPlanLevelDescriptor::LoadBundlesForSectionContent() {
  const std::shared_ptr<AssetsManager> manager = AssetsManager::Instance();
  const std::shared_ptr<ClassroomService> service = ClassroomGameState::Service();
  if (!manager || !service) return false;
  _mainBundleQueryState = _mainBundleQueryState ? manager->UpdateQuery(*_mainBundleQueryState)
                                                : service->GetClassroomMainQueryState();
  if (!_mainBundleQueryState->IsDownloaded()) {
    manager->StartDownloadQuery(*_mainBundleQueryState, {}, {});
    return false;
  }
  service->LoadMainBundleAndConfig();
  const Platform::Ref<ClassroomConfig> config = service->Config();
  if (!config) return false;
  // Built once and kept, so later calls refresh the same query instead of filtering the names
  // again. A name such as "math-activity-add" is left out, while "math-map" stays in.
  if (!_bundleSectionQuery) {
    const Platform::Ref<ClassroomSectionConfig> section = config->GetSectionConfig(SectionId);
    if (!section) return false;
    std::vector<std::string> names;
    for (const std::string& name : section->GetSectionBundlesList())
      if (name.find(kActivityBundleMark) == std::string::npos) names.push_back(name);
    _bundleSectionQuery = manager->GetBundleTreeQuery(names, {});
  }
  float progress = 0.0f;
  return LoadSectionBundles(progress);
}

// Refreshes the section query and hands its progress back through the parameter, which is 0 when
// there is no manager or no query yet.
bool ClassroomLearningPlanLevelDescriptor::LoadSectionBundles(float& progress) {
  progress = 0.0f;
  const std::shared_ptr<AssetsManager> manager = AssetsManager::Instance();
  if (!manager || !_bundleSectionQuery) return false;
  _bundleSectionQuery = manager->UpdateQuery(*_bundleSectionQuery);
  progress = _bundleSectionQuery->State.Progress;
  if (_bundleSectionQuery->IsDownloaded()) return true;
  // Update can reach this twice in one tick, first through LoadBundlesForSectionContent and then
  // directly; the flag keeps the download from being started again.
  if (!_isLoadingBundlesForSectionStarted) {
    _isLoadingBundlesForSectionStarted = true;
    manager->StartDownloadQuery(*_bundleSectionQuery, {}, {});
  }
  return false;
}

// Sets _activityDescriptor even when the bundle still has to be downloaded, and that moves Update
// on to its progress branch at the next tick. When the descriptor is not available the member
// stays empty, so the next tick tries again.
bool ClassroomLearningPlanLevelDescriptor::LoadBundlesForLevel() {
  _activityDescriptor = Quarn::Engine::AssetProvider::Get(_level);
  const std::shared_ptr<AssetsManager> manager = AssetsManager::Instance();
  if (!_activityDescriptor || !manager) return false;
  _bundleLevelQuery =
      manager->GetBundleTreeQuery(std::vector<std::string>{_activityDescriptor->MainBundle()}, {});
  if (_bundleLevelQuery->IsDownloaded()) return true;
  manager->StartDownloadQuery(*_bundleLevelQuery, {}, {});
  return false;
}

// One tick of the loading. Section progress fills the first half of the item and activity progress
// the second: a section at 0.6 shows 0.3, and an activity at 0.5 shows 0.75.
void ClassroomLearningPlanLevelDescriptor::Update() {
  if (!IsLoadingFlag) return;
  if (!_bundleSectionQuery) _isSectionBundlesDownloaded = LoadBundlesForSectionContent();
  float fill = 0.0f;
  if (_bundleSectionQuery && !_isSectionBundlesDownloaded) {
    float progress = 0.0f;
    if (LoadSectionBundles(progress)) {
      _isSectionBundlesDownloaded = true;
    } else {
      fill = 0.5f * progress;
    }
  }
  bool ended = false;
  if (_isSectionBundlesDownloaded) {
    // First tick after the section is complete: the activity is either ready at once or has just
    // been requested. The return leaves the item's fill as it was, since there is no activity
    // progress to show yet.
    if (!_activityDescriptor) {
      if (LoadBundlesForLevel()) {
        // Ready: the item stops showing the download (it would spin on otherwise).
        IsLoadingFlag = false;
        if (const auto item = TrackingItemInformer.lock()) item->SetDownloading(false);
      }
      return;
    }
    if (const auto manager = AssetsManager::Instance(); manager && _bundleLevelQuery) {
      _bundleLevelQuery = manager->UpdateQuery(*_bundleLevelQuery);
      fill = 0.5f + 0.5f * _bundleLevelQuery->State.Progress;
      ended = _bundleLevelQuery->IsDownloaded();
    }
  }
  // The flag is cleared before the item is looked up, so loading ends even if the item showing it
  // no longer exists.
  if (ended) IsLoadingFlag = false;
  const auto item = TrackingItemInformer.lock();
  if (!item) return;
  item->SetDownLoadFill(fill);
  if (ended) item->SetDownloading(false);
}

std::shared_ptr<AppStateBase> ClassroomLearningPlanLevelDescriptor::StartLevel(
    Base::Action<> onCompleted, std::shared_ptr<AppStateBase> existingState) {
  // GetAnalyticId belongs to the class and can outlive this descriptor, so its callback holds a
  // copy of the finished name instead of this.
  return StartLevelWith(
      std::move(onCompleted), existingState,
      [this](ClassroomGameState& state, Base::Action<bool> onExit) {
        // Installed after the state's start, which sets the classroom's own formatter.
        ClassroomLevelSubState::GetAnalyticId =
            [name = AnalyticName()](const ClassroomLevelData&, std::int32_t) { return name; };
        state.SelectLevel(MakeLevelData(), std::string(SectionId), std::move(onExit));
      });
}

}  // namespace Velmoor::App::Classroom
