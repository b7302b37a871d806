#pragma once
// The area, sub-area and line layers declare their types into the colouring module's builder;
// the layer part's registration calls this after the base layer's.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Artgame::detail {

void RegisterArtgameAreaAndLineLayerTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Artgame::detail
