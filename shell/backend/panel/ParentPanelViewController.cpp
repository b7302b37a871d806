/*
 * Turns presses on the parents' strip into events and runs the account window from opening to
 * closing. Three buttons only raise an event; the settings button calls OpenAccountWindow, which
 * copies the server record, creates a helper and subscribes to it. When that helper reports
 * closing, OnAccountWindowClosed compares the present record with the copy and raises the result.
 * accountWindow_ tells which helper is current, windowOpen_ lets one closing count once, and
 * disposed_ silences the events.
 */
#include "shell/backend/panel/ParentPanelViewController.h"

#include "framework/binding/Property.h"
#include "framework/core/services/IService.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/accountwindow/AccountWindowPresentHelper.h"
#include "shell/backend/gate/CallParentsService.h"
#include "shell/backend/panel/UserIdViewController.h"

namespace Velmoor::Rarerar::Account {

ParentPanelViewHierarchy::ParentPanelViewHierarchy()
    : HasNewWorksheets(std::make_shared<UIBinding::Base::Property<bool>>(false)),
      HasCompletedExercises(std::make_shared<UIBinding::Base::Property<bool>>(false)) {}

ParentPanelViewHierarchy::~ParentPanelViewHierarchy() = default;

ParentPanelViewController::ParentPanelViewController(
    Platform::Ref<ParentPanelViewHierarchy> hierarchy)
    : hierarchy_(std::move(hierarchy)),
      hasSomethingNew_(&AccountWindowPresentHelper::HasSomethingNew) {}

ParentPanelViewController::~ParentPanelViewController() = default;

void ParentPanelViewController::Initialize() {
  if (!hierarchy_) return;
  if (hierarchy_->UserIdViewHierarchy) {
    userId_ = std::make_shared<UserIdViewController>(hierarchy_->UserIdViewHierarchy, true);
    userId_->Initialize();
  }
  const std::weak_ptr<ParentPanelViewController> weak = weak_from_this();
  // The event is passed as a pointer to member, so one lambda serves three buttons. The inner
  // listener copies weak and event, since it outlives this call; a missing button is skipped.
  auto wire = [&weak](const Platform::Ref<AdvancedButton>& button,
                      Base::Event<> ParentPanelViewController::*event) {
    if (!button) return;
    button->OnClick().AddListener([weak, event] {
      if (auto self = weak.lock(); self && !self->disposed_) ((*self).*event).Raise();
    });
  };
  wire(hierarchy_->PrintoutsButtonNew, &ParentPanelViewController::printablesButtonClicked_);
  wire(hierarchy_->SkillsButton, &ParentPanelViewController::skillsButtonClicked_);
  wire(hierarchy_->NestoraButton, &ParentPanelViewController::nestoraButtonClicked_);
  if (hierarchy_->SettingsButton)
    hierarchy_->SettingsButton->OnClick().AddListener([weak] {
      if (auto self = weak.lock(); self && !self->disposed_) self->OpenAccountWindow();
    });
  RefreshNewLabel();
}

void ParentPanelViewController::SetHasSomethingNew(Base::Func<bool> hasSomethingNew) {
  hasSomethingNew_ = std::move(hasSomethingNew);
  RefreshNewLabel();
}

void ParentPanelViewController::Show() {
  if (userId_) userId_->Show();
}

void ParentPanelViewController::RefreshNewLabel() {
  if (hierarchy_ && hierarchy_->NewLabel)
    hierarchy_->NewLabel->SetActive(hasSomethingNew_ && hasSomethingNew_());
}

bool ParentPanelViewController::AccountDataChanged() const {
  auto account = Quarn::Service::IService::GetOrNull<AccountV3>();
  std::shared_ptr<AccountV3ServerData> now = account ? account->ServerData() : nullptr;
  // With a record missing on either side, the answer is whether just one exists. Signing in from
  // no record gives true; no record before and after gives false.
  if (!now || !dataAtPress_) return static_cast<bool>(now) != static_cast<bool>(dataAtPress_);
  return !(*now == *dataAtPress_);
}

void ParentPanelViewController::OpenAccountWindow() {
  // One helper per press: the previous one's window goes first, and its late notices are ignored.
  if (auto previous = std::move(accountWindow_)) previous->Close();
  auto account = Quarn::Service::IService::GetOrNull<AccountV3>();
  auto data = account ? account->ServerData() : nullptr;
  // A copy: the record may be changed in place while the window is open.
  dataAtPress_ = data ? std::make_shared<AccountV3ServerData>(*data) : nullptr;
  windowOpen_ = true;
  auto helper = std::make_shared<AccountWindowPresentHelper>();
  // Stored before StartShow, because both handlers below compare against it and would ignore a
  // notice that came during the call.
  accountWindow_ = helper;
  const std::weak_ptr<ParentPanelViewController> weak = weak_from_this();
  // Used only for comparison and never dereferenced. Capturing the shared pointer in the helper's
  // own events would make the helper keep itself alive.
  const AccountWindowPresentHelper* current = helper.get();
  helper->AccountWindowOpened().Subscribe([weak, current] {
    auto self = weak.lock();
    if (self && !self->disposed_ && self->accountWindow_.get() == current)
      self->accountWindowOpened_.Raise();
  });
  helper->AccountWindowClosed().Subscribe([weak, current] {
    if (auto self = weak.lock(); self && self->accountWindow_.get() == current)
      self->OnAccountWindowClosed();
  });
  helper->StartShow();
  accountButtonClicked_.Raise();
}

void ParentPanelViewController::OnAccountWindowClosed() {
  // A second closing notice for the same press stops here.
  if (!windowOpen_) return;
  windowOpen_ = false;
  // Compared before the copy is dropped. The copy goes before the event is raised, so a handler
  // that opens the window again keeps its new copy.
  const bool changed = AccountDataChanged();
  dataAtPress_.reset();
  if (!disposed_) accountWindowClosed_.Raise(changed);
  RefreshNewLabel();
}

void ParentPanelViewController::Dispose() {
  // Set first, so the closing started below raises no event to the outside; OnAccountWindowClosed
  // still resets the state.
  disposed_ = true;
  if (!windowOpen_) return;
  // With no window yet, the press may still be waiting at the parental gate, so the gate is closed
  // instead.
  if (accountWindow_ && accountWindow_->Window())
    accountWindow_->Close();
  else if (auto gate = Quarn::Service::IService::GetOrNull<App::IParentalGate>())
    gate->CloseParentalGate();
}

}  // namespace Velmoor::Rarerar::Account
