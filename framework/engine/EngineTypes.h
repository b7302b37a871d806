#pragma once
// Declares the engine utilities' types to the reflection registry: the sound assets, sound and
// timer components with the fields that documents set, the asset references and configuration
// assets, and their records. Called by RegisterFrameworkTypes (module "Quarn").

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Quarn {

void RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Quarn
