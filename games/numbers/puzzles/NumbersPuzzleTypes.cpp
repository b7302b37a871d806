#include "base/reflection/Builder.h"
#include "games/numbers/detail/NumbersTypeParts.h"

namespace Velmoor::App::Numbers::detail {

void RegisterNumbersPuzzleTypes(Base::Reflection::ModuleBuilder&) {}

}  // namespace Velmoor::App::Numbers::detail
