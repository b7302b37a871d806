#pragma once
// A position trigger along the river: armed with a target view and a goal point, it raises
// GoalReached once when the target's world x reaches the goal's x (only x counts). Setup again
// retargets and re-arms it. Checked on the target's per-frame update.

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/Informers.h"

namespace Velmoor::App::Bamboo {

class GoalChecker {
 public:
  GoalChecker() = default;
  GoalChecker(const GoalChecker&) = delete;
  GoalChecker& operator=(const GoalChecker&) = delete;
  ~GoalChecker();

  Base::Event<>& GoalReached() noexcept { return _goalReached; }
  bool IsRunning() const noexcept { return _running; }
  const Platform::Vector3& Goal() const noexcept { return _goal; }

  // A destroyed target simply stops the checks.
  void Setup(IMonoInformer* target, const Platform::Vector3& goal);
  // Disarms and drops the per-frame check.
  void Stop();

 private:
  void Check();

  Base::Event<> _goalReached;
  IMonoInformer* _target = nullptr;
  // The target's component: the checks stop once it is gone.
  Platform::Ref<Platform::MonoBehaviour> _alive;
  Base::Subscription _update;
  Platform::Vector3 _goal;
  bool _running = false;
};

}  // namespace Velmoor::App::Bamboo
