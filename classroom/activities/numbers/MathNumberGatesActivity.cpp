/*
 * Shows the gates' reaction to an answer first, then hands over to the base number activity for
 * the mascot's. Reset, success and failure each go through one helper that tolerates missing
 * gates, so the lesson's flow does not depend on them.
 */
#include "classroom/activities/numbers/MathNumberGatesActivity.h"

#include <optional>
#include <string>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;

namespace {

void PlayGateSound(const Ref<Quarn::Sound::Sound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

}  // namespace

void MathNumberGatesActivity::SetGatesTrigger(const char* trigger) {
  // A view without its gates is a content fault: the lesson goes on without them rather than
  // ending its result animation before the level runner hears of it.
  if (!_gates) {
    Quarn::LogUtil::LogError(*this,
                             "The gates are missing for their \"" + std::string(trigger) + "\".");
    return;
  }
  _gates->SetTrigger(trigger);
}

void MathNumberGatesActivity::ResetStateInternal() {
  MathNumberActivity::ResetStateInternal();
  SetGatesTrigger("Idle");
}

Routine MathNumberGatesActivity::AfterCompletedCoroutine(Ref<Platform::Animator> animator,
                                                         Base::Action<> onComplete) {
  SetGatesTrigger("Right");
  PlayGateSound(_gatesOpenSound);
  // onComplete is moved into the base routine and never called here; leaving that routine out
  // would leave the caller without its completion call.
  Routine mascot =
      MathNumberActivity::AfterCompletedCoroutine(std::move(animator), std::move(onComplete));
  co_await std::move(mascot);
}

Routine MathNumberGatesActivity::AfterFailedCoroutineWithReset(Ref<Platform::Animator> animator,
                                                               Base::Action<> onComplete) {
  SetGatesTrigger("Wrong");
  PlayGateSound(_gatesTrembleFailSound);
  Routine afterGate = AfterGateWrong();
  // An empty Routine tests false and is not awaited, so a lesson without an in-between step adds
  // no wait.
  if (afterGate) co_await std::move(afterGate);
  Routine mascot =
      MathNumberActivity::AfterFailedCoroutineWithReset(std::move(animator), std::move(onComplete));
  co_await std::move(mascot);
}

// Returns an empty Routine, not a coroutine that ends at once; the caller's test relies on the
// difference.
Routine MathNumberGatesActivity::AfterGateWrong() { return {}; }

}  // namespace Velmoor::App::Classroom
