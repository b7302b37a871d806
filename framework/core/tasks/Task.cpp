/*
 * Implements the stop, removal and pooling steps shared by the task kinds. Stop ends a run and
 * tells the End subscribers, the host later calls OnHostRemoved, and a task marked
 * return-after-stop is then disposed, which wipes its run state and hands it back to its pool.
 * Pools live in one static table keyed by the exact type, so New and GetPooledClone draw from the
 * same pool.
 */
#include "framework/core/tasks/Task.h"

#include <unordered_map>

#include "base/reflection/Registry.h"
#include "framework/engine/EngineUtil.h"

namespace Reo {

std::shared_ptr<TaskPool> Task::PoolOf(std::type_index kind, const Factory& factory) {
  static std::unordered_map<std::type_index, std::shared_ptr<TaskPool>> taskPools;
  auto it = taskPools.find(kind);
  if (it == taskPools.end()) it = taskPools.emplace(kind, TaskPool::Create(factory, 4, 0)).first;
  return it->second;
}

void Task::Stop(bool isCancelled) {
  if (state_ == TaskState::None) return;
  _onStop(isCancelled);
  // The state is None before End is raised, so a subscriber sees a stopped task and may start it
  // again without that start being overwritten.
  state_ = TaskState::None;
  // A subscriber may dispose the task, which clears its context.
  const Base::Any context = context_;
  end_.Raise(*this, context, isCancelled);
}

void Task::OnHostRemoved() {
  if (returnAfterStop_) Dispose();
}

void Task::CopyTo(ITask& /*target*/) {}

TaskRef Task::New() { return Quarn::Engine::EngineUtil::Clone(Platform::Ref<Task>(this)); }

void Task::OnCreated(Quarn::Pooling::IPool& pool) {
  if (auto* typed = dynamic_cast<TaskPool*>(&pool)) {
    pool_ = std::static_pointer_cast<TaskPool>(typed->shared_from_this());
  } else {
    pool_.reset();
  }
}

void Task::Destroy() { Quarn::Engine::EngineUtil::DestroyObject(Platform::Ref<Task>(this)); }

void Task::Dispose() {
  returnAfterStop_ = false;
  state_ = TaskState::None;
  arrayIndex_ = -1;
  context_ = Base::Any();
  end_.Clear();
  // Returning comes last, since the pool may hand the task out again once it has it.
  if (std::shared_ptr<TaskPool> pool = pool_.lock()) pool->Return(Platform::Ref<Task>(this));
}

Platform::Ref<Task> Task::Clone() {
  Platform::Ref<Task> clone = Quarn::Engine::EngineUtil::Clone(Platform::Ref<Task>(this));
  if (clone) CopyTo(*clone);
  return clone;
}

TaskRef Task::GetPooledClone(bool returnAfterStop) {
  std::shared_ptr<TaskPool> pool = pool_.lock();
  if (!pool) {
    const Base::Reflection::Type* kind = Base::Reflection::Registry::Global().TypeOf(typeid(*this));
    pool = PoolOf(typeid(*this), [kind](TaskPool&) -> Platform::Ref<Task> {
      return Platform::ScriptableObject::CreateInstance(kind).As<Task>();
    });
    pool_ = pool;
  }
  Platform::Ref<Task> task = pool->Get();
  if (!task) return nullptr;
  task->returnAfterStop_ = returnAfterStop;
  // Pooled tasks keep the parameters of their previous use, and _reset is not called on this path,
  // so CopyTo must overwrite them.
  CopyTo(*task);
  return task;
}

}  // namespace Reo
