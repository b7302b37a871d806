#pragma once
// ClassroomDataManager: the classroom's local store on this device, the file "classroom.json" in
// the persistent data folder. It keeps the last built sections list, the last built record of
// every section the child opened, the activity results of unfinished levels, the section and
// block whose map was opened last and the first-run tutorial step. The section records are a
// working copy (the server save is the truth and they are rebuilt from it at every load); the
// rest only this device needs.
//
// Life: the classroom service makes it when it initialises and keeps it as long as it lives.
// Values load from the file at their first use. The sections list and the section records reach
// the file when they are assigned (SetSectionsListData, UpdateSectionData) and by Reset; what
// changes in memory in between goes with the next such save. The map links made by
// ActualizeSectionData live in memory only.
//
// A damaged file is logged and set aside by the file store ("classroom.json.corrupt"), and the
// store starts empty; a value that cannot be read takes its default. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/core/ClassroomData.h"
#include "platform/engine/Object.h"

namespace Quarn::Storage {
class IStorageService;
}
namespace Quarn::Engine::Settings {
template <class T>
class StoredSetting;
}

namespace Velmoor::App::Classroom {

class ClassroomConfig;

// The first-run tutorial's steps, in order.
enum class TutorialStep : std::int32_t {
  ShowIslandAndFirstVideo = 0,
  ShowNextLevelAndPreactivity = 1,
  Completed = 2
};

class ClassroomDataManager {
 public:
  using SectionsMap = std::map<std::string, std::shared_ptr<ClassroomSectionData>>;
  using LevelsProgressMap = std::map<std::string, std::vector<ClassroomActivityResult>>;
  // The classroom's main configuration as it is now; none while it is not loaded.
  using ConfigSource = Base::Func<Platform::Ref<ClassroomConfig>>;

  static constexpr const char* FileName = "classroom.json";

  // `storage` none: a FileStorageService over "classroom.json".
  explicit ClassroomDataManager(ConfigSource config,
                                std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr);
  ~ClassroomDataManager();
  ClassroomDataManager(const ClassroomDataManager&) = delete;
  ClassroomDataManager& operator=(const ClassroomDataManager&) = delete;

  // ---- stored values ----
  // None until a list was built once.
  std::shared_ptr<ClassroomSectionsListData> SectionsListData();
  // Keeps the new list and writes it.
  void SetSectionsListData(std::shared_ptr<ClassroomSectionsListData> value);
  // Section id → its last built record; never none.
  const std::shared_ptr<SectionsMap>& SectionsData();
  // Level id → the results of its activities so far; never none. Changed in place, then saved
  // with SaveLevelsProgress.
  const std::shared_ptr<LevelsProgressMap>& LevelsProgress();
  void SaveLevelsProgress();
  std::optional<std::string> CurrentSectionId();
  std::optional<std::string> CurrentBlockId();
  Classroom::TutorialStep TutorialStep();

  // ---- memory only ----
  // The level the child picked on the map last; the map places the mascot there.
  std::shared_ptr<ClassroomLevelData> LastPlayedLevel;

  // ---- sections ----
  std::shared_ptr<ClassroomSectionData> CurrentSectionDetails();
  // None for a section that was never loaded.
  std::shared_ptr<ClassroomSectionData> GetSectionData(const std::string& sectionId);
  // Stores the record under its Type and writes the section records.
  void UpdateSectionData(std::shared_ptr<ClassroomSectionData> sectionData);
  void UpdateCurrentSectionIdAndBlockId(const std::string& sectionId, const std::string& blockId);
  // A new map data object of that section's config each call; none without a config.
  std::shared_ptr<ClassroomSectionMapData> GetSectionMapData(const std::string& sectionId);
  // Only a true flag changes the record; nothing is written.
  void SetBlockCompleted(const std::string& blockId, const std::string& sectionId, bool completed);

  // Attaches the section configs to the stored list and fills missing block maps.
  void ActualizeSectionList();
  // Links the section's level records to its map (map levels, previous and next levels) and
  // completes blocks whose exam was passed in full. Logs levels the map lacks.
  void ActualizeSectionData(const std::string& sectionId);
  void ActualizeCurrentSectionData();

  // The child has just passed the current block's exam: the record says completed, the list not
  // yet.
  bool CurrentSectionBlockWasUnlocked();
  // The block after the current one, when it was just unlocked; none for the last block or one
  // coming soon.
  std::optional<std::string> GetCurrentUnlockedBlockId();
  // In memory only.
  void CompleteCurrentBlockInSectionList();

  // ---- first-run tutorial ----
  // False for good once a level other than the very first one was finished (the step becomes
  // Completed); else whether `step` is the stored step.
  bool IsInTutorialStep(Classroom::TutorialStep step);
  // Moves on by one when `step` is the stored step.
  void CompleteStep(Classroom::TutorialStep step);

  // Tutorial back to its start, every block not completed and every level unplayed; written.
  void Reset();

 private:
  template <class T>
  using Setting = Quarn::Engine::Settings::StoredSetting<T>;

  ConfigSource _config;
  std::shared_ptr<Quarn::Storage::IStorageService> _storage;
  std::unique_ptr<Setting<std::shared_ptr<ClassroomSectionsListData>>> _sectionsListData;
  std::unique_ptr<Setting<std::shared_ptr<SectionsMap>>> _sectionsData;
  std::unique_ptr<Setting<std::shared_ptr<LevelsProgressMap>>> _levelsProgress;
  std::unique_ptr<Setting<std::optional<std::string>>> _currentSectionId;
  std::unique_ptr<Setting<std::optional<std::string>>> _currentBlockId;
  std::unique_ptr<Setting<Classroom::TutorialStep>> _tutorialStep;
};

}  // namespace Velmoor::App::Classroom
