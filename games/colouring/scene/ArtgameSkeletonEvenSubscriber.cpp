/*
 * Compares the text with every string entry and does not stop at a match, so entries sharing a
 * text all fire.
 */
#include "games/colouring/scene/ArtgameSkeletonEvenSubscriber.h"

namespace Velmoor::App::Artgame {

void ArtgameSkeletonEvenSubscriber::SkeletonEvent(const std::string& argument) {
  for (EventBindingString& entry : _stringArgumentEvents) {
    if (entry.CheckArgument() != argument) continue;
    for (Platform::InspectorEvent<>& slot : entry.Events()) slot.Invoke();
  }
}

}  // namespace Velmoor::App::Artgame
