#pragma once
// Animator state behaviours that set an integer parameter (or a trigger) when their state is
// entered or left: a fixed value, a random one in [Min, Max], a trigger with a percentage chance,
// a weighted choice among ValueAndChance entries, a value cycling Start … Max, Min …, and a
// random start time on the first entry.

#include <string>
#include <vector>

#include "framework/math/Chance.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace Platform {
class Animator;
}

namespace Velmoor::Lib::Animation {

class SetParameterOnEnterStateMachineBehaviour : public Platform::StateMachineBehaviour {
 public:
  SetParameterOnEnterStateMachineBehaviour() = default;
  std::string ParameterName;
  int Value = 0;
  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;
};

class SetParameterOnExitStateMachineBehaviour : public Platform::StateMachineBehaviour {
 public:
  SetParameterOnExitStateMachineBehaviour() = default;
  std::string ParameterName;
  int Value = 0;
  void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;
};

// Both ends included.
class RandomParameterOnEnterStateMachineBehaviour : public Platform::StateMachineBehaviour {
 public:
  RandomParameterOnEnterStateMachineBehaviour() = default;
  std::string ParameterName;
  int Min = 0;
  int Max = 0;
  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;
};

// Chance is a percentage: 0 never, 100 always.
class RandomChancedParameterTriggerOnEnterStateMachineBehaviour
    : public Platform::StateMachineBehaviour {
 public:
  RandomChancedParameterTriggerOnEnterStateMachineBehaviour() = default;
  std::string ParameterName;
  float Chance = 0.0f;
  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;
};

struct ValueAndChance {
  int Value = 0;
  int Chance = 0;  // a weight
};

// Nothing without entries; the weights are read on the first entry.
class RandomChancedIntParameterOnEnterStateMachineBehaviour
    : public Platform::StateMachineBehaviour {
 public:
  RandomChancedIntParameterOnEnterStateMachineBehaviour() = default;
  std::string ParameterName;
  std::vector<ValueAndChance> Chances;
  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;

 private:
  Quarn::Random::Chance _chance;
  bool _prepared = false;
};

// Min > Max is an argument error when the behaviour is created.
class LoopParameterOnEnterStateMachineBehaviour : public Platform::StateMachineBehaviour {
 public:
  LoopParameterOnEnterStateMachineBehaviour() = default;
  std::string ParameterName;
  int Start = 0;
  int Min = 0;
  int Max = 0;
  void Awake() override;
  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;

 private:
  int _current = 0;
};

// On the first entry the state restarts on layer 0 at a time drawn from [Min, Max].
class RandomTimeOnEnterStateMachineBehaviour : public Platform::StateMachineBehaviour {
 public:
  RandomTimeOnEnterStateMachineBehaviour() = default;
  float Min = 0.0f;
  float Max = 0.0f;
  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                    int) override;

 private:
  bool _randomized = false;
};

}  // namespace Velmoor::Lib::Animation
