#pragma once
// The edition's progress of one child, its whole save: one record per level, keyed by the level
// description's Id, in the order the levels were first met. Stored by the base (a JSON file,
// a malformed one set aside as "<file>.corrupt") as
//   {"LevelsData": [{"Data": {"Complited": …, "LevelStartCount": …, "LevelSeen": …,
//                             "LevelId": …, "ActivitiesCompleted": …}, "Index": "<id>"}]}
// A read of an unknown level makes its record in memory; only FlushBuffers writes the file, and
// each flush raises Flushed (the game state then marks a new server save). The game controller
// writes starts and completions; the level selection and the map read them. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/app/widgets/data/LevelDataBase.h"
#include "shell/backend/data/DataControllerBase.h"
#include "shell/backend/data/LeveledDataController.h"

namespace Velmoor::Marwen::Core {

class MarwenLevelData final : public Velmoor::Rarerar::Data::LevelDataBase {
 public:
  MarwenLevelData() = default;

  // The level description's Id.
  std::string LevelId;
  // The most successful activities of one completed run; only ever raised.
  std::int32_t ActivitiesCompleted = 0;
};

using MarwenLevelEntry = Velmoor::Rarerar::Data::LevelIndexedData<MarwenLevelData, std::string>;
using MarwenLevelDataContainer =
    Velmoor::Rarerar::Data::LevelListDataContainer<MarwenLevelData, std::string>;

class MarwenLevelDataController final
    : public Velmoor::Rarerar::Data::DataControllerBase<MarwenLevelDataContainer> {
 public:
  MarwenLevelDataController() = default;

  // The level's record (exact, case-sensitive id): the stored one, else a new one (LevelId set)
  // appended in memory. Two reads of an id give the same record.
  std::shared_ptr<MarwenLevelData> operator[](const std::string& levelId);
  // The level's entry (made as the read does) takes the record.
  void Set(const std::string& levelId, std::shared_ptr<MarwenLevelData> record);
  std::shared_ptr<Velmoor::Rarerar::Data::LevelDataBase> GetLevelDataBase(
      const std::string& levelId) {
    return (*this)[levelId];
  }
  // Runs the action on the level's record, then flushes.
  void GetLevelDataAndSave(const std::string& levelId,
                           const std::function<void(MarwenLevelData&)>& action);

  // The entries whose record is completed, in stored order (a new list).
  std::vector<MarwenLevelEntry> GetCompetedLevels();
  // Some level was started.
  bool HasStartedLevels();

 private:
  MarwenLevelEntry& Entry(const std::string& levelId);
};

}  // namespace Velmoor::Marwen::Core
