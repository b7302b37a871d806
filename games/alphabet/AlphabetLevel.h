#pragma once
// AlphabetLevel: one letter of one language, a configuration asset that arrives in the letter's
// level bundle. Its DisplayName is the letter itself (the big label, the crane's letter, the
// right answer of guess-the-letter, the letter of the analytics events). The objects hang on the
// rope in authored order; an object's list index is its data index. An empty _drawingReference
// means the letter has no tracing template.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "shell/content/SelectableLevel.h"

namespace Velmoor::App::Alphabet {

using AudioReference = Quarn::Engine::AssetReference<Platform::AudioClip>;
using ViewReference = Quarn::Engine::AssetReference<Platform::GameObject>;

struct AlphabetLevelSettings {
  // Seconds; only Validate reads the four timings.
  float LetterShowTime = 0.0f;
  float LetterAnimationTime = 0.0f;
  float LetterAnimationDuration = 0.0f;
  float LetterMoveToCornerTime = 0.0f;
  // For guess-the-letter's leaves.
  float CustomLeafScale = 0.0f;
};

struct AlphabetLevelObject {
  // Unique within the level; stored in the level record once solved.
  std::int32_t ID = 0;
  std::string Caption;
  // What guess-the-syllables works on; Caption when empty.
  std::string SyllablesGame;
  // The name the learning plan plays one object by.
  std::string AnalyticName;
  // The object's story voice line.
  AudioReference CaptionSoundReference;
  // x runs along the rope.
  Platform::Vector3 ObjectStartPosition;
  ViewReference ObjectPrefabReference;

  // SyllablesGame, or Caption when it is empty.
  const std::string& SyllablesText() const noexcept {
    return SyllablesGame.empty() ? Caption : SyllablesGame;
  }
};

class AlphabetLevel final : public SelectableLevel {
 public:
  static constexpr const char* LetterShowMessage = "LetterShowTime > LetterAnimationTime";
  static constexpr const char* LetterMoveMessage =
      "LevelSettings.LetterAnimationTime + LevelSettings.LetterAnimationDuration > "
      "LevelSettings.LetterMoveToCornerTime";

  AlphabetLevel() = default;

  ViewReference& DrawingReference() noexcept { return _drawingReference; }
  const ViewReference& DrawingReference() const noexcept { return _drawingReference; }
  // Logs each letter timing that does not fit as an error; the level stays as it is.
  void Validate() override;

  // The document's fields.
  AudioReference LevelHelloMessageReference;
  AudioReference LevelLetterMessageReference;
  AudioReference LevelFinalMessageReference;
  AlphabetLevelSettings LevelSettings;
  std::vector<AlphabetLevelObject> Objects;
  // World units kept between the last and the first object when the rope wraps around.
  float DistanceBetweenLastObjects = 3.0f;
  std::string Language = "English";
  std::vector<AudioReference> GuessLetterMinigameSounds;
  ViewReference _drawingReference;
};

}  // namespace Velmoor::App::Alphabet
