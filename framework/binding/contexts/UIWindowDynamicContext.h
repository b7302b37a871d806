#pragma once
// A window that shows a source code assigns (a dynamic context). Its IsVisible flag is not a
// property of that source: code reaches it through UIView. Show does nothing on a window that is
// visible and active in itself; otherwise it behaves as UIWindowContext's (without Initialization).

#include <memory>

#include "base/Event.h"
#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/binding/contexts/UIView.h"

namespace UIBinding::Contexts {

class UIWindowDynamicContext final : public Base::DynamicContextBehaviour, public UIView {
 public:
  UIWindowDynamicContext() = default;

  const std::shared_ptr<Base::Property<bool>>& IsVisible() const override { return isVisible_; }
  ::Base::Event<>& OnHide() override { return onHide_; }
  ::Base::Event<>& OnShow() override { return onShow_; }
  bool IsVisibleNow() const { return isVisible_->Value(); }

  void Show() override;
  void Hide() override;
  void OnCloseClicked() { Hide(); }

 protected:
  void Awake() override;

 private:
  void OnIsVisibleChanged(Base::Property<>& property);

  const std::shared_ptr<Base::Property<bool>> isVisible_ =
      std::make_shared<Base::Property<bool>>(false);
  ::Base::Event<> onHide_;
  ::Base::Event<> onShow_;
  bool isCalledFromInside_ = false;
  ::Base::Subscription visibleChanged_;
};

}  // namespace UIBinding::Contexts
