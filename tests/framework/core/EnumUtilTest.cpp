/*
 * Checks enum helpers that work from reflection data, and bit helpers that work on plain integers.
 * The enums declared here differ in one trait each, such as gaps, a flag marker, a negative value
 * or no registration, so a case can show which trait decides a result. The fixture registers them
 * before each enum test, since names and declared values come from the registry and not from the
 * C++ type. The bit helper tests need neither registry nor engine, and record callback calls to
 * compare them in order.
 */
#include "framework/core/types/EnumUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/reflection/Builder.h"
#include "framework/core/utilities/BitUtil.h"
#include "platform/engine/Random.h"
#include "platform/testing/EngineTest.h"

namespace Quarn {
namespace {

using ::testing::ElementsAre;

// Value 3 (Red | Green) is left undeclared on purpose of the cases below, which cast it to get a
// Kind that has no name. RedAndBlue is 1 | 4 = 5, so it shares a bit with both Red and Blue.
enum class Kind : std::int32_t { None = 0, Red = 1, Green = 2, Blue = 4, RedAndBlue = 5 };
// Powers of two, but not declared as a flag set.
enum class Powers : std::int32_t { A = 1, B = 2, C = 4 };
enum class Flagged : std::uint8_t { X = 1, Y = 2 };
// A negative value, a value under two names, declared out of order.
enum class Signed : std::int32_t { One = 1, Minus = -1, Zero = 0, Alias = 1 };
// Must stay out of RegisterEnums: several tests use it as the enum whose declared values are
// unknown.
enum class Unregistered : std::int32_t { A, B };

// Safe to call repeatedly: the global registry outlives a single test, so the module found by name
// means that all the enums below are already in it. A new enum belongs in this same function,
// under the same guard.
void RegisterEnums() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  if (registry.FindModule("Quarn.Tests.Enums") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn.Tests.Enums"});
  m.Enum<Kind>("Quarn.Tests.Kind")
      .Value(Kind::None, "None")
      .Value(Kind::Red, "Red")
      .Value(Kind::Green, "Green")
      .Value(Kind::Blue, "Blue")
      .Value(Kind::RedAndBlue, "RedAndBlue");
  m.Enum<Powers>("Quarn.Tests.Powers")
      .Value(Powers::A, "A")
      .Value(Powers::B, "B")
      .Value(Powers::C, "C");
  // Flags() is the only thing that sets this enum apart from Powers for IsBitFlaggedEnum; the
  // values are powers of two in both.
  m.Enum<Flagged>("Quarn.Tests.Flagged").Flags().Value(Flagged::X, "X").Value(Flagged::Y, "Y");
  m.Enum<Signed>("Quarn.Tests.Signed")
      .Value(Signed::One, "One")
      .Value(Signed::Minus, "Minus")
      .Value(Signed::Zero, "Zero")
      .Value(Signed::Alias, "Alias");
}

class EnumUtilTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    RegisterEnums();
    EngineTest::SetUp();
  }
};

// ---- declared-value order and cycling ---------------------------------------------------------

TEST_F(EnumUtilTest, DeclaredValuesSortAsUnsignedWithOneEntryPerName) {
  // The order is by unsigned bit pattern, so -1 (all bits set) comes after 1. The value 1 appears
  // twice because One and Alias each contribute an entry.
  EXPECT_THAT(EnumUtil::DeclaredValues(Base::Reflection::TypeOf<Signed>()),
              ElementsAre(0, 1, 1, -1));
  // An enum without registration and a null type both give an empty list instead of an error;
  // AddWithCycling is the one that throws on it.
  EXPECT_TRUE(EnumUtil::DeclaredValues(Base::Reflection::TypeOf<Unregistered>()).empty());
  EXPECT_TRUE(EnumUtil::DeclaredValues(nullptr).empty());
}

