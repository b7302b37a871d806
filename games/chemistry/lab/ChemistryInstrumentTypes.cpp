#include "base/reflection/Builder.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"

namespace Velmoor::App::Chemistry::detail {

void RegisterChemistryInstrumentTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::App::Chemistry::detail
