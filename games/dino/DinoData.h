#pragma once
// The dinosaur pet game's save of one child, one JSON object in the content's save file whose
// keys are the field names below, in this order (enumerations as numbers, the time as ISO 8601
// text). DinoStates is absent in saves written before it existed: it stays empty (nullopt) when
// read and the world converts it from DinoGrowthTargetIndexes at its start.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "games/dino/DinoConfigEnums.h"
#include "shell/app/widgets/data/DataBase.h"
#include "shell/backend/data/ContentDataController.h"

namespace Velmoor::App::Dino {

// One hatched dinosaur.
struct DinoStateData {
  // The asset name of its DinoLifeLineConfig: the key by which its kind is found again.
  std::string DinoLifeLineConfigName;
  // The position reached in its growth plan.
  std::int32_t DinoGrowthTargetIndex = 0;
  // Pet seconds since it last completed a growth target.
  std::int32_t TimeTillLastGrowthTargetCompleted = 0;
  // When this record was written (UTC).
  Base::DateTime StateSaveTime;
};

class DinoData final : public Rarerar::Data::DataBase {
 public:
  DinoData() = default;

  // Levels completed; 0 before the first hatching (the child sees PlayerLevel + 1).
  std::int32_t PlayerLevel = 0;
  // Experience inside the current level.
  std::int32_t PlayerExpirience = 0;
  // Cares done on the current egg and how many it needs before it can hatch.
  std::int32_t EggCares = 0;
  std::int32_t EggCaresTarget = 0;
  // Seconds of the care interval drawn last; 0: the egg has not been set up yet.
  std::int64_t NextCareOrBirthTime = 0;
  // The awards of the elements the child has opened.
  std::vector<DinoPlayerLevelAward> ActivatedActiveElements;
  // Growth-plan position of each dinosaur, in DinoStates' order (read by saves before it).
  std::vector<std::int32_t> DinoGrowthTargetIndexes;
  bool CookingCompleted = false;
  // One per hatched dinosaur in hatching order; nullopt in saves from before the field.
  std::optional<std::vector<DinoStateData>> DinoStates;
  // Stored with its default; nothing reads it.
  std::int32_t DinoCookingTimes = 0;
};

using DinoDataStorage = Rarerar::Data::ContentDataController<DinoData>;

}  // namespace Velmoor::App::Dino
