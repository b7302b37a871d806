#include "base/reflection/Builder.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"

namespace Velmoor::App::Chemistry::detail {

void RegisterChemistryElementTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Chemistry::detail
