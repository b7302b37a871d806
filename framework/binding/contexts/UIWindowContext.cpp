/*
 * Shows the window through the shared SetVisible, with one-time set-up first.
 */
#include "framework/binding/contexts/UIWindowContext.h"

namespace UIBinding::Contexts {

void UIWindowContext::Show() {
  if (!isInited_) {
    // Set before the call, so that a Show from within Initialization does not run it again.
    isInited_ = true;
    Initialization();
  }
  SetVisible(true, onShow_);
}

}  // namespace UIBinding::Contexts
