#pragma once
// The skeletal-animation helpers:
// - SkeletonUtil::GetSubmeshMaterials: what a skeleton's mesh renderer draws with.
// - SkeletonUtil::SetSkeletonAnimationInChildren: every skeleton animation of a subtree (inactive
//   ones included) that plays another animation (names compared ignoring case) switches to the
//   first animation of its data with that name, on track 0 with its own loop flag; when its data
//   has none, "<name> not found!" is logged for it.
// - ResetPoseBehaviour: on state entry, the skeleton goes to its setup pose while its controlled
//   slots that were empty stay empty.
// - SkeletonSlotDisablerBehaviour: empties the named slots on entry or on exit.
// - SkeletonKinemoFirstFrameOnEnable: poses an animator-driven skeleton at once when enabled, so
//   that its first drawn frame already shows the animator's pose.

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
class SkeletonRenderer;
}  // namespace Platform

namespace Velmoor::Lib {

struct SkeletonUtil {
  static void SetSkeletonAnimationInChildren(const Platform::Ref<Platform::GameObject>& go,
                                             std::string_view animationName);
  // The materials a skeleton's mesh renderer draws with now (overrides included), one per
  // sub-mesh in draw order; empty for none.
  static std::vector<Platform::Ref<Platform::Material>> GetSubmeshMaterials(
      const Platform::Ref<Platform::MeshRenderer>& renderer);
};

}  // namespace Velmoor::Lib

namespace Velmoor::Lib::Animation {

class ResetPoseBehaviour : public Platform::StateMachineBehaviour {
 public:
  ResetPoseBehaviour() = default;
  std::vector<std::string> ControlledSlots;
  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;

 private:
  bool _gotSkeletonRenderer = false;
  Platform::Ref<Platform::SkeletonRenderer> _skeletonRenderer;
};

enum class DisableMode { OnExit = 0, OnEnter = 1 };

class SkeletonSlotDisablerBehaviour : public Platform::StateMachineBehaviour {
 public:
  SkeletonSlotDisablerBehaviour() = default;
  std::vector<std::string> Slots;
  DisableMode Mode = DisableMode::OnExit;

  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;
  void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;
  void Disable(Platform::Animator& animator) const;
};

class SkeletonKinemoFirstFrameOnEnable : public Platform::MonoBehaviour {
 public:
  SkeletonKinemoFirstFrameOnEnable() = default;

 protected:
  void OnEnable() override;
};

}  // namespace Velmoor::Lib::Animation
