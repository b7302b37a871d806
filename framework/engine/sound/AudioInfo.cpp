/*
 * Answers for one play by comparing the source's present state with what was recorded when the
 * play began. The clip and, with a task, its generation must still match before the handle reports
 * or stops anything. Fades are tweens that outlive the call, so they capture copies and check
 * again at each step.
 */
#include "framework/engine/sound/AudioInfo.h"

#include "framework/engine/sound/AudioTask.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Quarn::Sound {

AudioInfo::AudioInfo(Platform::Ref<Platform::AudioClip> clip,
                     Platform::Ref<Platform::AudioSource> source, bool isLooping)
    : clip_(std::move(clip)), source_(std::move(source)), isLooping_(isLooping) {}

void AudioInfo::SetTask(std::shared_ptr<AudioTask> task) {
  task_ = std::move(task);
  generation_ = task_ ? task_->Generation() : 0;
}

bool AudioInfo::SameUse() const { return !task_ || task_->Generation() == generation_; }

bool AudioInfo::IsPlaying() const {
  if (!source_) return false;
  if (source_->Clip() != clip_) return false;
  if (!SameUse()) return false;
  if (source_->IsPlaying()) return true;
  // The source is silent, but a task with a Duration can outlast its clip.
  return task_ && task_->State() == Reo::TaskState::Active;
}

void AudioInfo::Stop(float fade) const {
  if (!IsPlaying()) return;
  if (fade == 0.0f) {
    // The source goes first: stopping the task returns it to its pool, where its source is up for
    // reuse.
    source_->Stop();
    if (task_) task_->Stop(true);
    return;
  }
  const Platform::Ref<Platform::AudioSource> source = source_;
  if (task_) {
    const std::shared_ptr<AudioTask> task = task_;
    const std::uint32_t generation = generation_;
    Platform::Tweens::ToTarget(
        source, [source] { return source->Volume(); },
        [source, task, generation](float v) {
          // If the task ends during the fade, its generation moves on and the tween must not turn
          // down the next sound.
          if (task->Generation() == generation) source->SetVolume(v);
        },
        0.0f, fade)
        .OnComplete([task, generation] {
          if (task->Generation() == generation) task->Stop(true);
        });
    return;
  }
  // No task will hand the source back, so the fade does: a shared source (the default one, the
  // music) left silent would mute every later sound on it.
  const float volume = source->Volume();
  // With no generation to compare, the clip is the sign that the source still plays this sound.
  const Platform::Ref<Platform::AudioClip> clip = clip_;
  Platform::Tweens::ToTarget(
      source, [source] { return source->Volume(); },
      [source, clip](float v) {
        if (source->Clip() == clip) source->SetVolume(v);
      },
      0.0f, fade)
      .OnComplete([source, clip, volume] {
        if (source->Clip() != clip) return;  // a later play owns the source now
        source->Stop();
        // Restored after the stop, so that the tail of the sound is not heard at full level.
        source->SetVolume(volume);
      });
}

void AudioInfo::Parent(const Platform::Ref<Platform::Transform>& transform) const {
  source_->Transform()->SetParent(transform);
}

}  // namespace Quarn::Sound
