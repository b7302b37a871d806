#pragma once
// The app's module list: every module's type registration, called once in a fixed order. That
// order is the type registry's module order.

#include <string>
#include <vector>

namespace App {

void RegisterModules();
std::vector<std::string> RegisteredModuleNames();

}  // namespace App
