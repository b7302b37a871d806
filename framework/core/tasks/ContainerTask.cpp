/*
 * Runs a task as a game-object container: starting activates the object, and stopping raises the
 * end event, then disposes the container.
 */
#include "framework/core/tasks/ContainerTask.h"

#include "base/Errors.h"

namespace Reo {

void ContainerTask::OnDisposed() {
  GameObjectContainer::OnDisposed();
  end_.Clear();
  context_ = Base::Any();
  state_ = TaskState::None;
}

void ContainerTask::CopyTo(ITask& /*target*/) {
  throw Base::NotImplementedException("A container task cannot be copied.");
}

TaskRef ContainerTask::New() {
  throw Base::NotImplementedException("A container task cannot be copied.");
}

TaskRef ContainerTask::Clone() {
  throw Base::NotImplementedException("A container task cannot be copied.");
}

void ContainerTask::OnStart() {
  state_ = TaskState::Active;
  if (GameObject()) GameObject()->SetActive(true);
}

void ContainerTask::Stop(bool isCancelled) {
  if (state_ != TaskState::Active) return;
  // Cleared before the event, so a handler that calls Stop again returns at once.
  state_ = TaskState::None;
  // Copied because disposal resets context_, which a handler may trigger during the raise.
  const Base::Any context = context_;
  end_.Raise(*this, context, isCancelled);
  Dispose();
}

}  // namespace Reo
