#pragma once
// A decorative item of a room: it only passes drags to the room camera (found in the scene each
// time it is enabled), so that the room pans under it too.

#include "games/colouring/gallery/ArtgameDragRelay.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Velmoor::App::Artgame {

class ArtgameGalleryItemInformer final : public Platform::MonoBehaviour,
                                         public Platform::IPointerDownHandler,
                                         public Platform::IPointerUpHandler,
                                         public Platform::IBeginDragHandler,
                                         public Platform::IDragHandler,
                                         public Platform::IEndDragHandler {
 public:
  ArtgameGalleryItemInformer() = default;

  // Taken so that a press on the item is not passed below it; they do nothing.
  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  ArtgameDragRelay _drag;
};

}  // namespace Velmoor::App::Artgame
