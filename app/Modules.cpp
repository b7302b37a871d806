#include "app/Modules.h"

#include "base/BaseTypes.h"
#include "base/reflection/Registry.h"
#include "platform/PlatformTypes.h"

namespace App {

void RegisterModules() {
  auto& registry = Base::Reflection::Registry::Global();
  Base::RegisterBaseTypes(registry);
  Platform::RegisterPlatformTypes(registry);
}

std::vector<std::string> RegisteredModuleNames() {
  std::vector<std::string> names;
  for (const Base::Reflection::Module* module : Base::Reflection::Registry::Global().Modules()) {
    names.push_back(module->FullName());
  }
  return names;
}

}  // namespace App
