#pragma once
// What a bundled game content says of its localized voice-over bundles: the name of the full or
// the basic bundle for a language (the account's language when the content has it, otherwise
// English), and whether play may start on the basic one while the full one downloads. A content
// whose state asks for localization bundles implements it.

#include <string>

namespace Velmoor::App {

class ILocalizedBundlesContent {
 public:
  virtual ~ILocalizedBundlesContent() = default;
  virtual bool BundlePremiumAllowBackgroundLoading() const = 0;
  virtual std::string GetContentBundleNameForLanguage(const std::string& language,
                                                      bool full) const = 0;
};

}  // namespace Velmoor::App
