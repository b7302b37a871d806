#pragma once
// A container that stays locked until its controller has counted LockedUntil placements.

#include <cstdint>

#include "games/common/cargo/ContainerInformer.h"

namespace Velmoor::App::Common {

class ISequentialContainerInformer : public virtual IContainerInformer {
 public:
  // Invoked once, when the container unlocks.
  virtual Platform::InspectorEvent<>& ContainerUnlocked() = 0;
  virtual std::int32_t LockedUntil() const = 0;
};

class SequentialContainerInformer : public ContainerInformer,
                                    public virtual ISequentialContainerInformer {
 public:
  SequentialContainerInformer() = default;

  Platform::InspectorEvent<>& ContainerUnlocked() override { return _containerUnlocked; }
  std::int32_t LockedUntil() const override { return _lockedUntil; }

 private:
  friend void RegisterCargoTypes(Base::Reflection::ModuleBuilder& module);

  Platform::InspectorEvent<> _containerUnlocked;
  std::int32_t _lockedUntil = 0;
};

}  // namespace Velmoor::App::Common
