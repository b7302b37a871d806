/*
 * Passes a press on either button of the continue window from the informer to its controller,
 * which runs the action set for it, and then plays the click sound.
 */
#include "classroom/level/ClassroomLevelContinueViewController.h"

#include "classroom/core/ClassroomData.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom {

namespace {

void ContinueScreenClickSound() {
  if (auto service = ClassroomUtils::Service()) service->PlaySound("button_ui");
}

}  // namespace

void ClassroomLevelContinueViewInformer::OnRestartButtonPressedHandler() {
  if (auto controller = Controller()) controller->CommandRestart();
  ContinueScreenClickSound();
}

void ClassroomLevelContinueViewInformer::OnContinueButtonPressedHandler() {
  if (auto controller = Controller()) controller->CommandContinue();
  ContinueScreenClickSound();
}

void ClassroomLevelContinueViewController::CommandRestart() {
  // With no action set the press changes nothing, yet the informer still plays the sound.
  if (RestartAction) RestartAction();
}

void ClassroomLevelContinueViewController::CommandContinue() {
  if (ContinueAction) ContinueAction();
}

}  // namespace Velmoor::App::Classroom
