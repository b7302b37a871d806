#pragma once
// Placed inside an item view template: a click of its button tells the source shown by the item
// view's binding context (on the same object) that it was clicked, when that source wants to know
// (IBindingTargetOnItemClicked), with this component's scene object.

#include "framework/binding/IBindit.h"
#include "framework/binding/lists/ListTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/controls/Button.h"

namespace UIBinding::Lists {

class ButtonOnClickedItemCaller : public Platform::MonoBehaviour {
 public:
  ButtonOnClickedItemCaller() = default;

  Platform::Ref<Platform::Button> GetButton() const noexcept { return button_; }
  void SetButton(Platform::Ref<Platform::Button> button) { button_ = std::move(button); }
  void HandleButtonClick();

 protected:
  void Awake() override;

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Button> button_;
  Platform::Ref<Base::IBindingContext> bindingContext_;
};

}  // namespace UIBinding::Lists
