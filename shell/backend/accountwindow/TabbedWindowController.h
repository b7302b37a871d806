#pragma once
// A window of tabs: a column of tab buttons (the menu group) and, for the selected tab, its
// widgets in the scrollable list or in the unscrollable panel. Widgets are added to one of the
// three groups and handed the window's signals; Show(tab) announces the selection to all of
// them. The back button closes the window; closing disposes every group's widgets.

#include <memory>
#include <string>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/RectTransform.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/backend/accountwindow/TabbedWindowSignals.h"
#include "shell/backend/accountwindow/WidgetsGroupPresenter.h"

namespace Velmoor::Rarerar::Account {

class TabbedWindowController;
class TabbedWindowWidgetPresenterBase;

class TabbedWindowInformer : public App::WindowInformer<TabbedWindowController> {
 public:
  Platform::Ref<AdvancedButton> BackButton;
  Platform::Ref<Platform::RectTransform> ContentPanel;
  Platform::Ref<Platform::RectTransform> UnscrollableContentPanel;
  Platform::Ref<Platform::RectTransform> MenuPanel;
};

struct TabbedWindowContext {
  std::shared_ptr<WidgetsGroupPresenter> MenuPresenter;
  std::shared_ptr<WidgetsGroupPresenter> ListPresenter;
  std::shared_ptr<WidgetsGroupPresenter> UnscrollableListPresenter;
  std::shared_ptr<TabbedWindowSignals> Signals;
};

class TabbedWindowController
    : public App::WindowController<TabbedWindowInformer, TabbedWindowController> {
 public:
  explicit TabbedWindowController(Platform::Ref<TabbedWindowInformer> informer);
  ~TabbedWindowController() override;

  const TabbedWindowContext& Context() const noexcept { return context_; }
  const std::shared_ptr<WidgetsGroupPresenter>& GetGroupPresenter(bool menu, bool scrollable) const;
  void AddPresenter(const std::shared_ptr<TabbedWindowWidgetPresenterBase>& presenter, bool menu,
                    bool scrollable);
  virtual void Show(const std::string& groupName);
  // Disposes every widget; once, also when the window closes.
  void Dispose();

 protected:
  void OnInitialized() override;
  void Destroy() override;
  virtual void OnDispose();

 private:
  TabbedWindowContext context_;
  bool disposed_ = false;
};

}  // namespace Velmoor::Rarerar::Account
