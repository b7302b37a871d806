#pragma once
// A room's story: the speaking rabbit and its voice. Shown, it plays the voice with the rabbit's
// mouth driven by it and reports the end of the voice (OnSpeechEnded: the room's exit button
// glows). Hidden, its object goes inactive and a playing voice stops at once; hidden for a room
// sliding away, the object stays and the voice fades out over 1 s. The end of a voice that was
// stopped so is not reported.

#include <functional>
#include <memory>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class AudioSource;
}

namespace Velmoor::App::Artgame {

class ArtgameEducationController;

// The mouth of a speaking character: the AudioSpectrumDataAnimatorBooleanSwitcher on the
// animator's object, switched on and given the voice's source (it switches itself off at the
// end). Nothing without either.
void EnableMouthAnimation(const Platform::Ref<Platform::Animator>& animator,
                          const Platform::Ref<Platform::AudioSource>& source);

class ArtgameEducationInformer final
    : public MonoControllerInformerBase<ArtgameEducationController> {
 public:
  static constexpr float SlidingFade = 1.0f;

  ArtgameEducationInformer() = default;

  const Quarn::Sound::AudioInfo& SoundInfo() const noexcept { return _soundInfo; }

  void Show() override;
  void Hide() override;
  void Hide(bool whenSlidingAway);
  void Play();
  void SpeechEnded();

  // The document's fields.
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Quarn::Sound::Sound> _sound;

 protected:
  void OnDestroy() override;

 private:
  // The voice's end is no longer heard.
  void Unlisten();

  Quarn::Sound::AudioInfo _soundInfo;
  Base::Subscription _soundEnded;
};

class ArtgameEducationController final
    : public ControllerInformerBase<ArtgameEducationInformer, ArtgameEducationController> {
 public:
  // Initialise it at once: the informer is bound to it then.
  explicit ArtgameEducationController(Platform::Ref<ArtgameEducationInformer> informer);

  std::function<void()> OnSpeechEnded;

  void Show();
  void Hide(bool whenSlidingAway);
  void Play();
  void CommandSpeechEnded();
};

}  // namespace Velmoor::App::Artgame
