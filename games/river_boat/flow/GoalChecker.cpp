/*
 * Turns a target's per-frame update into a single GoalReached event, with Setup arming the check
 * and Stop dropping it.
 */
#include "games/river_boat/flow/GoalChecker.h"

#include "platform/engine/Transform.h"

namespace Velmoor::App::Bamboo {

GoalChecker::~GoalChecker() { _update.Dispose(); }

void GoalChecker::Setup(IMonoInformer* target, const Platform::Vector3& goal) {
  _goal = goal;
  _running = true;
  // With the same live target the subscription is kept, and just the goal and the armed flag
  // change.
  if (target == _target && _alive) return;
  _update.Dispose();
  _target = target;
  _alive = target ? target->Component() : Platform::Ref<Platform::MonoBehaviour>();
  if (target) _update = target->SubscribeUpdate([this] { Check(); });
}

void GoalChecker::Stop() {
  _running = false;
  _update.Dispose();
  _target = nullptr;
  _alive = {};
}

void GoalChecker::Check() {
  if (!_running || !_alive || _target == nullptr) return;
  const Platform::Ref<Platform::Transform> transform = _target->Transform();
  if (!transform || transform->Position().x < _goal.x) return;
  // Disarmed before raising, so a handler can call Setup and stay armed.
  _running = false;
  _goalReached.Raise();
}

}  // namespace Velmoor::App::Bamboo
