/*
 * Ends a menu visit by tearing down its shared parts; the pointers stay set, so a second call
 * reaches them again.
 */
#include "shell/menu/MenuStateContext.h"

#include "shell/app/ui/MonoInformerBase.h"
#include "shell/skills/TrainSkillsController.h"

namespace Velmoor::App::MainMenu {

void MenuStateContext::Dispose() {
  if (TrainSkillsController) TrainSkillsController->Dispose();
  if (NewsButtonController) NewsButtonController->Dispose();
  if (MainMenuInformer) MainMenuInformer->Close();
}

}  // namespace Velmoor::App::MainMenu
