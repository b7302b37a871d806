#include "base/reflection/Builder.h"
#include "english/detail/WordvaleTypeParts.h"

namespace Velmoor::App::Wordvale::detail {

void RegisterWordvaleCustomizationTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::App::Wordvale::detail
