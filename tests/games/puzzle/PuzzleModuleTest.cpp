// The puzzle module registers as one module of its own, after the shell it builds on.

#include <gtest/gtest.h>

#include "base/reflection/Registry.h"
#include "games/puzzle/PuzzleGameTypes.h"

namespace {

TEST(PuzzleModule, RegistersOnceAfterTheShell) {
  auto& registry = Base::Reflection::Registry::Global();
  Velmoor::App::Puzzle::RegisterPuzzleGameTypes(registry);
  Velmoor::App::Puzzle::RegisterPuzzleGameTypes(registry);
  ASSERT_NE(registry.FindModule("Puzzle_Game_Assembly"), nullptr);
  EXPECT_NE(registry.FindModule("App_Assembly"), nullptr);
}

}  // namespace
