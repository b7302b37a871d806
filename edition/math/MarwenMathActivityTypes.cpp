#include "base/reflection/Builder.h"
#include "edition/detail/MarwenTypeParts.h"
#include "edition/math/detail/MathActivityParts.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenMathActivityTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterMarwenCountItemsTypes(module);
  RegisterMarwenTennisTypes(module);
  RegisterMarwenFindNumbersCubesTypes(module);
  RegisterMarwenPickNumberOnKiteTypes(module);
  RegisterMarwenPickBalloonTypes(module);
  RegisterMarwenColorByNumberTypes(module);
}

}  // namespace Velmoor::FV::Marwen::detail
