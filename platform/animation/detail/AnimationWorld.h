#pragma once
// The animators of one engine: the enabled ones, updated once per frame in the engine's tween
// phase (after the scripts' Update and the routines, before LateUpdate). Made on first use and
// kept alive by its frame hook, so each engine (each test's) starts with none.

#include <vector>

#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Platform {
class Animator;
}

namespace Platform::detail {

class AnimationWorld {
 public:
  // The current engine's (made on first use); InvalidOperationException without an engine.
  static AnimationWorld& Current();
  static AnimationWorld* Existing();

  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  void Update();

  std::vector<Ref<Animator>> animators_;  // in the order they were enabled
  Base::Subscription hook_;
};

}  // namespace Platform::detail
