/*
 * Picks a music volume for one language or for several together.
 */
#include "shell/content/LocalizedMusicVolumes.h"

#include <algorithm>

namespace Velmoor::App {

float LocalizedMusicVolumes::GetLocalizedVolume(const std::string& language) const {
  for (const LocalizedVolume& entry : _volumes)
    if (entry.Language == language) return entry.Volume;
  return _defaultVolume;
}

float LocalizedMusicVolumes::GetLocalizedVolume(const std::vector<std::string>& languages) const {
  // Starting from the default caps the result: with default 0.6 and an entry of 0.9, the list form
  // gives 0.6, the single form 0.9.
  float volume = _defaultVolume;
  for (const std::string& language : languages)
    volume = std::min(volume, GetLocalizedVolume(language));
  return volume;
}

}  // namespace Velmoor::App
