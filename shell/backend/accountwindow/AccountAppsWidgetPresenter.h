#pragma once
// The "Apps" tab ("Prefabs/UI/Account/AccountAppsWidget"): the maker's other apps of the
// "CrossPromoParentSectionAppsTabTests" option, one row each (cover, title, description and a
// button that starts the app when installed, else opens its store page or promotion window).
// The variant reported with the clicks is the option's text before its first "_" ("default"
// without one). A cover is downloaded to "cross_promo_back" and shown without its top and bottom
// pixel rows; until then, and when it fails, the row's progress mark stays.

#include <memory>
#include <string>
#include <vector>

#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/graphics/Image.h"
#include "shell/backend/account/CrossPromoApp.h"
#include "shell/backend/accountwindow/TabbedWindowContentWidgetBase.h"

namespace Platform {
class Texture2D;
}

namespace Velmoor::Rarerar::Account {

class AccountAppWidgetItemHierarchy final : public Platform::MonoBehaviour {
 public:
  using LocalizedText = Quarn::Engine::Localization::LocalizedRichText;

  Platform::Ref<Platform::Image> AppIcon;
  Platform::Ref<LocalizedText> TitleText;
  Platform::Ref<LocalizedText> DescriptionText;
  Platform::Ref<LocalizedText> ButtonText;
  Platform::Ref<Platform::GameObject> Progress;
  Platform::Ref<AdvancedButton> Button;
};

class AccountAppsWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<AccountAppWidgetItemHierarchy> ItemTemplate;
};

class AccountAppWidgetItemController final
    : public std::enable_shared_from_this<AccountAppWidgetItemController> {
 public:
  static constexpr const char* CoverFolder = "cross_promo_back";

  void Init(CrossPromoApp app, Platform::Ref<AccountAppWidgetItemHierarchy> view,
            std::function<void(const CrossPromoApp&)> onClicked);
  // The texture without its top and bottom pixel rows; a missing texture or icon is ignored.
  void SetIcon(const Platform::Ref<Platform::Texture2D>& texture);
  void Dispose();

  const CrossPromoApp& App() const noexcept { return app_; }
  const Platform::Ref<AccountAppWidgetItemHierarchy>& View() const noexcept { return view_; }

 private:
  CrossPromoApp app_;
  Platform::Ref<AccountAppWidgetItemHierarchy> view_;
};

class AccountAppsWidgetPresenter final : public TabbedWindowContentWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountAppsWidget";
  static constexpr const char* AbTestSet = "CrossPromoParentSectionAppsTabTests";
  static constexpr const char* Place = "ParentSectionOtherAppsTab";

  AccountAppsWidgetPresenter(Platform::Ref<Platform::GameObject> view, std::string tabName)
      : TabbedWindowContentWidgetBase(std::move(view), std::move(tabName)) {}

  // The option's text before its first "_"; "default" without one.
  static std::string VariantOf(const std::string& option);
  const std::string& Variant() const noexcept { return variant_; }
  const std::vector<std::shared_ptr<AccountAppWidgetItemController>>& Rows() const noexcept {
    return rows_;
  }
  void OnAppClicked(const CrossPromoApp& app);

 protected:
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;
  void OnDispose() override;

 private:
  std::string variant_ = "default";
  std::vector<std::shared_ptr<AccountAppWidgetItemController>> rows_;
};

}  // namespace Velmoor::Rarerar::Account