TEST_F(EnumUtilTest, AddWithCyclingStepsThroughDeclaredValues) {
  struct Case {
    Kind from;
    std::int32_t steps;
    Kind expected;
  };
  // The declared values in order are 0, 1, 2, 4, 5, at places 0 to 4, and a step moves by place,
  // not by value. None + 12 lands on 12 mod 5 = 2, which is Green. RedAndBlue + INT32_MAX starts
  // at place 4; INT32_MAX mod 5 is 2, and 6 mod 5 = 1 gives Red. An undeclared value acts as place
  // -1, so one step reaches place 0 and no step wraps to place 4.
  const Case cases[] = {
      {Kind::Blue, 1, Kind::RedAndBlue},
      {Kind::RedAndBlue, 1, Kind::None},  // wraps to the first
      {Kind::Green, 2, Kind::RedAndBlue},
      {static_cast<Kind>(3), 1, Kind::None},  // undeclared: the first
      {Kind::Red, 0, Kind::Red},
      {Kind::None, 12, Kind::Green},                // more than one round
      {static_cast<Kind>(3), 0, Kind::RedAndBlue},  // no step from before the first: the last
      {Kind::RedAndBlue, INT32_MAX, Kind::Red},     // no overflow on large steps
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnumUtil::AddWithCycling(c.from, c.steps), c.expected)
        << static_cast<int>(c.from) << " + " << c.steps;
  }
  EXPECT_EQ(EnumUtil::AddWithCycling(Kind::Green), Kind::Blue);  // one step by default
}

TEST_F(EnumUtilTest, AddWithCyclingPutsNegativeValuesLastAndFindsTheFirstOfEqualValues) {
  EXPECT_EQ(EnumUtil::AddWithCycling(Signed::Zero), Signed::One);
  // The places are Zero 0, One 1, Alias 2, Minus 3, so three steps from Zero end on Minus, and one
  // more wraps back to Zero.
  EXPECT_EQ(EnumUtil::AddWithCycling(Signed::Zero, 3), Signed::Minus);
  EXPECT_EQ(EnumUtil::AddWithCycling(Signed::Minus), Signed::Zero);
  // One and Alias share a value: One is found at the first of the two places.
  EXPECT_EQ(EnumUtil::AddWithCycling(Signed::Alias, 2), Signed::Minus);
}

TEST_F(EnumUtilTest, AddWithCyclingNeedsDeclaredValues) {
  // With no declared values there is no place to step to, so the call throws rather than returning
  // its input.
  EXPECT_THROW(EnumUtil::AddWithCycling(Unregistered::A), Base::ArgumentException);
}

// ---- flags ------------------------------------------------------------------------------------

TEST_F(EnumUtilTest, GetRandomFlagDrawsAmongValuesSharingABit) {
  // Candidates for Red | Blue in declared-value order: Red, Blue, RedAndBlue.
  const Kind mask = static_cast<Kind>(5);
  // Each scripted number is the index of the candidate to pick, so the three calls also pin the
  // order of the candidates. Green (2) is no candidate, since 2 & 5 is 0.
  Platform::Random::Script({0, 1, 2});
  EXPECT_EQ(EnumUtil::GetRandomFlag(mask), Kind::Red);
  EXPECT_EQ(EnumUtil::GetRandomFlag(mask), Kind::Blue);
  EXPECT_EQ(EnumUtil::GetRandomFlag(mask), Kind::RedAndBlue);

  // The three scripted draws are used up here, so these picks are unscripted and only membership
  // in the candidate set can be checked.
  for (int i = 0; i < 50; ++i) {
    const Kind picked = EnumUtil::GetRandomFlag(mask);
    EXPECT_TRUE(picked == Kind::Red || picked == Kind::Blue || picked == Kind::RedAndBlue);
  }
}

TEST_F(EnumUtilTest, GetRandomFlagWithoutCandidatesGivesZeroWithoutADraw) {
  // The scripted 3 acts as a marker: if either call below drew a number, it would take the 3 and
  // the last check would not find it.
  Platform::Random::Script({3});
  // No declared value of Kind has bit 8, so nothing qualifies and the zero value comes back.
  EXPECT_EQ(EnumUtil::GetRandomFlag(static_cast<Kind>(8)), Kind::None);
  EXPECT_EQ(EnumUtil::GetRandomFlag(Kind::None), Kind::None);  // the zero value never qualifies
  EXPECT_EQ(Platform::Random::Range(0, 10), 3);                // the scripted draw is still there
}

