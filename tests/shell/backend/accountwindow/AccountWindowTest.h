#pragma once
// The parents' account window's fixture: the parents' shell with server settings the test
// writes, a helper whose events are journalled, and taps on the window's tab buttons.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "shell/backend/accountwindow/AccountWindowPresentHelper.h"
#include "shell/backend/accountwindow/ProfileWindowController.h"
#include "tests/shell/backend/parents/ParentsTest.h"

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

  std::shared_ptr<Account::AccountWindowPresentHelper> helper =
      std::make_shared<Account::AccountWindowPresentHelper>();
};

}  // namespace Velmoor::Rarerar::Testing
