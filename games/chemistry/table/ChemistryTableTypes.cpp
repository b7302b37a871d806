#include "base/reflection/Builder.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/chemistry/table/ChemistryElementMenuInformer.h"

namespace Velmoor::App::Chemistry::detail {

void RegisterChemistryTableTypes(Base::Reflection::ModuleBuilder& module) {
  module.Class<ChemistryElementMenuInformer>("Velmoor.App.Chemistry.ChemistryElementMenuInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor();
}

}  // namespace Velmoor::App::Chemistry::detail
