#pragma once
// Opens the parents' account window: the parental gate first (AccountWindow); a gate closed
// unsolved raises AccountWindowClosed and opens nothing. Solved, the form
// "Prefabs/UI/Account/AccountView" is made in the Foreground panel with one tab button per active
// tab and the fixed widgets of each active tab; it opens on the first active tab, or on the first
// one that has something new, and raises AccountWindowOpened. Closing it (its back button or
// Close) raises AccountWindowClosed and disposes its widgets. One helper per press.
//
// Active tabs (GetActiveTabs): the configured items in order; one that the server settings
// decide counts only with an enabled "tabsShowSettings" entry whose A/B set, when it names one,
// selects "Show" (a first check that stores the option schedules a user update); every item must
// also agree (CanShow).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "shell/backend/accountwindow/ProfileMenuItemDescription.h"

namespace Velmoor::Rarerar::Account {

class ProfileWindowController;
class ProfileWindowInformer;
class TabbedWindowWidgetPresenterBase;

class AccountWindowPresentHelper final
    : public std::enable_shared_from_this<AccountWindowPresentHelper> {
 public:
  static constexpr const char* FormPath = "Prefabs/UI/Account/AccountView";

  AccountWindowPresentHelper() = default;
  ~AccountWindowPresentHelper();

  Base::Event<>& AccountWindowOpened() { return opened_; }
  Base::Event<>& AccountWindowClosed() { return closed_; }
  const std::shared_ptr<ProfileWindowController>& Window() const noexcept { return window_; }
  bool IsGateSolved() const noexcept { return solved_; }

  void StartShow();
  void Close();

  static std::vector<Platform::Ref<ProfileMenuItemDescription>> GetActiveTabs();
  static bool HasSomethingNew();

 private:
  void CreateAndShow();
  void OnFormCreated(const Platform::Ref<ProfileWindowInformer>& informer);
  void AddTabWidgets(const std::vector<std::string>& tabs);

  Base::Event<> opened_;
  Base::Event<> closed_;
  std::shared_ptr<ProfileWindowController> window_;
  bool solved_ = false;
};

}  // namespace Velmoor::Rarerar::Account
