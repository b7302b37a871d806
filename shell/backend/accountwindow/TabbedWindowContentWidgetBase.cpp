/*
 * Creates a tab's view on its first selection and afterwards only switches it on or off.
 */
#include "shell/backend/accountwindow/TabbedWindowContentWidgetBase.h"

#include "shell/backend/accountwindow/WidgetsGroupPresenter.h"

namespace Velmoor::Rarerar::Account {

void TabbedWindowContentWidgetBase::Redraw(bool tabSelected) {
  if (!view_) {
    if (!tabSelected || !GroupPresenter()) return;
    view_ = GroupPresenter()->Instantiate(template_);
    if (!view_) return;
    // Runs once per created view, before SetActive, so a derived widget can fill it first.
    OnViewObjectCreated(view_);
  }
  if (view_) view_->SetActive(tabSelected);
}

void TabbedWindowContentWidgetBase::OnDispose() {
  if (view_) Platform::Object::Destroy(view_);
  view_ = nullptr;
}

}  // namespace Velmoor::Rarerar::Account
