#pragma once
// The shell's reflection registration (module "App_Assembly"): its services, configuration
// assets and the JSON records of the backend client.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor {

void RegisterShellTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor
