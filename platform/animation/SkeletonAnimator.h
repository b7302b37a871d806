#pragma once
// A world skeleton posed by the Animator on the same object: every clip the animator plays stands
// for the skeleton animation of the same name. Update, which the engine calls in the Update phase
// (so the pose is that of the animator's last update, one frame behind),
// applies the playing clips layer by layer at their clip times, each over what is below by its
// weight (during a transition the destination fades in over the source), then updates the world
// transforms. On the base layer, what a clip that stopped playing keyed and the playing ones do
// not returns to the setup pose.

#include <memory>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/SkeletonRenderer.h"

namespace Platform {

class SkeletonAnimator final : public SkeletonRenderer {
 public:
  SkeletonAnimator();
  ~SkeletonAnimator() override;

  // Poses the skeleton from the animator's current state now (nothing without an animator).
  void Update() override;

 protected:
  void ClearState() override;

 private:
  std::vector<std::shared_ptr<const Animation>> baseLayerLast_;
};

}  // namespace Platform
