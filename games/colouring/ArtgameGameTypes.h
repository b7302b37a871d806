#pragma once
// The colouring game's module, "Artgame_Game_Assembly": its content descriptor, configuration,
// rooms and saved drawings, the drawing layers with their bone follower, and the scene
// components its templates carry.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Artgame {

void RegisterArtgameGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Artgame
