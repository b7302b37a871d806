/*
 * Adds the game's reflection module to a registry. Types from the shell, onboarding and the shared
 * games code are registered first, then the module is created and each part of the game fills in
 * its own types through the same builder.
 */
#include "games/river_boat/BambooGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/common/GamesCommonTypes.h"
#include "games/river_boat/detail/BambooTypeParts.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Bamboo {

void RegisterBambooGameTypes(Base::Reflection::Registry& registry) {
  // A repeated call finds the module by name and returns, so it is added once per registry.
  if (registry.FindModule("Bamboo_Game_Assembly") != nullptr) return;
  RegisterShellTypes(registry);
  Onboarding::RegisterOnboardingTypes(registry);
  Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Bamboo_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterBambooModelTypes(module);
  detail::RegisterBambooScreenTypes(module);
  detail::RegisterBambooWorldTypes(module);
  detail::RegisterBambooRewardTypes(module);
  detail::RegisterBambooWipeTypes(module);
}

}  // namespace Velmoor::App::Bamboo
