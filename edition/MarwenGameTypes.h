#pragma once
// The licensed edition's module, "Marwen_Game_Assembly": the host bridge, the edition's core
// (context, screens, level runs, packs, progress) and its activity kit.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::FV::Marwen {

void RegisterMarwenGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::FV::Marwen
