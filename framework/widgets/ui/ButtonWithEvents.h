#pragma once
// ButtonWithEvents: a button that, when the pointer enters it, raises onPointerEnter with the
// pointer data and then does the button's own enter handling. The list bindings listen to it.

#include <memory>

#include "framework/widgets/WidgetsTypes.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/PointerEventData.h"

namespace Quarn::Engine::UI {

class ButtonWithEvents : public Platform::Button {
 public:
  using PointerEvent = Platform::InspectorEvent<std::shared_ptr<Platform::PointerEventData>>;

  ButtonWithEvents() = default;

  PointerEvent& OnPointerEnterEvent() noexcept { return onPointerEnter; }
  // The data must be shared (made with std::make_shared, as the input modules make it).
  void OnPointerEnter(Platform::PointerEventData& eventData) override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);
  PointerEvent onPointerEnter;
};

}  // namespace Quarn::Engine::UI
