#include "base/reflection/Builder.h"
#include "edition/detail/MarwenTypeParts.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenHostTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::FV::Marwen::detail
