#pragma once
// The onboarding module's types (module "Onboarding"): its services and the video section's
// views that documents set.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::Onboarding {

void RegisterOnboardingTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::Onboarding
