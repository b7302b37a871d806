#pragma once
// Scroll buttons. ScrollRectScript scrolls the scroll view on its object while a direction
// button is held: each frame the first held direction in the order down, up, right, left moves
// the normalised position by ScrollAmount, until the primary pointer is released (which clears
// that direction). ScrollButton is such a button: a press on it holds its side's direction.

#include "framework/math/Side.h"
#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class ScrollRect;
}

namespace Quarn::Engine::UI {

class ScrollRectScript : public Platform::MonoBehaviour {
 public:
  ScrollRectScript() = default;

  float ScrollAmount() const noexcept { return _scrollAmount; }
  void SetScrollAmount(float value) { _scrollAmount = value; }

  void ButtonUpIsPressed();
  void ButtonDownIsPressed();
  void ButtonLeftIsPressed();
  void ButtonRightIsPressed();

 protected:
  void Start() override;
  void Update() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  // The held direction's flag is cleared on release; otherwise the view moves along `axis`.
  void Serve(bool& flag, int axis, float sign);

  float _scrollAmount = 0.01f;
  Platform::Ref<Platform::ScrollRect> _scrollRect;
  bool _mouseDown = false;
  bool _buttonDown = false;
  bool _buttonUp = false;
  bool _buttonLeft = false;
  bool _buttonRight = false;
};

class ScrollButton : public Platform::MonoBehaviour, public Platform::IPointerDownHandler {
 public:
  ScrollButton() = default;

  Platform::Ref<ScrollRectScript> scrollRectScript;
  Side isDownButton = Side::None;

  void OnPointerDown(Platform::PointerEventData& eventData) override;
};

}  // namespace Quarn::Engine::UI
