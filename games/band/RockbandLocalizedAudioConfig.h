#pragma once
// One language's voice prompts of the band game: "remember the musicians" (once per child, at the
// first presentation), "press them in the same order" (a brand-new player's first concert) and
// "tap on the musician" (with the hint hand from player level 2 on).

#include <string>

#include "framework/engine/sound/Sound.h"
#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App::Rockband {

class RockbandLocalizedAudioConfig final : public Platform::ScriptableObject {
 public:
  // In the game's content bundle; a language's own set is "Rockband/Localization/<Language>/
  // RockbandLocalizedAudioConfig.asset" in its voice bundle.
  static constexpr const char* DefaultAssetPath =
      "Rockband/Localization/DefaultRockbandLocalizedAudioConfig.asset";

  RockbandLocalizedAudioConfig() = default;

  // The document's fields.
  std::string Language = "English";
  Platform::Ref<Quarn::Sound::Sound> RememberMusicianSound;
  Platform::Ref<Quarn::Sound::Sound> PressInCorrectOrderSound;
  Platform::Ref<Quarn::Sound::Sound> TapOnMusicianSound;
};

}  // namespace Velmoor::App::Rockband
