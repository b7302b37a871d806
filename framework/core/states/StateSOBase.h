#pragma once
// A state that is a configuration asset (so it can be authored as one), with the same protocol as
// State<T>; its deactivation hook is `_onDeactivated`. Machines hold states as std::shared_ptr:
// schedule an asset made by ScriptableObject::CreateInstance through its shared owner,
//
//   Platform::Ref<LevelState> level = Platform::ScriptableObject::CreateInstance<LevelState>();
//   machine.ScheduleState(std::dynamic_pointer_cast<LevelState>(level->shared_from_this()));

#include "framework/core/states/State.h"
#include "platform/assets/ScriptableObject.h"

namespace Quarn::States {

template <class T>
class StateSOBase : public detail::StateCore<Platform::ScriptableObject, T> {
 protected:
  StateSOBase() = default;
  virtual void _onDeactivated() {}

 private:
  void RunDeactivationHook() override { _onDeactivated(); }
};

}  // namespace Quarn::States
