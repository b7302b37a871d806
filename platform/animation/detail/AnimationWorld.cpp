#include "platform/animation/detail/AnimationWorld.h"

#include <algorithm>
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Platform::detail {

namespace {
// The frame hook owns the world; this only finds it, and expires with the engine.
std::weak_ptr<AnimationWorld>& Slot() {
  static std::weak_ptr<AnimationWorld> slot;
  return slot;
}
}  // namespace

AnimationWorld& AnimationWorld::Current() {
  if (auto world = Slot().lock()) return *world;
  Engine& engine = Engine::Current();
  auto world = std::make_shared<AnimationWorld>();
  world->hook_ = engine.AddPhaseHook(Phase::Tweens, "Animators", [world] { world->Update(); });
  Slot() = world;
  return *world;
}

AnimationWorld* AnimationWorld::Existing() { return Slot().lock().get(); }

void AnimationWorld::Add(Animator& animator) {
  Ref<Animator> ref(&animator);
  if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end())
    animators_.push_back(ref);
}

void AnimationWorld::Remove(Animator& animator) {
  Ref<Animator> ref(&animator);
  std::erase_if(animators_, [&](const Ref<Animator>& a) { return a == ref || !a; });
}

void AnimationWorld::Update() {
  const std::vector<Ref<Animator>> snapshot = animators_;
  const float scaled = Time::DeltaTime();
  const float unscaled = Time::UnscaledDeltaTime();
  for (const Ref<Animator>& ref : snapshot) {
    Animator* animator = ref.Get();
    if (animator == nullptr || !animator->IsActiveAndEnabled()) continue;
    const float dt = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled;
    try {
      animator->Step(dt * animator->Speed());
    } catch (...) {
      Debug::LogException(std::current_exception(), animator);
    }
  }
}

}  // namespace Platform::detail
