#pragma once
// Each English activity declares its own types (its description, state, controllers and scene
// components) into the edition module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenChooseObjectTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenFindObjectOnLetterTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::FV::Marwen::detail
