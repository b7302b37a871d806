#pragma once
// The tween library's engine extension ("Tweens"): the engine's tween manager (TweenManager.h)
// and its hooks in Phase::Physics (fixed tweens), Phase::Tweens (normal) and Phase::Layout (late).

#include "platform/engine/EngineExtension.h"

namespace Platform {

ExtensionEntry TweenExtension();

}  // namespace Platform
