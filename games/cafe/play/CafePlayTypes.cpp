#include "base/reflection/Builder.h"
#include "games/cafe/detail/CafeTypeParts.h"

namespace Velmoor::Cafe::detail {

void RegisterCafePlayTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::Cafe::detail
