#include "games/alphabet/AlphabetGameState.h"

#include "shell/app/levels/NavigationController.h"
#include "shell/app/levels/NavigationPanel.h"

namespace Velmoor::App::Alphabet {

AlphabetGameState::AlphabetGameState() = default;
AlphabetGameState::~AlphabetGameState() = default;

Platform::Ref<App::NavigationPanel> AlphabetGameState::NavigationPanel() const { return {}; }
void AlphabetGameState::CreateController(const Platform::Ref<SelectableLevel>&) {}
void AlphabetGameState::DeactivateController() {}
std::int32_t AlphabetGameState::GetIndexOfLevel(const Platform::Ref<SelectableLevel>&) const {
  return -1;
}
void AlphabetGameState::StartAlphabetGame(const Platform::Ref<AlphabetLevel>&,
                                          std::optional<std::string>, ExitAction) {}
void AlphabetGameState::OnBackClicked(bool, const ExitAction&) {}
void AlphabetGameState::UpdateCompletionLevelData(const Platform::Ref<SelectableLevel>&,
                                                  std::int32_t) {}
void AlphabetGameState::ResetCompletionLevelData(std::int32_t) {}
bool AlphabetGameState::IsAllSamplesPlayed(std::int32_t) { return false; }
Platform::Ref<AlphabetLevel> AlphabetGameState::GetLastNotCompletedLevelSequentialID() {
  return {};
}
void AlphabetGameState::TrackEnd() {}
void AlphabetGameState::InitDebugMenu() {}
void AlphabetGameState::HandleLetterMiniGameStarted() {}
void AlphabetGameState::HandleLetterMiniGameCompleted() {}
void AlphabetGameState::HandleObjectMiniGameSolved(std::int32_t) {}
void AlphabetGameState::HandleObjectMiniGameStoryEnded(std::int32_t) {}
void AlphabetGameState::HandleObjectMiniGameReset() {}
void AlphabetGameState::HandleBackToMainMenu() {}
void AlphabetGameState::OnStart() { SaveableAndDownloadableGameContentBaseState::OnStart(); }
void AlphabetGameState::OnStop() { SaveableAndDownloadableGameContentBaseState::OnStop(); }

}  // namespace Velmoor::App::Alphabet
