/*
 * Registers the puzzle's reflection module after the shell, onboarding and shared game types have
 * been registered, then fills it with the model types and the board types.
 */
#include "games/puzzle/PuzzleGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/common/GamesCommonTypes.h"
#include "games/puzzle/detail/PuzzleTypeParts.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Puzzle {

void RegisterPuzzleGameTypes(Base::Reflection::Registry& registry) {
  // The module's name marks the work as done: a second call on the same registry returns here and
  // adds nothing twice.
  if (registry.FindModule("Puzzle_Game_Assembly") != nullptr) return;
  RegisterShellTypes(registry);
  // The tutorial hands.
  Onboarding::RegisterOnboardingTypes(registry);
  // The cargo kit.
  Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Puzzle_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterPuzzleModelTypes(module);
  detail::RegisterPuzzleBoardTypes(module);
}

}  // namespace Velmoor::App::Puzzle
