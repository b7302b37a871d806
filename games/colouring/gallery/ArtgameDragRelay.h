#pragma once
// What the gallery's items share: every drag on them is passed to the room camera, so that
// dragging anywhere pans the room, and a press that became a drag is never taken as a tap.

#include "framework/engine/scene/DraggableCamera.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Artgame {

struct ArtgameDragRelay {
  // The room camera; drags go nowhere without one.
  Platform::Ref<Lib::Cameras::DraggableCamera> Camera;
  bool IsDragged = false;
  Platform::Vector2 DragStart;

  void OnPointerDown(const Platform::PointerEventData& eventData) {
    IsDragged = false;
    DragStart = eventData.Position();
  }
  void OnBeginDrag(Platform::PointerEventData& eventData) {
    if (Camera) Camera->OnBeginDrag(eventData);
  }
  void OnDrag(Platform::PointerEventData& eventData) {
    IsDragged = true;
    if (Camera) Camera->OnDrag(eventData);
  }
  void OnEndDrag(Platform::PointerEventData& eventData) {
    if (Camera) Camera->OnEndDrag(eventData);
  }
};

}  // namespace Velmoor::App::Artgame
