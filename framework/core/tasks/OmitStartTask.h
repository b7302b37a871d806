#pragma once
// OmitStartTask: the base of tasks whose opening part can be skipped; the flag is stored, copied
// by CopyTo and cleared by _reset.

#include "framework/core/types/RuntimeTypes.h"
#include "framework/core/tasks/Task.h"

namespace Reo {

class OmitStartTask : public Task, public IOmitStartTask {
 public:
  bool OmitStart() const override { return _omitStart; }
  void SetOmitStart(bool value) override { _omitStart = value; }
  Platform::Ref<OmitStartTask> WithOmitStart(bool value) {
    _omitStart = value;
    return Platform::Ref<OmitStartTask>(this);
  }
  void CopyTo(ITask& target) override {
    Task::CopyTo(target);
    dynamic_cast<OmitStartTask&>(target)._omitStart = _omitStart;
  }

 protected:
  OmitStartTask() = default;
  void _reset() override {
    Task::_reset();
    _omitStart = false;
  }

  bool _omitStart = false;

 private:
  friend void Quarn::RegisterRuntimeTypes(Base::Reflection::Registry& registry);
};

}  // namespace Reo
