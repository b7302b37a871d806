#include "base/reflection/Builder.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"

namespace Velmoor::App::Chemistry::detail {

void RegisterChemistryLabTypes(Base::Reflection::ModuleBuilder& module) {
  module.Class<ChemistryLabInformer>("Velmoor.App.Chemistry.ChemistryLabInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor();
}

}  // namespace Velmoor::App::Chemistry::detail
