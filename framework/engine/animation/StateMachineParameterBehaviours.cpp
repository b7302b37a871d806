/*
 * Writes animator parameters, or restarts the state at a random time, when a state is entered or
 * left. Each behaviour works alone on its authored fields. The weighted choice, the loop and the
 * random start also keep private state between entries, so their results depend on earlier calls.
 */
#include "framework/engine/animation/StateMachineParameterBehaviours.h"

#include "base/Errors.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"

namespace Velmoor::Lib::Animation {

void SetParameterOnEnterStateMachineBehaviour::OnStateEnter(Platform::Animator& animator,
                                                            const Platform::AnimatorStateInfo&,
                                                            int) {
  animator.SetInteger(ParameterName, Value);
}

void SetParameterOnExitStateMachineBehaviour::OnStateExit(Platform::Animator& animator,
                                                          const Platform::AnimatorStateInfo&, int) {
  animator.SetInteger(ParameterName, Value);
}

void RandomParameterOnEnterStateMachineBehaviour::OnStateEnter(Platform::Animator& animator,
                                                               const Platform::AnimatorStateInfo&,
                                                               int) {
  // The integer range leaves out its upper end, hence Max + 1: Min 1 and Max 3 draw 1, 2 or 3. Max
  // must be below the largest int.
  animator.SetInteger(ParameterName, Platform::Random::Range(Min, Max + 1));
}

void RandomChancedParameterTriggerOnEnterStateMachineBehaviour::OnStateEnter(
    Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) {
  // The roll is a whole number from 1 to 100, so Chance 25 passes on 25 of 100 values, and a
  // Chance of 0.5 never passes.
  const int roll = Platform::Random::Range(1, 101);
  if (Chance >= static_cast<float>(roll)) animator.SetTrigger(ParameterName);
}

void RandomChancedIntParameterOnEnterStateMachineBehaviour::OnStateEnter(
    Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) {
  if (Chances.empty()) return;
  if (!_prepared) {
    // Weights are added in list order because the rolled index is used to pick from Chances below.
    for (const ValueAndChance& entry : Chances) _chance.Add(entry.Chance);
    _chance.Prepare();
    _prepared = true;
  }
  const int index = _chance.RollEngine();
  if (index < 0 || index >= static_cast<int>(Chances.size())) return;
  animator.SetInteger(ParameterName, Chances[static_cast<std::size_t>(index)].Value);
}

void LoopParameterOnEnterStateMachineBehaviour::Awake() {
  // This check must precede the clamp, since std::clamp is undefined when its lower bound exceeds
  // the upper.
  if (Min > Max) {
    throw Base::ArgumentException("'" + std::to_string(Min) + "' cannot be greater than " +
                                  std::to_string(Max) + ".");
  }
  _current = std::clamp(Start, Min, Max);
}

void LoopParameterOnEnterStateMachineBehaviour::OnStateEnter(Platform::Animator& animator,
                                                             const Platform::AnimatorStateInfo&,
                                                             int) {
  // The value is written before it advances: Start 2, Min 1 and Max 3 give 2, 3, 1, 2.
  animator.SetInteger(ParameterName, _current);
  ++_current;
  if (_current > Max) _current = Min;
}

void RandomTimeOnEnterStateMachineBehaviour::OnStateEnter(
    Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo, int) {
  if (_randomized) return;
  // Set before Play, which restarts this state and can bring another entry; without the flag, that
  // entry would restart it again.
  _randomized = true;
  animator.Play(stateInfo.FullPathHash(), 0, Platform::Random::Range(Min, Max));
}

}  // namespace Velmoor::Lib::Animation
