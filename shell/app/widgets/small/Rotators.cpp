/*
 * Turns objects a little on each Update, scaling a per-second speed by the frame's time so that
 * the rate doesn't depend on the frame rate.
 */
#include "shell/app/widgets/small/Rotators.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App {

void RotateZRandomSpeed::OnEnable() { _currentSpeed = _speed.Random(); }

void RotateZRandomSpeed::Update() {
  Transform()->Rotate({0.0f, 0.0f, _currentSpeed * Platform::Time::DeltaTime()});
}

void Spinner::Update() { Transform()->Rotate(EulersPerSecond * Platform::Time::DeltaTime()); }

}  // namespace Velmoor::App
