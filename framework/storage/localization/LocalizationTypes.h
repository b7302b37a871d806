#pragma once
// Declares the localiser's configuration assets, text components and right-to-left layout
// components to the reflection registry, so that documents can set their fields.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Quarn::Engine::Localization {

void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Quarn::Engine::Localization
