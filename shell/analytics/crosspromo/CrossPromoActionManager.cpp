#include "shell/analytics/crosspromo/CrossPromoActionManager.h"

#include "platform/engine/Application.h"

namespace Velmoor::Rarerar::CrossPromo {

bool CrossPromoActionManager::IsParentalGateRequired(const Account::CrossPromoApp& app) {
  return app.AppId != OnlineLessonsAppId;
}

bool CrossPromoActionManager::IsParentalGateRequired(const std::string& action) {
  return action.rfind("inappurl://", 0) != 0;
}

void CrossPromoActionManager::OpenUrlOrWindow(const Account::CrossPromoApp& app,
                                              const std::string& reference) {
  (void)reference;
  if (app.AppId == OnlineLessonsAppId) return;
  Platform::Application::OpenURL(app.GetUrl());
}

}  // namespace Velmoor::Rarerar::CrossPromo
