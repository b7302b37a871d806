#pragma once
// WaitTask: a duration task that only waits.

#include "framework/core/tasks/DurationTask.h"

namespace Reo {

class WaitTask : public DurationTask {
 public:
  WaitTask() = default;

 protected:
  void _updateStep() override {}
};

}  // namespace Reo
