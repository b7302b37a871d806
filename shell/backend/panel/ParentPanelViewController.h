#pragma once
// The strip of parents' buttons: printable worksheets, skills, the parents' courses and the
// settings button, which opens the parents' account window behind the parental gate; and the
// user-id label. The presses are reported through events; AccountWindowClosed tells whether the
// e-mail account's server record changed between the settings press and the window's closing
// (also when the gate was closed unsolved, then false).
//
// Each press makes a new AccountWindowPresentHelper, which shows the gate and, solved, the
// parents' account window; the settings button's marker follows the helper's HasSomethingNew.

#include <memory>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"

class AdvancedButton;

namespace UIBinding::Base {
template <class T>
class Property;
}

namespace Velmoor::Rarerar::Account {

class AccountWindowPresentHelper;
class IdViewHierarchy;
class UserIdViewController;
struct AccountV3ServerData;

class ParentPanelViewHierarchy final : public Platform::MonoBehaviour {
 public:
  ParentPanelViewHierarchy();
  ~ParentPanelViewHierarchy() override;

  Platform::Ref<IdViewHierarchy> UserIdViewHierarchy;  // optional
  // Bound by the view to its markers; the panel does not set them.
  std::shared_ptr<UIBinding::Base::Property<bool>> HasNewWorksheets;
  std::shared_ptr<UIBinding::Base::Property<bool>> HasCompletedExercises;
  Platform::Ref<AdvancedButton> PrintoutsButtonNew;
  Platform::Ref<AdvancedButton> SkillsButton;   // optional
  Platform::Ref<AdvancedButton> NestoraButton;  // optional
  Platform::Ref<AdvancedButton> SettingsButton;
  Platform::Ref<Platform::GameObject> NewLabel;  // optional
};

class ParentPanelViewController final
    : public std::enable_shared_from_this<ParentPanelViewController> {
 public:
  explicit ParentPanelViewController(Platform::Ref<ParentPanelViewHierarchy> hierarchy);
  ~ParentPanelViewController();

  // Wires the buttons; once, right after construction.
  void Initialize();
  void Show();
  void Dispose();

  // In place of the account window's own answer (AccountWindowPresentHelper::HasSomethingNew).
  void SetHasSomethingNew(Base::Func<bool> hasSomethingNew);
  // The settings button's press.
  void OpenAccountWindow();

  Base::Event<>& PrintablesButtonClicked() { return printablesButtonClicked_; }
  Base::Event<>& SkillsButtonClicked() { return skillsButtonClicked_; }
  Base::Event<>& NestoraButtonClicked() { return nestoraButtonClicked_; }
  Base::Event<>& AccountButtonClicked() { return accountButtonClicked_; }
  Base::Event<>& AccountWindowOpened() { return accountWindowOpened_; }
  Base::Event<bool>& AccountWindowClosed() { return accountWindowClosed_; }
  const std::shared_ptr<UserIdViewController>& UserIdView() const noexcept { return userId_; }
  // The helper of the last press; none before the first.
  const std::shared_ptr<AccountWindowPresentHelper>& AccountWindow() const noexcept {
    return accountWindow_;
  }

 private:
  void OnAccountWindowClosed();
  void RefreshNewLabel();
  bool AccountDataChanged() const;

  Platform::Ref<ParentPanelViewHierarchy> hierarchy_;
  std::shared_ptr<UserIdViewController> userId_;
  std::shared_ptr<AccountWindowPresentHelper> accountWindow_;
  Base::Func<bool> hasSomethingNew_;
  std::shared_ptr<AccountV3ServerData> dataAtPress_;
  bool windowOpen_ = false;
  bool disposed_ = false;
  Base::Event<> printablesButtonClicked_;
  Base::Event<> skillsButtonClicked_;
  Base::Event<> nestoraButtonClicked_;
  Base::Event<> accountButtonClicked_;
  Base::Event<> accountWindowOpened_;
  Base::Event<bool> accountWindowClosed_;
};

}  // namespace Velmoor::Rarerar::Account
