/*
 * Passes the window kind to the dress-up controller here, sparing the template header that
 * include.
 */
#include "shell/menu/MenuWindowInformerBase.h"

#include "shell/dailyquests/DailyQuestsCustomizationWindow.h"

namespace Velmoor::App::MainMenu {

void OpenDailyQuestsWindow(MenuWindowType type) {
  DailyQuests::DailyQuestsCustomizationWindowController::Open(type);
}

}  // namespace Velmoor::App::MainMenu
