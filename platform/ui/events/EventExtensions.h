#pragma once
// The UI event area's two engine extensions. app/Extensions.cpp puts them in the engine's list,
// "Input" first.
//   "Input": the frame's mouse, touches and keys, polled from the input source in Phase::Input.
//   "EventSystem": the enabled event systems and raycasters; the current event system dispatches
//   the frame's input in Phase::EventSystem.

#include "platform/engine/EngineExtension.h"

namespace Platform {

ExtensionEntry InputExtension();
ExtensionEntry EventSystemExtension();

}  // namespace Platform
