#pragma once
// LeveledDataController<C, LD, LI>: per-level data keyed by a key of any type (a text for the
// colouring game) beside game-wide fields of a container derived from LevelListDataContainer,
// stored as {"LevelsData": [{"Data": {…}, "Index": …}], …the derived container's fields}.
// Lookups take the first entry whose Index equals the key; a missing entry is appended in
// memory. Register the container with RegisterLevelListDataTypes (LevelDataTypes.h).

#include <memory>
#include <type_traits>
#include <vector>

#include "shell/backend/data/DataControllerBase.h"

namespace Velmoor::Rarerar::Data {

template <class LD, class LI>
struct LevelIndexedData {
  std::shared_ptr<LD> Data;
  LI Index{};
};

template <class LD, class LI>
class ILevelsDataContainer {
 public:
  virtual ~ILevelsDataContainer() = default;
  virtual std::vector<LevelIndexedData<LD, LI>>& GetLevelsData() = 0;
};

template <class LD, class LI>
class LevelListDataContainer : public ILevelsDataContainer<LD, LI> {
 public:
  std::vector<LevelIndexedData<LD, LI>>& GetLevelsData() override { return LevelsData; }

  // The entries, created empty; a read adds the file's entries to this list.
  std::vector<LevelIndexedData<LD, LI>> LevelsData;
};

template <class C, class LD, class LI>
class LeveledDataController : public DataControllerBase<C> {
  static_assert(std::is_base_of_v<LevelListDataContainer<LD, LI>, C>,
                "C is a LevelListDataContainer<LD, LI> or derives from one");

 public:
  const std::shared_ptr<C>& Data() {
    this->EnsureLoaded();
    return this->Cache;
  }
  // Replaces the cache; nothing is written.
  void SetData(std::shared_ptr<C> data) { this->Cache = std::move(data); }

  // The entry's data; a missing entry is appended with fresh data. Nothing is written.
  std::shared_ptr<LD> Get(const LI& levelId) {
    if (auto* entry = Find(levelId)) return entry->Data;
    return Append(levelId).Data;
  }
  // None removes an existing entry; otherwise the entry (appended when missing) takes the value.
  void Set(const LI& levelId, std::shared_ptr<LD> value) {
    auto* entry = Find(levelId);
    if (!value && entry) {
      auto& list = this->Cache->LevelsData;
      list.erase(list.begin() + (entry - list.data()));
      return;
    }
    if (!entry) entry = &Append(levelId);
    entry->Data = std::move(value);
  }

 private:
  LevelIndexedData<LD, LI>* Find(const LI& levelId) {
    this->EnsureLoaded();
    for (auto& entry : this->Cache->LevelsData)
      if (entry.Index == levelId) return &entry;
    return nullptr;
  }
  LevelIndexedData<LD, LI>& Append(const LI& levelId) {
    return this->Cache->LevelsData.emplace_back(
        LevelIndexedData<LD, LI>{std::make_shared<LD>(), levelId});
  }
};

}  // namespace Velmoor::Rarerar::Data
