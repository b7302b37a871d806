/*
 * Finds an element's localized entry with two linear passes over a list that belongs to the
 * settings, so the returned pointer lives only as long as that list stays unchanged.
 */
#include "games/chemistry/ChemistryLevel.h"

namespace Velmoor::App::Chemistry {

const ChemistryLevelLocalizedSettings* ChemistryLevelSettings::GetLocalizedSettings(
    const std::string& language) const {
  for (const ChemistryLevelLocalizedSettings& settings : LocalizedSettings)
    if (settings.Language == language) return &settings;
  // A second pass keeps an English entry listed early from beating a later exact match.
  for (const ChemistryLevelLocalizedSettings& settings : LocalizedSettings)
    if (settings.Language == "English") return &settings;
  return nullptr;
}

}  // namespace Velmoor::App::Chemistry
