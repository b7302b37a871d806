#pragma once
// SimpleIEnumeratorTask: a progress step that waits one frame, runs the routine made by OnBody to
// its end and completes. Subclasses may set OnBody themselves before the task runs; running one
// without it fails with Base::InvalidOperationException.

#include <string>

#include "base/Delegate.h"
#include "framework/core/tasks/ProgressTaskBase.h"

namespace Quarn::Engine::Tasks {

class SimpleIEnumeratorTask : public ProgressTaskBase {
 public:
  SimpleIEnumeratorTask(std::string name, Base::Func<Platform::Routine> body, float weight = 0.1f)
      : ProgressTaskBase(std::move(name), weight), OnBody(std::move(body)) {}
  explicit SimpleIEnumeratorTask(std::string name, float weight = 0.1f)
      : ProgressTaskBase(std::move(name), weight) {}

  Base::Func<Platform::Routine> OnBody;

 protected:
  Platform::Routine Body() override;
};

}  // namespace Quarn::Engine::Tasks
