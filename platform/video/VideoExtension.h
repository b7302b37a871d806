#pragma once
// The video area's engine extension ("Video"): the enabled video players of one engine, moved on
// in Phase::Render. app/Extensions.cpp puts it in the engine's list.

#include "platform/engine/EngineExtension.h"

namespace Platform {

ExtensionEntry VideoExtension();

}  // namespace Platform
