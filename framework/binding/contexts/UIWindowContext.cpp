#include "framework/binding/contexts/UIWindowContext.h"

#include "framework/binding/detail/LiveHandler.h"
#include "platform/engine/GameObject.h"

namespace UIBinding::Contexts {

namespace detail {

void SetVisible(Base::Property<bool>& flag, bool& calledFromInside, bool visible,
                ::Base::Event<>& event, Platform::GameObject& object) {
  calledFromInside = true;
  struct Clear {
    bool& value;
    ~Clear() { value = false; }
  } clear{calledFromInside};
  flag.SetValue(visible);
  if (event.HasSubscribers()) {
    event.Raise();
  } else {
    object.SetActive(visible);
  }
}

void FollowFlag(UIView& view, bool calledFromInside) {
  if (calledFromInside) return;
  if (view.IsVisible()->Value()) {
    view.Show();
  } else {
    view.Hide();
  }
}

}  // namespace detail

void UIWindowContext::Show() {
  if (!isInited_) {
    isInited_ = true;
    Initialization();
  }
  detail::SetVisible(*isVisible_, isCalledFromInside_, true, onShow_, *GameObject());
}

void UIWindowContext::Hide() {
  detail::SetVisible(*isVisible_, isCalledFromInside_, false, onHide_, *GameObject());
}

void UIWindowContext::Awake() {
  BinditAndContextBehaviour<>::Awake();
  visibleChanged_ = isVisible_->OnValueChanged.Subscribe(
      Base::detail::LiveHandler(this, &UIWindowContext::OnIsVisibleChanged));
}

void UIWindowContext::OnIsVisibleChanged(Base::Property<>& property) {
  (void)property;
  detail::FollowFlag(*this, isCalledFromInside_);
}

}  // namespace UIBinding::Contexts
