/*
 * Builds the numbers game's reflection module in the given registry. Dependencies come first, then
 * the module itself, then one call per group of types, each adding to the same module builder.
 * Running it again for the same registry changes nothing.
 */
#include "games/numbers/NumbersGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/common/GamesCommonTypes.h"
#include "games/numbers/detail/NumbersTypeParts.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Numbers {

void RegisterNumbersGameTypes(Base::Reflection::Registry& registry) {
  // The module's name is the guard: several callers may ask for the registration, and later calls
  // return before the types would be added twice.
  if (registry.FindModule("Numbers_Game_Assembly") != nullptr) return;
  RegisterShellTypes(registry);
  // The tutorial hands.
  Onboarding::RegisterOnboardingTypes(registry);
  Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Numbers_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterNumbersModelTypes(module);
  detail::RegisterNumbersLevelTypes(module);
  detail::RegisterNumbersPuzzleTypes(module);
  detail::RegisterNumbersUnlockTypes(module);
  detail::RegisterNumbersStickerViewTypes(module);
  detail::RegisterNumbersStickerTypes(module);
}

}  // namespace Velmoor::App::Numbers
