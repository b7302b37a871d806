#pragma once
// One row of the account view settings' application list: the app's embedded icon, title and
// message keys, and an action that depends on the app's state. This app's own row offers the
// update while one is available and no action otherwise; another app's row launches it when it is
// installed, else opens its store page. The row's view names its pictures (EmbeddedImages): the
// icons, by the record's "embedded://" name, and the actions ("openstore", "launch", "update").
// Store pages open only through the link allow-list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/graphics/Image.h"
#include "shell/analytics/news/NewsItemHierarchy.h"
#include "shell/backend/account/AccountViewSettings.h"

namespace Velmoor::Rarerar::News {
class INewsSettingsProvider;
}

namespace Velmoor::Rarerar::Account {

enum class ActionType : std::int32_t {
  Unknown = 0,
  None = 1,
  OpenStore = 2,
  Launch = 3,
  Update = 4
};

// The account window's tester switch: the rows of other apps draw their action at random.
struct AccountWindowDebugFlags {
  static inline bool AccountDebugMode = false;
};

class AccountApplicationListItemHierarchy final : public Platform::MonoBehaviour {
 public:
  using LocalizedText = Quarn::Engine::Localization::LocalizedRichText;

  Platform::Ref<Platform::Image> Icon;
  Platform::Ref<LocalizedText> Title;
  Platform::Ref<LocalizedText> Message;
  Platform::Ref<Platform::Image> ActionImage;
  Platform::Ref<AdvancedButton> Button;
  std::vector<News::NamedImage> EmbeddedImages;
};

class AccountApplicationListItemController final {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountApplicationListItem";
  static constexpr const char* EmbeddedPrefix = "embedded://";

  // `news`: where the update state is read; none: the app's account's.
  AccountApplicationListItemController(Platform::Ref<AccountApplicationListItemHierarchy> view,
                                       AccountViewApplicationData data,
                                       std::shared_ptr<News::INewsSettingsProvider> news = nullptr);
  ~AccountApplicationListItemController();

  void Show();
  void HandleButtonClicked();
  void Dispose();

  ActionType Action() const noexcept { return action_; }
  const AccountViewApplicationData& Data() const noexcept { return data_; }
  const Platform::Ref<AccountApplicationListItemHierarchy>& View() const noexcept { return view_; }

 private:
  ActionType ChooseAction() const;
  bool IsThisApplication() const;
  // The view's picture of that name; none (logged: the view lacks it) when it has none.
  Platform::Ref<Platform::Sprite> Embedded(const std::string& name) const;

  Platform::Ref<AccountApplicationListItemHierarchy> view_;
  AccountViewApplicationData data_;
  std::shared_ptr<News::INewsSettingsProvider> news_;
  ActionType action_ = ActionType::Unknown;
};

}  // namespace Velmoor::Rarerar::Account
