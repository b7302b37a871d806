#pragma once
// One puzzle level, a configuration asset of the level's header bundle: the animated picture
// (a skeleton with "idle" and "Interacting"), the songs a tap plays in turn, and per language the
// picture's word in syllables with its hello and caption clips and the caption's syllable times.

#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "games/puzzle/PuzzleGeneralConfig.h"
#include "platform/audio/AudioClip.h"
#include "shell/content/SelectableLevel.h"

namespace Velmoor::App::Puzzle {

using ClipReference = Quarn::Engine::AssetReference<Platform::AudioClip>;

struct PuzzleLevelLocalizedSettings {
  // A language name as the localiser names it.
  std::string Language;
  // Syllables divided as the divided-word view expects ("ap|ple").
  std::string DisplayName;
  ClipReference PuzzleHelloSoundReference;
  ClipReference PuzzleCaptionSoundReference;
  // Seconds into the caption clip: entry 0 the first syllable's start, entry k+1 the end of
  // syllable k.
  std::vector<float> PuzzleCaptionOffsets;
};

class PuzzleLevel final : public SelectableLevel {
 public:
  PuzzleLevel() = default;

  // The entry of the language, else the "English" one, else none.
  const PuzzleLevelLocalizedSettings* GetLocalizedSettings(const std::string& language) const;

  // The document's fields.
  std::string Filename;
  std::string Menuname;
  float PuzzleCaptionDelay = 0.1f;
  TemplateReference PuzzlePrefabReference;
  std::vector<ClipReference> PuzzleSoundReferences;
  std::vector<PuzzleLevelLocalizedSettings> LocalizedSettings;
};

}  // namespace Velmoor::App::Puzzle
