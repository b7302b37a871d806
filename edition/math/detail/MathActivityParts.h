/*
 * Declares one registration function per math activity, all with the same shape: they take the
 * edition module's builder by reference and return nothing. A caller includes this header alone
 * and needs none of the activities' own headers, while each activity's source file supplies the
 * body.
 */
#pragma once
// Each math activity declares its own types (its description, state, controllers and scene
// components) into the edition module's builder.

namespace Base::Reflection {
// A forward declaration is enough because the builder is passed by reference; a file that calls
// methods on it must include the full definition.
class ModuleBuilder;
}

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenCountItemsTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenTennisTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenFindNumbersCubesTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPickNumberOnKiteTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPickBalloonTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenColorByNumberTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenFindNumberOnStickersTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPlaceToRightPositionTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPlaceToRightPositionWithFlowersTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPlaceMagnetsTypes(Base::Reflection::ModuleBuilder& module);
// The definition has to sit in this same namespace, or it becomes a different function and the
// call fails at link time.
void RegisterMarwenCountSeaCreaturesTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenFindBucketInSandboxTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPaintObjectsTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPaintFourIdenticalFormsTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenFindWayToObjectsTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenConnectPairsTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenCountBerriesInMixerTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenConveyorTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::FV::Marwen::detail
