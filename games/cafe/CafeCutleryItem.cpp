/*
 * Turns a piece of cutlery when it is picked up and brings it back to its resting pose afterwards.
 * Awake records that pose, PickUp hides the shadow and starts the turn, and Return rotates,
 * empties and moves the item home. The rotation and the flight are separate tweens, and each is
 * killed before its successor starts, so that two never drive the same value.
 */
#include "games/cafe/CafeCutleryItem.h"

#include "framework/engine/assets/AssetProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::Cafe {

namespace {
constexpr float kReturnDuration = 0.5f;
}

CafeCutleryItem::~CafeCutleryItem() = default;

void CafeCutleryItem::Awake() {
  // World position but local rotation, matching Move and LocalRotate in Return.
  _startPosition = Transform()->Position();
  _startRotation = Transform()->LocalEulerAngles();
}

void CafeCutleryItem::OnDestroy() {
  // The tweens write to this item's transform, so they must not outlive it.
  _rotationTween.Kill();
  _returnTween.Kill();
}

void CafeCutleryItem::PickUp() {
  _isPicked = true;
  // A pick-up can come while the item still flies home; left running, the flight would go on
  // pulling it to the start.
  _returnTween.Kill();
  if (_shadow) _shadow->SetEnabled(false);
  if (_pickUpRotationZ != _startRotation.z) {
    _rotationTween.Kill();
    _rotationTween = Platform::Tweens::LocalRotate(
                         Transform(), {_startRotation.x, _startRotation.y, _pickUpRotationZ},
                         _pickUpRotationDuration, Platform::RotateMode::Fast)
                         .SetEase(Platform::Ease::InOutCubic);
  }
}

void CafeCutleryItem::Return() {
  if (!_isPicked) return;
  _rotationTween.Kill();
  _rotationTween = Platform::Tweens::LocalRotate(Transform(), _startRotation,
                                                 _pickUpRotationDuration, Platform::RotateMode::Fast)
                       .SetEase(Platform::Ease::InOutCubic);
  if (_isFilled) SetEmpty();
  _isPicked = false;
  _returnTween.Kill();
  const Platform::Ref<CafeCutleryItem> self(this);
  _returnTween = Platform::Tweens::Move(Transform(), _startPosition, kReturnDuration)
                     .SetEase(Platform::Ease::InOutCubic)
                     .OnComplete([self] {
                       if (self && self->_shadow) self->_shadow->SetEnabled(true);
                     });
}

void CafeCutleryItem::SetEmpty() {
  _isFilled = false;
  if (_filledSprite) _filledSprite->SetEnabled(false);
}

void CafeCutleryItem::SetFilled(const Platform::Ref<Meal>& meal, MealQuality quality) {
  _isFilled = true;
  if (_filledSprite) {
    _filledSprite->SetEnabled(true);
    // Without a meal the sprite is shown with the picture it had before.
    if (meal) _filledSprite->SetSprite(meal->SpoonFillSprite(quality));
  }
  if (meal && meal->IsSoup())
    for (const auto& soup : _soupObjects)
      if (soup) soup->SetActive(true);
}

Platform::Vector3 CafeCutleryItem::FilledPos() const {
  return _filledSprite ? _filledSprite->Transform()->Position() : Transform()->Position();
}

// Either sprite may be unset; the one present is still switched.
void CutleryButton::SetActive(bool active) {
  if (_activeSprite) _activeSprite->SetEnabled(active);
  if (_baseSprite) _baseSprite->SetEnabled(!active);
}

}  // namespace Velmoor::Cafe
