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

Routine MathMoveNumbersBaseActivity::WaitUntilMosselState(std::string state) {
  return WaitUntilAnimatorState(_mossel, std::move(state), MosselStateWaitLimit, "mascot");
}

Routine MathMoveNumbersBaseActivity::WaitWhileMosselState(std::string state, bool untilEnd) {
  return WaitWhileAnimatorState(_mossel, std::move(state), untilEnd, MosselStateWaitLimit,
                                "mascot");
}

Routine MathMoveNumbersBaseActivity::WaitWhileMosselTimeBelow(float time) {
  const Ref<Platform::Animator> mossel = _mossel;
  if (!mossel) co_return;
  const float start = Platform::Time::Time();
  Platform::WaitWhile early{[mossel, time, start] {
    return mossel && mossel->GetCurrentAnimatorStateInfo(0).NormalizedTime() < time &&
           Platform::Time::Time() - start <= MosselStateWaitLimit;
  }};
  co_await std::move(early);
}

}  // namespace Velmoor::App::Classroom
