#pragma once
// The colouring game's localized voice settings, found as "CommonAudioConfig.asset" in the
// game-wide localized bundle: the rabbit's animation beats along the greeting line of that
// language.

#include <vector>

#include "games/colouring/gallery/SoundAnimationTrigger.h"
#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App::Artgame {

class ArtgameLocalizedAudioConfig final : public Platform::ScriptableObject {
 public:
  static constexpr const char* AssetName = "CommonAudioConfig.asset";

  ArtgameLocalizedAudioConfig() = default;

  const std::vector<SoundAnimationTrigger>& RabbitGreetingSoundAnimationTriggers() const noexcept {
    return _rabbitGreetingSoundAnimationTriggers;
  }

  // The document's field.
  std::vector<SoundAnimationTrigger> _rabbitGreetingSoundAnimationTriggers;
};

}  // namespace Velmoor::App::Artgame
