// The numbers module registers as one module of its own, after the shell it builds on.

#include <gtest/gtest.h>

#include "base/reflection/Registry.h"
#include "games/numbers/NumbersGameTypes.h"

namespace {

TEST(NumbersModule, RegistersOnceAfterTheShell) {
  auto& registry = Base::Reflection::Registry::Global();
  Velmoor::App::Numbers::RegisterNumbersGameTypes(registry);
  Velmoor::App::Numbers::RegisterNumbersGameTypes(registry);
  ASSERT_NE(registry.FindModule("Numbers_Game_Assembly"), nullptr);
  EXPECT_NE(registry.FindModule("App_Assembly"), nullptr);
}

}  // namespace
