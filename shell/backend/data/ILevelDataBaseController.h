#pragma once
// What a content asks of its level-data controller without knowing the game's record kind:
// whether any level was started, and one level's record as its common base (a missing row is
// added in memory, as the controller's own lookup does).

#include <cstdint>
#include <memory>

#include "shell/app/widgets/data/LevelDataBase.h"

namespace Velmoor::Rarerar::Data {

class ILevelDataBaseController {
 public:
  virtual ~ILevelDataBaseController() = default;
  virtual bool HasStartedLevels() = 0;
  virtual std::shared_ptr<LevelDataBase> GetLevelDataBase(std::int32_t levelId) = 0;
};

}  // namespace Velmoor::Rarerar::Data
