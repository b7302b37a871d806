#pragma once
// The toolbar's eraser button: a button that reports a pointer entering it (a finger pressing
// on it or sliding onto it) and shows whether its mode is on through the "Active" boolean of the
// first animator among its children.

#include "base/Event.h"
#include "platform/ui/controls/Button.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class PointerEventData;
}

namespace Velmoor::App::Artgame {

namespace detail {
void RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& module);
}

class ModalButton : public Platform::Button {
 public:
  ModalButton() = default;

  // Raised with the button and the pointer data before the button's own enter handling.
  Base::Event<ModalButton&, Platform::PointerEventData&>& PointerEnter() noexcept {
    return pointerEnter_;
  }

  bool IsModeActive() const noexcept { return _isModeActive; }
  void SetIsModeActive(bool value);

  void OnPointerEnter(Platform::PointerEventData& eventData) override;

 private:
  friend void detail::RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& module);

  bool _isModeActive = false;
  Base::Event<ModalButton&, Platform::PointerEventData&> pointerEnter_;
};

}  // namespace Velmoor::App::Artgame
