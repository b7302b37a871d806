#include "base/reflection/Builder.h"
#include "games/numbers/detail/NumbersTypeParts.h"

namespace Velmoor::App::Numbers::detail {

void RegisterNumbersUnlockTypes(Base::Reflection::ModuleBuilder&) {}

}  // namespace Velmoor::App::Numbers::detail
