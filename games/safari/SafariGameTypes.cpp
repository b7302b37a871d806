/*
 * Builds the safari game's reflection module: the modules it relies on are registered first, then
 * three part functions fill it with types.
 */
#include "games/safari/SafariGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/common/GamesCommonTypes.h"
#include "games/safari/detail/SafariTypeParts.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Safari {

void RegisterSafariGameTypes(Base::Reflection::Registry& registry) {
  // Makes repeated calls harmless: once the module is found, nothing is added twice. The name has
  // to match the one given to AddModule below.
  if (registry.FindModule("Safari_Game_Assembly") != nullptr) return;
  Velmoor::RegisterShellTypes(registry);
  Velmoor::Onboarding::RegisterOnboardingTypes(registry);
  Velmoor::App::Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Safari_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterSafariKitTypes(module);
  detail::RegisterSafariModelTypes(module);
  detail::RegisterSafariWorldTypes(module);
}

}  // namespace Velmoor::App::Safari
