#pragma once
// The analytics layer's types (in the shell's module, "App_Assembly"): the hub, its loggers and
// trackers as the template sets them, the services the app registers, and the interfaces the
// layer finds its neighbours by.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Brisola::Analytics {

void RegisterAnalyticsTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Brisola::Analytics
