#pragma once
// Addresses the parents' account window opens. The window exists only behind a solved parental
// gate, so no second gate is asked; the address must still pass the link allow-list
// (App::ExternalLinks::IsAllowed). A refused address is logged without its query.

#include <string>

namespace Velmoor::Rarerar::Account {

struct AccountWindowLinks {
  static constexpr const char* DefaultSupportUrl =
      "https://help.funvale.example/hc/en-us/requests/new";

  // Whether the address was opened.
  static bool Open(const std::string& url);
};

}  // namespace Velmoor::Rarerar::Account
