#include "app/Modules.h"

#include "base/BaseTypes.h"
#include "base/reflection/Registry.h"

namespace App {

void RegisterModules() { Base::RegisterBaseTypes(Base::Reflection::Registry::Global()); }

std::vector<std::string> RegisteredModuleNames() {
  std::vector<std::string> names;
  for (const Base::Reflection::Module* module : Base::Reflection::Registry::Global().Modules()) {
    names.push_back(module->FullName());
  }
  return names;
}

}  // namespace App
