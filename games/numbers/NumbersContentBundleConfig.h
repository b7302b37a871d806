#pragma once
// The sounds of the numbers game, a configuration asset of the game's content bundle: the number
// voices per language (entry k speaks k + 1) and the effects.

#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"

namespace Velmoor::App::Numbers {

using AudioReference = Quarn::Engine::AssetReference<Platform::AudioClip>;

struct NumbersContentLocalizedSounds {
  std::string Language = "English";
  std::vector<AudioReference> NumberSounds;
};

// The same with the clips themselves; nothing of the game reads it.
struct NumbersLocalizedSounds {
  std::string Language = "English";
  std::vector<Platform::Ref<Platform::AudioClip>> NumberSounds;
};

class NumbersContentBundleConfig final : public Platform::ScriptableObject {
 public:
  NumbersContentBundleConfig() = default;

  // The entry of that language (exact), else the "English" one, else none.
  const NumbersContentLocalizedSounds* GetLocalizedSounds(const std::string& language) const;

  // The document's fields.
  std::vector<NumbersContentLocalizedSounds> NumberSounds;
  std::vector<AudioReference> HedghogSounds;
  AudioReference ControlPointCompletedSound;
  AudioReference DrawingSound;
  AudioReference PapersShowingSounds;
  AudioReference AllControlPointsCompletedSound;
  AudioReference ObjectCompletedSound;
  AudioReference ZoomInSound;
  AudioReference ZoomOutSound;
  AudioReference SelectNumbersCorrectButtonClicked;
  AudioReference SelectNumbersIncorrectButtonClicked;
  AudioReference SelectNumbersWinSoundRef;
  AudioReference SelectNumbersLoseSoundRef;
};

}  // namespace Velmoor::App::Numbers
