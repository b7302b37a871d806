#pragma once
// Opening an address outside the app, for the few places that do (the update window's store
// page, a push's "update_url", the help page). Only http(s) addresses and store-scheme addresses
// ("market://", "amzn://", "itms-apps://") whose host is on the allow-list open, and only after
// the parental gate was solved; a refused address is logged (without its query) and opens
// nothing. The allow-list is the stored setting "ExternalLinks.AllowedHosts", by default the
// hosts of the stores the build is made for and of the help page.
//
//   ExternalLinks::OpenAfterGate(url, CallParentsReference::NewVersionAvailableWindow);

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/app/services/IParentalGate.h"

namespace Velmoor::App {

struct ExternalLinks {
  static constexpr const char* AllowedHostsKey = "ExternalLinks.AllowedHosts";
  static constexpr const char* HelpPageUrl = "https://help.funvale.example/";

  static std::vector<std::string> DefaultAllowedHosts();
  static std::vector<std::string> AllowedHosts();
  static void SetAllowedHosts(const std::vector<std::string>& hosts);

  // The scheme and host check alone (no gate).
  static bool IsAllowed(std::string_view url);
  // The gate first; `onOpened` (may be empty) runs after the address was opened. False when the
  // address was refused at once (nothing asked).
  static bool OpenAfterGate(const std::string& url, CallParentsReference reference,
                            Base::Action<> onOpened = {});
  // Where the system opens addresses; tests replace it (empty: Application::OpenURL).
  static inline std::function<void(const std::string&)> Opener;
};

}  // namespace Velmoor::App
