/*
 * Coroutine body that awaits OnBody's routine; a missing body is noticed only after the first
 * frame wait.
 */
#include "framework/core/tasks/SimpleIEnumeratorTask.h"

#include "base/Errors.h"

namespace Quarn::Engine::Tasks {

Platform::Routine SimpleIEnumeratorTask::Body() {
  co_await Platform::NextFrame{};
  if (!OnBody) throw Base::InvalidOperationException("Task " + Name + " has no body.");
  co_await OnBody();
  SetIsCompleted(true);
}

}  // namespace Quarn::Engine::Tasks
