/*
 * Chooses the store link of a cross-promoted app by the store the build targets.
 */
#include "shell/backend/account/CrossPromoApp.h"

#include "shell/backend/account/StoreBuild.h"

namespace Velmoor::Rarerar::Account {

const std::string& CrossPromoApp::GetUrl() const {
  return StoreBuild::IsAmazonStore() ? AppURLInAmazonStore : AppURLInPlayMarket;
}

}  // namespace Velmoor::Rarerar::Account
