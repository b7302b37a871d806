/*
 * Hands the object and its _scale to the tween helper on enable.
 */
#include "framework/engine/sound/PingObjectOnEnable.h"

#include "framework/engine/TweenUtil.h"

namespace Quarn::Sound {

void PingObjectOnEnable::OnEnable() { Engine::TweenUtil::PingObject(GameObject(), _scale); }

}  // namespace Quarn::Sound
