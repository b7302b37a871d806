/*
 * Changes what skeletons play and show, either on request for a whole subtree or when animator
 * states and components call in. The static helpers work directly on the renderer or object they
 * are given. The state behaviours fetch the skeleton renderer through the animator, do nothing
 * when there is no skeleton, and then edit the slots in place. Animation names are compared
 * ignoring case, slot names exactly.
 */
#include "framework/engine/animation/SkeletonUtil.h"

#include <algorithm>
#include <cctype>

#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/animation/SkeletonData.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Velmoor::Lib {

namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  // The unsigned char parameter matters, because toupper is undefined for negative char values
  // other than EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

bool Listed(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::vector<Platform::Ref<Platform::Material>> SkeletonUtil::GetSubmeshMaterials(
    const Platform::Ref<Platform::MeshRenderer>& renderer) {
  if (!renderer) return {};
  return renderer->SharedMaterials();
}

void SkeletonUtil::SetSkeletonAnimationInChildren(const Platform::Ref<Platform::GameObject>& go,
                                                  std::string_view animationName) {
  const std::string wanted = Upper(animationName);
  for (const auto& animation : go->GetComponentsInChildren<Platform::SkeletonAnimation>(true)) {
    // Setting the same animation again would start it over, so a child already on it is left
    // alone.
    if (Upper(animation->AnimationName()) == wanted) continue;
    Platform::Skeleton* skeleton = animation->Skeleton();
    Platform::AnimationState* state = animation->AnimationState();
    if (skeleton == nullptr || state == nullptr) continue;
    const auto& all = skeleton->Data().Animations();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& candidate) {
      return Upper(candidate->Name()) == wanted;
    });
    // One child without the animation does not stop the others from switching.
    if (found == all.end()) {
      Quarn::LogUtil::LogError(std::string(animationName) + " not found!");
      continue;
    }
    state->SetAnimation(0, *found, animation->Loop());
  }
}

}  // namespace Velmoor::Lib

namespace Velmoor::Lib::Animation {

void ResetPoseBehaviour::OnStateEnter(Platform::Animator& animator,
                                      const Platform::AnimatorStateInfo&, int) {
  // The flag is set even when no renderer is found, so the lookup runs once per behaviour and not
  // at every entry.
  if (!_gotSkeletonRenderer) {
    _gotSkeletonRenderer = true;
    _skeletonRenderer = animator.GetComponent<Platform::SkeletonRenderer>();
  }
  Platform::Skeleton* skeleton = _skeletonRenderer ? _skeletonRenderer->Skeleton() : nullptr;
  if (skeleton == nullptr) return;
  // Empty slots are noted before the reset, since the setup pose can give them attachments again.
  // With "weapon" in ControlledSlots, an empty weapon slot is emptied again below, while one
  // holding a sword goes to its setup attachment.
  std::vector<std::string> keptEmpty;
  if (!ControlledSlots.empty()) {
    for (const Platform::Slot& slot : skeleton->Slots()) {
      if (slot.Attachment() == nullptr && Listed(ControlledSlots, slot.Data().name)) {
        keptEmpty.push_back(slot.Data().name);
      }
    }
  }
  skeleton->SetBonesToSetupPose();
  skeleton->SetSlotsToSetupPose();
  for (const std::string& name : keptEmpty) {
    if (Platform::Slot* slot = skeleton->FindSlot(name)) slot->SetAttachment(nullptr);
  }
}

void SkeletonSlotDisablerBehaviour::OnStateEnter(Platform::Animator& animator,
                                                 const Platform::AnimatorStateInfo&, int) {
  if (Mode == DisableMode::OnEnter) Disable(animator);
}

void SkeletonSlotDisablerBehaviour::OnStateExit(Platform::Animator& animator,
                                                const Platform::AnimatorStateInfo&, int) {
  if (Mode == DisableMode::OnExit) Disable(animator);
}

// Listed names that match no slot are ignored. Nothing in this behaviour puts the removed
// attachments back.
void SkeletonSlotDisablerBehaviour::Disable(Platform::Animator& animator) const {
  const auto renderer = animator.GetComponent<Platform::SkeletonRenderer>();
  Platform::Skeleton* skeleton = renderer ? renderer->Skeleton() : nullptr;
  if (skeleton == nullptr) return;
  for (Platform::Slot& slot : skeleton->Slots()) {
    if (Listed(Slots, slot.Data().name)) slot.SetAttachment(nullptr);
  }
}

void SkeletonKinemoFirstFrameOnEnable::OnEnable() {
  if (const auto skeleton = GetComponent<Platform::SkeletonAnimator>()) {
    // Update has to come before LateUpdate, as in a normal frame, so that the late step works on
    // the fresh pose.
    skeleton->Update();
    skeleton->LateUpdate();
  }
}

}  // namespace Velmoor::Lib::Animation
