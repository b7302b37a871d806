#pragma once
// A window that is its own binding source: its "IsVisible" property opens and closes it. Show
// (Initialization before the first one) sets the flag and then raises OnShow, or activates the
// window's object when OnShow has no handlers; Hide the same with OnHide and deactivation. A
// change of the flag made from outside (code, a binding writing back) shows or hides the window.
// The window follows its flag from when it wakes.

#include <memory>

#include "base/Event.h"
#include "framework/binding/BindingTypes.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/contexts/UIView.h"

namespace UIBinding::Contexts {

class UIWindowContext : public Base::BinditAndContextBehaviour<>, public UIView {
 public:
  UIWindowContext() = default;

  const std::shared_ptr<Base::Property<bool>>& IsVisible() const override { return isVisible_; }
  ::Base::Event<>& OnHide() override { return onHide_; }
  ::Base::Event<>& OnShow() override { return onShow_; }
  bool IsVisibleNow() const { return isVisible_->Value(); }

  void Show() override;
  void Hide() override;
  // Runs once, before the first Show.
  virtual void Initialization() {}
  // For a close button.
  void OnCloseClicked() { Hide(); }

 protected:
  void Awake() override;

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);

  void OnIsVisibleChanged(Base::Property<>& property);

  const std::shared_ptr<Base::Property<bool>> isVisible_ =
      std::make_shared<Base::Property<bool>>(false);
  ::Base::Event<> onHide_;
  ::Base::Event<> onShow_;
  bool isInited_ = false;
  bool isCalledFromInside_ = false;
  ::Base::Subscription visibleChanged_;
};

namespace detail {
// Sets the window's flag as the window itself, then raises the event or, without handlers,
// switches the object.
void SetVisible(Base::Property<bool>& flag, bool& calledFromInside, bool visible,
                ::Base::Event<>& event, Platform::GameObject& object);
// A change of the flag that the window did not make shows or hides it.
void FollowFlag(UIView& view, bool calledFromInside);
}  // namespace detail

}  // namespace UIBinding::Contexts
