/*
 * Picks the number voices for a language in two passes, so an exact match wins over "English"
 * wherever the two stand in the list.
 */
#include "games/numbers/NumbersContentBundleConfig.h"

namespace Velmoor::App::Numbers {

const NumbersContentLocalizedSounds* NumbersContentBundleConfig::GetLocalizedSounds(
    const std::string& language) const {
  for (const NumbersContentLocalizedSounds& sounds : NumberSounds)
    if (sounds.Language == language) return &sounds;
  for (const NumbersContentLocalizedSounds& sounds : NumberSounds)
    if (sounds.Language == "English") return &sounds;
  return nullptr;
}

}  // namespace Velmoor::App::Numbers
