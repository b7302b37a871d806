#pragma once
// LevelDataController<TLevelData>: per-level progress as rows keyed by an integer level id,
// stored as {"Rows": [{"LevelId": 7, "Data": {…, "Complited": false, "LevelStartCount": 0,
// "LevelSeen": false}}]}. Lookups scan the rows in stored order and take the first match; a
// level without a row gets one in memory (reaching the file with the next flush). TLevelData
// derives from LevelDataBase; register the container with RegisterLevelDataTypes<TLevelData>
// (LevelDataTypes.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "shell/backend/data/DataControllerBase.h"
#include "shell/backend/data/ILevelDataBaseController.h"

namespace Velmoor::Rarerar::Data {

template <class T>
struct LevelDataRecord {
  std::int32_t LevelId = 0;
  std::shared_ptr<T> Data;
};

template <class T>
struct LevelDataContainer {
  std::vector<LevelDataRecord<T>> Rows;
};

template <class TLevelData>
class LevelDataController : public DataControllerBase<LevelDataContainer<TLevelData>>,
                            public ILevelDataBaseController {
  static_assert(std::is_base_of_v<LevelDataBase, TLevelData>, "a level record");

 public:
  using Record = LevelDataRecord<TLevelData>;

  // The level's record; a missing row is appended with a fresh record (not completed, never
  // started). Nothing is written.
  std::shared_ptr<TLevelData> Get(std::int32_t levelId) { return Row(levelId).Data; }
  // Sets the level's record (none is stored as given). Nothing is written.
  void Set(std::int32_t levelId, std::shared_ptr<TLevelData> value) {
    Row(levelId).Data = std::move(value);
  }

  // A copy of the rows, in stored order.
  std::vector<Record> Levels() {
    this->EnsureLoaded();
    return this->Cache->Rows;
  }
  // The rows whose record is completed, in stored order.
  std::vector<Record> GetCompetedLevels() {
    this->EnsureLoaded();
    std::vector<Record> completed;
    for (const Record& row : this->Cache->Rows)
      if (row.Data && row.Data->Complited) completed.push_back(row);
    return completed;
  }
  bool HasStartedLevels() override {
    this->EnsureLoaded();
    for (const Record& row : this->Cache->Rows)
      if (row.Data && row.Data->LevelStartCount != 0) return true;
    return false;
  }
  // Get's record as its base (a missing row is added the same way).
  std::shared_ptr<LevelDataBase> GetLevelDataBase(std::int32_t levelId) override {
    return Get(levelId);
  }
  // Hands the level's record to `data`, then flushes.
  void GetLevelDataAndSave(std::int32_t levelId,
                           const std::function<void(const std::shared_ptr<TLevelData>&)>& data) {
    data(Get(levelId));
    this->FlushBuffers();
  }

 private:
  Record& Row(std::int32_t levelId) {
    this->EnsureLoaded();
    for (Record& row : this->Cache->Rows)
      if (row.LevelId == levelId) return row;
    auto fresh = std::make_shared<TLevelData>();
    fresh->Complited = false;
    fresh->LevelStartCount = 0;
    return this->Cache->Rows.emplace_back(Record{levelId, std::move(fresh)});
  }
};

}  // namespace Velmoor::Rarerar::Data
