#include "base/reflection/Builder.h"
#include "games/colouring/detail/ArtgameTypeParts.h"

namespace Velmoor::App::Artgame::detail {

void RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::App::Artgame::detail
