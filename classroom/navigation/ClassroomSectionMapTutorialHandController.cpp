/*
 * Every operation here copes with a missing hierarchy: nothing is drawn, but the timed hide still
 * runs its callback. One tween handle and the _hiding flag together stand for the pending hide;
 * the timed Hide sets both, and Show and the immediate Hide clear them.
 */
#include "classroom/navigation/ClassroomSectionMapTutorialHandController.h"

#include <utility>

#include "classroom/navigation/ClassroomSectionMapTutorialHandHierarchy.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

ClassroomSectionMapTutorialHandController::ClassroomSectionMapTutorialHandController(
    Platform::Ref<ClassroomSectionMapTutorialHandHierarchy> hierarchy,
    const Platform::Ref<Lib::Cameras::DraggableCamera>& draggableCamera,
    Base::Action<> clickAction)
    : _hierarchy(std::move(hierarchy)) {
  if (_hierarchy) _hierarchy->Init(draggableCamera, std::move(clickAction));
}

ClassroomSectionMapTutorialHandController::~ClassroomSectionMapTutorialHandController() {
  _tutorialTween.Kill();
}

bool ClassroomSectionMapTutorialHandController::IsVisible() const {
  return _hierarchy && _hierarchy->GameObject()->ActiveSelf();
}

void ClassroomSectionMapTutorialHandController::UpdatePosition(const Platform::Vector3& position) {
  if (!_hierarchy) return;
  // Only y is raised: a target at y 1.5 puts the hand at 3.5.
  _hierarchy->Transform()->SetPosition({position.x, position.y + PositionRaise, position.z});
}

void ClassroomSectionMapTutorialHandController::Show(float showTime) {
  _tutorialTween.Kill();
  if (_hierarchy) {
    _hierarchy->GameObject()->SetActive(true);
    if (_hierarchy->Animator) _hierarchy->Animator->SetTrigger("Show");
  }
  // Must be cleared before the call below, since a timed Hide returns at once while the flag is
  // set.
  _hiding = false;
  if (showTime > 0.0f) Hide(showTime, {});
}

void ClassroomSectionMapTutorialHandController::Hide(float time, Base::Action<> onHide) {
  // The first request wins: after Hide(5, a), a call of Hide(1, b) changes nothing and b is
  // dropped.
  if (_hiding) return;
  _hiding = true;
  // The timer dies with the controller (destructor), so `this` is live whenever it fires.
  _tutorialTween = Platform::Tweens::DelayedCall(
      time,
      [this, onHide = std::move(onHide)] {
        // Runs while the hand is still active and _hiding is still set.
        if (onHide) onHide();
        Hide();
      },
      true);
}

void ClassroomSectionMapTutorialHandController::Hide() {
  _hiding = false;
  // A direct call may come while a timed hide is waiting, so its timer is stopped too.
  _tutorialTween.Kill();
  _tutorialTween = {};
  if (!_hierarchy) return;
  if (_hierarchy->Animator) _hierarchy->Animator->SetTrigger("Hide");
  // The animator's object is the hand; without an animator the hierarchy's own object is.
  const auto hand = _hierarchy->Animator ? _hierarchy->Animator->GameObject()
                                         : _hierarchy->GameObject();
  hand->SetActive(false);
}

}  // namespace Velmoor::App::Classroom
