#pragma once
// Shows bundle-loading errors while the menu runs: the check-connection window, at most one at a
// time and not within 5 s of the last one shown (a dropped report is only logged). Its retry
// button raises RetryButtonClicked. Dispose hides the window and ignores later reports.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Event.h"

namespace Velmoor::App {
class ConfirmWindowController;
}

namespace Velmoor::App::MainMenu {

class MenuTroubleReporter {
 public:
  static constexpr double MinSecondsBetweenWindows = 5.0;

  void ShowConnectionError(std::int32_t code, const std::string& message);
  void HideConnectionError();
  Base::Event<>& RetryButtonClicked() { return retryButtonClicked_; }
  void Dispose();
  bool IsShowing() const;

 private:
  std::shared_ptr<ConfirmWindowController> window_;
  double lastShown_ = -1.0e9;
  bool disposed_ = false;
  Base::Event<> retryButtonClicked_;
};

}  // namespace Velmoor::App::MainMenu
