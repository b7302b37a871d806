/*
 * Hands drags on a decorative item to the room camera through the shared relay.
 */
#include "games/colouring/gallery/ArtgameGalleryItemInformer.h"

namespace Velmoor::App::Artgame {

void ArtgameGalleryItemInformer::OnEnable() {
  _drag.Camera = FindObjectOfType<Lib::Cameras::DraggableCamera>();
}

// The relay is not told of the press: it would only reset the drag flag, which this item does not
// read.
void ArtgameGalleryItemInformer::OnPointerDown(Platform::PointerEventData&) {}
void ArtgameGalleryItemInformer::OnPointerUp(Platform::PointerEventData&) {}

void ArtgameGalleryItemInformer::OnBeginDrag(Platform::PointerEventData& eventData) {
  _drag.OnBeginDrag(eventData);
}

void ArtgameGalleryItemInformer::OnDrag(Platform::PointerEventData& eventData) {
  _drag.OnDrag(eventData);
}

void ArtgameGalleryItemInformer::OnEndDrag(Platform::PointerEventData& eventData) {
  _drag.OnEndDrag(eventData);
}

}  // namespace Velmoor::App::Artgame
