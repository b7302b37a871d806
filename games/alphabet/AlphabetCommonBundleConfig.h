#pragma once
// The alphabet game's common configuration asset, in the game's common content bundle at
// CommonBundleConfigPath: the camera, view and mini-game templates, the shared sounds, the
// silhouette material and the per-language parts.

#include <string>
#include <string_view>
#include <vector>

#include "games/alphabet/AlphabetLevel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Alphabet {

struct AlphabetCommonBundleLocalizedConfig {
  std::string Language;
  // The letters guess-the-letter draws its wrong answers from.
  std::string LetterSet;
  // The crane's voice prompts.
  std::vector<AudioReference> CraneMinigameBuildLetterSounds;
};

class AlphabetCommonBundleConfig final : public Platform::ScriptableObject {
 public:
  static constexpr std::string_view CommonBundleConfigPath =
      "Assets/AssetBundle/Alphabet/Common/Assets/AlphabetCommonBundleConfig.asset";

  AlphabetCommonBundleConfig() = default;

  // The first entry of the language; else the first "English" one; else none.
  const AlphabetCommonBundleLocalizedConfig* GetLocalizedConfig(std::string_view language) const;
  ViewReference& HelpHand() noexcept { return _helpHand; }
  const ViewReference& HelpHand() const noexcept { return _helpHand; }

  // The document's fields.
  ViewReference CameraPrefab;
  // An AlphabetViewInformer template.
  ViewReference ViewInformer;
  ViewReference LetterShowPrefab;
  ViewReference ObjectRopePrefab;
  ViewReference BackgroundPrefab;
  ViewReference CraneMinigamePrefab;
  // An AlphabetGuessLetterInformer template.
  ViewReference GuessLetterMinigamePrefab;
  // An AlphabetGuessSyllablesInformer template.
  ViewReference GuessSyllableMinigamePrefab;
  AudioReference ScrollObjectsSound;
  AudioReference ObjectZoomSound;
  AudioReference ObjectClickSound;
  // Stands in for an unsolved object's own material, so that it shows as a silhouette.
  Platform::Ref<Platform::Material> ObjectSilhouetteMaterial;
  std::vector<AlphabetCommonBundleLocalizedConfig> LocalizedConfigs;
  AudioReference SyllableFailSound;
  std::vector<AudioReference> SyllableSounds;
  ViewReference _helpHand;
};

}  // namespace Velmoor::App::Alphabet
