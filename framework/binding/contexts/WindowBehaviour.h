#pragma once
// What the two window contexts share, over the context component B they are: the IsVisible flag,
// OnShow and OnHide, hiding, and following the flag. Setting the flag as the window (SetVisible)
// then raises the event, or switches the window's object when the event has no handlers; a
// change of the flag that the window did not make shows or hides it, from when the window wakes.

#include <memory>

#include "base/Event.h"
#include "framework/binding/Property.h"
#include "framework/binding/contexts/UIView.h"
#include "framework/binding/detail/FlagScope.h"
#include "framework/binding/detail/LiveHandler.h"
#include "platform/engine/GameObject.h"

namespace UIBinding::Contexts {

template <class B>
class WindowBehaviour : public B, public UIView {
 public:
  const std::shared_ptr<Base::Property<bool>>& IsVisible() const override { return isVisible_; }
  ::Base::Event<>& OnHide() override { return onHide_; }
  ::Base::Event<>& OnShow() override { return onShow_; }
  bool IsVisibleNow() const { return isVisible_->Value(); }
  void Hide() override { SetVisible(false, onHide_); }
  // For a close button.
  void OnCloseClicked() { Hide(); }

 protected:
  WindowBehaviour() = default;

  void Awake() override {
    B::Awake();
    visibleChanged_ = isVisible_->OnValueChanged.Subscribe(
        Base::detail::LiveHandler(this, &WindowBehaviour::OnIsVisibleChanged));
  }
  void SetVisible(bool visible, ::Base::Event<>& event) {
    {
      const Base::detail::FlagScope inside(isCalledFromInside_);
      isVisible_->SetValue(visible);
    }
    if (event.HasSubscribers()) {
      event.Raise();
    } else {
      this->GameObject()->SetActive(visible);
    }
  }

  const std::shared_ptr<Base::Property<bool>> isVisible_ =
      std::make_shared<Base::Property<bool>>(false);
  ::Base::Event<> onHide_;
  ::Base::Event<> onShow_;

 private:
  void OnIsVisibleChanged(Base::Property<>& property) {
    (void)property;
    if (isCalledFromInside_) return;
    if (isVisible_->Value()) {
      Show();
    } else {
      Hide();
    }
  }

  bool isCalledFromInside_ = false;
  ::Base::Subscription visibleChanged_;
};

}  // namespace UIBinding::Contexts
