#include "games/colouring/scene/ArtgameLevelSelectItemMarker.h"

#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Artgame {

void ArtgameLevelSelectItemMarker::OnPointerClick(Platform::PointerEventData& eventData) {
  PointerClick.Raise(eventData);
}

void ArtgameLevelSelectPointer::SetWalk() { ShowFigure(true); }

void ArtgameLevelSelectPointer::SetStand() { ShowFigure(false); }

void ArtgameLevelSelectPointer::ShowFigure(bool walking) {
  // A figure the template leaves out is simply not shown.
  if (_stand) _stand->SetActive(!walking);
  if (_walk) _walk->SetActive(walking);
}

}  // namespace Velmoor::App::Artgame
