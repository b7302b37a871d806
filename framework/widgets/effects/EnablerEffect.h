#pragma once
// EnablerEffect: ends once WatchObject (its own object when unset) is switched off. It is always
// taken from its template's pool, whatever _isPooled says, and keeps its parent.

#include "framework/widgets/effects/VisualEffect.h"

namespace Quarn {

class EnablerEffect : public VisualEffect {
 public:
  EnablerEffect() = default;
  Platform::Ref<Platform::GameObject> WatchObject;
  void Emit(const Platform::Vector3& position,
            const std::optional<Platform::Quaternion>& rotation = std::nullopt,
            const Base::Any& context = {},
            const EffectTaskCallback& effectTaskCallback = {}) override;

 protected:
  void _taskUpdate() override;
  IEffectEmitter& CreateEmitter() override { return *this; }
  Platform::Routine _precache() override { return PrecacheFromPool<EnablerEffect>(); }
};

}  // namespace Quarn
