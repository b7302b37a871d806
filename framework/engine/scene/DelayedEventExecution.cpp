/*
 * Fires inspector events later, either through the shared timer helper or from a coroutine of the
 * component.
 */
#include "framework/engine/scene/DelayedEventExecution.h"

#include "framework/engine/scene/EngineTimeHelper.h"

namespace Velmoor::Lib::Util {

void DelayedEventExecution::Execute(float delay) {
  // The timer may outlast this component, so the callback tests a Ref before touching Action.
  const Platform::Ref<DelayedEventExecution> self(this);
  EngineTimeHelper::Instance()->Wait(
      delay,
      [self] {
        if (self) self->Action.Invoke();
      },
      false, true);
}

void EndOfFrameWait::Start() { StartCoroutine(WaitForEndOfFrame()); }

Platform::Routine EndOfFrameWait::WaitForEndOfFrame() {
  co_await Platform::EndOfFrame{};
  _endOfFrameCallback.Invoke();
}

}  // namespace Velmoor::Lib::Util
