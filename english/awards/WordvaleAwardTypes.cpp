#include "base/reflection/Builder.h"
#include "english/detail/WordvaleTypeParts.h"

namespace Velmoor::App::Wordvale::detail {

void RegisterWordvaleAwardTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::App::Wordvale::detail
