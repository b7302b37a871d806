/*
 * Turns the pointer events of a speaker button into colour, sound and a Clicked event, and scales
 * the button in and out. Press and release both go through Fade and its single token, based on the
 * colour read in the constructor. Show and Hide share another token, so each one cancels the
 * other.
 */
#include "edition/kit/SpeakerButtonController.h"

#include <utility>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Marwen::Core {

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float PressedShade = 0.7f;

}  // namespace

SpeakerButtonController::SpeakerButtonController(Platform::Ref<SpeakerButtonHierarchy> hierarchy)
    : _hierarchy(std::move(hierarchy)) {
  if (!_hierarchy) return;
  if (_hierarchy->SpriteRenderer) _startColor = _hierarchy->SpriteRenderer->Color();
  if (const auto& draggable = _hierarchy->SimpleDraggableBehaviour) {
    // The button's own handlers take the place of any others.
    draggable->PointerDown.Clear();
    draggable->PointerUp.Clear();
    AddDisposable(draggable->PointerDown.Subscribe(
        [this](Platform::PointerEventData&) { HandlePointerDown(); }));
    AddDisposable(
        draggable->PointerUp.Subscribe([this](Platform::PointerEventData&) { HandlePointerUp(); }));
  }
}

SpeakerButtonController::~SpeakerButtonController() {
  if (!IsDisposed()) Dispose();
}

const SpeakerButtonController::LinkedSoundReference& SpeakerButtonController::AudioClipReference()
    const {
  // Needs a controller made with a hierarchy. The result refers into that hierarchy and is valid
  // only as long as it lives.
  return _hierarchy->LinkedSound;
}

void SpeakerButtonController::Fade(const Platform::Color& color) {
  const Platform::Ref<Platform::SpriteRenderer> sprite =
      _hierarchy ? _hierarchy->SpriteRenderer : nullptr;
  if (!sprite) return;
  // The tween starts from the sprite's current colour, so a quick release turns back from a
  // half-darkened shade without a jump.
  _fade.SetValue(AddDisposable(Platform::Tweens::ToTarget(
      sprite, [sprite] { return sprite->Color(); },
      [sprite](const Platform::Color& value) { sprite->SetColor(value); }, color, FadeSeconds)));
}

void SpeakerButtonController::HandlePointerDown() {
  // Alpha is left alone: a start colour of (1.0, 0.5, 0.2, 0.8) darkens to (0.7, 0.35, 0.14, 0.8).
  Fade(Platform::Color(_startColor.r * PressedShade, _startColor.g * PressedShade,
                       _startColor.b * PressedShade, _startColor.a));
}

void SpeakerButtonController::HandlePointerUp() {
  if (_hierarchy) Clicked.Raise(*this, _hierarchy->LinkedSound);
  // A Clicked listener may have disposed this controller or destroyed the button, so both are
  // checked again before the sound and the fade.
  if (IsDisposed() || !_hierarchy) return;
  if (const auto& source = _hierarchy->ClickAudioSource; source && source->Clip())
    source->PlayOneShot(source->Clip());
  Fade(_startColor);
}

void SpeakerButtonController::Hide(float duration) {
  // Stops a running Show or Hide first; otherwise two tweens would pull the scale in different
  // directions.
  _showHide.DisposeValue();
  if (!_hierarchy) return;
  const Platform::Ref<Platform::GameObject> object = _hierarchy->GameObject();
  const Platform::Ref<Platform::Transform> transform = _hierarchy->Transform();
  if (duration <= 0.0f) {
    transform->SetLocalScale(Platform::Vector3::Zero());
    object->SetActive(false);
    return;
  }
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(
      Platform::Tweens::Scale(transform, 0.0f, duration).SetEase(Platform::Ease::InBack));
  // The object is switched off only once the scaling has ended, as an inactive object would vanish
  // at once.
  sequence.AppendCallback([object] {
    if (object) object->SetActive(false);
  });
  _showHide.SetValue(AddDisposable(Platform::Tween(sequence)));
}

void SpeakerButtonController::Show(float duration) {
  _showHide.DisposeValue();
  if (!_hierarchy) return;
  const Platform::Ref<Platform::Transform> transform = _hierarchy->Transform();
  // Undoes the deactivation by Hide, and comes before the tween so that the growth is visible. The
  // scale is not reset, so a Hide interrupted at 0.4 grows back from 0.4.
  _hierarchy->GameObject()->SetActive(true);
  if (duration <= 0.0f) {
    transform->SetLocalScale(Platform::Vector3::One());
    return;
  }
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(
      Platform::Tweens::Scale(transform, 1.0f, duration).SetEase(Platform::Ease::OutBack));
  _showHide.SetValue(AddDisposable(Platform::Tween(sequence)));
}

}  // namespace Velmoor::Marwen::Core
