#pragma once
// The rocket game's two save records of one child. ZorbitStateData, the content's save file:
// the number of starts, whether the first-flight tutorial was finished, and the parts won but not
// yet looked at in the hangar (by template object name; the list is absent until the first part
// is added, and every list operation accepts that). ZorbitLevelData, one per planet ID in the
// level save file: the planet's completed missions; the base's Complited is set with the first.
// The field names are the stored names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/app/widgets/data/DataBase.h"
#include "shell/app/widgets/data/LevelDataBase.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Zorbit {

class ZorbitStateData final : public Rarerar::Data::DataBase {
 public:
  ZorbitStateData() = default;

  // Creates the list when absent; adds the name unless it is there.
  void AddNewPart(const std::string& partName);
  void RemoveNewPart(const std::string& partName);
  bool IsNewPart(const std::string& partName) const;

  // The stored fields.
  std::optional<std::vector<std::string>> NewParts;
  std::int32_t Session = 0;
  bool IsTutorialCompleted = false;
};

class ZorbitLevelData final : public Rarerar::Data::LevelDataBase {
 public:
  ZorbitLevelData() = default;

  // The stored field: missions completed, 0 to the planet's number of missions.
  std::int32_t CompletedCount = 0;
};

using ZorbitStateStorage = Rarerar::Data::ContentDataController<ZorbitStateData>;
using ZorbitLevelStorage = Rarerar::Data::LevelDataController<ZorbitLevelData>;

}  // namespace Velmoor::App::Zorbit
