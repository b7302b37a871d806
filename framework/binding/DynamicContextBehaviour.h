#pragma once
// A binding context whose source code assigns at run time (a debug-menu control, an onboarding
// page given its data object). It starts without a source; every write of Target raises
// TargetChanged with the old and new source, also when the same source is written again, so the
// bindings following it initialise again each time. A plain source is kept alive while it is the
// target.

#include "framework/binding/IBindit.h"
#include "platform/engine/MonoBehaviour.h"

namespace UIBinding::Base {

class DynamicContextBehaviour : public Platform::MonoBehaviour, public IBindingContext {
 public:
  bool IsTargetSettable() const override { return true; }
  BinditRef Target() const override { return bindingSource_; }
  void SetTarget(BinditRef target) override;
  TargetChangedEvent& TargetChanged() override { return targetChanged_; }

  DynamicContextBehaviour() = default;

  // The current source as an X, or none.
  template <class X>
  HandleTo<X> GetSource() const {
    return bindingSource_.As<X>();
  }

 private:
  BinditRef bindingSource_;
  TargetChangedEvent targetChanged_;
};

}  // namespace UIBinding::Base
