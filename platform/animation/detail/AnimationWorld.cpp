/*
 * Keeps the list of registered animators and steps the active ones from a hook in the engine's
 * Tweens phase. The world lives as an engine extension, reached through Current or Existing.
 */
#include "platform/animation/detail/AnimationWorld.h"

#include <algorithm>
#include <memory>

#include "platform/animation/AnimationExtension.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Platform {
ExtensionEntry AnimationExtension() { return ExtensionEntry::Of<detail::AnimationWorld>(); }
}  // namespace Platform

namespace Platform::detail {

AnimationWorld& AnimationWorld::Current() { return Engine::Current().Extension<AnimationWorld>(); }

// Gives null when there is no current engine, where Current needs one.
AnimationWorld* AnimationWorld::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->FindExtension<AnimationWorld>() : nullptr;
}

AnimationWorld::AnimationWorld() {
  AddPhaseHook(Phase::Tweens, "Animators", [this] { Update(); });
}

void AnimationWorld::Add(Animator& animator) {
  Ref<Animator> ref(&animator);
  // A second Add is ignored; a duplicate entry would step the animator twice per frame.
  if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end())
    animators_.push_back(ref);
}

void AnimationWorld::Remove(Animator& animator) {
  Ref<Animator> ref(&animator);
  // Also drops entries whose animator is gone.
  std::erase_if(animators_, [&](const Ref<Animator>& a) { return a == ref || !a; });
}

void AnimationWorld::Update() {
  // Step may add or remove animators, which would invalidate iteration over the live list. One
  // added during the pass waits for the next.
  const std::vector<Ref<Animator>> snapshot = animators_;
  const float scaled = Time::DeltaTime();
  const float unscaled = Time::UnscaledDeltaTime();
  for (const Ref<Animator>& ref : snapshot) {
    Animator* animator = ref.Get();
    if (animator == nullptr || !animator->IsActiveAndEnabled()) continue;
    const float dt = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled;
    try {
      // A delta of 0.02 at speed 1.5 steps by 0.03.
      animator->Step(dt * animator->Speed());
    } catch (...) {
      // Caught per animator, so one failure does not keep the rest from stepping.
      Debug::LogException(std::current_exception(), animator);
    }
  }
}

}  // namespace Platform::detail
