#pragma once
// The animators of one engine: the enabled ones, updated once per frame in the engine's tween
// phase (after the scripts' Update and the routines, before LateUpdate). The engine's "Animation"
// extension (AnimationExtension.h), so each engine (each test's) starts with none.

#include <string_view>
#include <vector>

#include "platform/engine/EngineExtension.h"
#include "platform/engine/Object.h"

namespace Platform {
class Animator;
}

namespace Platform::detail {

class AnimationWorld final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Animation";

  // The current engine's; InvalidOperationException without an engine or without the extension.
  static AnimationWorld& Current();
  // Null without an engine or without the extension.
  static AnimationWorld* Existing();

  AnimationWorld();

  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  void Update();

  std::vector<Ref<Animator>> animators_;  // in the order they were enabled
};

}  // namespace Platform::detail
