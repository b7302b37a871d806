#pragma once
// The marks a game module puts on its classes in its type registration: GameContentAttribute on
// its content descriptor, GameStateAttribute on the app state that runs it. AppContext pairs the
// first of each in every module whose name ends in "_Game_Assembly".
//
//   m.Class<PuzzleContent>("Velmoor.Puzzle.PuzzleContent").Attr<App::GameContentAttribute>();
//   m.Class<PuzzleState>("Velmoor.Puzzle.PuzzleState").Attr<App::GameStateAttribute>()
//       .DefaultConstructor();

#include "base/reflection/Attribute.h"

namespace Velmoor::App {

class GameContentAttribute final : public Base::Reflection::Attribute {};

class GameStateAttribute final : public Base::Reflection::Attribute {};

}  // namespace Velmoor::App
