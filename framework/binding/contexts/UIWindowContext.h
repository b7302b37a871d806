#pragma once
// A window that is its own binding source: its "IsVisible" property opens and closes it. Show
// runs Initialization before the first time, sets the flag and then raises OnShow, or activates
// the window's object when OnShow has no handlers; Hide the same with OnHide and deactivation.

#include "framework/binding/BindingTypes.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/contexts/WindowBehaviour.h"

namespace UIBinding::Contexts {

class UIWindowContext : public WindowBehaviour<Base::BinditAndContextBehaviour<>> {
 public:
  UIWindowContext() = default;

  void Show() override;
  // Runs once, before the first Show.
  virtual void Initialization() {}

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);

  bool isInited_ = false;
};

}  // namespace UIBinding::Contexts
