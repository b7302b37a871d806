/*
 * Both directions tween to absolute targets built from the position captured in Awake, so repeated
 * calls do not add up: from y 0 with Offset y 1, a second Do still ends at y 1. The shared _tween
 * is killed before a new move replaces it, so two moves never write the position together.
 */
#include "framework/widgets/ui/MoveAnima.h"

#include "framework/engine/TweenUtil.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Quarn::Engine::UI {

void MoveAnima::Awake() { _defaultPos = Transform()->LocalPosition(); }

void MoveAnima::OnDestroy() { TweenUtil::TryKill(_tween); }

void MoveAnima::Invoke(bool doOrUndo) {
  if (doOrUndo) {
    Do();
  } else {
    Undo();
  }
}

void MoveAnima::MoveTo(const Platform::Vector3& position) {
  _tween = Platform::Tweens::LocalMove(Transform(), position, Duration)
               .SetEase(Easing)
               .OnComplete([this] { InvokeOnCompleted(); });
}

void MoveAnima::Do() {
  TweenUtil::TryKill(_tween);
  _onStart.Invoke();
  MoveTo(_defaultPos + Offset);
}

void MoveAnima::Undo() {
  TweenUtil::TryKill(_tween);
  MoveTo(_defaultPos);
}

}  // namespace Quarn::Engine::UI
