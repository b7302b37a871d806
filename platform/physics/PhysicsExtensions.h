#pragma once
// The physics area's two engine extensions, "Physics2D" and "Physics3D": the 2D and the 3D world
// of one engine, each made on first use and stepped in Phase::Physics (2D first when both are
// listed in that order, as app/Extensions.cpp does).

#include "platform/engine/EngineExtension.h"

namespace Platform {

ExtensionEntry Physics2DExtension();
ExtensionEntry Physics3DExtension();

}  // namespace Platform
