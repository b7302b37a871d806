#pragma once
// What the skeleton components share: making a skeleton from their settings, starting their
// first animation, and the quads their meshes are made of.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::detail {

// Null (quietly) without an asset or data. An unknown skin is logged and the default skin kept.
std::shared_ptr<Skeleton> MakeSkeleton(const Ref<SkeletonDataAsset>& asset,
                                       const std::string& skinName, bool flipX, bool flipY,
                                       const Object* context);

// Sets `animationName` on track 0 when the data has it (an unknown name is logged), then shows
// its first frame.
void StartAnimation(AnimationState& state, Skeleton& skeleton, const std::string& animationName,
                    bool loop, const Object* context);

// One drawn attachment as a quad in skeleton space: corners bottom left, bottom right, top right,
// top left, with their uvs on atlas page `page`.
struct SkeletonQuad {
  int page = 0;
  std::array<Vector3, 4> corners;
  std::array<Vector2, 4> uv;
  Color color;
};

// The quads of `items` in draw order; attachments on no page of the asset's atlas are skipped.
void SkeletonQuads(const SkeletonDataAsset& asset, const std::vector<SkeletonDrawItem>& items,
                   std::vector<SkeletonQuad>& out);

}  // namespace Platform::detail
