/*
 * Ties a voice line to a show and hide state machine. Both speech overloads store the playing
 * sound and meet in SpeechStarted, which shows the bubble and subscribes to the line's end. The
 * state then moves on either through these speech calls or when a tween given to SetTween
 * completes.
 */
#include "shell/app/widgets/mentor/BubbleMentorController.h"

#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"

namespace Velmoor::App {

using Quarn::Sound::SoundUtil;

void BubbleMentorController::PlayMentorSpeech(const Platform::Ref<Quarn::Sound::Sound>& sound,
                                              Base::Action<> onEnd) {
  _mentorInfo = SoundUtil::PlayInstance(sound, {}, 0.0f, std::nullopt, 1.0f);
  SpeechStarted(std::move(onEnd));
}

void BubbleMentorController::PlayMentorSpeech(const Platform::Ref<Platform::AudioClip>& clip,
                                              Base::Action<> onEnd) {
  _mentorInfo = SoundUtil::PlayInstance(clip, {}, std::nullopt, false);
  SpeechStarted(std::move(onEnd));
}

void BubbleMentorController::SpeechStarted(Base::Action<> onEnd) {
  // Must come before StartSpeech, which turns Hidden into Showing. A bubble that is still Hiding
  // comes back without the pop.
  if (_mentorShowState == App::ShowState::Hidden) SoundUtil::PlayInstance(_mentorShowSound);
  StartSpeech();
  // A line that isn't playing gets no subscription, so its onEnd isn't called from here.
  if (!_mentorInfo.IsPlaying()) return;
  const std::shared_ptr<Quarn::Sound::AudioTask>& task = _mentorInfo.Task();
  if (!task) return;
  // The task's End is cleared when it goes back to its pool, so this subscription ends with it.
  Platform::Ref<BubbleMentorController> self(this);
  task->End().Subscribe(
      [self, onEnd = std::move(onEnd)](Reo::ITask&, const Base::Any&, bool isCancelled) {
        // The component may be destroyed while the line plays, so self is tested before use.
        if (isCancelled || !self) return;
        // Runs before onEnd so that a callback starting the next line finds Hiding and turns it
        // back to Showing; the other way round, this would hide the new line.
        self->EndSpeech();
        if (onEnd) onEnd();
      });
}

void BubbleMentorController::StartSpeech() {
  _onStartSpeech.Invoke();
  if (_mentorShowState == App::ShowState::Hidden || _mentorShowState == App::ShowState::Hiding) {
    // Set before the event because a handler may call SetTween at once, and SetTween reads the
    // state to know which transition the tween belongs to.
    _mentorShowState = App::ShowState::Showing;
    _onShow.Invoke();
  }
}

void BubbleMentorController::EndSpeech() {
  _onEndSpeech.Invoke();
  if (_autoHide &&
      (_mentorShowState == App::ShowState::Showing || _mentorShowState == App::ShowState::Showed)) {
    _mentorShowState = App::ShowState::Hiding;
    _onHide.Invoke();
  }
}

void BubbleMentorController::SetTween(const Platform::Tween& tween) {
  Quarn::Engine::TweenUtil::TryKill(_mentorTween);
  _mentorTween = tween;
  // A null tween only drops the old one; the state stays as it was.
  if (!tween) return;
  const App::ShowState from = _mentorShowState;
  Platform::Ref<BubbleMentorController> self(this);
  tween.OnComplete([self, from, tween] {
    if (!self) return;
    if (from == App::ShowState::Hiding) self->_mentorShowState = App::ShowState::Hidden;
    if (from == App::ShowState::Showing) self->_mentorShowState = App::ShowState::Showed;
    // Forgets the tween only if it is still the current one, so a newer tween is kept.
    if (self->_mentorTween == tween) self->_mentorTween = nullptr;
  });
}

void BubbleMentorController::Clear() {
  Quarn::Engine::TweenUtil::KillAndClear(_mentorTween);
  _mentorInfo.Stop();
}

}  // namespace Velmoor::App
