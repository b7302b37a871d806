#pragma once
// The navigation area's engine extension, "Navigation": the navigation mesh of one engine (the
// surfaces' baked data and the obstacles), made on first use. It has no frame hooks: the mesh
// is re-cut when a query finds the obstacles changed.

#include "platform/engine/EngineExtension.h"

namespace Platform {

ExtensionEntry NavigationExtension();

}  // namespace Platform