TEST_F(EnumUtilTest, CountSetFlagsReadsSignExtendedBits) {
  EXPECT_EQ(EnumUtil::CountSetFlags(Kind::RedAndBlue), 2);
  EXPECT_EQ(EnumUtil::CountSetFlags(Kind::None), 0);
  // The value is widened to 64 bits before counting, so -1 in a 32-bit enum counts 64 bits, not
  // 32. The unsigned 8-bit 0xFF below gains no bits when widened and counts 8.
  EXPECT_EQ(EnumUtil::CountSetFlags(Signed::Minus), 64);
  EXPECT_EQ(EnumUtil::CountSetFlags(static_cast<Flagged>(0xFF)), 8);
}

TEST_F(EnumUtilTest, IsZeroOfTypedAndBoxedValues) {
  EXPECT_TRUE(EnumUtil::IsZero(Kind::None));
  EXPECT_FALSE(EnumUtil::IsZero(Kind::Red));
  EXPECT_TRUE(EnumUtil::IsZero(Base::Any::From(Signed::Zero)));
  EXPECT_FALSE(EnumUtil::IsZero(Base::Any::From(Signed::Minus)));
  // A boxed plain int is refused even though it is 0, because the box must hold an enum. An empty
  // box gets its own exception type.
  EXPECT_THROW(EnumUtil::IsZero(Base::Any::From(0)), Base::ArgumentException);
  EXPECT_THROW(EnumUtil::IsZero(Base::Any()), Base::ArgumentNullException);
}

TEST_F(EnumUtilTest, OnlyTheFlagMarkerMakesABitFlaggedEnum) {
  using Base::Reflection::TypeOf;
  EXPECT_TRUE(EnumUtil::IsBitFlaggedEnum(TypeOf<Flagged>()));
  EXPECT_FALSE(EnumUtil::IsBitFlaggedEnum(TypeOf<Powers>()));
  EXPECT_FALSE(EnumUtil::IsBitFlaggedEnum(TypeOf<int>()));
  EXPECT_FALSE(EnumUtil::IsBitFlaggedEnum(nullptr));
}

// ---- text -------------------------------------------------------------------------------------

TEST_F(EnumUtilTest, ReadEnumFlaggedOrsNamesIgnoringCaseAndBlanks) {
  // Both '|' and ',' separate names here, and the values are OR-ed: Red | Green is 1 | 2 = 3, a
  // result that needs no declared name of its own. Numbers are read too, with a sign. An unknown
  // name or empty text throws.
  EXPECT_EQ(EnumUtil::ReadEnumFlagged<Kind>("red|Blue"), Kind::RedAndBlue);
  EXPECT_EQ(EnumUtil::ReadEnumFlagged<Kind>("Red | Green"), static_cast<Kind>(3));
  EXPECT_EQ(EnumUtil::ReadEnumFlagged<Kind>("Green,Blue"), static_cast<Kind>(6));
  EXPECT_EQ(EnumUtil::ReadEnumFlagged<Kind>("5"), Kind::RedAndBlue);
  EXPECT_EQ(EnumUtil::ReadEnumFlagged<Kind>("-1"), static_cast<Kind>(-1));
  EXPECT_THROW(EnumUtil::ReadEnumFlagged<Kind>("Red|Purple"), Base::ArgumentException);
  EXPECT_THROW(EnumUtil::ReadEnumFlagged<Kind>(""), Base::ArgumentException);
}

