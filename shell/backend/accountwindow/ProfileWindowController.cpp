/*
 * Adds the user id and the two link buttons to the tabbed window, extending the base class's
 * set-up and Show rather than replacing them.
 */
#include "shell/backend/accountwindow/ProfileWindowController.h"

#include "shell/backend/accountwindow/AccountWindowLinks.h"
#include "shell/backend/panel/UserIdViewController.h"

namespace Velmoor::Rarerar::Account {

// The base gets a copy of the reference and is initialised first; only then is `informer` moved
// into the member.
ProfileWindowController::ProfileWindowController(Platform::Ref<ProfileWindowInformer> informer)
    : TabbedWindowController(informer), profileInformer_(std::move(informer)) {
  if (profileInformer_ && profileInformer_->UserIdViewHierarchy)
    userId_ = std::make_shared<UserIdViewController>(profileInformer_->UserIdViewHierarchy, true);
}

ProfileWindowController::~ProfileWindowController() = default;

void ProfileWindowController::OnInitialized() {
  // The base call connects the back button, even when the user-id view is absent.
  TabbedWindowController::OnInitialized();
  if (userId_) userId_->Initialize();
  if (!profileInformer_) return;
  if (profileInformer_->PrivacyButton)
    profileInformer_->PrivacyButton->OnClick().AddListener(
        [] { AccountWindowLinks::Open(PrivacyPolicyUrl); });
  if (profileInformer_->TermsButton)
    profileInformer_->TermsButton->OnClick().AddListener(
        [] { AccountWindowLinks::Open(TermsOfUseUrl); });
}

void ProfileWindowController::Show(const std::string& groupName) {
  if (profileInformer_ && profileInformer_->UnscrollableContentPanel) {
    const auto window = profileInformer_->GameObject()->GetComponent<Platform::RectTransform>();
    const auto& panel = profileInformer_->UnscrollableContentPanel;
    // Only a wider panel is changed: with a window of 1000, a panel of 1200 becomes 1000 and one
    // of 800 stays.
    if (window && panel->Rect().Width() > window->Rect().Width())
      panel->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal,
                                       window->Rect().Width());
  }
  if (userId_) userId_->Show();
  // Comes last, because the selection makes the tab's content, which then finds the panel at its
  // final width.
  TabbedWindowController::Show(groupName);
}

}  // namespace Velmoor::Rarerar::Account
