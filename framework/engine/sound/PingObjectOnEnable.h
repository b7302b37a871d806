#pragma once
// Pings its object's scale each time it is enabled. Main thread only.

#include "framework/engine/EngineTypes.h"
#include "platform/engine/MonoBehaviour.h"

namespace Quarn::Sound {

class PingObjectOnEnable final : public Platform::MonoBehaviour {
 public:
  PingObjectOnEnable() = default;

 protected:
  void OnEnable() override;

 private:
  friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

  float _scale = 0.2f;
};

}  // namespace Quarn::Sound
