#include "platform/animation/detail/SkeletonSetup.h"

#include "platform/engine/Debug.h"

namespace Platform::detail {

std::shared_ptr<Skeleton> MakeSkeleton(const Ref<SkeletonDataAsset>& asset,
                                       const std::string& skinName, bool flipX, bool flipY,
                                       const Object* context) {
  SkeletonDataAsset* source = asset.Get();
  if (source == nullptr || !source->GetSkeletonData()) return nullptr;
  auto skeleton = std::make_shared<Skeleton>(source->GetSkeletonData());
  skeleton->SetScaleX(flipX ? -1.0f : 1.0f);
  skeleton->SetScaleY(flipY ? -1.0f : 1.0f);
  if (!skinName.empty() && skinName != "default") {
    if (const Skin* skin = skeleton->Data().FindSkin(skinName))
      skeleton->SetSkin(skin);
    else
      Debug::LogError("Skin not found: " + skinName, context);
  }
  skeleton->UpdateWorldTransform();
  return skeleton;
}

void StartAnimation(AnimationState& state, Skeleton& skeleton, const std::string& animationName,
                    bool loop, const Object* context) {
  if (animationName.empty()) return;
  auto animation = skeleton.Data().FindAnimation(animationName);
  if (!animation) {
    Debug::LogError("Animation not found: " + animationName, context);
    return;
  }
  state.SetAnimation(0, animation, loop);
  state.Update(0);
  state.Apply(skeleton);
  skeleton.UpdateWorldTransform();
}

}  // namespace Platform::detail
