/*
 * Builds three widget groups and one signals object, then lets them do the work. AddPresenter puts
 * a widget in a group and hands it the signals; Show sends the tab name through those same
 * signals, so widgets should be added before it is called. Dispose ends all three groups.
 */
#include "shell/backend/accountwindow/TabbedWindowController.h"

#include "shell/backend/accountwindow/TabbedWindowWidgetPresenterBase.h"

namespace Velmoor::Rarerar::Account {

namespace {

Platform::Ref<Platform::Transform> PanelOf(const Platform::Ref<Platform::RectTransform>& panel) {
  return panel ? Platform::Ref<Platform::Transform>(panel) : nullptr;
}

}  // namespace

TabbedWindowController::TabbedWindowController(Platform::Ref<TabbedWindowInformer> informer)
    : WindowController(std::move(informer)) {
  // Read through Informer(), since the parameter has been moved into the base. A missing view or
  // panel still yields a group, with a null parent, so the group pointers are set in either case.
  const auto& view = Informer();
  context_.MenuPresenter =
      std::make_shared<WidgetsGroupPresenter>(view ? PanelOf(view->MenuPanel) : nullptr);
  context_.ListPresenter =
      std::make_shared<WidgetsGroupPresenter>(view ? PanelOf(view->ContentPanel) : nullptr);
  context_.UnscrollableListPresenter = std::make_shared<WidgetsGroupPresenter>(
      view ? PanelOf(view->UnscrollableContentPanel) : nullptr);
  context_.Signals = std::make_shared<TabbedWindowSignals>();
}

TabbedWindowController::~TabbedWindowController() = default;

void TabbedWindowController::OnInitialized() {
  const auto& view = Informer();
  if (!view || !view->BackButton) return;
  // weak_from_this() would be empty in the constructor, hence the hook-up here. The weak pointer
  // keeps the button from holding the controller alive.
  std::weak_ptr<ControllerBase> weak = weak_from_this();
  view->BackButton->OnClick().AddListener([weak] {
    if (auto self = std::dynamic_pointer_cast<TabbedWindowController>(weak.lock()))
      self->CommandClose();
  });
}

const std::shared_ptr<WidgetsGroupPresenter>& TabbedWindowController::GetGroupPresenter(
    bool menu, bool scrollable) const {
  // `menu` wins: `scrollable` is then ignored.
  if (menu) return context_.MenuPresenter;
  return scrollable ? context_.ListPresenter : context_.UnscrollableListPresenter;
}

void TabbedWindowController::AddPresenter(
    const std::shared_ptr<TabbedWindowWidgetPresenterBase>& presenter, bool menu, bool scrollable) {
  if (!presenter) return;
  GetGroupPresenter(menu, scrollable)->Add(presenter);
  presenter->SetTabbedWindowSignals(context_.Signals);
}

void TabbedWindowController::Show(const std::string& groupName) {
  context_.Signals->SendTabSelected(groupName);
}

void TabbedWindowController::Destroy() {
  // The widgets go before the base class destroys the window.
  Dispose();
  WindowController::Destroy();
}

void TabbedWindowController::Dispose() {
  if (disposed_) return;
  // Set before OnDispose, so a nested or later call returns at once.
  disposed_ = true;
  OnDispose();
}

void TabbedWindowController::OnDispose() {
  context_.MenuPresenter->Dispose();
  context_.ListPresenter->Dispose();
  context_.UnscrollableListPresenter->Dispose();
}

}  // namespace Velmoor::Rarerar::Account
