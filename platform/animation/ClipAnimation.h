#pragma once
// ClipAnimation: the scene's clip-playing animation component (the engine's animation player
// without a state machine): a list of clips named after their assets, one played at a time on
// its object's tree. Play(name) restarts that clip from its start; each frame (game time) the
// tree is posed at the clip's time, and a clip that does not loop stops playing after its end
// (posed on its last frame). With playAutomatically the default clip starts whenever the
// component is enabled. Events are not fired. Main thread only.

#include <string_view>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class AnimationClip;

class ClipAnimation final : public MonoBehaviour {
 public:
  ClipAnimation() = default;

  const std::vector<Ref<AnimationClip>>& Clips() const noexcept { return clips_; }
  void AddClip(const Ref<AnimationClip>& clip);
  // The first listed clip of that name, or none.
  Ref<AnimationClip> GetClip(std::string_view name) const;
  Ref<AnimationClip> DefaultClip() const noexcept { return clip_; }
  void SetDefaultClip(Ref<AnimationClip> clip) { clip_ = clip; }
  bool PlayAutomatically() const noexcept { return playAutomatically_; }
  void SetPlayAutomatically(bool value) { playAutomatically_ = value; }

  // False (nothing plays) without such a clip.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool IsPlaying() const noexcept { return static_cast<bool>(playing_); }
  bool IsPlaying(std::string_view name) const;
  // Seconds into the playing clip.
  float Time() const noexcept { return time_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  friend void RegisterAnimationTypes(Base::Reflection::Registry& registry);
  bool Start(const Ref<AnimationClip>& clip);

  std::vector<Ref<AnimationClip>> clips_;
  Ref<AnimationClip> clip_;
  bool playAutomatically_ = true;
  Ref<AnimationClip> playing_;
  float time_ = 0.0f;
};

}  // namespace Platform
