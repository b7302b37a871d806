#pragma once
// The "Progress" tab ("Prefabs/UI/Account/AccountProgressWidget"): one tile per game the
// progress-reset service lists, a tile markable only while its game has progress, and two
// buttons behind the "ResetProgressView" question: reset the marked games (each unmarked once
// its reset succeeded; a failed reset keeps its mark) or every game that has progress (marks
// stay).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/backend/account/ResetProgressService.h"
#include "shell/backend/accountwindow/TabbedWindowContentWidgetBase.h"

namespace Velmoor::Rarerar::Account {

class AccountProgressWidgetItemHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<AdvancedButton> Button;
  Platform::Ref<Platform::Image> Image;
  Platform::Ref<Platform::GameObject> Checkmark;
};

class AccountProgressWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  struct Colors {
    Platform::Color Background;
    Platform::Color Text;
  };

  Platform::Ref<AccountProgressWidgetItemHierarchy> ItemTemplate;
  Colors ResetButtonActiveColors;
  Colors ResetButtonUnactiveColors;
  Platform::Ref<Platform::Image> ResetSelectedButtonBack;
  Platform::Ref<Platform::RichTextUI> ResetSelectedButtonText;
  Platform::Ref<AdvancedButton> ResetSelectedButton;
  Platform::Ref<AdvancedButton> ResetAllButton;
};

class AccountProgressWidgetItemController final {
 public:
  AccountProgressWidgetItemController(Platform::Ref<AccountProgressWidgetItemHierarchy> view,
                                      ResetProgressService::MiniGame game,
                                      std::function<void()> onClicked);

  bool Checked() const noexcept { return checked_; }
  bool HasProgress() const { return game_.HasProgress && game_.HasProgress(); }
  void SetChecked(bool value);
  void UpdateVisual();
  // Runs the game's reset; whether it succeeded.
  bool Reset();
  const Platform::Ref<AccountProgressWidgetItemHierarchy>& View() const noexcept { return view_; }

 private:
  Platform::Ref<AccountProgressWidgetItemHierarchy> view_;
  ResetProgressService::MiniGame game_;
  std::function<void()> onClicked_;
  bool checked_ = false;
};

class AccountProgressWidgetPresenter final : public TabbedWindowContentWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountProgressWidget";
  static constexpr const char* ConfirmViewPath = "Prefabs/UI/Account/ResetProgressView";

  AccountProgressWidgetPresenter(Platform::Ref<Platform::GameObject> view, std::string tabName);

  const std::vector<std::shared_ptr<AccountProgressWidgetItemController>>& Items() const noexcept {
    return items_;
  }
  void UpdateButtons();
  void ResetSelected();
  void ResetAll();

 protected:
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;

 private:
  void Confirm(void (AccountProgressWidgetPresenter::*reset)());

  std::shared_ptr<ResetProgressService> service_;
  Platform::Ref<AccountProgressWidgetHierarchy> hierarchy_;
  std::vector<std::shared_ptr<AccountProgressWidgetItemController>> items_;
};

}  // namespace Velmoor::Rarerar::Account
