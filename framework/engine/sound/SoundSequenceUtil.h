#pragma once
// Clips played one after another on a tween sequence: each clip starts, then the sequence waits
// for the clip's length and 0.1 s more (or the given interval) before the next. The app keeps one
// current sequence: starting a new one forgets the old one without stopping it, and
// StopSequence stops the newest only, together with the clip that sequence played last. Main
// thread only.

#include <functional>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace Quarn::Sound {

struct SoundSequenceUtil {
  using Clips = std::vector<Platform::Ref<Platform::AudioClip>>;
  using Interval = std::function<float(const Platform::Ref<Platform::AudioClip>&)>;

  // A new current sequence, then AppendSequence.
  static Platform::Sequence PlaySequence(const Clips& clips);
  // Appends each clip to the current sequence: an instance play at the main camera, then a wait
  // of its length + 0.1 s.
  static Platform::Sequence AppendSequence(const Clips& sounds);
  // A new current sequence, then AppendSequenceWithIntervals.
  static Platform::Sequence PlaySlowSequenceWithIntervals(
      const Platform::Ref<Platform::AudioSource>& audioSource, const Interval& getInterval,
      const Clips& sounds);
  // As AppendSequence, each clip played on `audioSource` through a borrowed-source task and
  // followed by getInterval(clip), asked when the step is appended.
  static Platform::Sequence AppendSequenceWithIntervals(
      const Platform::Ref<Platform::AudioSource>& audioSource, const Interval& getInterval,
      const Clips& sounds);
  // Kills the current sequence without completing it, then stops the clip it played last.
  static void StopSequence(float fade = 1.0f);

  // The clip the current sequence played last.
  static const AudioInfo& LastPlayed() noexcept { return _audioInfo; }

 private:
  static Platform::Sequence Current();

  static inline Platform::Sequence _playSequence;
  static inline AudioInfo _audioInfo;
  // Which sequence is current: a forgotten sequence still plays its clips, but no longer
  // records them as the current sequence's.
  static inline unsigned _generation = 0;
};

}  // namespace Quarn::Sound
