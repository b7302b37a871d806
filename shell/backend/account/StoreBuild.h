#pragma once
// Which app store the build is made for. This build is the Google Play one; a build for the
// Amazon store would answer true here, and every store address and the "store" request member
// follow it.

#include <string>

namespace Velmoor::Rarerar::Account {

struct StoreBuild {
  static constexpr bool IsAmazonStore() noexcept { return false; }
  // "AmazonApps" or "GooglePlay".
  static std::string StoreName() { return IsAmazonStore() ? "AmazonApps" : "GooglePlay"; }
};

}  // namespace Velmoor::Rarerar::Account
