#include "base/reflection/Builder.h"
#include "games/rocket/detail/ZorbitTypeParts.h"

namespace Velmoor::App::Zorbit::detail {

void RegisterZorbitModelTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Zorbit::detail
