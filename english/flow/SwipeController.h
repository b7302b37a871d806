#pragma once
// The English views' swipe surface: a stroke of at least Sensitivity per cent of the screen side
// along its main axis (horizontal when both are equal) is a swipe for the target (the ISwiper on
// Target); anything shorter is a tap, and its pointer down, up and click go on to the first
// object below the surface that handles each. A swipe keeps both its pointer up and its click
// from the views beneath. Unlike the shell's carousel surface it also passes presses on, so the
// views below it keep their press feedback.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/app/widgets/carousel/SwipeController.h"

namespace Velmoor::App::Wordvale {

class SwipeController final : public Platform::MonoBehaviour,
                              public Platform::IPointerDownHandler,
                              public Platform::IPointerUpHandler,
                              public Platform::IPointerClickHandler {
 public:
  using Direction = App::SwipeController::Direction;
  using ISwiper = App::ISwiper;

  SwipeController() = default;

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnPointerClick(Platform::PointerEventData& eventData) override;
  // delta: the stroke's start minus its end, in screen pixels.
  Direction GetSwipeDirection(const Platform::Vector2& delta) const;
  Direction LastDirection() const noexcept { return _direction; }

  Platform::Ref<Platform::GameObject> Target;
  float Sensitivity = 1.0f;

 protected:
  void Start() override;

 private:
  template <class H>
  void PassOn(Platform::PointerEventData& eventData, void (*functor)(H&, Platform::BaseEventData&));

  Platform::Vector2 _responsiveness;
  Platform::Ref<ISwiper> _target;
  Platform::Vector2 _startPoint;
  Direction _direction = Direction::None;
};

}  // namespace Velmoor::App::Wordvale
