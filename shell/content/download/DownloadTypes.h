#pragma once
// The download utilities' types that documents set: the asset downloader component and its
// entries (in the module "App_Assembly").

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::Rarerar::Download {

void RegisterDownloadTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::Rarerar::Download
