#pragma once
// The cartoons' and the songs' game modules, "Cartoons_Game_Assembly" and "Songs_Game_Assembly":
// each a content descriptor paired with a state (crossed names: CartoonsGameContent runs in
// SongsGameState, SongsGameContent in CartoonsGameState) and its skill exercise.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::VideoContents {

void RegisterVideoContentsGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::VideoContents
