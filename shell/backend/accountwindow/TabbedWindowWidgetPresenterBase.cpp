/*
 * Ties a widget's drawing to the tab selection through one subscription, replaced with the signals
 * and ended by disposal.
 */
#include "shell/backend/accountwindow/TabbedWindowWidgetPresenterBase.h"

#include "shell/backend/accountwindow/TabbedWindowSignals.h"
#include "shell/backend/accountwindow/WidgetsGroupPresenter.h"

namespace Velmoor::Rarerar::Account {

// The handler captures a plain this, so the subscription must end with the widget. OnDispose is
// not run here.
TabbedWindowWidgetPresenterBase::~TabbedWindowWidgetPresenterBase() { selected_.Dispose(); }

void TabbedWindowWidgetPresenterBase::SetTabbedWindowSignals(
    std::shared_ptr<TabbedWindowSignals> signals) {
  selected_.Dispose();
  signals_ = std::move(signals);
  if (!signals_) return;
  selected_ = signals_->TabSelected().Subscribe([this](const std::string& tabName) {
    // The handler may dispose the window and with it this widget.
    auto keep = weak_from_this().lock();
    HandleTabSelected(tabName);
  });
}

void TabbedWindowWidgetPresenterBase::HandleTabSelected(const std::string& tabName) {
  if (disposed_) return;
  const bool selected = tabName == TabName();
  // An empty optional equals neither true nor false, so the first selection draws even an
  // unselected tab.
  if (tabSelected_ == selected) return;
  tabSelected_ = selected;
  Redraw(selected);
}

void TabbedWindowWidgetPresenterBase::Dispose() {
  if (disposed_) return;
  // Set before OnDispose, so a nested Dispose returns at once.
  disposed_ = true;
  selected_.Dispose();
  OnDispose();
}

}  // namespace Velmoor::Rarerar::Account
