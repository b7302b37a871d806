#pragma once
// AudioInfo: the handle every play returns, by value. The empty handle means that nothing plays.
// A handle is a snapshot: it stays a valid value after its task went back to the pool, and then
// answers for nothing — a handle never reports, stops or fades a later sound that reused its
// pooled task or source. Game code stops sounds through the handle, never through the source.
// Main thread only.

#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"

namespace Platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {

class AudioTask;

class AudioInfo {
 public:
  AudioInfo() = default;
  // A handle without a task.
  AudioInfo(Platform::Ref<Platform::AudioClip> clip, Platform::Ref<Platform::AudioSource> source,
            bool isLooping);

  const Platform::Ref<Platform::AudioClip>& Clip() const noexcept { return clip_; }
  const Platform::Ref<Platform::AudioSource>& Source() const noexcept { return source_; }
  const std::shared_ptr<AudioTask>& Task() const noexcept { return task_; }
  // Binds the handle to the task's current use.
  void SetTask(std::shared_ptr<AudioTask> task);
  bool IsLooping() const noexcept { return isLooping_; }

  // False when the source is gone, plays another clip, or its task has moved on to another use;
  // true when the source plays; otherwise true only while the task runs.
  bool IsPlaying() const;
  explicit operator bool() const { return IsPlaying(); }

  // Nothing unless IsPlaying. Without a fade the source stops at once, then the task (if any)
  // stops as cancelled. With a fade the source's volume goes to 0 over `fade` seconds; then the
  // task stops as cancelled, or, for a sound without a task, the source stops and gets its volume
  // back.
  void Stop(float fade = 0.0f) const;
  // The source follows the transform.
  void Parent(const Platform::Ref<Platform::Transform>& transform) const;

 private:
  bool SameUse() const;

  Platform::Ref<Platform::AudioClip> clip_;
  Platform::Ref<Platform::AudioSource> source_;
  std::shared_ptr<AudioTask> task_;
  std::uint32_t generation_ = 0;
  bool isLooping_ = false;
};

}  // namespace Quarn::Sound
