#pragma once
// Each part of the colouring module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Artgame::detail {

// The content, configuration, rooms, saved state and drawings, and the skill exercise.
void RegisterArtgameModelTypes(Base::Reflection::ModuleBuilder& module);
// The finger-drawing layer, the area and sub-area layers and the line layer.
void RegisterArtgameLayerTypes(Base::Reflection::ModuleBuilder& module);
// The state, the game controller and root object, the rooms, pictures, redraw-or-view window,
// stories and the learning-plan descriptor.
void RegisterArtgameGalleryTypes(Base::Reflection::ModuleBuilder& module);
// The picture view, its drawing controller, the toolbar with its buttons, and the eye.
void RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& module);
// The bone follower, the eye, the skeleton event relay and the level-map components.
void RegisterArtgameSceneTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Artgame::detail
