#pragma once
// The parents' account window's fixture: the parents' shell with server settings the test
// writes, a helper whose events are journalled, and taps on the window's tab buttons.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "shell/backend/accountwindow/AccountWindowPresentHelper.h"
#include "shell/backend/accountwindow/ProfileWindowController.h"
#include "shell/backend/accountwindow/TabbedWindowWidgetPresenterBase.h"
#include "tests/shell/backend/parents/ParentsTest.h"

namespace Velmoor::App {
class ConfirmWindowController;
}

namespace Velmoor::Rarerar::Testing {

class AccountWindowTest : public ParentsTest {
 protected:
  void TearDown() override;
  // The server settings from a JSON document (camel-case names as the server sends them).
  void SetServerSettings(const nlohmann::json& document);
  // Starts the helper; `solve`: the gate is answered, else closed unsolved.
  void Open(bool solve = true);
  // Taps the tab button of `tab`.
  void SelectTab(const std::string& tab);
  // The names of the window's tab buttons, in order.
  std::vector<std::string> TabButtons() const;
  std::shared_ptr<Account::ProfileWindowController> Window() const { return helper->Window(); }
  // The view of a content widget of the open window, found by its template's name; none when
  // it was never made.
  Platform::Ref<Platform::GameObject> WidgetView(const std::string& templateName) const;
  // The open window's content widgets, scrollable list first.
  std::vector<std::shared_ptr<Account::TabbedWindowWidgetPresenterBase>> ContentWidgets() const;
  // The first content widget of type T; none without.
  template <class T>
  std::shared_ptr<T> ContentWidget() const {
    for (const auto& widget : ContentWidgets())
      if (auto found = std::dynamic_pointer_cast<T>(widget)) return found;
    return nullptr;
  }
  // The open confirm form made from the template of that name; none when none is open.
  static std::shared_ptr<App::ConfirmWindowController> OpenForm(const std::string& name);

  std::shared_ptr<Account::AccountWindowPresentHelper> helper =
      std::make_shared<Account::AccountWindowPresentHelper>();
};

}  // namespace Velmoor::Rarerar::Testing
