/*
 * Runs the spoken reminder as a self-renewing timer: a start schedules the first turn, and each
 * turn plays the voice and schedules the next while the repeat time is above 0. Stopping breaks
 * the chain by killing the pending timer and fading the voice.
 */
#include "shell/backend/gate/FunvaleCallParentsService.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "platform/tween/Tweens.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::Rarerar::CallParents {

namespace {

std::shared_ptr<App::CallParentsSettings> ServerSettings() {
  auto account = Quarn::Service::IService::GetOrNull<App::FunvaleAccount>();
  auto platform = account ? account->PlatformSettings() : nullptr;
  return platform ? platform->CallParentsSettings : nullptr;
}

}  // namespace

bool FunvaleCallParentsService::IsScheduled() const { return timer_ && timer_.IsActive(); }

// With neither an override nor server settings the wait is 0, so the first turn is scheduled with
// no delay.
float FunvaleCallParentsService::TimeToStart() const {
  if (_overridenTimeToStart > 0) return _overridenTimeToStart;
  const auto settings = ServerSettings();
  return settings ? settings->SettingsWaitDuration : 0.0f;
}

float FunvaleCallParentsService::TimeToRepeat() const {
  if (_overridenTimeToRepeat > 0) return _overridenTimeToRepeat;
  const auto settings = ServerSettings();
  return settings ? settings->RepeatDuration : 0.0f;
}

void FunvaleCallParentsService::CallParentStart(CallParentsReference) {
  // Stopping first means a second start replaces the running schedule instead of adding another.
  CallParentStop();
  Schedule(TimeToStart());
}

void FunvaleCallParentsService::Schedule(float delay) {
  Quarn::Engine::TweenUtil::TryKill(timer_);
  // The callback holds a bare this, so the timer must be killed before the service goes away.
  timer_ = Platform::Tweens::DelayedCall(delay, [this] { Play(); });
}

void FunvaleCallParentsService::Play() {
  // The tween that called is done.
  timer_ = nullptr;
  if (Voice)
    playing_ = Voice();
  else
    Quarn::LogUtil::Log("[CallParents] call-your-parents voice (no clip)");
  // Read again each turn, so a changed override counts from the next scheduling.
  const float repeat = TimeToRepeat();
  if (repeat > 0) Schedule(repeat);
}

void FunvaleCallParentsService::CallParentStop() {
  Quarn::Engine::TweenUtil::KillAndClear(timer_);
  if (playing_.IsPlaying()) playing_.Stop(StopFade);
  playing_ = {};
}

}  // namespace Velmoor::Rarerar::CallParents
