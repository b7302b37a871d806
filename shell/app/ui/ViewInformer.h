#pragma once
// ViewInformer: a view that is also a binding context whose source is the view itself (a
// BinditHandler over its property fields, made when the view is created or on first demand).
// Its target is not settable: writing it stores nothing and raises TargetChanged with an empty
// change. Enabling the view runs OnShowed, disabling it OnHidden (each when wired). Closing it
// raises Closed once with the view, drops every Closed handler and destroys the view's object.

#include <memory>

#include "framework/binding/BinditHandler.h"
#include "framework/binding/IBindit.h"
#include "platform/assets/InspectorEvent.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App {

class ViewInformer : public MonoInformerBase, public UIBinding::Base::IBindingContext {
 public:
  using BinditRef = UIBinding::Base::BinditRef;

  bool IsTargetSettable() const override { return false; }
  BinditRef Target() const override;
  void SetTarget(BinditRef target) override;
  TargetChangedEvent& TargetChanged() override { return targetChanged_; }

  Base::Event<ViewInformer&>& ClosePressed() { return closePressed_; }
  Base::Event<ViewInformer&>& Closed() { return closed_; }

  // The view's close control: ClosePressed, then OnClose.
  virtual void OnClosePressed();

  Platform::InspectorEvent<> OnShowed;
  Platform::InspectorEvent<> OnHidden;

 protected:
  ViewInformer() = default;
  void OnCreated() override;
  void OnClose() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable std::shared_ptr<UIBinding::Base::BinditHandler> handler_;
  TargetChangedEvent targetChanged_;
  Base::Event<ViewInformer&> closePressed_;
  Base::Event<ViewInformer&> closed_;
};

// Closes a view only while it still exists as a live engine object.
struct InformerUtil {
  static void SafeClose(const Platform::Ref<MonoInformerBase>& view);
};

}  // namespace Velmoor::App
