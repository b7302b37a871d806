/*
 * Builds the edition's reflection module: the shell and onboarding types go in first, then the
 * module is added with its references and one builder is passed through the part registrars.
 */
#include "edition/MarwenGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "edition/detail/MarwenTypeParts.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::FV::Marwen {

void RegisterMarwenGameTypes(Base::Reflection::Registry& registry) {
  // The module's presence marks the whole job as done, so a repeated call with the same registry
  // adds nothing twice.
  if (registry.FindModule("Marwen_Game_Assembly") != nullptr) return;
  Velmoor::RegisterShellTypes(registry);
  Velmoor::Onboarding::RegisterOnboardingTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Marwen_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding"}});
  detail::RegisterMarwenHostTypes(module);
  detail::RegisterMarwenCoreTypes(module);
  detail::RegisterMarwenDataTypes(module);
  detail::RegisterMarwenLevelTypes(module);
  detail::RegisterMarwenWindowTypes(module);
  detail::RegisterMarwenMathActivityTypes(module);
  detail::RegisterMarwenEnglishActivityTypes(module);
}

}  // namespace Velmoor::FV::Marwen
