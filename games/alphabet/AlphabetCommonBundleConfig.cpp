/*
 * Looks up a language part by exact, case-sensitive name; the returned pointer refers into
 * LocalizedConfigs and is invalidated when that vector reallocates.
 */
#include "games/alphabet/AlphabetCommonBundleConfig.h"

namespace Velmoor::App::Alphabet {

const AlphabetCommonBundleLocalizedConfig* AlphabetCommonBundleConfig::GetLocalizedConfig(
    std::string_view language) const {
  for (const AlphabetCommonBundleLocalizedConfig& config : LocalizedConfigs)
    if (config.Language == language) return &config;
  for (const AlphabetCommonBundleLocalizedConfig& config : LocalizedConfigs)
    if (config.Language == "English") return &config;
  return nullptr;
}

}  // namespace Velmoor::App::Alphabet
