#pragma once
// DurationTask: a task that lasts a given time of scaled frame time. Each update adds the frame
// time and runs the kind's step while the elapsed time is below the duration; the first update
// after it reached the duration stops the task (so the last step may see DurationNormalized
// above 1). Any stop sets the elapsed time to the duration.

#include "framework/core/types/RuntimeTypes.h"
#include "framework/core/tasks/Task.h"

namespace Reo {

class DurationTask : public Task {
 public:
  float Duration() const noexcept { return _duration; }
  void SetDuration(float duration) noexcept { _duration = duration; }
  // elapsed / duration; setting it sets elapsed = duration × value.
  float DurationNormalized() const noexcept { return _elapsedTime / _duration; }
  void SetDurationNormalized(float value) noexcept { _elapsedTime = _duration * value; }
  Platform::Ref<DurationTask> WithDuration(float duration);
  template <class T>
  Platform::Ref<T> WithDuration(float duration) {
    _duration = duration;
    return Platform::Ref<T>(dynamic_cast<T*>(this));
  }

  void Update() override;
  // Copies the duration.
  void CopyTo(ITask& target) override;

 protected:
  DurationTask() = default;
  void _onStart() override;
  void _onStop(bool isCancelled) override;
  // The kind's work for one frame.
  virtual void _updateStep() = 0;

  float _duration = 0.0f;
  float _elapsedTime = 0.0f;

 private:
  friend void Quarn::RegisterRuntimeTypes(Base::Reflection::Registry& registry);
};

}  // namespace Reo
