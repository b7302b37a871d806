#pragma once
// The promotional bar at the top of a menu: it promotes the first app of the account's
// "CrossPromoTopBarTests" option ("variant_{A;B}"); a click asks the parental gate (unless the
// app needs none) and then opens the app's store page. Once any bar was used, every bar stays
// hidden for the rest of the run; an empty option, or one naming no stored app, hides the bar.

#include <optional>
#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "shell/backend/account/CrossPromoApp.h"

class AdvancedButton;

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::Rarerar::CrossPromo {

class CrossPromoTopBarHierarchy final : public Platform::MonoBehaviour {
 public:
  CrossPromoTopBarHierarchy() = default;

  Platform::Ref<Platform::GameObject> CrossPromoContainer;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> CrossPromoText;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> CrossPromoButtonText;
  Platform::Ref<AdvancedButton> CrossPromoButton;
};

class CrossPromoTopBarController final
    : public std::enable_shared_from_this<CrossPromoTopBarController> {
 public:
  static constexpr const char* AbTestSetName = "CrossPromoTopBarTests";

  CrossPromoTopBarController() = default;

  void Init(Platform::Ref<CrossPromoTopBarHierarchy> hierarchy, std::string reference);
  // The bar's click.
  void Click();

  const std::optional<Account::CrossPromoApp>& App() const noexcept { return app_; }
  const std::string& Variant() const noexcept { return variant_; }
  // A bar was used in this run; for the debug menu and tests.
  static bool Used() noexcept { return used_; }
  static void ResetUsed() noexcept { used_ = false; }

 private:
  void Open();
  void HideBar();

  Platform::Ref<CrossPromoTopBarHierarchy> hierarchy_;
  std::optional<Account::CrossPromoApp> app_;
  std::string variant_;
  std::string reference_;
  static inline bool used_ = false;
};

}  // namespace Velmoor::Rarerar::CrossPromo
