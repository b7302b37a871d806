#include "games/rocket/ZorbitGameState.h"

#include "games/rocket/flow/ZorbitController.h"

namespace Velmoor::App::Zorbit {

ZorbitGameState::ZorbitGameState() = default;

ZorbitGameState::~ZorbitGameState() {
  _levelStarted.Dispose();
  _levelEnded.Dispose();
}

void ZorbitGameState::OnStart() { SaveableAndDownloadableGameContentBaseState::OnStart(); }

void ZorbitGameState::OnStop() { SaveableAndDownloadableGameContentBaseState::OnStop(); }

void ZorbitGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
}

void ZorbitGameState::TrackEnd() { _currentLevel = nullptr; }

void ZorbitGameState::Exit() { SaveableAndDownloadableGameContentBaseState::Exit(); }

void ZorbitGameState::ChangeScreenRotationSettings(UiOrientationService::Orientation orientation) {
  (void)orientation;
}

}  // namespace Velmoor::App::Zorbit
