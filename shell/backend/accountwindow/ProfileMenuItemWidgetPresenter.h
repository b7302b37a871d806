#pragma once
// A tab button of the parents' account window. Its first draw copies the button template into the
// menu group, routes the click to the tab's selection and sets the title key and the icon; every
// draw colours the background, icon and title with the selected or the deselected colours.

#include <memory>
#include <string>

#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/backend/accountwindow/ProfileMenuItemDescription.h"
#include "shell/backend/accountwindow/TabbedWindowWidgetPresenterBase.h"

namespace Velmoor::Rarerar::Account {

class ProfileMenuItemWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  struct Colors {
    Platform::Color Background;
    Platform::Color Title;
    Platform::Color Icon;
  };

  Platform::Ref<Platform::GameObject> SelectedBackground;
  Platform::Ref<Platform::GameObject> DeselectedBackground;
  Platform::Ref<Platform::Image> IconImage;
  Platform::Ref<Platform::GameObject> MiddleDivider;
  Platform::Ref<Platform::RichTextUI> Title;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> TitleLocalizedText;
  Colors ColorSelected;
  Colors ColorDeselected;
  Platform::Ref<AdvancedButton> Button;
  Platform::Ref<Platform::HorizontalLayoutGroup> HorizontalLayoutGroup;
  Platform::Ref<Platform::Image> Background;
};

struct MenuItemWidgetPresenterArgs {
  std::string TabName;
  Platform::Ref<Platform::GameObject> ButtonTemplate;
  Platform::Ref<Platform::Sprite> Icon;
  std::string TitleTid;
};

class ProfileMenuItemWidgetPresenter final : public TabbedWindowWidgetPresenterBase {
 public:
  explicit ProfileMenuItemWidgetPresenter(MenuItemWidgetPresenterArgs args)
      : args_(std::move(args)) {}
  explicit ProfileMenuItemWidgetPresenter(const ProfileMenuItemDescription& description)
      : args_{description.TabName, description.ButtonTemplate, description.Icon,
              description.TitleTid} {}

  const std::string& TabName() const override { return args_.TabName; }
  const Platform::Ref<ProfileMenuItemWidgetHierarchy>& Hierarchy() const noexcept {
    return hierarchy_;
  }

 protected:
  void Redraw(bool tabSelected) override;
  void OnDispose() override;

 private:
  MenuItemWidgetPresenterArgs args_;
  Platform::Ref<Platform::GameObject> button_;
  Platform::Ref<ProfileMenuItemWidgetHierarchy> hierarchy_;
};

}  // namespace Velmoor::Rarerar::Account
