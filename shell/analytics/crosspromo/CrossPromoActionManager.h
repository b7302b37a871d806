#pragma once
// Opening a promoted app: "onlinelessons" names an in-app window (which this app does not have,
// so opening it does nothing, and it needs no parental gate); any other app opens its store page
// in the system browser. Callers ask the parental gate first where IsParentalGateRequired.

#include <string>

#include "shell/backend/account/CrossPromoApp.h"

namespace Velmoor::Rarerar::CrossPromo {

struct CrossPromoActionManager {
  static constexpr const char* OnlineLessonsAppId = "onlinelessons";

  static bool IsParentalGateRequired(const Account::CrossPromoApp& app);
  static bool IsParentalGateRequired(const std::string& action);
  static void OpenUrlOrWindow(const Account::CrossPromoApp& app, const std::string& reference);
  // A store address from the server opens only as a web or store address (http, https, market,
  // amzn); anything else is logged and opens nothing.
  static void OpenStoreUrl(const std::string& url);
};

}  // namespace Velmoor::Rarerar::CrossPromo
