/*
 * Keeps a panel's widgets and shares ownership of them until disposal.
 */
#include "shell/backend/accountwindow/WidgetsGroupPresenter.h"

#include "shell/backend/accountwindow/TabbedWindowWidgetPresenterBase.h"

namespace Velmoor::Rarerar::Account {

WidgetsGroupPresenter::WidgetsGroupPresenter(Platform::Ref<Platform::Transform> panel) {
  context_.Panel = std::move(panel);
}

WidgetsGroupPresenter::~WidgetsGroupPresenter() = default;

void WidgetsGroupPresenter::Add(const std::shared_ptr<TabbedWindowWidgetPresenterBase>& presenter) {
  if (!presenter) return;
  context_.Presenters.push_back(presenter);
  // The widget keeps a plain pointer to this group, so it must not use GroupPresenter after the
  // group is gone.
  presenter->SetWidgetGroup(this);
}

Platform::Ref<Platform::GameObject> WidgetsGroupPresenter::Instantiate(
    const Platform::Ref<Platform::GameObject>& templateObject) const {
  if (!templateObject || !context_.Panel) return nullptr;
  return Platform::Object::Instantiate(templateObject, context_.Panel, false);
}

void WidgetsGroupPresenter::Dispose() {
  // A widget's disposal may reach the group again: the list is taken first.
  auto presenters = std::move(context_.Presenters);
  // A moved-from vector has no guaranteed content; clearing makes it surely empty, so a nested
  // Dispose finds no widgets.
  context_.Presenters.clear();
  // The local list keeps each widget alive through the loop.
  for (const auto& presenter : presenters) presenter->Dispose();
}

}  // namespace Velmoor::Rarerar::Account
