#pragma once
// The framework asset manager's types that documents set and JSON reads (in the module
// "App_Assembly"): its manifest records and the bundle-ready visualiser.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::Rarerar::AssetBundles {

void RegisterAssetBundlesTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::Rarerar::AssetBundles
