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
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
}
namespace Base::Reflection {
class ModuleBuilder;
}
namespace Quarn {
void RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
}

namespace Velmoor::Lib::Animation {

class AnimatorStateReactorBehaviour : public Platform::StateMachineBehaviour {
 public:
  AnimatorStateReactorBehaviour() = default;

  Base::Event<const Platform::AnimatorStateInfo&>& InRange() { return _inRange; }
  // None when the behaviour carries no tag (the empty text is a tag).
  const std::optional<std::string>& Tag() const noexcept { return _tag; }
  float normalizedTime = 0.0f;

  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
  void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
  void Test(float t, const Platform::AnimatorStateInfo& stateInfo);

  Base::Event<const Platform::AnimatorStateInfo&> _inRange;
  std::optional<std::string> _tag;
  bool _fired = false;
};

class AnimatorStateRangeReactorBehaviour : public Platform::StateMachineBehaviour {
 public:
  AnimatorStateRangeReactorBehaviour() = default;

  Base::Event<float, const Platform::AnimatorStateInfo&>& InReactionRange() {
    return _inReactionRange;
  }
  float ReactFrom = 0.0f;
  float ReactTo = 0.0f;
  // Raises Base::InvalidOperationException for an inverted range.
  void ValidateSetup() const;

  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
  void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;

 private:
  void Test(float t, const Platform::AnimatorStateInfo& stateInfo);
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
