/*
 * Plays a list of beats as a chain of delayed calls: each call fires its beat, asks the callback
 * for the next index and schedules that one.
 */
#include "games/colouring/gallery/SoundAnimationTrigger.h"

#include <memory>
#include <utility>

#include "platform/tween/Tweens.h"

namespace Velmoor::App::Artgame {

namespace {

struct Run {
  std::vector<SoundAnimationTrigger> sequence;
  SoundAnimationTrigger::FireCallback fire;
  SoundAnimationTrigger::TweenCallback onTween;
};

// With times 1, 2 and 3.5 the delays are 1, then 2 - 0, then 3.5 - 2, so the beats fall at 1, 3
// and 4.5 s. The pending call holds the shared run, so the copied sequence lives as long as the
// chain.
void Schedule(const std::shared_ptr<Run>& run, float delay, float previousTime) {
  Platform::Tween step = Platform::Tweens::DelayedCall(
      delay,
      [run, previousTime] {
        const std::int32_t next = run->fire ? run->fire() : -1;
        const auto count = static_cast<std::int32_t>(run->sequence.size());
        if (next < 1 || next >= count) {
          if (run->onTween) run->onTween(Platform::Tween());
          return;
        }
        const float time = run->sequence[static_cast<std::size_t>(next)].Time;
        Schedule(run, time - previousTime, time);
      },
      false);
  if (run->onTween) run->onTween(step);
}

}  // namespace

void SoundAnimationTrigger::StartSequence(const std::vector<SoundAnimationTrigger>& sequence,
                                          FireCallback fire, TweenCallback onTween) {
  if (sequence.empty()) return;
  const float first = sequence.front().Time;
  Schedule(std::make_shared<Run>(Run{sequence, std::move(fire), std::move(onTween)}), first, 0.0f);
}

}  // namespace Velmoor::App::Artgame
