/*
 * Adds the band module to the reflection registry at most once, after running the registrations of
 * the shell, onboarding and common games types, then has three part functions fill it through one
 * shared builder.
 */
#include "games/band/RockbandGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/common/GamesCommonTypes.h"
#include "games/band/detail/RockbandTypeParts.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Rockband {

void RegisterRockbandGameTypes(Base::Reflection::Registry& registry) {
  // The module's own name serves as the mark of an earlier run, so a repeated call returns before
  // anything is added twice.
  if (registry.FindModule("Rockband_Game_Assembly") != nullptr) return;
  RegisterShellTypes(registry);
  Onboarding::RegisterOnboardingTypes(registry);
  Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Rockband_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterRockbandModelTypes(module);
  detail::RegisterRockbandMapTypes(module);
  detail::RegisterRockbandStageTypes(module);
}

}  // namespace Velmoor::App::Rockband
