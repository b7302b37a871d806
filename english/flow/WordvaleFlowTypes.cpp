#include "base/reflection/Builder.h"
#include "english/detail/WordvaleTypeParts.h"

namespace Velmoor::App::Wordvale::detail {

void RegisterWordvaleFlowTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::App::Wordvale::detail
