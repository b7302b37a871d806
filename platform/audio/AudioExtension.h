#pragma once
// The audio area's engine extension ("Audio"): the sources, listeners and microphones of one
// engine, handed to the mixer in Phase::Render. app/Extensions.cpp puts it in the engine's list.

#include "platform/engine/EngineExtension.h"

namespace Platform {

ExtensionEntry AudioExtension();

}  // namespace Platform
