#pragma once
// Plays spoken facts one at a time: Play() draws a random clip of its list without repeats until
// every clip was heard, and the first clip of a new round is never the one heard last. One fact
// clip plays across all players: starting any fact stops the one playing (0.5 s fade), and a
// player whose clip was cut still hears that clip's end. A clip that cannot play (no clip, the
// localized bundles not loaded yet) ends at once, so a caller waiting for its end goes on.
// Main thread only.

#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/LocalizedAudioClipSound.h"

namespace Velmoor::App::Zorbit {

class ZorbitFactPlayer {
 public:
  using Clip = Platform::Ref<Quarn::Sound::LocalizedAudioClipSound>;

  explicit ZorbitFactPlayer(std::vector<Clip> facts = {});
  ~ZorbitFactPlayer();
  ZorbitFactPlayer(const ZorbitFactPlayer&) = delete;
  ZorbitFactPlayer& operator=(const ZorbitFactPlayer&) = delete;

  // A random fact of the list; onComplete runs when its clip ends.
  void Play(Base::Action<> onComplete, bool callEventOnStop);
  // That clip, after Stop(callEventOnStop).
  void Play(const Platform::Ref<Quarn::Sound::Sound>& audio, Base::Action<> onComplete,
            bool callEventOnStop);
  // With the flag, a held completion runs first; the shared clip fades out over 0.5 s.
  void Stop(bool callEventOnStop);
  // Forgets the completion; the sound plays on.
  void ClearOnComplete();

  std::int32_t LastPlayedFactIndex() const noexcept { return _lastPlayedFactIndex; }
  // The fact clip playing now, for all players.
  static const Quarn::Sound::AudioInfo& CurrentAudioInfo() noexcept { return _currentAudioInfo; }

 private:
  void OnAudioEnded();

  std::vector<Clip> _facts;
  std::vector<std::int32_t> _notPlayedFacts;
  std::int32_t _lastPlayedFactIndex = -1;
  Base::Action<> _onComplete;
  Base::Subscription _audioEnded;
  static inline Quarn::Sound::AudioInfo _currentAudioInfo;
};

}  // namespace Velmoor::App::Zorbit
