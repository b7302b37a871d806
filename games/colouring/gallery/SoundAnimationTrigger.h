#pragma once
// One beat of the rabbit's greeting: an animator trigger fired at a time of the greeting line.
// StartSequence plays a list of them: the first fires its Time after the start, and every later
// entry k fires the first entry's Time plus its own Time after the start (the authored times of
// the later entries count from the first beat). The fire callback fires a beat and answers the
// index of the next one; an index outside 1..n-1 ends the sequence. The tween callback receives
// each pending delay (the first one too) and none at the end, so that its owner can kill it.
// The delays run on game time.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Artgame {

struct SoundAnimationTrigger {
  using FireCallback = Base::Func<std::int32_t>;
  // The pending delay, or none (an inactive tween) once the sequence ended.
  using TweenCallback = Base::Action<Platform::Tween>;

  // Seconds.
  float Time = 0.0f;
  std::string TriggerName;

  // Nothing for an empty sequence.
  static void StartSequence(const std::vector<SoundAnimationTrigger>& sequence, FireCallback fire,
                            TweenCallback onTween);
};

}  // namespace Velmoor::App::Artgame
