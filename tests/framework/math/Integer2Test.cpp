#include "framework/math/Integer2.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "base/CultureInfo.h"
#include "base/Errors.h"

namespace Quarn {
namespace {

TEST(Integer2, EqualityAndHash) {
  EXPECT_EQ(Integer2(1, 2), Integer2(1, 2));
  EXPECT_NE(Integer2(1, 2), Integer2(2, 1));
  EXPECT_TRUE(Integer2(3, 4).Equals(Integer2(3, 4)));
  EXPECT_EQ(Integer2(1, 0).GetHashCode(), 397);
  EXPECT_EQ(Integer2(0, 1).GetHashCode(), 1);
  EXPECT_EQ(Integer2(1, 2).GetHashCode(), 399);
  // Wraps in 32 bits.
  EXPECT_EQ(Integer2(0x7FFFFFFF, 0).GetHashCode(), static_cast<int>(0x7FFFFFFFu * 397u));
  std::unordered_set<Integer2> set{Integer2(1, 2), Integer2(1, 2), Integer2(2, 1)};
  EXPECT_EQ(set.size(), 2u);
}

TEST(Integer2, ParseReadsTheFirstTwoParts) {
  struct Case {
    const char* text;
    Integer2 expected;
  };
  const Case cases[] = {
      {"3|-2", {3, -2}},
      {" 3 | -2 ", {3, -2}},
      {"3||4", {3, 4}},
      {"|3|4|", {3, 4}},
      {"1|2|junk", {1, 2}},
      {"+7|-0", {7, 0}},
      {"-2147483648|2147483647", {INT32_MIN, INT32_MAX}},
  };
  for (const Case& c : cases) EXPECT_EQ(Integer2::Parse(c.text), c.expected) << c.text;
}

TEST(Integer2, ParseErrors) {
  EXPECT_THROW(Integer2::Parse("5"), Base::IndexOutOfRangeException);
  EXPECT_THROW(Integer2::Parse(""), Base::IndexOutOfRangeException);
  EXPECT_THROW(Integer2::Parse("||"), Base::IndexOutOfRangeException);
  EXPECT_THROW(Integer2::Parse("a|2"), Base::FormatException);
  EXPECT_THROW(Integer2::Parse("1.5|2"), Base::FormatException);
  EXPECT_THROW(Integer2::Parse("1|2147483648"), Base::OverflowException);
}

TEST(Integer2, ParseIgnoresTheDeviceCulture) {
  const auto& before = Base::CultureInfo::CurrentCulture();
  Base::CultureInfo::SetCurrentCulture(Base::CultureInfo::Get("ru-RU"));
  EXPECT_EQ(Integer2::Parse("1|-2"), Integer2(1, -2));
  EXPECT_THROW(Integer2::Parse("1 000|2"), Base::FormatException);
  Base::CultureInfo::SetCurrentCulture(before);
}

}  // namespace
}  // namespace Quarn
