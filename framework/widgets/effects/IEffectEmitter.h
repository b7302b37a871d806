#pragma once
// IEffectEmitter: what spawns and starts an effect at a world position. `rotation` none is the
// identity; `context` is handed to the started task (none clears it); `effectTaskCallback`, when
// set, receives the started task.

#include <optional>

#include "base/Any.h"
#include "base/Delegate.h"
#include "framework/core/tasks/ITask.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Quarn {

using EffectTaskCallback = Base::Action<Reo::ITask&>;

class IEffectEmitter {
 public:
  virtual ~IEffectEmitter() = default;
  virtual void Emit(const Platform::Vector3& position,
                    const std::optional<Platform::Quaternion>& rotation = std::nullopt,
                    const Base::Any& context = {},
                    const EffectTaskCallback& effectTaskCallback = {}) = 0;
};

}  // namespace Quarn
