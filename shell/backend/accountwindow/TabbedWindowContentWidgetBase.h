#pragma once
// The content of one tab: its view is copied from the template into the widget's group the first
// time the tab is selected (OnViewObjectCreated follows), then shown while the tab is selected
// and hidden otherwise. A tab never selected makes no view. OnDispose destroys the view.

#include <string>

#include "platform/engine/GameObject.h"
#include "shell/backend/accountwindow/TabbedWindowWidgetPresenterBase.h"

namespace Velmoor::Rarerar::Account {

class TabbedWindowContentWidgetBase : public TabbedWindowWidgetPresenterBase {
 public:
  const std::string& TabName() const override { return tabName_; }
  const Platform::Ref<Platform::GameObject>& Template() const noexcept { return template_; }
  const Platform::Ref<Platform::GameObject>& View() const noexcept { return view_; }

 protected:
  TabbedWindowContentWidgetBase(Platform::Ref<Platform::GameObject> templateObject,
                                std::string tabName)
      : template_(std::move(templateObject)), tabName_(std::move(tabName)) {}

  void Redraw(bool tabSelected) override;
  void OnDispose() override;
  virtual void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>&) {}

 private:
  Platform::Ref<Platform::GameObject> template_;
  std::string tabName_;
  Platform::Ref<Platform::GameObject> view_;
};

}  // namespace Velmoor::Rarerar::Account
