/*
 * Shows the window through SetVisible unless it is already showing.
 */
#include "framework/binding/contexts/UIWindowDynamicContext.h"

namespace UIBinding::Contexts {

void UIWindowDynamicContext::Show() {
  // Both are tested: a window whose flag is true but whose object is switched off still goes
  // through SetVisible.
  if (isVisible_->Value() && GameObject()->ActiveSelf()) return;
  SetVisible(true, onShow_);
}

}  // namespace UIBinding::Contexts
