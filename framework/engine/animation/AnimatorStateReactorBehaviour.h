#pragma once
// Animator state behaviours that tell game code when a state has reached a point of its
// playback, and the component that reacts to them.
//
// AnimatorStateReactorBehaviour raises InRange once per entry into its state: at the first
// update whose normalised time reaches normalizedTime (the fraction of the pass in a looping
// state's first pass; later passes raise nothing), or when the state is left at the latest.
// AnimatorStateRangeReactorBehaviour raises InReactionRange on entry (t = 0), every update and
// on exit (t = 1) while t lies in [ReactFrom, ReactTo], with ReactFrom + clamp(t − ReactFrom,
// 0, 1) × (ReactTo − ReactFrom).
//
// AnimatorStateReactorHandler subscribes, the first time it is enabled, to the reactors of its
// animator: to the untagged ones when its tag list is empty, otherwise to those whose tag it
// lists; it unsubscribes when destroyed. A reaction invokes OnReact, then Reacted; an error of
// either is logged with the object's name.

#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/engine/animation/AnimationKitTypes.h"
#include "framework/engine/animation/TimedStateBehaviour.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
}

namespace Velmoor::Lib::Animation {

class AnimatorStateReactorBehaviour : public TimedStateBehaviour {
 public:
  AnimatorStateReactorBehaviour() : TimedStateBehaviour(false) {}

  Base::Event<const Platform::AnimatorStateInfo&>& InRange() { return _inRange; }
  // None when the behaviour carries no tag (the empty text is a tag).
  const std::optional<std::string>& Tag() const noexcept { return _tag; }
  float normalizedTime = 0.0f;

  // Past the first pass: a state that does not loop still reports the point once.
  void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

 protected:
  void Entered() override { _fired = false; }
  void Test(Platform::Animator& animator, float t,
            const Platform::AnimatorStateInfo& stateInfo) override;

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);

  Base::Event<const Platform::AnimatorStateInfo&> _inRange;
  std::optional<std::string> _tag;
  bool _fired = false;
};

class AnimatorStateRangeReactorBehaviour : public TimedStateBehaviour {
 public:
  AnimatorStateRangeReactorBehaviour() : TimedStateBehaviour(true) {}

  Base::Event<float, const Platform::AnimatorStateInfo&>& InReactionRange() {
    return _inReactionRange;
  }
  float ReactFrom = 0.0f;
  float ReactTo = 0.0f;
  // Raises Base::InvalidOperationException for an inverted range.
  void ValidateSetup() const;

 protected:
  void Test(Platform::Animator& animator, float t,
            const Platform::AnimatorStateInfo& stateInfo) override;

 private:
  Base::Event<float, const Platform::AnimatorStateInfo&> _inReactionRange;
};

class AnimatorStateReactorHandler : public Platform::MonoBehaviour {
 public:
  AnimatorStateReactorHandler() = default;

  Base::Event<>& Reacted() { return _reacted; }
  Platform::InspectorEvent<> OnReact;
  void React();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Animator> _animator;
  std::vector<std::string> _stateReactorTags;
  Base::Event<> _reacted;
  std::vector<Base::Subscription> _subscriptions;
  bool _subscribed = false;
};

}  // namespace Velmoor::Lib::Animation
