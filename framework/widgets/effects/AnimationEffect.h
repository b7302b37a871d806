#pragma once
// AnimationEffect: plays on its own (its clip animation) until asked to stop, then plays the
// clip named _endAnimation and ends once no clip plays.

#include <string>

#include "framework/widgets/effects/VisualEffect.h"

namespace Platform {
class ClipAnimation;
}

namespace Quarn {

class AnimationEffect : public VisualEffect {
 public:
  AnimationEffect() = default;
  void Emit(const Platform::Vector3& position,
            const std::optional<Platform::Quaternion>& rotation = std::nullopt,
            const Base::Any& context = {},
            const EffectTaskCallback& effectTaskCallback = {}) override;
  void OnStart() override;

 protected:
  void Awake() override;
  void _taskUpdate() override;
  void OnStopEffect() override;
  IEffectEmitter& CreateEmitter() override { return *this; }
  Platform::Routine _precache() override { return PrecacheFromPool<AnimationEffect>(); }

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);
  std::string _endAnimation;
  Platform::Ref<Platform::ClipAnimation> _animation;
  bool _isEnding = false;
};

}  // namespace Quarn
