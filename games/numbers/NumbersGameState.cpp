// Skeleton: the model helper replaces this file.
#include "games/numbers/NumbersGameState.h"

#include "games/numbers/NumbersViewInformer.h"
#include "games/numbers/level/LevelControllerBase.h"
#include "shell/app/levels/NavigationPanel.h"

namespace Velmoor::App::Numbers {

namespace {
NumbersGameState* running = nullptr;
}

NumbersGameState::NumbersGameState() { running = this; }
NumbersGameState::~NumbersGameState() {
  if (running == this) running = nullptr;
}

NumbersGameState* NumbersGameState::Running() noexcept { return running; }

const NumbersGeneralConfig& NumbersGameState::GeneralConfig() const {
  static const NumbersGeneralConfig none;
  const Platform::Ref<NumbersGameContent> content = TypedContent();
  return content ? content->GeneralConfig() : none;
}

void NumbersGameState::OnStart() { SaveableAndDownloadableGameContentBaseState::OnStart(); }
void NumbersGameState::OnStop() { SaveableAndDownloadableGameContentBaseState::OnStop(); }
void NumbersGameState::TrackEnd() {}
void NumbersGameState::InitDebugMenu() {}
Platform::Ref<App::NavigationPanel> NumbersGameState::NavigationPanel() const { return {}; }
void NumbersGameState::CreateController(const Platform::Ref<SelectableLevel>&) {}
void NumbersGameState::DeactivateController() {}
std::int32_t NumbersGameState::GetIndexOfLevel(const Platform::Ref<SelectableLevel>&) const {
  return -1;
}

}  // namespace Velmoor::App::Numbers
