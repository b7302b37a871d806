#pragma once
// A push button: onClick runs on a left click (or a touch) released over it, and on submit,
// while it is active and interactable. Submit also shows the pressed state for the fade
// duration.

#include "platform/assets/InspectorEvent.h"
#include "platform/ui/controls/Selectable.h"

namespace Platform {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  using ButtonClickedEvent = InspectorEvent<>;

  Button() = default;

  ButtonClickedEvent& OnClick() noexcept { return onClick_; }
  void SetOnClick(const ButtonClickedEvent& value) { onClick_ = value; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  void Press();
  Routine FinishSubmit();

  ButtonClickedEvent onClick_;
};

}  // namespace Platform
