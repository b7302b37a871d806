#include "base/reflection/Builder.h"
#include "games/numbers/detail/NumbersTypeParts.h"

namespace Velmoor::App::Numbers::detail {

// The tracing's strokes and precalculated outlines live only while a level runs: no document
// holds them and nothing reads them by reflection.
void RegisterNumbersStickerTypes(Base::Reflection::ModuleBuilder&) {}

}  // namespace Velmoor::App::Numbers::detail
