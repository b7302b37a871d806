#include "classroom/activities/placement/LiveHiddenObject.h"

#include <string>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Classroom {

namespace {

constexpr const char* kLiveHiddenTapState = "DigitsZoom";

}  // namespace

void LiveHiddenObject::Awake() {
  HiddenObject::Awake();
  _transform = Transform();
  _startPosition = _transform->LocalPosition();
  if (_found) _text = _found->GetComponentInChildren<Platform::RichTextLabel>(true);
}

void LiveHiddenObject::Found(bool value) {
  Quarn::Engine::TweenUtil::KillAndClear(_moveTween);
  Quarn::Engine::TweenUtil::KillAndClear(_scaleTween);
  // A reset during the tap animation must not let the number fly off afterwards.
  if (_foundRoutine) StopCoroutine(_foundRoutine);
  _foundRoutine = {};
  if (value) {
    if (!GameObject()->ActiveInHierarchy()) {
      // Not in play: no animation to wait for, the marker shows at once.
      if (_found) _found->SetActive(true);
      return;
    }
    _foundRoutine = StartCoroutine(FoundRoutine());
    return;
  }
  if (_transform) {
    _transform->SetLocalPosition(_startPosition);
    _transform->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (_found) _found->SetActive(false);
  if (_animator) _animator->SetTrigger("Reset");
}

Platform::Routine LiveHiddenObject::FoundRoutine() {
  if (_animator) _animator->SetTrigger("Tap");
  // The lesson sets the end position right after the tap marks the number found.
  co_await Platform::NextFrame{};
  // The lesson's bounded waits: a picture without the tap animation still works.
  const auto lesson = GetComponentInParent<ClassroomActivityBase>(true);
  if (lesson) {
    Platform::Routine reached = lesson->WaitUntilAnimatorState(_animator, kLiveHiddenTapState,
                                                               AnimationWaitLimit, "number");
    co_await std::move(reached);
    Platform::Routine played = lesson->WaitWhileAnimatorState(_animator, kLiveHiddenTapState, true,
                                                              AnimationWaitLimit, "number");
    co_await std::move(played);
  } else {
    Quarn::LogUtil::LogError(*this,
                             "A hidden number outside a lesson flies without its animation.");
  }
  if (_found) _found->SetActive(true);
  _moveTween = Platform::Tweens::Move(_transform, _endPosition, FlyDuration)
                   .SetEase(Platform::Ease::InOutCubic);
  _scaleTween = Platform::Tweens::Scale(_transform, FoundScale, ScaleDuration);
  _foundRoutine = {};
}

}  // namespace Velmoor::App::Classroom
