#pragma once
// The alphabet game's module, "Alphabet_Game_Assembly": its content descriptor and state, the
// level flow's views, the tracing layers and the mini-games' components, its skill exercise and
// its learning-plan level descriptor.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Alphabet {

void RegisterAlphabetGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Alphabet
