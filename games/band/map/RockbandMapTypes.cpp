#include "base/reflection/Builder.h"
#include "games/band/detail/RockbandTypeParts.h"

namespace Velmoor::App::Rockband::detail {

void RegisterRockbandMapTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Rockband::detail
