#pragma once
// AudioTask: a pooled task that gives one playing sound its own audio source, runs for a given
// time or until its source stops, and hands the source back silent, switched off and at volume 1.
// Life: free in its pool (object off) → taken (source ensured, object off) → running (object on,
// started by a play on the main task host) → stopped (End raised, back in the pool, volume 1,
// object off). Each return to the pool starts a new generation, so a handle to an earlier play
// of the same task can tell that the task has moved on. Main thread only.

#include <cstdint>
#include <optional>

#include "framework/core/tasks/ContainerTask.h"
#include "framework/math/FloatElapsed.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioSource;
}

namespace Quarn::Sound {

class AudioTask : public Reo::ContainerTask {
 public:
  AudioTask() = default;

  // When present, the task ends after this many seconds of game time whatever its source does.
  std::optional<float> Duration;

  const Platform::Ref<Platform::AudioSource>& AudioSource() const noexcept { return source_; }
  // A fade-out started by Fade is under way.
  bool IsStopping() const noexcept { return isStopping_; }
  // Which use of the task this is; changes when it goes back to its pool.
  std::uint32_t Generation() const noexcept { return generation_; }

  // The source the task plays on: its scene object becomes the task's object, switched off until
  // the task starts.
  void SetSource(Platform::Ref<Platform::AudioSource> source);
  // Tweens the source's volume to 0 over `fade` seconds, then stops the task as cancelled;
  // nothing when a fade is under way.
  void Fade(float fade);
  // Stops the source (when live and playing) and drops every End subscriber; the task then ends
  // at its next update as a normal end.
  void StopPlayAndClearEndEvent();

  void OnStart() override;
  void Update() override;
  void OnTaken() override { ContainerTask::OnTaken(); }
  // A live source back at volume 1, no fade, no duration, the next generation; then the
  // container's clean-up (object off, End, context and state cleared).
  void OnDisposed() override;

 private:
  Platform::Ref<Platform::AudioSource> source_;
  bool isStopping_ = false;
  FloatElapsed elapsed_;
  std::uint32_t generation_ = 1;
  // The engine frame of the last update: a task reused in the frame it stopped is listed twice
  // by its host until that entry is dropped, and must still advance once a frame.
  int lastUpdateFrame_ = -1;
};

}  // namespace Quarn::Sound
