/*
 * Waking looks up the context once and hooks the button, but each click asks that context for its
 * target afresh, so a view that has been given another element reports the one it holds now.
 */
#include "framework/binding/lists/ButtonOnClickedItemCaller.h"

namespace UIBinding::Lists {

void ButtonOnClickedItemCaller::Awake() {
  bindingContext_ = GetComponent<Base::IBindingContext>();
  // SetButton must come before this; it adds no listener itself.
  if (!button_) return;
  Platform::Ref<ButtonOnClickedItemCaller> self(this);
  button_->OnClick().AddListener([self] {
    if (ButtonOnClickedItemCaller* live = self.Get()) live->HandleButtonClick();
  });
}

void ButtonOnClickedItemCaller::HandleButtonClick() {
  Base::IBindingContext* context = bindingContext_.Get();
  if (context == nullptr) return;
  const Base::BinditRef target = context->Target();
  if (auto* clicked = dynamic_cast<Base::IBindingTargetOnItemClicked*>(target.Get())) {
    clicked->OnClicked(GameObject(), target);
  }
}

}  // namespace UIBinding::Lists
