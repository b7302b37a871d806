/*
 * Answers language questions by scanning the configured localisations in list order.
 */
#include "shell/content/LocalizationConfig.h"

namespace Velmoor::App {

bool LocalizationConfig::IsLanguageEnabled(const std::string& language) const {
  // The first match decides, so a disabled entry hides a later enabled one for the same language.
  for (const LocalizedData& localization : Localizations)
    if (localization.Language == language) return localization.Enabled;
  return false;
}

std::vector<std::string> LocalizationConfig::GetIOSBuildLocalizations() const {
  std::vector<std::string> codes;
  // "Empty" is matched against Language, not Code.
  for (const LocalizedData& localization : Localizations)
    if (localization.Enabled && localization.Language != "Empty")
      codes.push_back(localization.Code);
  return codes;
}

}  // namespace Velmoor::App
