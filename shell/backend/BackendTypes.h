#pragma once
// The account's records and services and the app's backend commands (in the module
// "App_Assembly", which RegisterShellTypes makes): the server settings and user records with
// their JSON names, the content-languages record, and the account and remote-service classes the
// service container registers by their bases.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::Rarerar {

void RegisterBackendTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::Rarerar
