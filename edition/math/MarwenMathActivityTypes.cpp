/*
 * Registers the reflection types of the math activities by handing one module builder to each
 * activity's own registration function in turn. An activity has to be listed here for this
 * function to register its types.
 */
#include "base/reflection/Builder.h"
#include "edition/detail/MarwenTypeParts.h"
#include "edition/math/detail/MathActivityParts.h"

namespace Velmoor::FV::Marwen::detail {

// Nothing is kept after the call. If one registration throws, those before it have already run and
// those after it are skipped.
void RegisterMarwenMathActivityTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterMarwenCountItemsTypes(module);
  RegisterMarwenTennisTypes(module);
  RegisterMarwenFindNumbersCubesTypes(module);
  RegisterMarwenPickNumberOnKiteTypes(module);
  RegisterMarwenPickBalloonTypes(module);
  RegisterMarwenColorByNumberTypes(module);
  RegisterMarwenFindNumberOnStickersTypes(module);
  RegisterMarwenPlaceToRightPositionTypes(module);
  RegisterMarwenPlaceToRightPositionWithFlowersTypes(module);
  RegisterMarwenPlaceMagnetsTypes(module);
  RegisterMarwenCountSeaCreaturesTypes(module);
  RegisterMarwenFindBucketInSandboxTypes(module);
  RegisterMarwenPaintObjectsTypes(module);
  RegisterMarwenPaintFourIdenticalFormsTypes(module);
  RegisterMarwenFindWayToObjectsTypes(module);
  RegisterMarwenConnectPairsTypes(module);
  RegisterMarwenCountBerriesInMixerTypes(module);
  RegisterMarwenConveyorTypes(module);
}

}  // namespace Velmoor::FV::Marwen::detail
