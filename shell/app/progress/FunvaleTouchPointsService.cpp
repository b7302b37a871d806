/*
 * Extends the framework's table of touch points with one entry, built from the same settings.
 */
#include "shell/app/progress/FunvaleTouchPointsService.h"

#include "shell/app/progress/TouchPointGameProgress.h"

namespace Velmoor::App {

void FunvaleTouchPointsService::InitTouchPointsAndPopups() {
  // The base fills the table first, so the assignment below replaces any entry it made under this
  // type.
  TouchPointsService::InitTouchPointsAndPopups();
  using Rarerar::TouchPoints::TouchPointType;
  touchPoints_[TouchPointType::mainmenu_after_game_progress] =
      std::make_unique<TouchPointGameProgress>(TouchPointType::mainmenu_after_game_progress,
                                               *settings_);
}

}  // namespace Velmoor::App
