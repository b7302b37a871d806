#pragma once
// The avatar in the flight window: it talks while a fact is told and reacts to pick-ups and hits
// with an animation and a random clip. A reaction is dropped while another plays or while the
// avatar talks; its animation ends it (AnimationEnded). Main thread only.

#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
class SkeletonGraphic;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Zorbit {

class ZorbitFlightAvatarComponent final : public Platform::MonoBehaviour {
 public:
  ZorbitFlightAvatarComponent() = default;

  void Init();
  void Talk(bool active);
  void Positive();
  void Negative();
  // Called by the avatar's reaction animations at their end.
  void AnimationEnded();

  bool IsAnimationFinished() const noexcept { return _animationFinished; }
  bool IsTalking() const noexcept { return _talking; }

  // Serialized fields.
  Platform::Ref<Platform::Animator> Animator;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> PositiveClips;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> NegativeClips;

 private:
  void React(const char* trigger, const std::vector<Platform::Ref<Quarn::Sound::Sound>>& clips);

  bool _animationFinished = true;
  bool _talking = false;
};

// A fact picture slot bound in the editor: a skeletal UI picture shown with a skin.
class ZorbitFlightSlotInformer final : public Platform::MonoBehaviour {
 public:
  ZorbitFlightSlotInformer() = default;
  void Init(const std::string& skinName);
  void Show();

  Platform::Ref<Platform::SkeletonGraphic> Picture;
};

}  // namespace Velmoor::App::Zorbit
