#pragma once
// The animation area's engine extension ("Animation"): the enabled animators of one engine,
// stepped in Phase::Tweens. app/Extensions.cpp puts it in the engine's list.

#include "platform/engine/EngineExtension.h"

namespace Platform {

ExtensionEntry AnimationExtension();

}  // namespace Platform
