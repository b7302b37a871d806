/*
 * Turns the concert's calls into sound and animation for one musician. The first PlayCorrectSample
 * starts a sample and sets the playing flag; later calls find the flag set, only animate and
 * return the same AudioInfo. Stopping or failing leaves the flag set, so Reset has to come before
 * the musician can start another sample.
 */
#include "games/band/stage/MusicianController.h"

#include "framework/engine/sound/SoundUtil.h"
#include "games/band/flow/RockBandLevel.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/MusicianInformer.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Rockband {

MusicianController::MusicianController(Platform::Ref<MusicianInformer> informer,
                                       const MusicianInfo* info)
    : ControllerInformerBase(std::move(informer)), _info(info) {}

Quarn::Sound::AudioInfo MusicianController::PlayCorrectSample(std::int32_t step, float startTime,
                                                              bool rockIt) {
  if (!_isPlaying) {
    const auto controller = GameController();
    const auto& sequence = controller ? controller->CurrentSequence() : nullptr;
    Platform::Ref<Quarn::Sound::Sound> sample;
    // A negative step would turn into a huge index in the cast, so it leaves the sample empty
    // instead.
    if (sequence && step >= 0) sample = sequence->GetSoundSample(static_cast<std::size_t>(step));
    _audioInfo =
        Quarn::Sound::SoundUtil::PlayInstance(sample, std::nullopt, startTime, std::nullopt, 1.0f);
    if (startTime > 0.0f) {
      if (const auto source = _audioInfo.Source()) {
        // Silenced before the tween starts, so the join is not heard at full volume first. A
        // startTime of 3.2 ramps from 0 to 1; a startTime of 0 skips this block.
        source->SetVolume(0.0f);
        Platform::Tweens::ToTarget(
            source, [source] { return source->Volume(); },
            [source](float volume) { source->SetVolume(volume); }, 1.0f, JoinFadeDuration);
      }
    }
  }
  if (informer_) {
    if (rockIt)
      informer_->RockIt();
    else
      informer_->Play();
  }
  // Set even when no sample was found, so the next tap does not look it up again.
  _isPlaying = true;
  return _audioInfo;
}

// Does not stop the sound: a running sample plays on until StopSample or a lost concert.
void MusicianController::Reset() {
  _isPlaying = false;
  if (informer_) informer_->IdleCalm();
}

void MusicianController::Celebrate() {
  if (informer_) informer_->Win();
}

void MusicianController::OnConcertEnd(bool isSuccess) {
  if (isSuccess) return;
  StopSample();
  if (informer_) informer_->Fail();
}

void MusicianController::StopSample() {
  if (_audioInfo.IsPlaying()) _audioInfo.Stop();
}

void MusicianController::PauseSample(bool isPause) {
  if (!_audioInfo.IsPlaying()) return;
  const auto source = _audioInfo.Source();
  if (!source) return;
  if (isPause)
    source->Pause();
  else
    source->UnPause();
}

// Only announces the tap through the controller's event; whether it was the right musician is not
// judged here.
void MusicianController::CommandClick() {
  if (const auto controller = GameController())
    controller->PlayMusicianCommanded.Raise(
        std::dynamic_pointer_cast<MusicianController>(shared_from_this()));
}

}  // namespace Velmoor::App::Rockband
