#pragma once
// The scene part of a tutorial hand that lies over the dragged section map: a tap on the hand
// (one that is not the end of a drag) calls its click action, so that a tap on the hand counts as
// a tap on what it points at; drags and presses of the primary pointer go on to the map's
// draggable camera, so the map can be dragged on the hand as anywhere else.
//
// Life: on the hand object of a map view template; Init is called by whoever shows the hand (the
// map view, or a ClassroomSectionMapTutorialHandController).

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Animator;
}
namespace Velmoor::Lib::Cameras {
class DraggableCamera;
}

namespace Velmoor::App::Classroom {

class ClassroomSectionMapTutorialHandHierarchy : public Platform::MonoBehaviour,
                                                 public Platform::IPointerClickHandler,
                                                 public Platform::IBeginDragHandler,
                                                 public Platform::IDragHandler,
                                                 public Platform::IEndDragHandler,
                                                 public Platform::IPointerDownHandler {
 public:
  static constexpr const char* LogTag = "ClassroomSectionMapTutorialHandHierarchy";

  ClassroomSectionMapTutorialHandHierarchy() = default;

  // ---- editor-set ----
  // Plays the hand's "Show" and "Hide".
  Platform::Ref<Platform::Animator> Animator;

  void Init(const Platform::Ref<Lib::Cameras::DraggableCamera>& draggableCamera,
            Base::Action<> clickAction);

  void OnPointerClick(Platform::PointerEventData& eventData) override;
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;

  const Platform::Ref<Lib::Cameras::DraggableCamera>& DraggableCamera() const noexcept {
    return _draggableCamera;
  }

 private:
  Platform::Ref<Lib::Cameras::DraggableCamera> _draggableCamera;
  Base::Action<> _clickAction;
};

}  // namespace Velmoor::App::Classroom
