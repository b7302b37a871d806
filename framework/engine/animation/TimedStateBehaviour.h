#pragma once
// The base of the state behaviours that act at points of their state's normalised time: a test
// at 0 on entry (after Entered), at the state's time on each update (only while it is below 1
// unless the behaviour tests every pass), and at 1 on exit.

#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace Velmoor::Lib::Animation {

class TimedStateBehaviour : public Platform::StateMachineBehaviour {
 public:
  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& info,
                    int) final {
    Entered();
    Test(animator, 0.0f, info);
  }
  void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& info,
                     int) override {
    if (testsPastFirstPass_ || info.NormalizedTime() < 1.0f) {
      Test(animator, info.NormalizedTime(), info);
    }
  }
  void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& info,
                   int) final {
    Test(animator, 1.0f, info);
  }

 protected:
  explicit TimedStateBehaviour(bool testsPastFirstPass) : testsPastFirstPass_(testsPastFirstPass) {}
  virtual void Entered() {}
  virtual void Test(Platform::Animator& animator, float t,
                    const Platform::AnimatorStateInfo& info) = 0;

 private:
  bool testsPastFirstPass_;
};

}  // namespace Velmoor::Lib::Animation
