#pragma once
// One number button of a select-number puzzle. Its highlight shows while the primary pointer
// presses it; a click by the primary pointer raises OnClick with IsCorrectAnswer, then the
// authored slot. Other fingers are ignored. SetEnabled switches its collider, and so its taps.

#include "base/Event.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Collider2D;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Numbers {

class NumbersSelectNumberButton : public Platform::MonoBehaviour,
                                  public Platform::IPointerDownHandler,
                                  public Platform::IPointerUpHandler,
                                  public Platform::IPointerClickHandler {
 public:
  NumbersSelectNumberButton() = default;

  void SetEnabled(bool enabled);
  const Platform::Ref<Platform::SpriteRenderer>& BlinkSpriteRenderer() const noexcept {
    return _blinkSpriteRenderer;
  }

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnPointerClick(Platform::PointerEventData& eventData) override;

  Base::Event<bool> OnClick;

  // The document's fields.
  bool IsCorrectAnswer = false;
  Platform::Ref<Platform::SpriteRenderer> _highlightSprite;
  Platform::Ref<Platform::SpriteRenderer> _blinkSpriteRenderer;
  Platform::Ref<Platform::Collider2D> _collider2D;
  Platform::InspectorEvent<> _onClick;

 protected:
  void Start() override;

 private:
  void SetHighlight(bool visible);
};

}  // namespace Velmoor::App::Numbers
