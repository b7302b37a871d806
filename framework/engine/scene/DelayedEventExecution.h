#pragma once
// Inspector-driven timers: DelayedEventExecution invokes its event after a delay of game time
// (through EngineTimeHelper); EndOfFrameWait invokes its event once at the end of the frame it
// starts in. A component destroyed before its moment invokes nothing. Main thread only.

#include "framework/engine/EngineTypes.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::Lib::Util {

class DelayedEventExecution final : public Platform::MonoBehaviour {
 public:
  DelayedEventExecution() = default;

  Platform::InspectorEvent<> Action;

  // A one-shot timer on game time that invokes Action.
  void Execute(float delay);
};

class EndOfFrameWait final : public Platform::MonoBehaviour {
 public:
  EndOfFrameWait() = default;

 protected:
  void Start() override;

 private:
  friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Routine WaitForEndOfFrame();

  Platform::InspectorEvent<> _endOfFrameCallback;
};

}  // namespace Velmoor::Lib::Util
