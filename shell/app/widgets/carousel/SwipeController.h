#pragma once
// SwipeController: turns a short stroke on its surface into one of four directions for the
// receiver (an ISwiper on Target). A stroke must cover Sensitivity per cent of the screen side
// along its main axis. A tap that was no swipe is passed on to the first object below the
// surface that handles clicks.

#include <cstdint>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class SwipeController : public Platform::MonoBehaviour,
                        public Platform::IPointerDownHandler,
                        public Platform::IPointerUpHandler,
                        public Platform::IPointerClickHandler {
 public:
  enum class Direction : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

  class ISwiper {
   public:
    virtual ~ISwiper() = default;
    virtual void OnSwipe(Direction direction) = 0;
  };

  SwipeController() = default;

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnPointerClick(Platform::PointerEventData& eventData) override;
  // d is the stroke's start minus its end, in screen pixels (y up).
  Direction GetSwipeDirection(const Platform::Vector2& d) const;

  Direction LastDirection() const noexcept { return _direction; }

  Platform::Ref<Platform::GameObject> Target;
  float Sensitivity = 1.0f;

 protected:
  void Start() override;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Vector2 _responsiveness;
  Platform::Ref<ISwiper> _target;
  Platform::Vector2 _startPoint;
  Direction _direction = Direction::None;
};

using ISwiper = SwipeController::ISwiper;

}  // namespace Velmoor::App
