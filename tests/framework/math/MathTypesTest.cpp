/*
 * Checks that one registration call makes enum values format by name and value types findable by
 * qualified name.
 */
#include "framework/math/MathTypes.h"

#include <gtest/gtest.h>

#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/FrameworkTypes.h"
#include "framework/math/Integer2.h"
#include "framework/math/Side.h"

namespace Quarn {
namespace {

TEST(MathTypes, EnumsAndValueTypesAreRegistered) {
  Base::Reflection::Registry& registry = Base::Reflection::Registry::Global();
  // Must run before the checks: the lookups below read the same global registry that this call
  // fills.
  RegisterFrameworkTypes(registry);
  EXPECT_EQ(Base::Format("{0}", Side::Left), "Left");
  EXPECT_EQ(Base::Format("{0}", SideFlags8::Diagonal), "Diagonal");
  ASSERT_NE(registry.FindType("Quarn.Integer2"), nullptr);
  EXPECT_NE(registry.FindType("Quarn.RangeFloat"), nullptr);
  EXPECT_NE(registry.FindType("Quarn.FInt"), nullptr);
}

}  // namespace
}  // namespace Quarn
