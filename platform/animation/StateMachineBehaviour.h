#pragma once
// A script attached to an animator state in a controller document. Every animator that plays the
// controller gets its own instances, made when the animator takes the controller (their fields
// filled from the document, then Awake and OnEnable) and kept until it takes another controller,
// so state kept in a behaviour lives across the state's entries and across disabling the
// animator.
//
// The animator calls, for the state the behaviour sits on:
//   OnStateEnter   when the state starts playing (a transition's destination when it begins)
//   OnStateUpdate  in every animator update in which the state played (after its time moved)
//   OnStateExit    when it stops (a transition's source when the transition ends)
// Errors thrown by a hook are logged; the update goes on.

#include "platform/animation/AnimatorStateInfo.h"

namespace Platform {

class Animator;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                            int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                           int /*layerIndex*/) {}

  // Once per instance, after its fields were filled.
  virtual void Awake() {}
  virtual void OnEnable() {}

 protected:
  StateMachineBehaviour() = default;
  StateMachineBehaviour(const StateMachineBehaviour&) = default;
  StateMachineBehaviour& operator=(const StateMachineBehaviour&) = default;
};

}  // namespace Platform
