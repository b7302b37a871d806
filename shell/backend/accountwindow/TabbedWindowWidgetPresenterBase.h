#pragma once
// A widget of a tabbed window: a tab button or a tab's content. Handed the window's signals, it
// follows the tab selection and calls Redraw(selected) when the selection state differs from the
// one last drawn: once when the window first shows a tab, then only when its own tab gains or
// loses the selection. Dispose (once) stops following and runs OnDispose.

#include <memory>
#include <optional>
#include <string>

#include "base/Disposable.h"
#include "base/Event.h"

namespace Velmoor::Rarerar::Account {

class TabbedWindowSignals;
class WidgetsGroupPresenter;

class TabbedWindowWidgetPresenterBase
    : public Base::IDisposable,
      public std::enable_shared_from_this<TabbedWindowWidgetPresenterBase> {
 public:
  ~TabbedWindowWidgetPresenterBase() override;

  WidgetsGroupPresenter* GroupPresenter() const noexcept { return group_; }
  const std::shared_ptr<TabbedWindowSignals>& Signals() const noexcept { return signals_; }
  // The selection state last drawn; none before the first draw.
  std::optional<bool> TabSelected() const noexcept { return tabSelected_; }
  bool IsDisposed() const noexcept { return disposed_; }

  virtual void SetTabbedWindowSignals(std::shared_ptr<TabbedWindowSignals> signals);
  virtual void SetWidgetGroup(WidgetsGroupPresenter* group) { group_ = group; }
  void Dispose() override;
  virtual const std::string& TabName() const = 0;

  void HandleTabSelected(const std::string& tabName);

 protected:
  TabbedWindowWidgetPresenterBase() = default;

  virtual void Redraw(bool tabSelected) = 0;
  virtual void OnDispose() = 0;
  // Draws again in the state last drawn (a widget whose data changed); nothing before the first
  // draw.
  void RedrawCurrent() {
    if (tabSelected_ && !disposed_) Redraw(*tabSelected_);
  }

 private:
  WidgetsGroupPresenter* group_ = nullptr;
  std::shared_ptr<TabbedWindowSignals> signals_;
  std::optional<bool> tabSelected_;
  Base::Subscription selected_;
  bool disposed_ = false;
};

}  // namespace Velmoor::Rarerar::Account
