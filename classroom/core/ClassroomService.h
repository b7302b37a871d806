#pragma once
// ClassroomService: the classroom's single service, a start service found under IClassroomService
// (activities, menu, parents' area, daily quests) and under ClassroomService (the classroom
// itself). It owns the classroom's main bundles and configuration while the classroom runs, the
// local progress store, the server save of the child's results ("classroom_save", file
// "classroom_save_data.json") and the classroom's managers (loading, tutorial, notifications,
// news) and analytics.
//
// Life: made once at start-up and kept for the app's lifetime. Initialize registers the save and
// makes the store and the managers. The game state (and the learning plan before a classroom
// level) loads the main bundles and configuration with LoadMainBundleAndConfig; everything that
// reads Config needs that first. The activity configuration stays once loaded.
//
// A main bundle missing on the device is logged by the asset manager and the other one is
// searched alone; a missing configuration asset is logged here and Config stays none
// (HasMainConfig false), which the state treats as "cannot run". Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomSaveData.h"
#include "platform/engine/Object.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/backend/data/AccountServerSaveServiceBase.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}

namespace Velmoor::App::Classroom {

class ClassroomAnalytic;
class ClassroomConfig;
class ClassroomDataManager;
class ClassroomLoadingManager;
class ClassroomNewsManager;
class ClassroomNotificationManager;
class ClassroomTutorialManager;
struct ClassroomBlockData;
struct ClassroomLevelData;
struct ClassroomSectionData;
struct ClassroomSectionsListData;

class ClassroomService : public Rarerar::Data::AccountServerSaveServiceBase<ClassroomSaveData>,
                         public IClassroomService,
                         public std::enable_shared_from_this<ClassroomService> {
 public:
  using BundleEntry = std::shared_ptr<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry>;
  using BundleQueryState = Brisola::Funvale::AssetBundles::BundleQueryState;
  using SectionListEntry = std::shared_ptr<ClassroomSectionsListData::SectionData>;

  static constexpr const char* ClassroomMain = "classroom-main";
  static constexpr const char* ClassroomMainFV = "classroom-main-fv";
  static constexpr const char* ConfigPath = "Classroom/Main/ClassroomConfig.asset";
  static constexpr const char* ActivityConfigPath =
      "Assets/Classroom/Assets/Main/ClassroomActivityConfig.asset";
  static constexpr const char* LocalizationRoot = "Assets/Classroom/Assets/Localization/";

  ClassroomService();
  ~ClassroomService() override;

  std::optional<std::string> LogName() const override { return "ClassroomService"; }
  std::string ServerSaveName() const override { return "classroom_save"; }
  void Initialize() override;

  // ---- owned parts (none before Initialize) ----
  const std::shared_ptr<ClassroomDataManager>& LocalData() const noexcept { return _localData; }
  const std::shared_ptr<ClassroomAnalytic>& Analytic() const noexcept { return _analytic; }
  const std::shared_ptr<ClassroomNotificationManager>& Notifications() const noexcept {
    return _notifications;
  }
  const std::shared_ptr<ClassroomNewsManager>& News() const noexcept { return _news; }
  const std::shared_ptr<ClassroomTutorialManager>& Tutorial() const noexcept { return _tutorial; }
  const std::shared_ptr<ClassroomLoadingManager>& Loading() const noexcept { return _loading; }

  // ---- main bundles and configuration ----
  const BundleEntry& MainBundleEntry() const noexcept { return _mainBundleEntry; }
  const BundleEntry& MainFVBundleEntry() const noexcept { return _mainFVBundleEntry; }
  // None while not loaded.
  const Platform::Ref<ClassroomConfig>& Config() const noexcept { return _config; }
  bool HasMainConfig() const noexcept { return static_cast<bool>(_config); }
  // A configuration that does not come from the main bundles (tests, tools).
  void SetConfig(Platform::Ref<ClassroomConfig> config) { _config = std::move(config); }
  void SetActivityConfig(Platform::Ref<ClassroomActivityConfig> config) {
    _activityConfig = std::move(config);
  }
  void LoadMainBundleAndConfig();
  void UnloadMainBundleAndConfig();
  BundleQueryState GetClassroomMainQueryState();
  void DownloadStartedSectionBundles(const std::string& sectionId);
  bool IsBundleStartedLoading(const std::string& sectionId) const;
  // Opens the check-connection window; its closing runs OnNetworkErrorWindowClosed.
  void ShowNetworkError(const std::string& errorText);
  Base::Action<> OnNetworkErrorWindowClosed;

  // ---- loading ----
  void LoadSectionsList(const Base::Action<bool>& onComplete);
  void LoadSection(const SectionListEntry& section, const std::optional<std::string>& blockId,
                   const Base::Action<>& onComplete);

  // ---- progress ----
  std::optional<std::string> CurrentSectionId();
  std::optional<std::string> CurrentBlockId();
  std::shared_ptr<ClassroomSectionData> CurrentSectionDetails();
  bool CurrentSectionBlockWasUnlocked();
  void SetLevelCompleted(const std::shared_ptr<ClassroomLevelData>& levelData, std::int32_t result,
                         const std::string& goals, const std::optional<std::string>& unlockLevelId,
                         bool examCompleted);
  void UnlockLevelsAfterPreassement(const std::string& blockId,
                                    const std::optional<std::string>& levelId,
                                    const std::shared_ptr<ClassroomLevelData>& endLevel);
  void UnlockPreviousLevelFor(const std::shared_ptr<ClassroomLevelData>& targetLevel,
                              std::int32_t stars,
                              const std::shared_ptr<ClassroomLevelData>& endLevel);
  bool LevelHaveSavedProgress(const std::string& levelId);
  std::vector<ClassroomActivityResult> GetLevelProgress(const std::string& levelId);
  void AddLevelProgress(const std::string& levelId,
                        const std::vector<ClassroomActivityResult>& results);
  void RemoveLevelProgress(const std::string& levelId);
  // Raises ActivityCompleted with what it was given.
  void OnActivityCompleted(const std::string& levelId, std::int32_t activityIndex, bool completed);

  // ---- IClassroomService ----
  std::string LanguageName() override;
  std::string SectionName() override;
  bool HasSavedData() override;
  bool CanSkipActivity() override;
  bool CanStartWorkOnMistakes() override { return true; }
  Platform::Ref<ClassroomActivityConfig> ActivityConfig() override { return _activityConfig; }
  Platform::Ref<Platform::GameObject> VideoView() override;
  std::string VideoServerUrl() override;
  std::string VideoTutorialServerUrl() override;
  void OnPlayTutorialVideo(const Platform::Ref<ClassroomActivityBase>& activity) override;
  bool IsLevelCompleted(const std::string& levelId) override;
  Platform::Ref<Platform::Object> LoadLocalizedSound(const std::string& assetName,
                                                     bool isSoundObject) override;
  void PlaySound(const std::string& assetName) override;
  void ResetProgress() override;
  Base::Event<const std::string&, std::int32_t, bool>& ActivityCompleted() override {
    return _activityCompleted;
  }

  // The localized phrase's path in the section's localized bundle.
  static std::string LocalizedSoundPath(const std::string& sectionName,
                                        const std::string& languageName,
                                        const std::string& assetName, bool isSoundObject);

  // Where the running level's localized bundle and section come from when set; otherwise the
  // level sub-state that runs.
  static inline Base::Func<BundleEntry> RunningLevelLocalizedBundle;
  static inline Base::Func<std::string> RunningLevelSectionName;

 protected:
  void OnDispose() override;

 private:
  // An asset from "classroom-main", else from "classroom-main-fv".
  template <class T>
  Platform::Ref<T> LoadMainAsset(const std::string& path);
  // Every level before `from` on its road gets `result`, up to the end level or the first level
  // already played.
  void WalkBackSettingResult(const std::shared_ptr<ClassroomLevelData>& from, std::int32_t result,
                             const std::shared_ptr<ClassroomLevelData>& endLevel);
  void TrackIslandLoadingCompleted(const std::string& sectionType,
                                   const std::optional<std::string>& blockId);

  std::shared_ptr<ClassroomDataManager> _localData;
  std::shared_ptr<ClassroomAnalytic> _analytic;
  std::shared_ptr<ClassroomNotificationManager> _notifications;
  std::shared_ptr<ClassroomNewsManager> _news;
  std::shared_ptr<ClassroomTutorialManager> _tutorial;
  std::shared_ptr<ClassroomLoadingManager> _loading;
  BundleEntry _mainBundleEntry;
  BundleEntry _mainFVBundleEntry;
  Platform::Ref<ClassroomConfig> _config;
  Platform::Ref<ClassroomActivityConfig> _activityConfig;
  std::vector<std::string> _startedSectionDownloads;
  Base::Event<const std::string&, std::int32_t, bool> _activityCompleted;
};

}  // namespace Velmoor::App::Classroom
