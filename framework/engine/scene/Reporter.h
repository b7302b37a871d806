#pragma once
// Components that turn an object's frame and physics ticks into code events: UpdateRepoter
// raises UpdateEvent on every frame update, FixedUpdateReporter raises FixedUpdateEvent on every
// physics step. Reporter<T>::Get gives the object's T, added when missing. Main thread only.

#include "base/Event.h"
#include "framework/engine/EngineUtil.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::Lib::MonoEventReporters {

template <class T>
class Reporter : public Platform::MonoBehaviour {
 public:
  // The T already on the object, or a new one.
  static Platform::Ref<T> Get(const Platform::Ref<Platform::GameObject>& object) {
    return Quarn::Engine::EngineUtil::GetOrAddComponent<T>(object);
  }

 protected:
  Reporter() = default;
};

class UpdateRepoter final : public Reporter<UpdateRepoter> {
 public:
  UpdateRepoter() = default;
  Base::Event<> UpdateEvent;

 protected:
  void Update() override { UpdateEvent.Raise(); }
};

class FixedUpdateReporter final : public Reporter<FixedUpdateReporter> {
 public:
  FixedUpdateReporter() = default;
  Base::Event<> FixedUpdateEvent;

 protected:
  void FixedUpdate() override { FixedUpdateEvent.Raise(); }
};

}  // namespace Velmoor::Lib::MonoEventReporters
