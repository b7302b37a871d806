#pragma once
// Declares the menu entries that hand the child over to another app (their descriptors and
// states) to the type registry, after the content descriptors' base.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterContentStatesTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App
