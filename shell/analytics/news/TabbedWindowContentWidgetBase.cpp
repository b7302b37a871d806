/*
 * Creates a tab's view at most once and destroys it on Dispose, which the defaulted destructor
 * does not call.
 */
#include "shell/analytics/news/TabbedWindowContentWidgetBase.h"

#include "platform/engine/Transform.h"

namespace Velmoor::Rarerar::News {

TabbedWindowContentWidgetBase::TabbedWindowContentWidgetBase(
    std::string tabName, Platform::Ref<Platform::GameObject> view)
    : tabName_(std::move(tabName)), template_(std::move(view)) {}

Platform::Ref<Platform::GameObject> TabbedWindowContentWidgetBase::CreateView(
    const Platform::Ref<Platform::Transform>& parent) {
  // A second call returns the existing view and ignores the new parent.
  if (view_ || !template_ || disposed_) return view_;
  view_ = Platform::Object::Instantiate(template_, parent, false);
  // view_ is set first so that the hook can already use View().
  OnGameObjectCreated(view_);
  return view_;
}

void TabbedWindowContentWidgetBase::Dispose() {
  if (disposed_) return;
  // Set before the hook, so a nested Dispose returns at once.
  disposed_ = true;
  OnDispose();
}

void TabbedWindowContentWidgetBase::OnDispose() {
  if (view_) Platform::Object::Destroy(view_);
  view_ = nullptr;
}

}  // namespace Velmoor::Rarerar::News
