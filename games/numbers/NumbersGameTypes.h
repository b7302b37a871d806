#pragma once
// The numbers game's module, "Numbers_Game_Assembly": its content descriptor, configurations,
// levels and state, the level controllers, the puzzles, the stickers with their control points,
// its skill exercise and its learning-plan level descriptor.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Numbers {

void RegisterNumbersGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Numbers
