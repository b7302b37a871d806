#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenPencilPaintingTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::FV::Marwen::detail
