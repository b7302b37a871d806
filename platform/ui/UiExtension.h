#pragma once
// The UI area's engine extension ("UI"): canvases, layout groups, rect masks and the rebuild
// queues of one engine, laid out in Phase::Layout. It draws through the render list, so
// app/Extensions.cpp puts it after the "Render" extension.

#include "platform/engine/EngineExtension.h"

namespace Platform {

ExtensionEntry UiExtension();

}  // namespace Platform
