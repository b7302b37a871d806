/*
 * Turns the playback time of animator states into events and lets a component answer them. State
 * entry, updates and exit supply times to Test, which compares them with the authored point or
 * range and raises the event. The point reactor shares one fired flag between its methods, so the
 * order of these calls matters. The handler subscribes to matching reactors, whose events then run
 * React.
 */
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Lib::Animation {

using Platform::AnimatorStateInfo;

void AnimatorStateReactorBehaviour::Test(Platform::Animator&, float t,
                                         const AnimatorStateInfo& stateInfo) {
  // Exactly 1 is not folded to 0, so the exit test still raises a missed point: with
  // normalizedTime 0.5 and a state left at 0.3, 0.5 <= 1 holds.
  const float local = t > 1.0f ? t - std::floor(t) : t;
  if (normalizedTime <= local) {
    if (_fired) return;
    _fired = true;
    _inRange.Raise(stateInfo);
  } else {
    _fired = false;
  }
}

void AnimatorStateReactorBehaviour::OnStateUpdate(Platform::Animator& animator,
                                                  const AnimatorStateInfo& stateInfo, int) {
  const float t = stateInfo.NormalizedTime();
  if (t < 1.0f) {
    Test(animator, t, stateInfo);
  } else if (!stateInfo.Loop() && t >= normalizedTime && !_fired) {
    // Reached when updates jump over the point, such as from 0.95 to 1.02 for a point at 0.98.
    _fired = true;
    _inRange.Raise(stateInfo);
  }
}

void AnimatorStateRangeReactorBehaviour::ValidateSetup() const {
  if (ReactFrom > ReactTo) {
    throw Base::InvalidOperationException("ReactFrom should be less or equal than ReactTo");
  }
}

void AnimatorStateRangeReactorBehaviour::Test(Platform::Animator&, float t,
                                              const AnimatorStateInfo& stateInfo) {
  // Time is not folded per pass: with a range of 0.2 to 0.6, a second pass at 1.3 raises nothing.
  if (t < ReactFrom || t > ReactTo) return;
  _inReactionRange.Raise(ReactFrom + std::clamp(t - ReactFrom, 0.0f, 1.0f) * (ReactTo - ReactFrom),
                         stateInfo);
}

void AnimatorStateReactorHandler::OnEnable() {
  // Once: subscribing on every enable would react several times to one point.
  if (_subscribed) return;
  if (!_animator) _animator = GetComponent<Platform::Animator>();
  if (!_animator) return;
  // Set only once an animator is found, so that a later enable can try again.
  _subscribed = true;
  for (const auto& reactor : _animator->GetBehaviours<AnimatorStateReactorBehaviour>()) {
    const std::optional<std::string>& tag = reactor->Tag();
    const bool wanted = tag ? std::find(_stateReactorTags.begin(), _stateReactorTags.end(), *tag) !=
                                  _stateReactorTags.end()
                            : _stateReactorTags.empty();
    if (!wanted) continue;
    // The callback captures this, so the subscription is stored for OnDestroy to dispose;
    // disabling the component does not end it.
    _subscriptions.push_back(
        reactor->InRange().Subscribe([this](const AnimatorStateInfo&) { React(); }));
  }
}

void AnimatorStateReactorHandler::OnDestroy() {
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

void AnimatorStateReactorHandler::React() {
  // An exception leaving OnReact skips _reacted and is logged here instead of travelling back into
  // the event that called.
  try {
    OnReact.Invoke();
    _reacted.Raise();
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError(*this, "Object: " + GameObject()->Name() +
                                        " Error: " + Quarn::LogUtil::ToFullErrorMessage(error));
  }
}

}  // namespace Velmoor::Lib::Animation
