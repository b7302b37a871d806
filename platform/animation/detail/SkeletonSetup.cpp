/*
 * Builds a skeleton from an asset, starts an animation on it, and turns draw items into textured
 * quads. StartAnimation works on a skeleton that MakeSkeleton or the caller has made, and both
 * leave its world transforms up to date. SkeletonQuads needs only the asset and the draw items.
 */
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
  // Comes after the flips, which are scales of -1, so that the world transforms take them in.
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
  // A step of zero moves no time forward. Apply then poses the skeleton, and its world transforms
  // have to follow.
  state.Update(0);
  state.Apply(skeleton);
  skeleton.UpdateWorldTransform();
}

void SkeletonQuads(const SkeletonDataAsset& asset, const std::vector<SkeletonDrawItem>& items,
                   std::vector<SkeletonQuad>& out) {
  out.clear();
  const std::size_t pages = asset.AtlasMaterials().size();
  for (const SkeletonDrawItem& item : items) {
    if (item.attachment == nullptr) continue;
    const SkeletonAtlasRegion region = asset.FindAtlasRegion(item.attachment->path);
    // The page is an index into the atlas materials, so one outside them has nothing to be drawn
    // with.
    if (region.page < 0 || static_cast<std::size_t>(region.page) >= pages) continue;
    const float hw = item.attachment->width / 2.0f;
    const float hh = item.attachment->height / 2.0f;
    // Places a point given from the attachment's centre. With width 4, height 2, a = d = 1, b = c
    // = 0 and x0, y0 = 10, 5, the corners run from (8, 4) to (12, 6).
    const auto corner = [&item](float x, float y) {
      return Vector3(item.a * x + item.b * y + item.x0, item.c * x + item.d * y + item.y0, 0.0f);
    };
    SkeletonQuad& quad = out.emplace_back();
    quad.page = region.page;
    quad.corners = {corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)};
    quad.uv = {Vector2(region.uvMin.x, region.uvMin.y), Vector2(region.uvMax.x, region.uvMin.y),
               Vector2(region.uvMax.x, region.uvMax.y), Vector2(region.uvMin.x, region.uvMax.y)};
    quad.color = item.color;
  }
}

}  // namespace Platform::detail
