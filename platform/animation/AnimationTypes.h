#pragma once
// Declares the animation module's types to the reflection registry (module "Platform"): the
// animator, the skeleton components and bone follower with their serialized fields, the clip,
// controller and skeleton data assets, StateMachineBehaviour (the base of state behaviours) and
// the enumerations. Also registers the asset loaders: ".controller" (AnimatorController, its
// inline clips as sub-assets), ".anim" (AnimationClip) and ".json" as SkeletonDataAsset.
// Registers the platform's core types first; calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterAnimationTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
