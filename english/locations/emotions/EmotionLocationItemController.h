#pragma once
// One emotion picture of a choose stage: placed at its position with the emotion's picture, the
// highlight, right and wrong backs hidden; it slides in and out, pulses its highlight as the hint
// and shows right or wrong with their sounds. Clicked fires on pointer-up while it takes taps.
// Dispose deactivates the picture and kills its tweens.

#include <memory>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/locations/emotions/EmotionsDescription.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App::Wordvale::Emotions {

class EmotionLocationItemController final : public Base::IDisposable {
 public:
  EmotionLocationItemController(Platform::Ref<EmotionsLocationItemHierarchy> hierarchy,
                                const Platform::Ref<Platform::Transform>& position,
                                Platform::Ref<EmotionsLevelItemDescription> description);
  ~EmotionLocationItemController() override;

  Base::Event<EmotionLocationItemController&>& Clicked() { return clicked_; }
  const Platform::Ref<EmotionsLevelItemDescription>& Description() const noexcept {
    return description_;
  }
  const Platform::Ref<EmotionsLocationItemHierarchy>& Hierarchy() const noexcept {
    return hierarchy_;
  }
  float PositionY() const;
  void SetInteractable(bool interactable) noexcept { interactable_ = interactable; }

  // Activated `offset` units right of its place, back to it over `duration` (out-back).
  Platform::Tween Show(float delay, float duration, float offset);
  // Slides `offset` units right over `duration` after `delay`, then deactivates.
  Platform::Tween Hide(float delay, float duration, float offset);
  // The hint: the highlight fades in and out (0.5 s each way), looping.
  void Highlight();
  // A running highlight fades out over 0.2 s.
  void StopHighlight();
  void ShowRight();
  void ShowWrong();
  void Dispose() override;

 private:
  void OnPointerUp(Platform::PointerEventData& data);
  void SetHighlightAlpha(float alpha);

  Base::Event<EmotionLocationItemController&> clicked_;
  Platform::Ref<EmotionsLocationItemHierarchy> hierarchy_;
  Platform::Ref<Platform::Transform> transform_;
  Platform::Ref<EmotionsLevelItemDescription> description_;
  Platform::Color highlightColor_;
  Platform::Vector3 place_;
  Platform::Tween moveSequence_;
  Platform::Tween highlightSequence_;
  Base::Subscription pointerUp_;
  bool interactable_ = true;
  bool highlighted_ = false;
};

}  // namespace Velmoor::App::Wordvale::Emotions
