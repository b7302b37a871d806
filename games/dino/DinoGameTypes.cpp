/*
 * Registers the pet game's types for reflection as one module, at most once per registry.
 */
#include "games/dino/DinoGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/common/GamesCommonTypes.h"
#include "games/dino/detail/DinoTypeParts.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Dino {

void RegisterDinoGameTypes(Base::Reflection::Registry& registry) {
  // A repeated call stops here; the name must stay the same as fullName below, or the module would
  // be added again.
  if (registry.FindModule("Dino_Game_Assembly") != nullptr) return;
  // The shell, onboarding and common game types go in first, ahead of the module that lists other
  // modules as its references.
  Velmoor::RegisterShellTypes(registry);
  Velmoor::Onboarding::RegisterOnboardingTypes(registry);
  Velmoor::App::Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Dino_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterDinoModelTypes(module);
  detail::RegisterDinoProgressTypes(module);
  detail::RegisterDinoPetTypes(module);
  detail::RegisterDinoElementTypes(module);
  detail::RegisterDinoPoolTypes(module);
  detail::RegisterDinoMinigameTypes(module);
}

}  // namespace Velmoor::App::Dino
