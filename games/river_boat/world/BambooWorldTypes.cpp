#include "base/reflection/Builder.h"
#include "games/river_boat/detail/BambooTypeParts.h"

namespace Velmoor::App::Bamboo::detail {

void RegisterBambooWorldTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Bamboo::detail
