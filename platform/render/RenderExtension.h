#pragma once
// The rendering area's engine extension ("Render"): cameras, renderers, sorting layers, shaders,
// render textures and draw-list sources of one engine; particles and trails advance in
// Phase::Layout. app/Extensions.cpp puts it in the engine's list, before the UI, which draws
// through its draw list.

#include "platform/engine/EngineExtension.h"

namespace Platform {

ExtensionEntry RenderExtension();

}  // namespace Platform
