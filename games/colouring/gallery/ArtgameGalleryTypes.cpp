#include "base/reflection/Builder.h"
#include "games/colouring/detail/ArtgameTypeParts.h"

namespace Velmoor::App::Artgame::detail {

void RegisterArtgameGalleryTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::App::Artgame::detail
