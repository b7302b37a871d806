#pragma once
// PrefabEffect: a template that does nothing per frame; it ends at once when asked to stop.

#include "framework/widgets/effects/VisualEffect.h"

namespace Quarn {

class PrefabEffect : public VisualEffect {
 public:
  PrefabEffect() = default;
  void Emit(const Platform::Vector3& position,
            const std::optional<Platform::Quaternion>& rotation = std::nullopt,
            const Base::Any& context = {},
            const EffectTaskCallback& effectTaskCallback = {}) override;

 protected:
  void OnStopEffect() override { Stop(false); }
  IEffectEmitter& CreateEmitter() override { return *this; }
  Platform::Routine _precache() override { return PrecacheFromPool<PrefabEffect>(); }
};

}  // namespace Quarn
