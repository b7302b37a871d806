#pragma once
// What the skeleton components share: making a skeleton from their settings and starting their
// first animation.

#include <memory>
#include <string>

#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonDataAsset.h"

namespace Platform::detail {

// Null (quietly) without an asset or data. An unknown skin is logged and the default skin kept.
std::shared_ptr<Skeleton> MakeSkeleton(const Ref<SkeletonDataAsset>& asset,
                                       const std::string& skinName, bool flipX, bool flipY,
                                       const Object* context);

// Sets `animationName` on track 0 when the data has it (an unknown name is logged), then shows
// its first frame.
void StartAnimation(AnimationState& state, Skeleton& skeleton, const std::string& animationName,
                    bool loop, const Object* context);

}  // namespace Platform::detail
