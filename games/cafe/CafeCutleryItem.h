#pragma once
// The cutlery of the feeding game (spoon, fork, paw) and its buttons. A picked item turns to its
// pick-up angle; returned, it turns back, empties and flies home in 0.5 s, its shadow shown on
// arrival.

#include <vector>

#include "games/cafe/Meal.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class SpriteRenderer;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Cafe {

class CafeCutleryItem final : public Platform::MonoBehaviour {
 public:
  CafeCutleryItem() = default;
  ~CafeCutleryItem() override;

  void PickUp();
  // Only while picked.
  void Return();
  void SetEmpty();
  void SetFilled(const Platform::Ref<Meal>& meal, MealQuality quality);
  // The filled sprite's world position, else the item's.
  Platform::Vector3 FilledPos() const;

  bool IsFilled() const noexcept { return _isFilled; }
  bool IsPicked() const noexcept { return _isPicked; }

  // The document's fields.
  Platform::Ref<Platform::SpriteRenderer> _filledSprite;
  Platform::Ref<Platform::SpriteRenderer> _shadow;
  Platform::Ref<Quarn::Sound::Sound> ScoopCorrect;
  Platform::Ref<Quarn::Sound::Sound> ScoopWrongInSoup;
  Platform::Ref<Quarn::Sound::Sound> ScoopWrongInNonSoup;
  std::vector<Platform::Ref<Platform::GameObject>> _soupObjects;
  float _pickUpRotationZ = 0.0f;
  float _pickUpRotationDuration = 0.2f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Platform::Vector3 _startPosition;
  Platform::Vector3 _startRotation;
  bool _isFilled = false;
  bool _isPicked = false;
  Platform::Tween _rotationTween;
  Platform::Tween _returnTween;
};

class CutleryButton final : public Platform::MonoBehaviour {
 public:
  CutleryButton() = default;

  // The active sprite shown and the base one hidden when true; the reverse when false.
  void SetActive(bool active);

  // The document's fields.
  Platform::Ref<Platform::SpriteRenderer> _activeSprite;
  Platform::Ref<Platform::SpriteRenderer> _baseSprite;
};

}  // namespace Velmoor::Cafe
