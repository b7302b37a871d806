#pragma once
// The cafe cooking game's module, "Cafe_Game_Assembly": a guest comes in at breakfast, lunch and dinner; the child cooks a meal from the ingredients on the belt and feeds it.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::Cafe {

void RegisterCafeGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::Cafe
