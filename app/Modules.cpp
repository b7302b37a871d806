#include "app/Modules.h"

namespace App {

void RegisterModules() {}

std::vector<std::string> RegisteredModuleNames() { return {}; }

}  // namespace App
