#pragma once
// The content-delivery types that documents set and the registry's queries read (in the module
// "App_Assembly"): the asset manager and the content services, levels, the build and
// localisation configurations, and the JSON form of bundle hashes (a string, all zero for any
// other value; an unreadable string is logged).

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Brisola::Funvale::AssetBundles {

void RegisterBundlesTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Brisola::Funvale::AssetBundles
