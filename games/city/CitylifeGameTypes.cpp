/*
 * Adds the city game's types to the reflection registry. The modules it builds on go in first,
 * then its own module is added and filled by four helpers, each handling one group of types.
 */
#include "games/city/CitylifeGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/city/detail/CitylifeTypeParts.h"
#include "games/common/GamesCommonTypes.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Citylife {

void RegisterCitylifeGameTypes(Base::Reflection::Registry& registry) {
  // The module's name doubles as the "already done" mark, so a second call returns before anything
  // is added again.
  if (registry.FindModule("Citylife_Game_Assembly") != nullptr) return;
  Velmoor::RegisterShellTypes(registry);
  Velmoor::Onboarding::RegisterOnboardingTypes(registry);
  Velmoor::App::Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Citylife_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterCitylifeModelTypes(module);
  detail::RegisterCitylifeBuildingTypes(module);
  detail::RegisterCitylifeGroundworkTypes(module);
  detail::RegisterCitylifeWorldTypes(module);
}

}  // namespace Velmoor::App::Citylife
