/*
 * Plays a room's spoken story and tells the room when the voice has run to its end. Calls go down
 * from the controller to the informer, which holds the playing sound and the subscription to its
 * end; the end comes back up through SpeechEnded to the OnSpeechEnded callback. Both places that
 * stop the voice drop the subscription first, so a stop is not taken for an end.
 */
#include "games/colouring/gallery/ArtgameEducation.h"

#include <utility>

#include "framework/engine/scene/RandomTriggerSwitcher.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Artgame {

void EnableMouthAnimation(const Platform::Ref<Platform::Animator>& animator,
                          const Platform::Ref<Platform::AudioSource>& source) {
  if (!animator) return;
  const auto mouth = animator->GetComponent<AudioSpectrumDataAnimatorBooleanSwitcher>();
  if (!mouth) return;
  mouth->SetEnabled(true);
  mouth->SetAudioSource(source);
}

// ---- the story view ---------------------------------------------------------------------------

void ArtgameEducationInformer::Show() { MonoControllerInformerBase::Show(); }

void ArtgameEducationInformer::Hide() { Hide(false); }

void ArtgameEducationInformer::Hide(bool whenSlidingAway) {
  Unlisten();
  if (whenSlidingAway) {
    _soundInfo.Stop(SlidingFade);
    return;
  }
  _soundInfo.Stop();
  MonoControllerInformerBase::Hide();
}

void ArtgameEducationInformer::Play() {
  // Lets go of an earlier voice, whose end would otherwise be reported while the new one speaks.
  Unlisten();
  if (!_sound) return;
  _soundInfo = Quarn::Sound::SoundUtil::PlayInstance(_sound);
  if (const std::shared_ptr<Quarn::Sound::AudioTask>& task = _soundInfo.Task()) {
    const Platform::Ref<ArtgameEducationInformer> self(this);
    _soundEnded = task->End().Subscribe([self](Reo::ITask&, const Base::Any&, bool) {
      if (!self) return;
      // Unlistening comes before the report: a callback that calls Play makes a new subscription,
      // which a later Unlisten would drop.
      self->Unlisten();
      self->SpeechEnded();
    });
  }
  // Only now is there a source: it belongs to the voice just started.
  EnableMouthAnimation(_animator, _soundInfo.Source());
}

void ArtgameEducationInformer::SpeechEnded() {
  if (const auto controller = Controller()) controller->CommandSpeechEnded();
}

void ArtgameEducationInformer::Unlisten() { _soundEnded.Dispose(); }

void ArtgameEducationInformer::OnDestroy() {
  Unlisten();
  _soundInfo.Stop();
  MonoControllerInformerBase::OnDestroy();
}

// ---- its controller ---------------------------------------------------------------------------

ArtgameEducationController::ArtgameEducationController(
    Platform::Ref<ArtgameEducationInformer> informer)
    : ControllerInformerBase(std::move(informer)) {}

void ArtgameEducationController::Show() {
  if (informer_) informer_->Show();
}

void ArtgameEducationController::Hide(bool whenSlidingAway) {
  if (informer_) informer_->Hide(whenSlidingAway);
}

void ArtgameEducationController::Play() {
  if (informer_) informer_->Play();
}

void ArtgameEducationController::CommandSpeechEnded() {
  if (OnSpeechEnded) OnSpeechEnded();
}

}  // namespace Velmoor::App::Artgame
