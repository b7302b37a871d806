/*
 * Drives one emotion picture from its scene hierarchy: its place, its taps, its highlight and its
 * right or wrong feedback. The constructor records the resting place and the highlight's authored
 * colour, and the later slides and fades are computed from these two values and not from the
 * current state. One tween handle serves the moves and another the highlight, and each new tween
 * kills the one before it. After Dispose the scene references are null, which turns the later
 * calls into no-ops.
 */
#include "english/locations/emotions/EmotionLocationItemController.h"

#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale::Emotions {

namespace {

// Switches the renderer's whole GameObject, so children and other components on it go with it.
void SetShown(const Platform::Ref<Platform::SpriteRenderer>& renderer, bool shown) {
  if (renderer) renderer->GameObject()->SetActive(shown);
}

void PlayOnce(const Platform::Ref<Platform::AudioSource>& source,
              const Platform::Ref<Platform::AudioClip>& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

EmotionLocationItemController::EmotionLocationItemController(
    Platform::Ref<EmotionsLocationItemHierarchy> hierarchy,
    const Platform::Ref<Platform::Transform>& position,
    Platform::Ref<EmotionsLevelItemDescription> description)
    : hierarchy_(std::move(hierarchy)), description_(std::move(description)) {
  // Without a hierarchy the controller stays inert: transform_ is null, PositionY gives 0 and Show
  // and Hide return an empty tween.
  if (!hierarchy_) return;
  transform_ = hierarchy_->Transform();
  if (position) transform_->SetPosition(position->Position());
  // Read back after the optional move, so with no position given the resting place is where the
  // object already stood.
  place_ = transform_->Position();
  if (hierarchy_->Icon && description_ && description_->Word)
    hierarchy_->Icon->SetSprite(
        Quarn::Engine::AssetProvider::GetOrNull(description_->Word->Sprite));
  if (const auto& highlight = hierarchy_->HighlightSpriteRenderer) {
    // Kept before any fade changes the alpha. It is the peak of the pulse: a highlight authored at
    // alpha 0.6 pulses between 0 and 0.6.
    highlightColor_ = highlight->Color();
    SetShown(highlight, false);
  }
  SetShown(hierarchy_->RightBack, false);
  SetShown(hierarchy_->WrongBack, false);
  if (hierarchy_->Button) {
    // The handler captures this, so the subscription must not outlive the controller; Dispose ends
    // it first.
    pointerUp_ = hierarchy_->Button->PointerUp.Subscribe(
        [this](Platform::PointerEventData& data) { OnPointerUp(data); });
  }
}

EmotionLocationItemController::~EmotionLocationItemController() { Dispose(); }

float EmotionLocationItemController::PositionY() const {
  return transform_ ? transform_->Position().y : 0.0f;
}

void EmotionLocationItemController::OnPointerUp(Platform::PointerEventData&) {
  if (interactable_) clicked_.Raise(*this);
}

Platform::Tween EmotionLocationItemController::Show(float delay, float duration, float offset) {
  // Also drops a Hide still under way, whose completion would otherwise deactivate the picture
  // just shown.
  moveSequence_.Kill();
  if (!transform_) return {};
  const auto transform = transform_;
  // The jump and the activation happen at once; only the slide waits for the delay. With the place
  // at x = 2 and an offset of 7 the picture appears at 9 and returns to 2.
  transform->SetPosition(place_ + Platform::Vector3(offset, 0, 0));
  transform->GameObject()->SetActive(true);
  moveSequence_ = Platform::Tweens::Move(transform, place_, duration)
                      .SetEase(Platform::Ease::OutBack)
                      .SetDelay(delay);
  return moveSequence_;
}

Platform::Tween EmotionLocationItemController::Hide(float delay, float duration, float offset) {
  moveSequence_.Kill();
  if (!transform_) return {};
  const auto transform = transform_;
  moveSequence_ =
      Platform::Tweens::Move(transform, place_ + Platform::Vector3(offset, 0, 0), duration)
          .SetDelay(delay)
          .OnComplete([transform] {
            if (transform) transform->GameObject()->SetActive(false);
          });
  return moveSequence_;
}

void EmotionLocationItemController::SetHighlightAlpha(float alpha) {
  const auto& highlight = hierarchy_ ? hierarchy_->HighlightSpriteRenderer : nullptr;
  if (!highlight) return;
  Platform::Color color = highlightColor_;
  color.a = alpha;
  highlight->SetColor(color);
}

void EmotionLocationItemController::Highlight() {
  const auto highlight = hierarchy_ ? hierarchy_->HighlightSpriteRenderer : nullptr;
  if (!highlight) return;
  highlightSequence_.Kill();
  highlighted_ = true;
  // Alpha goes to 0 before the object is activated, so it does not flash at its authored alpha.
  SetHighlightAlpha(0);
  SetShown(highlight, true);
  const float authored = highlightColor_.a;
  const Platform::Color base = highlightColor_;
  auto setter = [highlight, base](float a) {
    if (!highlight) return;
    Platform::Color c = base;
    c.a = a;
    highlight->SetColor(c);
  };
  highlightSequence_ = Platform::Tweens::Sequence()
                           .Append(Platform::Tweens::To(setter, 0.0f, authored, 0.5f)
                                       .SetTarget(Platform::Ref<Platform::Object>(highlight)))
                           .Append(Platform::Tweens::To(setter, authored, 0.0f, 0.5f)
                                       .SetTarget(Platform::Ref<Platform::Object>(highlight)))
                           .SetLoops(-1);
}

void EmotionLocationItemController::StopHighlight() {
  // Safe to repeat: a picture that was not highlighted, or is already fading out, is left alone.
  if (!highlighted_) return;
  highlighted_ = false;
  highlightSequence_.Kill();
  const auto highlight = hierarchy_ ? hierarchy_->HighlightSpriteRenderer : nullptr;
  if (!highlight) return;
  const Platform::Color base = highlightColor_;
  // Starts from the alpha of the moment, so a pulse caught at 0.3 fades from 0.3 without a jump.
  const float from = highlight->Color().a;
  highlightSequence_ = Platform::Tweens::To(
                           [highlight, base](float a) {
                             if (!highlight) return;
                             Platform::Color c = base;
                             c.a = a;
                             highlight->SetColor(c);
                           },
                           from, 0.0f, 0.2f)
                           .SetTarget(Platform::Ref<Platform::Object>(highlight));
}

void EmotionLocationItemController::ShowRight() {
  if (!hierarchy_) return;
  SetShown(hierarchy_->RightBack, true);
  PlayOnce(hierarchy_->AudioSource, hierarchy_->RightSound);
}

void EmotionLocationItemController::ShowWrong() {
  if (!hierarchy_) return;
  SetShown(hierarchy_->WrongBack, true);
  PlayOnce(hierarchy_->AudioSource, hierarchy_->WrongSound);
}

// May run twice, once from the owner and again from the destructor; the second run finds null
// references. The description is kept, so Description() still answers afterwards.
void EmotionLocationItemController::Dispose() {
  pointerUp_.Dispose();
  moveSequence_.Kill();
  highlightSequence_.Kill();
  if (transform_) transform_->GameObject()->SetActive(false);
  transform_ = nullptr;
  hierarchy_ = nullptr;
}

}  // namespace Velmoor::App::Wordvale::Emotions
