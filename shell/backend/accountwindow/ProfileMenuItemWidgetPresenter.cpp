/*
 * Creates the tab button on the first draw and recolours it on later ones. A click goes out
 * through the window's shared signals, and the resulting selection is what the colours reflect.
 */
#include "shell/backend/accountwindow/ProfileMenuItemWidgetPresenter.h"

#include "shell/backend/accountwindow/TabbedWindowSignals.h"
#include "shell/backend/accountwindow/WidgetsGroupPresenter.h"

namespace Velmoor::Rarerar::Account {

void ProfileMenuItemWidgetPresenter::Redraw(bool tabSelected) {
  if (!button_) {
    if (!GroupPresenter()) return;
    button_ = GroupPresenter()->Instantiate(args_.ButtonTemplate);
    if (!button_) return;
    hierarchy_ = button_->GetComponent<ProfileMenuItemWidgetHierarchy>();
    if (!hierarchy_) return;
    if (hierarchy_->Button) {
      // The listener holds the signals weakly and the tab name by copy, so it neither keeps the
      // window's signals alive nor touches this presenter.
      std::weak_ptr<TabbedWindowSignals> signals = Signals();
      hierarchy_->Button->OnClick().AddListener([signals, tab = args_.TabName] {
        if (auto held = signals.lock()) held->SendTabSelected(tab);
      });
    }
    if (hierarchy_->TitleLocalizedText) hierarchy_->TitleLocalizedText->SetKey(args_.TitleTid);
    if (hierarchy_->IconImage) hierarchy_->IconImage->SetSprite(args_.Icon);
  }
  // A copy without the hierarchy component is kept in button_, so later draws make no second one
  // and end here.
  if (!hierarchy_) return;
  const auto& colors = tabSelected ? hierarchy_->ColorSelected : hierarchy_->ColorDeselected;
  if (hierarchy_->Background) hierarchy_->Background->SetColor(colors.Background);
  if (hierarchy_->IconImage) hierarchy_->IconImage->SetColor(colors.Icon);
  if (hierarchy_->Title) hierarchy_->Title->SetColor(colors.Title);
}

void ProfileMenuItemWidgetPresenter::OnDispose() {
  if (button_) Platform::Object::Destroy(button_);
  button_ = nullptr;
  hierarchy_ = nullptr;
}

}  // namespace Velmoor::Rarerar::Account
