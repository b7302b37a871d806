#pragma once
// Fields that game code holds effect templates in. EffectField holds one: Emit does nothing
// without a template, else emits it (the identity rotation when none is given). EffectsField
// holds a list and emits each set template once, in order, with the same arguments. ClearPools
// destroys the idle pooled instances of the template(s) and empties their pools.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/widgets/effects/IEffectEmitter.h"
#include "platform/engine/Object.h"

namespace Quarn {

class VisualEffect;

struct EffectField {
  Platform::Ref<VisualEffect> _effect;
  std::int32_t Hash = 0;  // not serialised

  Platform::Ref<VisualEffect> Effect() const noexcept { return _effect; }
  void Emit(const Platform::Vector3& position,
            const std::optional<Platform::Quaternion>& rotation = std::nullopt,
            const Base::Any& context = {}, const EffectTaskCallback& effectTaskCallback = {}) const;
  void ClearPools() const;
  bool operator==(const EffectField&) const = default;
};

struct EffectsField {
  std::vector<Platform::Ref<VisualEffect>> _effects;
  std::int32_t Hash = 0;  // not serialised

  void Emit(const Platform::Vector3& position,
            const std::optional<Platform::Quaternion>& rotation = std::nullopt,
            const Base::Any& context = {}, const EffectTaskCallback& effectTaskCallback = {}) const;
  void ClearPools() const;
  bool operator==(const EffectsField&) const = default;
};

}  // namespace Quarn
