/*
 * Puts the rocket module and its types into the reflection registry, after the shell, onboarding
 * and common game types it builds on.
 */
#include "games/rocket/ZorbitGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/common/GamesCommonTypes.h"
#include "games/rocket/detail/ZorbitTypeParts.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Zorbit {

void RegisterZorbitGameTypes(Base::Reflection::Registry& registry) {
  // A second call ends here, so the types are not declared twice. The name must stay equal to the
  // one given to AddModule below.
  if (registry.FindModule("Zorbit_Game_Assembly") != nullptr) return;
  Velmoor::RegisterShellTypes(registry);
  Velmoor::Onboarding::RegisterOnboardingTypes(registry);
  Velmoor::App::Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Zorbit_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  // All parts fill the same builder; a new part needs its own call here to be registered.
  detail::RegisterZorbitModelTypes(module);
  detail::RegisterZorbitMapTypes(module);
  detail::RegisterZorbitHangarTypes(module);
  detail::RegisterZorbitLaneTypes(module);
  detail::RegisterZorbitFlightTypes(module);
  detail::RegisterZorbitDebugStarterTypes(module);
}

}  // namespace Velmoor::App::Zorbit
