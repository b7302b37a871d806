#pragma once
// The app's module list: every module's type registration, called once in a fixed order (the
// fixed part of FixedModules.h, then the games and the app's own types). That order is the type
// registry's module order.

namespace App {

void RegisterModules();

}  // namespace App
