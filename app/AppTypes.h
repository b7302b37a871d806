#pragma once
// Declares the app's own types (module "App") to the reflection registry; calling it again
// does nothing.

namespace Base::Reflection {
class Registry;
}

namespace App {

void RegisterAppTypes(Base::Reflection::Registry& registry);

}  // namespace App
