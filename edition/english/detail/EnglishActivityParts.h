/*
 * Declares one registration function per activity, all of the same shape, so a caller can pass one
 * builder to them in turn without including any activity's header.
 */
#pragma once
// Each English activity declares its own types (its description, state, controllers and scene
// components) into the edition module's builder.

namespace Base::Reflection {
// A forward declaration is enough because the functions take the builder by reference; a file that
// defines one includes the full builder header.
class ModuleBuilder;
}

namespace Velmoor::FV::Marwen::detail {

// The definition has to keep this namespace and parameter type, otherwise it becomes another
// overload and calls through this declaration fail to link.
void RegisterMarwenChooseObjectTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenFindObjectOnLetterTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenChooseLetterTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPickIguanaTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenChooseFoodTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPlaceAnimalToUfoTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenMarkObjectTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPencilPaintingTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPaintObjectWithBucketTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenPaintOneObjectWithBucketsTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenMeltIceTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenMatchObjectsTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenDrawLetterTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::FV::Marwen::detail
