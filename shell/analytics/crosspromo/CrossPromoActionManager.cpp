/*
 * Decides whether opening a promoted app needs the parental gate, and opens its store page. The
 * two steps are separate: nothing here runs the gate, so a caller asks first and opens afterwards.
 * OpenUrlOrWindow hands the app's address to OpenStoreUrl, which passes it to the system only once
 * its scheme and characters are accepted.
 */
#include "shell/analytics/crosspromo/CrossPromoActionManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "framework/core/logging/LogUtil.h"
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
  OpenStoreUrl(app.GetUrl());
}

void CrossPromoActionManager::OpenStoreUrl(const std::string& url) {
  const std::size_t colon = url.find(':');
  std::string scheme = colon == std::string::npos ? std::string() : url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::array<std::string_view, 4> allowed = {"http", "https", "market", "amzn"};
  const bool controls = std::any_of(url.begin(), url.end(), [](char c) {
    return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ';
  });
  if (controls || std::find(allowed.begin(), allowed.end(), scheme) == allowed.end()) {
    Quarn::LogUtil::LogError("[CrossPromo] not a store address, nothing opens: scheme '" + scheme +
                             "'");
    return;
  }
  Platform::Application::OpenURL(url);
}

}  // namespace Velmoor::Rarerar::CrossPromo
