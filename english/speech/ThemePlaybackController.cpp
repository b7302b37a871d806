/*
 * Turns the recognition manager's start and finish events into calls of one volume function.
 * level_ follows each drop and fade step, so a new fade begins where the last change stopped. The
 * callbacks hold weak pointers, so neither the events nor a running tween keeps the controller
 * alive.
 */
#include "english/speech/ThemePlaybackController.h"

#include "english/speech/IRecognitionManager.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

ThemePlaybackController::ThemePlaybackController(Base::Action<float> applyMasterVolume)
    : applyMasterVolume_(std::move(applyMasterVolume)) {
  if (!applyMasterVolume_)
    applyMasterVolume_ = [](float level) {
      // Without a sound player nothing plays, so there is nothing to silence.
      if (Quarn::Sound::SoundPlayer::IsInstantiated())
        Quarn::Sound::SoundPlayer::Instance()->ApplyMasterVolume(level);
    };
}

void ThemePlaybackController::Initialize() {
  const auto manager = IService::Get<IRecognitionManager>(Layer());
  level_ = 1;
  // Needs a shared_ptr that already owns this object, so it cannot move to the constructor;
  // without an owner each callback would find nothing and return.
  const std::weak_ptr<ThemePlaybackController> weak = weak_from_this();
  subscriptions_.push_back(manager->RecordingStarted().Subscribe([weak] {
    if (const auto self = weak.lock()) self->HandleRecordingStarted();
  }));
  subscriptions_.push_back(manager->RecordingFinished().Subscribe([weak] {
    if (const auto self = weak.lock()) self->HandleRecordingFinished();
  }));
}

void ThemePlaybackController::OnDispose() {
  // Unsubscribing comes first, so that no later event starts a new tween after the old one is
  // killed.
  for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  if (tween_) tween_.Kill();
  tween_ = {};
  Apply(level_);
}

void ThemePlaybackController::Apply(float level) {
  if (applyMasterVolume_) applyMasterVolume_(level);
}

void ThemePlaybackController::HandleRecordingStarted() {
  // A fade still running would raise the volume again during the recording, so it is stopped
  // before the drop to 0.
  if (tween_) tween_.Kill();
  tween_ = {};
  level_ = 0;
  Apply(0);
}

void ThemePlaybackController::HandleRecordingFinished() {
  if (tween_) tween_.Kill();
  const std::weak_ptr<ThemePlaybackController> weak = weak_from_this();
  // The fade keeps one speed whatever its start: from 0 it takes 0.3 s, and a second finish event
  // at level 0.5 gives 0.5 x 0.3 = 0.15 s.
  tween_ = Platform::Tweens::To(
      [weak](float level) {
        const auto self = weak.lock();
        if (!self) return;
        self->level_ = level;
        self->Apply(level);
      },
      level_, 1.0f, (1.0f - level_) * FadeSeconds);
}

}  // namespace Velmoor::App::Wordvale
