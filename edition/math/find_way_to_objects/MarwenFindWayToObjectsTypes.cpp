#include "base/reflection/Builder.h"
#include "edition/math/detail/MathActivityParts.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenFindWayToObjectsTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::FV::Marwen::detail
