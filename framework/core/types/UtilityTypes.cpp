/*
 * Adds the module "Quarn" and, through the builder that AddModule returns, an attribute class, a
 * static class and an enumeration nested in it.
 */
#include "framework/core/types/UtilityTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/core/utilities/Util.h"

namespace Quarn {

void RegisterUtilityTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // The attribute's name stands for the whole set: once it is found, nothing is added again.
  if (registry.FindType("Quarn.Service.StartAttribute") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn", .references = {"Base", "Platform"}});

  m.AttributeClass<Service::StartAttribute>("Quarn.Service.StartAttribute");

  m.StaticClass<Util>("Quarn.Util");
  m.Enum<Util::Switch>("Quarn.Util.Switch")
      .NestedIn<Util>()
      .Value(Util::Switch::Pass, "Pass")
      .Value(Util::Switch::On, "On")
      .Value(Util::Switch::Off, "Off");
}

}  // namespace Quarn
