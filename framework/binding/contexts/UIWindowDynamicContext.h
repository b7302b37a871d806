#pragma once
// A window that shows a source code assigns (a dynamic context). Its IsVisible flag is not a
// property of that source: code reaches it through UIView. Show does nothing on a window that is
// visible and active in itself; otherwise it sets the flag and raises OnShow, or activates the
// window's object when OnShow has no handlers.

#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/binding/contexts/WindowBehaviour.h"

namespace UIBinding::Contexts {

class UIWindowDynamicContext final : public WindowBehaviour<Base::DynamicContextBehaviour> {
 public:
  UIWindowDynamicContext() = default;

  void Show() override;
};

}  // namespace UIBinding::Contexts
