/*
 * Plays the staircase sounds when the mascot's clips call back, and gives the lessons coroutine
 * waits that poll layer 0 of its animator. The sound handlers share one helper that accepts an
 * absent sound. The two waits on a named state check that the state exists, poll until their
 * condition or the time limit ends them, then read the state again to decide whether to log.
 */
#include "classroom/activities/numbers/MathMoveNumbersBaseActivity.h"

#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;

void MathMoveNumbersBaseActivity::PlayStairsSound(const Ref<Quarn::Sound::Sound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

void MathMoveNumbersBaseActivity::MosselJumpAnimationCallback() {
  PlayStairsSound(_stairsJumpSound);
}

void MathMoveNumbersBaseActivity::MosselFallAnimationCallback() {
  PlayStairsSound(_stairsFallSound);
  if (_mosselSounds) PlayStairsSound(_mosselSounds->SadSound());
}

void MathMoveNumbersBaseActivity::MosselFallStepAnimationCallback() {
  PlayStairsSound(_stairsFallStepSound);
}

void MathMoveNumbersBaseActivity::MosselHappyAnimationCallback() {
  if (_mosselSounds) PlayStairsSound(_mosselSounds->HappySound());
}

bool MathMoveNumbersBaseActivity::MosselHasState(const std::string& state) const {
  return _mossel && _mossel->HasState(0, Platform::Animator::StringToHash(state));
}

Routine MathMoveNumbersBaseActivity::WaitUntilMosselState(std::string state) {
  // The predicate captures this copy, so a later change of _mossel does not redirect a wait
  // already running.
  const Ref<Platform::Animator> mossel = _mossel;
  if (!mossel) co_return;
  // Without this check IsName could never turn true, and each such wait would last the full limit.
  if (!MosselHasState(state)) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The mascot's controller has no state {0}; the lesson does not wait "
                            "for it.",
                            state));
    co_return;
  }
  const float start = Platform::Time::Time();
  // The mascot is tested first because the next term dereferences it. With a start at 12.0 and a
  // limit of 10, the first poll after 22.0 ends the wait.
  Platform::WaitUntil reached{[mossel, state, start] {
    return !mossel || mossel->GetCurrentAnimatorStateInfo(0).IsName(state) ||
           Platform::Time::Time() - start > MosselStateWaitLimit;
  }};
  co_await std::move(reached);
  // The wait does not tell which condition ended it, so the state is read again; a mascot that is
  // gone passes without a log.
  if (mossel && !mossel->GetCurrentAnimatorStateInfo(0).IsName(state)) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The mascot did not reach its state {0}; the lesson goes on.", state));
  }
}

Routine MathMoveNumbersBaseActivity::WaitWhileMosselState(std::string state, bool untilEnd) {
  const Ref<Platform::Animator> mossel = _mossel;
  if (!mossel) co_return;
  if (!MosselHasState(state)) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The mascot's controller has no state {0}; the lesson does not wait "
                            "for it.",
                            state));
    co_return;
  }
  const float start = Platform::Time::Time();
  // Normalized time 1 is the end of the first pass, so with untilEnd a looping state is left after
  // one pass. A state not yet entered counts as left, so callers must first wait until it is
  // reached.
  const auto inState = [mossel, state, untilEnd] {
    if (!mossel) return false;
    const Platform::AnimatorStateInfo info = mossel->GetCurrentAnimatorStateInfo(0);
    return info.IsName(state) && (!untilEnd || info.NormalizedTime() < 1.0f);
  };
  Platform::WaitWhile staying{[inState, start] {
    return inState() && Platform::Time::Time() - start <= MosselStateWaitLimit;
  }};
  co_await std::move(staying);
  // Still being in the state here means that the limit ended the wait.
  if (inState()) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The mascot stays in its state {0}; the lesson goes on.", state));
  }
}

Routine MathMoveNumbersBaseActivity::WaitWhileMosselTimeBelow(float time) {
  const Ref<Platform::Animator> mossel = _mossel;
  if (!mossel) co_return;
  const float start = Platform::Time::Time();
  // No state name is compared: if the mascot changes state meanwhile, the new state's time is what
  // counts. Reaching the limit is not logged here.
  Platform::WaitWhile early{[mossel, time, start] {
    return mossel && mossel->GetCurrentAnimatorStateInfo(0).NormalizedTime() < time &&
           Platform::Time::Time() - start <= MosselStateWaitLimit;
  }};
  co_await std::move(early);
}

}  // namespace Velmoor::App::Classroom
