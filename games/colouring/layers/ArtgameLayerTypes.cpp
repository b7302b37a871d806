#include "base/reflection/Builder.h"
#include "games/colouring/detail/ArtgameTypeParts.h"

namespace Velmoor::App::Artgame::detail {

void RegisterArtgameLayerTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::App::Artgame::detail
