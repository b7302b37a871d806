#pragma once
// A tutorial hand with show and hide animations over a hand hierarchy: Show activates the hand
// and plays "Show", and with a show time hides it again that many seconds later; Hide (time,
// callback) hides it after a wait (time-scale independent) unless a hide is already pending;
// Hide plays "Hide" and deactivates the hand at once.
//
// States: hidden, shown, shown with a pending hide; Show cancels a pending hide. The pending
// hide is killed with the controller, so it never reaches a controller that is gone.

#include "base/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Velmoor::Lib::Cameras {
class DraggableCamera;
}

namespace Velmoor::App::Classroom {

class ClassroomSectionMapTutorialHandHierarchy;

class ClassroomSectionMapTutorialHandController {
 public:
  static constexpr float PositionRaise = 2.0f;

  // Gives the hierarchy the camera and the click action.
  ClassroomSectionMapTutorialHandController(
      Platform::Ref<ClassroomSectionMapTutorialHandHierarchy> hierarchy,
      const Platform::Ref<Lib::Cameras::DraggableCamera>& draggableCamera,
      Base::Action<> clickAction);
  ~ClassroomSectionMapTutorialHandController();
  ClassroomSectionMapTutorialHandController(const ClassroomSectionMapTutorialHandController&) =
      delete;
  ClassroomSectionMapTutorialHandController& operator=(
      const ClassroomSectionMapTutorialHandController&) = delete;

  // The hand's object is active.
  bool IsVisible() const;
  // The hand stands 2 above `position`.
  void UpdatePosition(const Platform::Vector3& position);
  // A show time of 0 or less keeps the hand until Hide.
  void Show(float showTime);
  void Hide(float time, Base::Action<> onHide);
  void Hide();

  bool IsHiding() const noexcept { return _hiding; }
  const Platform::Ref<ClassroomSectionMapTutorialHandHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

 private:
  Platform::Ref<ClassroomSectionMapTutorialHandHierarchy> _hierarchy;
  Platform::Tween _tutorialTween;
  bool _hiding = false;
};

}  // namespace Velmoor::App::Classroom
