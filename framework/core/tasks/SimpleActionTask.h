#pragma once
// SimpleActionTask: a progress step that waits one frame, calls its callback (when there is one)
// and completes. Its weight is always 0.1.

#include <string>

#include "base/Delegate.h"
#include "framework/core/tasks/ProgressTaskBase.h"

namespace Quarn::Engine::Tasks {

class SimpleActionTask : public ProgressTaskBase {
 public:
  SimpleActionTask(std::string name, Base::Action<> body)
      : ProgressTaskBase(std::move(name), 0.1f), _body(std::move(body)) {}

 protected:
  Platform::Routine Body() override;

 private:
  Base::Action<> _body;
};

}  // namespace Quarn::Engine::Tasks
