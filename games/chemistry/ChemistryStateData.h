#pragma once
// The chemistry game's two save records of one child. ChemistryStateData, the content's save
// file: whether the child was inside an element (its laboratory or experiment) when the game was
// last left, and the element to reopen (the one last entered or last centred in the table; -1
// once an element is left). ChemistryLevelData, one per element ID in the level save file: the
// base's Complited (the experiment was won) and whether the laboratory's next-element control is
// unlocked for the element. The field names are the stored names.

#include <cstdint>

#include "shell/app/widgets/data/DataBase.h"
#include "shell/app/widgets/data/LevelDataBase.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Chemistry {

class ChemistryStateData final : public Rarerar::Data::DataBase {
 public:
  ChemistryStateData() = default;

  bool StartFromLaboratory = false;
  std::int32_t LaboratoryElementId = 0;
};

class ChemistryLevelData final : public Rarerar::Data::LevelDataBase {
 public:
  ChemistryLevelData() = default;

  bool IsNextShowed = false;
};

using ChemistryStateStorage = Rarerar::Data::ContentDataController<ChemistryStateData>;
using ChemistryLevelStorage = Rarerar::Data::LevelDataController<ChemistryLevelData>;

}  // namespace Velmoor::App::Chemistry
