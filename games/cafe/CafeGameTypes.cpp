/*
 * Registers the cafe's reflection module after the modules it refers to, then fills it with the
 * model types and the play types.
 */
#include "games/cafe/CafeGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/common/GamesCommonTypes.h"
#include "games/cafe/detail/CafeTypeParts.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::Cafe {

void RegisterCafeGameTypes(Base::Reflection::Registry& registry) {
  // A repeated call stops here, so the module is added once per registry.
  if (registry.FindModule("Cafe_Game_Assembly") != nullptr) return;
  // The referenced modules go in first, as the new module lists them by name.
  Velmoor::RegisterShellTypes(registry);
  Velmoor::Onboarding::RegisterOnboardingTypes(registry);
  Velmoor::App::Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Cafe_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterCafeModelTypes(module);
  detail::RegisterCafePlayTypes(module);
}

}  // namespace Velmoor::Cafe
