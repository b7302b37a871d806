#pragma once
// A game's background-music volume by language (a record inside its descriptor): the volume of
// the first entry for a language (names compared exactly, letter case counts), else the default.

#include <string>
#include <vector>

namespace Velmoor::App {

struct LocalizedVolume {
  std::string Language = "English";
  float Volume = 1.0f;  // 0..1

  bool operator==(const LocalizedVolume&) const = default;
};

struct LocalizedMusicVolumes {
  float GetLocalizedVolume(const std::string& language) const;
  // The smallest of the default volume and each language's volume.
  float GetLocalizedVolume(const std::vector<std::string>& languages) const;

  // The document's fields.
  float _defaultVolume = 1.0f;
  std::vector<LocalizedVolume> _volumes;

  bool operator==(const LocalizedMusicVolumes&) const = default;
};

}  // namespace Velmoor::App
