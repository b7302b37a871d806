/*
 * Adds the chemistry types to a reflection registry, first the groups of types they build on, then
 * one module that the chemistry parts fill in turn.
 */
#include "games/chemistry/ChemistryGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/common/GamesCommonTypes.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Chemistry {

void RegisterChemistryGameTypes(Base::Reflection::Registry& registry) {
  // The module's presence serves as the done mark, so a later call on the same registry adds
  // nothing twice.
  if (registry.FindModule("Chemistry_Game_Assembly") != nullptr) return;
  // These go in before the module is added, because its reference list names other modules.
  Velmoor::RegisterShellTypes(registry);
  Velmoor::Onboarding::RegisterOnboardingTypes(registry);
  Velmoor::App::Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Chemistry_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterChemistryModelTypes(module);
  detail::RegisterChemistryTableTypes(module);
  detail::RegisterChemistryLabTypes(module);
  detail::RegisterChemistryInstrumentTypes(module);
  detail::RegisterChemistryExperimentTypes(module);
  detail::RegisterChemistryElementTypes(module);
}

}  // namespace Velmoor::App::Chemistry
