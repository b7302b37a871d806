/*
 * Builds a tile for each resettable game and runs the resets the parent confirms. A tile click
 * flips its mark and calls back into UpdateButtons, which derives the state of both reset buttons
 * from all tiles. A reset button does not act directly: Confirm opens a question and runs the
 * chosen member function only on a yes. After a reset each affected tile rereads its game's
 * progress, and UpdateButtons runs once at the end.
 */
#include "shell/backend/accountwindow/AccountProgressWidgetPresenter.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Transform.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/gate/ParentsWindows.h"

namespace Velmoor::Rarerar::Account {

// The view must not be null, though its parts may be missing.
AccountProgressWidgetItemController::AccountProgressWidgetItemController(
    Platform::Ref<AccountProgressWidgetItemHierarchy> view, ResetProgressService::MiniGame game,
    std::function<void()> onClicked)
    : view_(std::move(view)), game_(std::move(game)), onClicked_(std::move(onClicked)) {
  if (view_->Image) view_->Image->SetSprite(game_.Icon);
  if (view_->Button)
    view_->Button->OnClick().AddListener([this] {
      // The mark changes before the callback runs, because UpdateButtons counts the marks when
      // called.
      SetChecked(!checked_);
      if (onClicked_) onClicked_();
    });
  // Clearing is accepted whatever the button's state, so this brings the checkmark object in line
  // with checked_ before UpdateVisual decides whether the tile can be clicked.
  SetChecked(false);
  UpdateVisual();
}

// Only setting a mark needs an interactable button; a tile without a button can never be marked.
// Clearing always works, so a mark can still be removed after the tile has been disabled.
void AccountProgressWidgetItemController::SetChecked(bool value) {
  const bool interactable = view_->Button && view_->Button->Interactable();
  if (!interactable && value) return;
  checked_ = value;
  if (view_->Checkmark) view_->Checkmark->SetActive(checked_);
}

// Rereads the game's progress and leaves the mark as it is.
void AccountProgressWidgetItemController::UpdateVisual() {
  if (view_->Button) view_->Button->SetInteractable(HasProgress());
}

bool AccountProgressWidgetItemController::Reset() {
  // A game without a reset function counts as a failed reset.
  if (!game_.ResetProgressFunc) return false;
  // The local reset answers at once; the server's copy may fail later, which the child cannot
  // act on, so it is logged.
  return game_.ResetProgressFunc([](bool serverCleared) {
    if (!serverCleared)
      Quarn::LogUtil::LogError("[AccountWindow] the game's progress on the server was not cleared");
  });
}

// The service may be null. The tab then has no tiles, and UpdateButtons disables both reset
// buttons.
AccountProgressWidgetPresenter::AccountProgressWidgetPresenter(
    Platform::Ref<Platform::GameObject> view, std::string tabName)
    : TabbedWindowContentWidgetBase(std::move(view), std::move(tabName)),
      service_(Quarn::Service::IService::GetOrNull<ResetProgressService>()) {}

void AccountProgressWidgetPresenter::OnViewObjectCreated(
    const Platform::Ref<Platform::GameObject>& created) {
  hierarchy_ = created->GetComponent<AccountProgressWidgetHierarchy>();
  if (!hierarchy_ || !hierarchy_->ItemTemplate) {
    Quarn::LogUtil::LogError("[AccountWindow] the progress widget has no tile template");
    return;
  }
  const auto& tile = hierarchy_->ItemTemplate;
  tile->GameObject()->SetActive(false);
  if (!service_) Quarn::LogUtil::LogError("[AccountWindow] no progress-reset service");
  // The tiles' clicks reach the widget only while it lives.
  std::weak_ptr<TabbedWindowWidgetPresenterBase> weak = weak_from_this();
  // The presenter owns the tiles and each tile keeps a copy of this callback, so a strong pointer
  // here would keep them all alive in a cycle.
  auto update = [weak] {
    if (auto self = std::static_pointer_cast<AccountProgressWidgetPresenter>(weak.lock()))
      self->UpdateButtons();
  };
  // The conditional yields a temporary list that lives for the whole loop, so moving a game out of
  // it leaves the service's own list untouched.
  for (auto& game :
       service_ ? service_->GetMiniGames() : std::vector<ResetProgressService::MiniGame>{}) {
    const auto copy =
        Platform::Object::Instantiate(tile->GameObject(), tile->Transform()->Parent(), false);
    copy->SetActive(true);
    items_.push_back(std::make_shared<AccountProgressWidgetItemController>(
        copy->GetComponent<AccountProgressWidgetItemHierarchy>(), std::move(game), update));
  }
  // Makes a click listener for either reset: the member function is passed as a pointer and called
  // only after the question is answered.
  auto confirm = [weak](void (AccountProgressWidgetPresenter::*reset)()) {
    return [weak, reset] {
      if (auto self = std::static_pointer_cast<AccountProgressWidgetPresenter>(weak.lock()))
        self->Confirm(reset);
    };
  };
  if (hierarchy_->ResetAllButton)
    hierarchy_->ResetAllButton->OnClick().AddListener(
        confirm(&AccountProgressWidgetPresenter::ResetAll));
  if (hierarchy_->ResetSelectedButton)
    hierarchy_->ResetSelectedButton->OnClick().AddListener(
        confirm(&AccountProgressWidgetPresenter::ResetSelected));
  // Sets the opening state: nothing is marked yet, so only the reset of all games can be enabled.
  UpdateButtons();
}

void AccountProgressWidgetPresenter::Confirm(void (AccountProgressWidgetPresenter::*reset)()) {
  const auto question =
      CallParents::ParentsWindows::OpenConfirmWindow(ConfirmViewPath, App::FormShowMode::Front);
  // Without a question window nothing is reset.
  if (!question) return;
  question->Cancelled().Subscribe([](App::ConfirmWindowController& window) { window.Close(); });
  std::weak_ptr<TabbedWindowWidgetPresenterBase> weak = weak_from_this();
  // The widget may have gone while the question was open. The reset is then skipped, but the
  // window still closes.
  question->Confirmed().Subscribe([weak, reset](App::ConfirmWindowController& window) {
    if (auto self = std::static_pointer_cast<AccountProgressWidgetPresenter>(weak.lock()))
      ((*self).*reset)();
    window.Close();
  });
}

// With three games, two having progress and one of those marked, both buttons are enabled and the
// active colours are used. Removing the mark disables the reset of selected games and brings back
// the inactive colours, while the reset of all stays enabled.
void AccountProgressWidgetPresenter::UpdateButtons() {
  if (!hierarchy_) return;
  const bool any = std::any_of(items_.begin(), items_.end(),
                               [](const auto& item) { return item->HasProgress(); });
  const bool marked =
      std::any_of(items_.begin(), items_.end(), [](const auto& item) { return item->Checked(); });
  if (hierarchy_->ResetAllButton) hierarchy_->ResetAllButton->SetInteractable(any);
  if (hierarchy_->ResetSelectedButton) hierarchy_->ResetSelectedButton->SetInteractable(marked);
  const auto& colors =
      marked ? hierarchy_->ResetButtonActiveColors : hierarchy_->ResetButtonUnactiveColors;
  if (hierarchy_->ResetSelectedButtonBack)
    hierarchy_->ResetSelectedButtonBack->SetColor(colors.Background);
  if (hierarchy_->ResetSelectedButtonText)
    hierarchy_->ResetSelectedButtonText->SetColor(colors.Text);
}

// Works through the marked tiles one by one; a failure is logged and does not stop the rest.
void AccountProgressWidgetPresenter::ResetSelected() {
  for (const auto& item : items_) {
    if (!item->Checked()) continue;
    // A failed reset keeps its mark, so the parent sees what is left to reset.
    if (item->Reset())
      item->SetChecked(false);
    else
      Quarn::LogUtil::LogError("[AccountWindow] a game's progress could not be reset");
    // Runs after a failure too, so the tile shows whatever progress the game now reports.
    item->UpdateVisual();
  }
  UpdateButtons();
}

// Chooses games by progress, not by mark. Since marks are left alone, a game marked beforehand
// still counts as marked in the UpdateButtons call at the end.
void AccountProgressWidgetPresenter::ResetAll() {
  for (const auto& item : items_) {
    if (!item->HasProgress()) continue;
    if (!item->Reset())
      Quarn::LogUtil::LogError("[AccountWindow] a game's progress could not be reset");
    item->UpdateVisual();
  }
  UpdateButtons();
}

}  // namespace Velmoor::Rarerar::Account
