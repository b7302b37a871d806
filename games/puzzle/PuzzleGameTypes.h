#pragma once
// The jigsaw puzzle's module, "Puzzle_Game_Assembly": its content descriptor, configurations,
// levels, saved records and state, the board with its pieces and the piece generators, its skill
// exercise and its learning-plan level descriptor.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Puzzle {

void RegisterPuzzleGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Puzzle
