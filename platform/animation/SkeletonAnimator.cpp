/*
 * Poses the skeleton from the clips the Animator is playing, matched to skeleton animations by
 * name, then updates the world transforms once after the last layer. The only state kept between
 * updates is the list of animations the base layer played last time.
 */
#include "platform/animation/SkeletonAnimator.h"

#include <algorithm>

#include "platform/animation/Animator.h"

namespace Platform {

SkeletonAnimator::SkeletonAnimator() = default;
SkeletonAnimator::~SkeletonAnimator() = default;

void SkeletonAnimator::ClearState() {
  SkeletonRenderer::ClearState();
  baseLayerLast_.clear();
}

void SkeletonAnimator::Update() {
  std::shared_ptr<Platform::Skeleton> skeleton = SharedSkeleton();
  if (!skeleton) return;
  Ref<Animator> animator = GetComponent<Animator>();
  if (!animator) return;
  const SkeletonData& data = skeleton->Data();
  const int layers = animator->LayerCount();
  for (int layer = 0; layer < layers; ++layer) {
    const float layerWeight = layer == 0 ? 1.0f : animator->GetLayerWeight(layer);
    std::vector<std::shared_ptr<const Animation>> playing;
    std::vector<std::pair<Animator::PlayingClip, std::shared_ptr<const Animation>>> parts;
    for (const Animator::PlayingClip& clip : animator->PlayingClips(layer)) {
      // Clips without a skeleton animation of their name are skipped.
      if (!clip.clip) continue;
      auto animation = data.FindAnimation(clip.clip->Name());
      if (!animation) continue;
      playing.push_back(animation);
      parts.emplace_back(clip, std::move(animation));
    }
    if (layer == 0) {
      // This must come before the layer is applied, so that the playing animations pose over the
      // reset values.
      for (const auto& last : baseLayerLast_)
        if (std::find(playing.begin(), playing.end(), last) == playing.end())
          last->ResetUnkeyed(*skeleton, nullptr);
      baseLayerLast_ = playing;
    }
    if (layerWeight <= 0) continue;
    // The weights multiply: a layer at 0.5 with a clip at 0.4 applies at 0.2.
    for (const auto& [clip, animation] : parts)
      animation->Apply(*skeleton, -1.0f, clip.time, clip.clip->IsLooping(), nullptr,
                       layerWeight * clip.weight, layer == 0);
  }
  skeleton->UpdateWorldTransform();
}

}  // namespace Platform
