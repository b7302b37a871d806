#pragma once
// The game-module kit's types in the app module ("App_Assembly"): the level strip and the
// navigation view, the language list's views and controller, and the strip's item source.
// Called by RegisterAppTypes.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterGameKitTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App
