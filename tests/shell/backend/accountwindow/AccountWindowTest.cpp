/*
 * Drives the account window as a parent would and reads back what it shows. Open starts the helper
 * and answers or closes the gate, SelectTab clicks a button of the window, and the lookups search
 * its presenters. They share the fixture's helper and ask it for the window on each call, so
 * without an open window they give an empty list or null. Server settings that should decide the
 * tabs have to be set before Open.
 */
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"

#include "base/Json.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/Transform.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/backend/accountwindow/ProfileMenuItemWidgetPresenter.h"
#include "shell/backend/accountwindow/TabbedWindowContentWidgetBase.h"
#include "shell/backend/gate/ParentalGateViewController.h"

namespace Velmoor::Rarerar::Testing {

// The helper is closed and given a step while the shell is still running, before the base fixture
// takes it down.
void AccountWindowTest::TearDown() {
  helper->Close();
  Step();
  ParentsTest::TearDown();
}

void AccountWindowTest::SetServerSettings(const nlohmann::json& document) {
  // A new settings object replaces the former one whole; nothing is merged, so parts missing from
  // this document do not survive from an earlier call.
  account->ServerSettingsSetting().SetValue(
      std::make_shared<App::ServerSettings>(Base::Json::FromJson<App::ServerSettings>(document)));
}

void AccountWindowTest::Open(bool solve) {
  // Subscribing comes before StartShow so that no event is missed. Each call adds another pair of
  // subscriptions, so a second Open in one test would journal every event twice.
  helper->AccountWindowOpened().Subscribe([this] { journal.push_back("AccountWindowOpened"); });
  helper->AccountWindowClosed().Subscribe([this] { journal.push_back("AccountWindowClosed"); });
  helper->StartShow();
  if (solve) {
    SolveGate();
  } else if (auto gate = callParents->Gate()) {
    gate->CommandClose();
    // The extra time lets the gate finish closing and the helper react before the test looks at
    // the journal.
    StepSeconds(0.6f);
  }
}

std::vector<std::string> AccountWindowTest::TabButtons() const {
  std::vector<std::string> names;
  if (!Window()) return names;
  for (const auto& presenter : Window()->Context().MenuPresenter->Context().Presenters)
    names.push_back(presenter->TabName());
  return names;
}

void AccountWindowTest::SelectTab(const std::string& tab) {
  // A failed ASSERT leaves only this method; the calling test goes on with the failure recorded.
  ASSERT_TRUE(Window());
  for (const auto& presenter : Window()->Context().MenuPresenter->Context().Presenters) {
    if (presenter->TabName() != tab) continue;
    auto button = std::dynamic_pointer_cast<Account::ProfileMenuItemWidgetPresenter>(presenter);
    ASSERT_TRUE(button && button->Hierarchy());
    button->Hierarchy()->Button->OnClick().Invoke();
    Step();
    return;
  }
  FAIL() << "no tab button " << tab;
}

Platform::Ref<Platform::GameObject> AccountWindowTest::WidgetView(
    const std::string& templateName) const {
  // The match is on the template's name, which a widget has even before its view is made. A null
  // result therefore means either no such widget or one whose tab was never selected.
  for (const auto& presenter : ContentWidgets())
    if (auto content = std::dynamic_pointer_cast<Account::TabbedWindowContentWidgetBase>(presenter);
        content && content->Template() && content->Template()->Name() == templateName)
      return content->View();
  return nullptr;
}

std::vector<std::shared_ptr<Account::TabbedWindowWidgetPresenterBase>>
AccountWindowTest::ContentWidgets() const {
  std::vector<std::shared_ptr<Account::TabbedWindowWidgetPresenterBase>> widgets;
  if (!Window()) return widgets;
  for (const auto* group :
       {&Window()->Context().ListPresenter, &Window()->Context().UnscrollableListPresenter})
    for (const auto& presenter : (*group)->Context().Presenters) widgets.push_back(presenter);
  return widgets;
}

std::shared_ptr<App::ConfirmWindowController> AccountWindowTest::OpenForm(const std::string& name) {
  // An informer can still be found after its form has closed, so the name alone is not enough: the
  // controller must exist and not be closed.
  for (const auto& informer : Platform::Object::FindObjectsOfType<App::ConfirmWindowInformer>())
    if (informer->GameObject()->Name() == name && informer->Controller() &&
        !informer->Controller()->IsClosed())
      return informer->Controller();
  return nullptr;
}

}  // namespace Velmoor::Rarerar::Testing
