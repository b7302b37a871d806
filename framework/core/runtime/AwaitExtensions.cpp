/*
 * Non-template parts of the waits: turns a timeout into seconds and starts routines on the
 * main-thread dispatcher.
 */
#include "framework/core/runtime/AwaitExtensions.h"

namespace Quarn {

double AwaitExtensions::LimitSeconds(Base::TimeSpan timeout) {
  // Must precede the negative check, which would otherwise reject -1 ms.
  if (timeout == Base::TimeSpan::FromMilliseconds(-1)) return -1.0;
  if (timeout < Base::TimeSpan::Zero()) {
    throw Base::ArgumentOutOfRangeException(
        "timeout", "The timeout must be -1 ms (no limit) or not negative.");
  }
  return timeout.TotalSeconds();
}

void AwaitExtensions::StartOnDispatcher(Platform::Routine routine) {
  Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(std::move(routine));
}

}  // namespace Quarn
