/*
 * Plays one clip at a time: Start poses the tree at time zero, and Update advances the time and
 * samples again until a clip that does not loop ends.
 */
#include "platform/animation/ClipAnimation.h"

#include "platform/animation/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Platform {

void ClipAnimation::AddClip(const Ref<AnimationClip>& clip) {
  if (clip) clips_.push_back(clip);
}

Ref<AnimationClip> ClipAnimation::GetClip(std::string_view name) const {
  for (const Ref<AnimationClip>& clip : clips_)
    if (clip && clip->Name() == name) return clip;
  return {};
}

bool ClipAnimation::Start(const Ref<AnimationClip>& clip) {
  playing_ = clip;
  time_ = 0.0f;
  // A failed Play has already cleared the playing clip, so an unknown name also stops the current
  // one.
  if (!clip) return false;
  clip->SampleAnimation(GameObject(), 0.0f);
  return true;
}

bool ClipAnimation::Play() {
  if (clip_) return Start(clip_);
  return Start(clips_.empty() ? Ref<AnimationClip>() : clips_.front());
}

bool ClipAnimation::Play(std::string_view name) { return Start(GetClip(name)); }

void ClipAnimation::Stop() { playing_ = nullptr; }

bool ClipAnimation::IsPlaying(std::string_view name) const {
  return playing_ && playing_->Name() == name;
}

void ClipAnimation::OnEnable() {
  // Needs a default clip; Play's fallback to the first listed clip is not used here.
  if (playAutomatically_ && clip_) Play();
}

void ClipAnimation::Update() {
  if (!playing_) return;
  time_ += Time::DeltaTime();
  const bool loops =
      playing_->WrapMode() == WrapMode::Loop || playing_->WrapMode() == WrapMode::PingPong;
  // A one-second clip reaching 1.02 is posed at exactly 1.0, then released.
  if (!loops && time_ >= playing_->Length()) {
    playing_->SampleAnimation(GameObject(), playing_->Length());
    playing_ = nullptr;
    return;
  }
  playing_->SampleAnimation(GameObject(), time_);
}

}  // namespace Platform
