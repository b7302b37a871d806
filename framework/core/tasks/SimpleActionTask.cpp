/*
 * Coroutine body that marks the step completed only after the callback has returned.
 */
#include "framework/core/tasks/SimpleActionTask.h"

namespace Quarn::Engine::Tasks {

Platform::Routine SimpleActionTask::Body() {
  co_await Platform::NextFrame{};
  if (_body) _body();
  SetIsCompleted(true);
}

}  // namespace Quarn::Engine::Tasks
