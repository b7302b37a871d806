#include "framework/binding/contexts/UIWindowDynamicContext.h"

#include "framework/binding/contexts/UIWindowContext.h"
#include "framework/binding/detail/LiveHandler.h"
#include "platform/engine/GameObject.h"

namespace UIBinding::Contexts {

void UIWindowDynamicContext::Show() {
  if (isVisible_->Value() && GameObject()->ActiveSelf()) return;
  detail::SetVisible(*isVisible_, isCalledFromInside_, true, onShow_, *GameObject());
}

void UIWindowDynamicContext::Hide() {
  detail::SetVisible(*isVisible_, isCalledFromInside_, false, onHide_, *GameObject());
}

void UIWindowDynamicContext::Awake() {
  visibleChanged_ = isVisible_->OnValueChanged.Subscribe(
      Base::detail::LiveHandler(this, &UIWindowDynamicContext::OnIsVisibleChanged));
}

void UIWindowDynamicContext::OnIsVisibleChanged(Base::Property<>& property) {
  (void)property;
  detail::FollowFlag(*this, isCalledFromInside_);
}

}  // namespace UIBinding::Contexts
