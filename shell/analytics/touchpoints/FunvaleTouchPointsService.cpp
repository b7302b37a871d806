/*
 * Puts the main menu's progress place into the inherited table after the base step has run,
 * replacing an entry already there under that type.
 */
#include "shell/analytics/touchpoints/FunvaleTouchPointsService.h"

#include "shell/analytics/touchpoints/TouchPointGameProgress.h"

namespace Velmoor::Rarerar::TouchPoints {

void FunvaleTouchPointsService::InitTouchPointsAndPopups() {
  TouchPointsService::InitTouchPointsAndPopups();
  const TouchPointType type = TouchPointType::mainmenu_after_game_progress;
  touchPoints_[type] = std::make_unique<TouchPointGameProgress>(type, *settings_, completedTasks_);
}

}  // namespace Velmoor::Rarerar::TouchPoints
