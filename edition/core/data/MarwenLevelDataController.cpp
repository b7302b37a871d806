/*
 * Finds level records by id in the cached container and makes the missing ones on the way. Reads
 * and writes of a single level go through Entry, while the two list queries scan the cache
 * directly and add nothing to it.
 */
#include "edition/core/data/MarwenLevelDataController.h"

#include <utility>

namespace Velmoor::Marwen::Core {

// The first entry with the id wins. The reference points into the cached list, so it is used at
// once and not kept across a later append.
MarwenLevelEntry& MarwenLevelDataController::Entry(const std::string& levelId) {
  EnsureLoaded();
  for (MarwenLevelEntry& entry : Cache->LevelsData)
    if (entry.Index == levelId) {
      // A stored entry without its record reads as a new record, kept from now on.
      if (!entry.Data) {
        entry.Data = std::make_shared<MarwenLevelData>();
        entry.Data->LevelId = levelId;
      }
      return entry;
    }
  auto record = std::make_shared<MarwenLevelData>();
  record->LevelId = levelId;
  return Cache->LevelsData.emplace_back(MarwenLevelEntry{std::move(record), levelId});
}

std::shared_ptr<MarwenLevelData> MarwenLevelDataController::operator[](const std::string& levelId) {
  return Entry(levelId).Data;
}

// A null record is stored as it is; the next read of that id puts a fresh one in its place.
void MarwenLevelDataController::Set(const std::string& levelId,
                                    std::shared_ptr<MarwenLevelData> record) {
  Entry(levelId).Data = std::move(record);
}

// The flush runs even without an action, but an action that throws skips it.
void MarwenLevelDataController::GetLevelDataAndSave(
    const std::string& levelId, const std::function<void(MarwenLevelData&)>& action) {
  if (action) action(*(*this)[levelId]);
  FlushBuffers();
}

// The entries are copies that share their records with the cache, so a change made through one
// reaches the stored record.
std::vector<MarwenLevelEntry> MarwenLevelDataController::GetCompetedLevels() {
  EnsureLoaded();
  std::vector<MarwenLevelEntry> completed;
  for (const MarwenLevelEntry& entry : Cache->LevelsData)
    if (entry.Data && entry.Data->Complited) completed.push_back(entry);
  return completed;
}

bool MarwenLevelDataController::HasStartedLevels() {
  EnsureLoaded();
  for (const MarwenLevelEntry& entry : Cache->LevelsData)
    if (entry.Data && entry.Data->LevelStartCount != 0) return true;
  return false;
}

}  // namespace Velmoor::Marwen::Core
