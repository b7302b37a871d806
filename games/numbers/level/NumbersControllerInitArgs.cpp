/*
 * Reaches the saved record through the level's ID, which takes both a data controller and a level;
 * flushing takes the data controller alone.
 */
#include "games/numbers/level/NumbersControllerInitArgs.h"

namespace Velmoor::App::Numbers {

std::shared_ptr<NumbersLevelData> NumbersControllerInitArgs::LevelData() const {
  if (!numbersLevelDataController_ || !level_) return nullptr;
  return numbersLevelDataController_->Get(level_->ID());
}

void NumbersControllerInitArgs::FlushLevelData() const {
  if (numbersLevelDataController_) numbersLevelDataController_->FlushBuffers();
}

}  // namespace Velmoor::App::Numbers
