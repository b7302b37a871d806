#pragma once
// The base of the app's localisation configuration asset: which languages a build offers.

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ScriptableObject.h"

namespace Brisola::Lib::Localization {

class LocalizationConfigBase : public Platform::ScriptableObject {
 public:
  virtual bool IsLanguageEnabled(std::string_view language) const = 0;
  // The languages declared for the iOS build.
  virtual std::vector<std::string> GetIOSBuildLocalizations() const = 0;
  virtual void ApplyLanguages(const std::vector<std::string>& /*enabledLanguages*/) {}

 protected:
  LocalizationConfigBase() = default;
};

}  // namespace Brisola::Lib::Localization
