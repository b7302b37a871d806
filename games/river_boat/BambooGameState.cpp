#include "games/river_boat/BambooGameState.h"

#include "games/river_boat/flow/BambooStateManager.h"
#include "games/river_boat/ui/BambooViewController.h"

namespace Velmoor::App::Bamboo {

namespace {

BambooGameState* running = nullptr;

}  // namespace

BambooGameState::BambooGameState() = default;

BambooGameState::~BambooGameState() {
  if (running == this) running = nullptr;
}

BambooGameState* BambooGameState::Running() noexcept { return running; }

void BambooGameState::ShowDragHelp() {}
void BambooGameState::TrackEnd() { _currentLevel = {}; }
void BambooGameState::InitDebugMenu() { SaveableAndDownloadableGameContentBaseState::InitDebugMenu(); }
void BambooGameState::OnBackButtonClicked() {}
void BambooGameState::OnHelpButtonClicked() {}
void BambooGameState::OnResetButtonClicked() {}

void BambooGameState::OnStart() {
  running = this;
  SaveableAndDownloadableGameContentBaseState::OnStart();
}

void BambooGameState::OnStop() {
  SaveableAndDownloadableGameContentBaseState::OnStop();
  if (running == this) running = nullptr;
}

}  // namespace Velmoor::App::Bamboo