TEST_F(EnumUtilTest, TryParseAcceptsOnlyExactDeclaredNames) {
  struct Case {
    const char* text;
    bool parsed;
    Kind value;
  };
  // Stricter than ReadEnumFlagged: the comma is the sole separator, and one bad part fails the
  // whole text. Repeating a name is harmless, since 1 | 1 is still 1.
  const Case cases[] = {
      {"Red,Blue", true, Kind::RedAndBlue},
      {"Green", true, Kind::Green},
      {"None", true, Kind::None},
      {"Red,Red", true, Kind::Red},
      {"Red, Blue", false, Kind::None},  // a blank
      {"red", false, Kind::None},        // letter case counts
      {"", false, Kind::None},
      {"5", false, Kind::None},  // no numbers
      {"Red,,Blue", false, Kind::None},
      {"Red|Blue", false, Kind::None},
  };
  for (const Case& c : cases) {
    // Starts at Green, a value no failing case expects, so the check shows that a failed parse
    // overwrites the output with the zero value.
    Kind value = Kind::Green;
    EXPECT_EQ(EnumUtil::TryParse(c.text, value), c.parsed) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  Unregistered unregistered = Unregistered::B;
  EXPECT_FALSE(EnumUtil::TryParse("A", unregistered));
  EXPECT_EQ(unregistered, Unregistered::A);
}

// ---- BitUtil ----------------------------------------------------------------------------------

std::vector<std::pair<int, bool>> Walk(std::int32_t value, std::optional<std::int32_t> stop = {}) {
  std::vector<std::pair<int, bool>> calls;
  auto record = [&calls](std::int32_t index, bool set) { calls.emplace_back(index, set); };
  if (stop) {
    BitUtil::ForeachFlag(value, record, *stop);
  } else {
    BitUtil::ForeachFlag(value, record);
  }
  return calls;
}

TEST(BitUtil, ForeachFlagWalksUpToStopInAscendingOrder) {
  using P = std::pair<int, bool>;
  // 10 is binary 1010, with bits 1 and 3 set. Stop is exclusive, so 2 visits bits 0 and 1. Without
  // stop the walk ends after bit 3, the highest set bit; with a larger stop it goes on and reports
  // clear bits.
  EXPECT_THAT(Walk(10, 2), ElementsAre(P{0, false}, P{1, true}));
  EXPECT_THAT(Walk(10), ElementsAre(P{0, false}, P{1, true}, P{2, false}, P{3, true}));
  EXPECT_THAT(Walk(10, 10),
              ElementsAre(P{0, false}, P{1, true}, P{2, false}, P{3, true}, P{4, false},
                          P{5, false}, P{6, false}, P{7, false}, P{8, false}, P{9, false}));
  EXPECT_TRUE(Walk(10, 0).empty());
  // A stop of zero or below visits nothing, and one beyond the width is cut to 32.
  EXPECT_TRUE(Walk(-1, -5).empty());
  EXPECT_EQ(Walk(-1, 1000).size(), 32u);
}

TEST(BitUtil, ForeachFlagSeesEachOfThe32Bits) {
  for (int bit = 0; bit < 32; ++bit) {
    // Shifts an unsigned 1, so bit 31 can be reached without shifting into the sign of a signed
    // int; the cast then gives the negative value with just that bit.
    const auto value = static_cast<std::int32_t>(std::uint32_t{1} << bit);
    const std::vector<std::pair<int, bool>> calls = Walk(value, 32);
    ASSERT_EQ(calls.size(), 32u);
    for (int i = 0; i < 32; ++i) {
      EXPECT_EQ(calls[static_cast<std::size_t>(i)], std::make_pair(i, i == bit)) << "bit " << bit;
    }
  }
}

TEST(BitUtil, CollectionToFlagsSetsBitsByPositionModulo32) {
  const std::vector<int> items = {0, 1, 2, 3, 4};
  // The bit set is the item's position, not its value. Here the two agree: items 0, 2 and 4 match,
  // giving 1 + 4 + 16 = 21.
  EXPECT_EQ(BitUtil::CollectionToFlags(items, [](int i) { return i % 2 == 0; }), 0b10101u);
  EXPECT_EQ(BitUtil::CollectionToFlags(std::vector<int>{}, [](int) { return true; }), 0u);

  // 33 items are one more than the result has bits, so position 32 falls on bit 32 mod 32 = 0.
  std::vector<int> many(33);
  for (int i = 0; i < 33; ++i) many[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(BitUtil::CollectionToFlags(many, [](int i) { return i == 32; }), 1u);
  // Bit 0 set by the first item stays set when the 33rd is refused.
  EXPECT_EQ(BitUtil::CollectionToFlags(many, [](int i) { return i == 0; }), 1u);
  EXPECT_EQ(BitUtil::CollectionToFlags(many, [](int i) { return i == 31; }), 0x80000000u);
}

}  // namespace
}  // namespace Quarn
