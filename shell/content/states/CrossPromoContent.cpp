/*
 * Finds the configured wagon for an app id and asks the cross-promotion service about its app; a
 * missing configuration or service gives an empty reference or false, not an error.
 */
#include "shell/content/states/CrossPromoContent.h"

#include "shell/analytics/crosspromo/CrossPromoAppsService.h"

namespace Velmoor::App {

Platform::Ref<CrossPromoContent> CrossPromoContent::GetContent(const std::string& appId) {
  const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  if (!config) return {};
  // Entries of other content classes are skipped, and for duplicate ids the order of AppContents
  // decides.
  for (const Platform::Ref<AppContentBase>& content : config->AppContents())
    if (auto promo = content.As<CrossPromoContent>(); promo && promo->_appId == appId) return promo;
  return {};
}

bool CrossPromoContent::IsAppInstalled() const {
  const auto* service = Rarerar::CrossPromo::CrossPromoAppsService::Instance();
  return service && service->IsAppInstalledByUrlScheme(_appId);
}

}  // namespace Velmoor::App
