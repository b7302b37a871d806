/*
 * Registers the alphabet module after the shell, onboarding and common game types, then lets four
 * part functions fill it through one shared builder.
 */
#include "games/alphabet/AlphabetGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/alphabet/detail/AlphabetTypeParts.h"
#include "games/common/GamesCommonTypes.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Alphabet {

void RegisterAlphabetGameTypes(Base::Reflection::Registry& registry) {
  // The module's presence marks the work as done, so repeated calls return early and do not add
  // the module twice.
  if (registry.FindModule("Alphabet_Game_Assembly") != nullptr) return;
  RegisterShellTypes(registry);
  // The tutorial hands.
  Onboarding::RegisterOnboardingTypes(registry);
  Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Alphabet_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterAlphabetModelTypes(module);
  detail::RegisterAlphabetFlowTypes(module);
  detail::RegisterAlphabetDrawingTypes(module);
  detail::RegisterAlphabetMinigameTypes(module);
}

}  // namespace Velmoor::App::Alphabet
