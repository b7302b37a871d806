/*
 * Runs one pooled sound by polling: each update either counts down Duration or asks whether the
 * source still plays, and stops the task when that is over. OnDisposed resets the state of the use
 * and raises the generation, which tells tweens and handles that still refer to the task that
 * their use has ended.
 */
#include "framework/engine/sound/AudioTask.h"

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace Quarn::Sound {

void AudioTask::SetSource(Platform::Ref<Platform::AudioSource> source) {
  source_ = std::move(source);
  SetGameObject(source_ ? source_->GameObject() : nullptr);
  if (GameObject()) GameObject()->SetActive(false);
}

void AudioTask::OnStart() {
  ContainerTask::OnStart();
  elapsed_ = FloatElapsed(Duration.value_or(0.0f));
  // Matches no frame number, so a task restarted in the frame it stopped still gets its first
  // update.
  lastUpdateFrame_ = -1;
}

void AudioTask::Update() {
  const int frame = Platform::Time::FrameCount();
  if (frame == lastUpdateFrame_) return;
  lastUpdateFrame_ = frame;
  if (Duration) {
    if (elapsed_.CheckElapsed(Platform::Time::DeltaTime())) Stop(false);
    return;
  }
  if (!source_ || !source_->IsPlaying()) Stop(false);
}

void AudioTask::Fade(float fade) {
  if (isStopping_) return;
  isStopping_ = true;
  const Platform::Ref<Platform::AudioSource> source = source_;
  const std::uint32_t generation = generation_;
  // Weak, so that a pending tween does not keep the task alive.
  const std::weak_ptr<Pooling::Pooled> self = weak_from_this();
  // Once the task has ended by itself and serves another sound, the fade leaves it alone.
  const auto current = [self, generation]() -> std::shared_ptr<AudioTask> {
    auto task = std::static_pointer_cast<AudioTask>(self.lock());
    return task && task->generation_ == generation ? task : nullptr;
  };
  Platform::Tweens::ToTarget(
      source, [source] { return source->Volume(); },
      [source, current](float v) {
        if (current()) source->SetVolume(v);
      },
      0.0f, fade)
      .OnComplete([current] {
        if (auto task = current()) task->Stop(true);
      });
}

void AudioTask::StopPlayAndClearEndEvent() {
  if (source_ && source_->IsPlaying()) source_->Stop();
  ClearEndEvent();
}

void AudioTask::OnDisposed() {
  // A fade ends at volume 0, which the next use would otherwise start from.
  if (source_) source_->SetVolume(1.0f);
  isStopping_ = false;
  Duration.reset();
  // Raised before the container's clean-up, so that code run from there already sees earlier
  // handles as out of date.
  ++generation_;
  ContainerTask::OnDisposed();
}

}  // namespace Quarn::Sound
