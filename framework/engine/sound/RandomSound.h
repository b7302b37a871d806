#pragma once
// RandomSound: one of several clips, drawn anew for every play; each entry's own Delay counts
// from the asset's last play, whichever entry it was. Main thread only.

#include <optional>
#include <vector>

#include "framework/engine/sound/Sound.h"

namespace Quarn::Sound {

class RandomSound : public Sound {
 public:
  RandomSound() = default;

  std::vector<SoundData> Sounds;

  // An entry drawn uniformly by the engine random; its own Delay counts from the asset's last
  // play. No entries: a logged error and the empty handle.
  AudioInfo Play(const Platform::Ref<Platform::AudioSource>& source, float volume,
                 float time = 0.0f, bool isInstance = true) override;

 private:
  std::optional<float> _lastPlayedTime;
};

}  // namespace Quarn::Sound
