#pragma once
// The speaker button the English activities put beside an item: pressing darkens it to 70 %
// (0.2 s), releasing raises Clicked with the sound the item stands for, plays the click and
// brings the colour back (0.2 s). Show and Hide scale it in and out. At most one colour tween and
// one show or hide tween run at a time; disposing the controller kills both. Main thread only.

#include "base/Event.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class AudioSource;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::Marwen::Core {

// What the button's template sets.
class SpeakerButtonHierarchy : public Platform::MonoBehaviour {
 public:
  SpeakerButtonHierarchy() = default;

  // Its colour when the controller is made is the normal colour.
  Platform::Ref<Platform::SpriteRenderer> SpriteRenderer;
  Quarn::Engine::AssetReference<Platform::AudioClip> LinkedSound;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  // Plays its own clip as the click.
  Platform::Ref<Platform::AudioSource> ClickAudioSource;
};

class SpeakerButtonController final : public Quarn::Disposable::DisposableBase {
 public:
  using LinkedSoundReference = Quarn::Engine::AssetReference<Platform::AudioClip>;

  explicit SpeakerButtonController(Platform::Ref<SpeakerButtonHierarchy> hierarchy);
  ~SpeakerButtonController() override;

  Base::Event<SpeakerButtonController&, const LinkedSoundReference&> Clicked;

  const LinkedSoundReference& AudioClipReference() const;
  void Hide(float duration);
  void Show(float duration);

  void HandlePointerDown();
  void HandlePointerUp();

 private:
  void Fade(const Platform::Color& color);

  Platform::Ref<SpeakerButtonHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _fade;
  Quarn::Disposable::DisposableToken<> _showHide;
  Platform::Color _startColor;
};

}  // namespace Velmoor::Marwen::Core
