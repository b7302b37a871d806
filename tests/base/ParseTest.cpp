/*
 * Checks the conversion of text to integers, floating-point numbers and booleans under a set of
 * number styles and a culture. Tables of text and expected value run through a shared loop per
 * test, and malformed or out-of-range text is checked for the exception type and, in places, the
 * exact message. The throwing and Try forms are held to the same verdicts, and a failed Try call
 * must leave zero or false in its output. Two tests with fixed seeds go beyond the tables: one
 * formats random bit patterns and reads them back, the other feeds random characters to the
 * parsers.
 */
#include "base/Parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "base/Errors.h"
#include "base/Format.h"

namespace {

using Base::CultureInfo;
using Base::FormatException;
using Base::NumberStyles;
using Base::OverflowException;

const CultureInfo& Culture(std::string_view name) { return CultureInfo::Get(name); }

// Float alone rejects a group separator, so "1,5" is a format error there, while this combination
// reads it as 15 in the invariant culture.
constexpr NumberStyles kFloatStyles = NumberStyles::Float | NumberStyles::AllowThousands;

struct IntCase {
  const char* text;
  NumberStyles styles;
  const char* culture;
  // Wider than the 32-bit result it is compared with. The result is sign-extended, so hex FFFFFFFF
  // has to come back as -1 and cannot pass as 4294967295.
  std::int64_t expected;
};

TEST(ParseInteger, ReadsWhatTheStylesAllow) {
  const IntCase cases[] = {
      {"42", NumberStyles::Integer, "", 42},
      {"  -42\t\n", NumberStyles::Integer, "", -42},
      {"+7", NumberStyles::Integer, "", 7},
      {"0000000000000000000000012", NumberStyles::Integer, "", 12},
      {"-0", NumberStyles::Integer, "", 0},
      {"-2147483648", NumberStyles::Integer, "", -2147483648LL},
      {"2147483647", NumberStyles::Integer, "", 2147483647},
      {"1,234", NumberStyles::Number, "", 1234},
      {"1,2,3,4", NumberStyles::Number, "", 1234},  // group positions are not checked
      {"1 234", NumberStyles::Number, "ru", 1234},
      {"1\u00A0234", NumberStyles::Number, "ru", 1234},
      {"1.234", NumberStyles::Number, "de", 1234},
      {"1.000", NumberStyles::Number, "", 1},
      {"12.00", NumberStyles::Number, "", 12},
      {"5-", NumberStyles::Number, "", -5},
      {"(5)", NumberStyles::Integer | NumberStyles::AllowParentheses, "", -5},
      {"1e3", NumberStyles::Integer | NumberStyles::AllowExponent, "", 1000},
      {"2500e-2", NumberStyles::Any, "", 25},
      {"$1,000", NumberStyles::Any, "en-US", 1000},
      {"-1 000 \u20BD", NumberStyles::Any, "ru", -1000},
      {"ff", NumberStyles::HexNumber, "", 255},
      {" 7FFFFFFF ", NumberStyles::HexNumber, "", 2147483647},
      {"FFFFFFFF", NumberStyles::HexNumber, "", -1},
      {"00000000080000000", NumberStyles::HexNumber, "", -2147483648LL},
      {"12", NumberStyles::None, "", 12},
  };
  // Every row fails at the same source line, so the text and culture are streamed to identify the
  // row.
  for (const auto& c : cases) {
    EXPECT_EQ(Base::ParseInt32(c.text, c.styles, Culture(c.culture)), c.expected)
        << c.text << " " << c.culture;
  }
  EXPECT_EQ(Base::ParseInt32("7"), 7);
  EXPECT_EQ(Base::ParseInt32("-7", Culture("de")), -7);
}

// The verdict belongs to the text and styles together: "5-" fails here under Integer but is -5
// under Number. A leading sign must touch the digits, so "- 5" is refused although Integer allows
// outer spaces.
TEST(ParseInteger, MalformedTextIsAFormatError) {
  const std::pair<const char*, NumberStyles> cases[] = {
      {"", NumberStyles::Integer},
      {"   ", NumberStyles::Integer},
      {"abc", NumberStyles::Integer},
      {"12a", NumberStyles::Integer},
      {"- 5", NumberStyles::Integer},
      {"--5", NumberStyles::Integer},
      {"+-5", NumberStyles::Integer},
      {"5-", NumberStyles::Integer},
      {"1.0", NumberStyles::Integer},
      {"1,000", NumberStyles::Integer},
      {",5", NumberStyles::Number},
      {" 5", NumberStyles::None},
      {"0x10", NumberStyles::HexNumber},
      {"(5", NumberStyles::Any},
      {"5)", NumberStyles::Any},
      {"1e", NumberStyles::Any},
      {"99999999999x", NumberStyles::Integer},  // bad text wins over overflow
  };
  for (const auto& [text, styles] : cases) {
    EXPECT_THROW(Base::ParseInt32(text, styles), FormatException) << text;
    // Starts at 99 so that a zero afterwards proves the failed call wrote the output.
    std::int32_t result = 99;
    EXPECT_FALSE(Base::TryParseInt32(text, styles, CultureInfo::InvariantCulture(), result));
    EXPECT_EQ(result, 0);
  }
  // The explicit length of 2 keeps the NUL inside the view. Passed as a plain C string, the text
  // would end at the NUL and read as a valid "5".
  EXPECT_THROW(Base::ParseInt32(std::string_view("5\0", 2)), FormatException);
  // EXPECT_THROW checks only the type, so the message needs a real catch. FAIL covers the case
  // where nothing is thrown.
  try {
    Base::ParseInt32("x1");
    FAIL();
  } catch (const FormatException& e) {
    EXPECT_STREQ(e.what(), "The input string 'x1' was not in a correct format.");
  }
}

// Checks both limits of T and the nearest value outside each. The limits are produced by
// Base::ToString, so a formatter error would show up here too. The outside values arrive as text
// because T cannot hold them. The type of the parse parameter also selects the overload taking
// styles and culture when a caller passes the address of an overloaded parser.
template <class T>
void ExpectRange(T (*parse)(std::string_view, NumberStyles, const CultureInfo&),
                 const char* belowMin, const char* aboveMax, const char* message) {
  const auto& invariant = CultureInfo::InvariantCulture();
  EXPECT_EQ(parse(Base::ToString(std::numeric_limits<T>::min()), NumberStyles::Integer, invariant),
            std::numeric_limits<T>::min());
  EXPECT_EQ(parse(Base::ToString(std::numeric_limits<T>::max()), NumberStyles::Integer, invariant),
            std::numeric_limits<T>::max());
  for (const char* text : {belowMin, aboveMax}) {
    try {
      parse(text, NumberStyles::Integer, invariant);
      // Records the failure without leaving the function, so the second bound is still tried. A
      // FormatException is not caught here and fails the calling test.
      ADD_FAILURE() << "no overflow for " << text;
    } catch (const OverflowException& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

// For unsigned types the value below the minimum is "-1": a minus sign is readable text with an
// unrepresentable value, hence an overflow and not a format error.
TEST(ParseInteger, OutOfRangeIsAnOverflowForEachType) {
  ExpectRange<std::int32_t>(&Base::ParseInt32, "-2147483649", "2147483648",
                            "Value was either too large or too small for an Int32.");
  ExpectRange<std::int64_t>(&Base::ParseInt64, "-9223372036854775809", "9223372036854775808",
                            "Value was either too large or too small for an Int64.");
  ExpectRange<std::uint32_t>(&Base::ParseUInt32, "-1", "4294967296",
                             "Value was either too large or too small for a UInt32.");
  ExpectRange<std::uint64_t>(&Base::ParseUInt64, "-1", "18446744073709551616",
                             "Value was either too large or too small for a UInt64.");
  ExpectRange<std::int16_t>(&Base::ParseInt16, "-32769", "32768",
                            "Value was either too large or too small for an Int16.");
  ExpectRange<std::uint16_t>(&Base::ParseUInt16, "-1", "65536",
                             "Value was either too large or too small for a UInt16.");
  ExpectRange<std::uint8_t>(&Base::ParseByte, "-1", "256",
                            "Value was either too large or too small for an unsigned byte.");
  ExpectRange<std::int8_t>(&Base::ParseSByte, "-129", "128",
                           "Value was either too large or too small for a signed byte.");

  // Well-formed text whose value does not fit an Int32. 1e-1 is 0.1, a fraction, and 1FFFFFFFF
  // needs 33 bits. In 1e99999999999999 the exponent itself is beyond 32 bits, so it must not wrap
  // around into a small one.
  const std::pair<const char*, NumberStyles> overflows[] = {
      {"1.5", NumberStyles::Number},  // a fraction cannot be an integer
      {"0.001", NumberStyles::Number},
      {"1e10", NumberStyles::Float},
      {"1e-1", NumberStyles::Float},
      {"1e99999999999999", NumberStyles::Float},
      {"100000000000000000000000000000", NumberStyles::Integer},
      {"1FFFFFFFF", NumberStyles::HexNumber},
  };
  for (const auto& [text, styles] : overflows)
    EXPECT_THROW(Base::ParseInt32(text, styles), OverflowException) << text;
  EXPECT_EQ(Base::ParseUInt64("FFFFFFFFFFFFFFFF", NumberStyles::HexNumber),
            std::numeric_limits<std::uint64_t>::max());
  // Hex 80 sets only the top bit of eight, which is -128 in a signed byte. Decimal 128 overflows
  // the same type.
  EXPECT_EQ(Base::ParseSByte("80", NumberStyles::HexNumber), -128);
  // The sign is judged together with the value: minus zero fits an unsigned type, minus one does
  // not.
  EXPECT_EQ(Base::ParseUInt16("-0"), 0);
  std::uint8_t byte = 1;
  EXPECT_FALSE(Base::TryParseByte("300", byte));
  EXPECT_EQ(byte, 0);
}

struct DoubleCase {
  const char* text;
  NumberStyles styles;
  const char* culture;
  double expected;
};

// Values beyond the range are not errors for doubles: 1e400 becomes infinity and 1e-400 becomes
// zero. The same "1,5" is 15 where the comma groups and 1.5 where it is the decimal separator.
TEST(ParseDouble, ReadsNumbersInTheCulture) {
  const DoubleCase cases[] = {
      {"1.5", kFloatStyles, "", 1.5},
      {"-1.5e-3", kFloatStyles, "", -0.0015},
      {".5", kFloatStyles, "", 0.5},
      {"5.", kFloatStyles, "", 5},
      {"  +12.25E+2 ", kFloatStyles, "", 1225},
      {"1,5", kFloatStyles, "", 15},  // the invariant comma groups
      {"1,234.5", kFloatStyles, "", 1234.5},
      {"1,5", kFloatStyles, "ru", 1.5},
      {"1 234,5", kFloatStyles, "ru", 1234.5},
      {"1\u00A0234,5", kFloatStyles, "ru", 1234.5},
      {"1.234,5", kFloatStyles, "de", 1234.5},
      {"1,5", kFloatStyles, "de", 1.5},
      {"1\u202F234,5", kFloatStyles, "fr", 1234.5},
      {"0.1", kFloatStyles, "", 0.1},
      {"0.30000000000000004", kFloatStyles, "", 0.30000000000000004},
      {"2.2250738585072011e-308", kFloatStyles, "", 2.2250738585072011e-308},
      {"4.9406564584124654e-324", kFloatStyles, "", 5e-324},
      {"1.7976931348623157E+308", kFloatStyles, "", std::numeric_limits<double>::max()},
      {"1e400", kFloatStyles, "", std::numeric_limits<double>::infinity()},
      {"-1e400", kFloatStyles, "", -std::numeric_limits<double>::infinity()},
      {"1e-400", kFloatStyles, "", 0},
      {"1e99999999999999999999", kFloatStyles, "", std::numeric_limits<double>::infinity()},
      {"(1.5)", NumberStyles::Any, "", -1.5},
      {"1.5-", NumberStyles::Any, "", -1.5},
      {"$1,234.50", NumberStyles::Any, "en-US", 1234.5},
      {"12", NumberStyles::None, "", 12},
  };
  for (const auto& c : cases) {
    // Exact equality is intended, since a result off by one unit in the last place is a wrong
    // conversion. It cannot tell -0 from 0.
    EXPECT_EQ(Base::ParseDouble(c.text, c.styles, Culture(c.culture)), c.expected)
        << c.text << " " << c.culture;
  }
  EXPECT_EQ(Base::ParseDouble("1,5"), 15);
  EXPECT_EQ(Base::ParseDouble("1,5", Culture("ru")), 1.5);
  // Since -0 == 0, only the sign bit shows that the minus survived. It must also survive when
  // -1e-400 underflows to zero.
  EXPECT_TRUE(std::signbit(Base::ParseDouble("-0")));
  EXPECT_TRUE(std::signbit(Base::ParseDouble("-1e-400")));
}

TEST(ParseDouble, ConvertsLongTextCorrectlyRounded) {
  // Exactly halfway between 1 and the next double: ties to even gives 1; any digit after
  // the long run of zeros tips it up.
  const std::string half = "1.00000000000000011102230246251565404236316680908203125";
  EXPECT_EQ(Base::ParseDouble(half), 1.0);
  // The deciding digit comes after 2000 zeros, so a parser that drops digits past a fixed count
  // would see a tie and return 1.
  EXPECT_EQ(Base::ParseDouble(half + std::string(2000, '0') + "1"), std::nextafter(1.0, 2.0));
  EXPECT_EQ(Base::ParseDouble("1" + std::string(1000, '0')),
            std::numeric_limits<double>::infinity());
  // This is 1e-401, far below half the smallest subnormal double, so it rounds to zero.
  EXPECT_EQ(Base::ParseDouble("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(Base::ParseDouble(std::string(500, '0') + "1.5" + std::string(500, '0')), 1.5);
  // The 300 zeros and the exponent of -300 cancel, leaving exactly 123. Zeros in the text must be
  // weighed together with the exponent.
  EXPECT_EQ(Base::ParseDouble("123" + std::string(300, '0') + "e-300"), 123);
}

// The words match in any letter case and with surrounding white space, including a no-break space.
// The infinity sign works in several cultures, but the short form "Inf" does not.
TEST(ParseDouble, InfinityAndNaN) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const std::pair<const char*, const char*> infinities[] = {
      {"Infinity", ""},    {" infinity ", ""}, {"+Infinity", ""},  {"\u221E", ""},
      {"\u221E", "en-US"}, {"+\u221E", "ru"},  {"Infinity", "de"},
  };
  for (const auto& [text, culture] : infinities)
    EXPECT_EQ(Base::ParseDouble(text, Culture(culture)), kInf) << text << " " << culture;
  const std::pair<const char*, const char*> negative[] = {
      {"-Infinity", ""}, {"-INFINITY", ""}, {"-\u221E", ""}, {"-\u221E", "en-US"}};
  for (const auto& [text, culture] : negative)
    EXPECT_EQ(Base::ParseDouble(text, Culture(culture)), -kInf) << text << " " << culture;
  // NaN compares unequal even to itself, so isnan is used in place of EXPECT_EQ. A sign in front
  // is accepted.
  for (const char* text : {"NaN", "nan", " NaN\u00A0", "-NaN", "+NaN"})
    EXPECT_TRUE(std::isnan(Base::ParseDouble(text))) << text;
  EXPECT_TRUE(std::isinf(Base::ParseFloat("-Infinity")));
  EXPECT_THROW(Base::ParseDouble("Inf"), FormatException);
  EXPECT_THROW(Base::ParseDouble("--Infinity"), FormatException);
}

TEST(ParseDouble, MalformedTextIsAFormatError) {
  const std::pair<const char*, NumberStyles> cases[] = {
      {"", kFloatStyles},
      {".", kFloatStyles},
      {"e5", kFloatStyles},
      {"1e", kFloatStyles},
      {"1e+", kFloatStyles},
      {"1.2.3", kFloatStyles},
      {"1..2", kFloatStyles},
      {"- 1", kFloatStyles},
      {"1 2", kFloatStyles},
      {"0x1p3", kFloatStyles},
      {"1,5", NumberStyles::Float},
      {"1e5", NumberStyles::Number},
      {"1.5", NumberStyles::Integer},
      {"\u2212"
       "1",
       kFloatStyles},
  };
  for (const auto& [text, styles] : cases) {
    EXPECT_THROW(Base::ParseDouble(text, styles), FormatException) << text;
    double result = 1;
    EXPECT_FALSE(Base::TryParseDouble(text, styles, CultureInfo::InvariantCulture(), result));
    EXPECT_EQ(result, 0);
  }
  // In "ru" the dot is neither the decimal nor the group separator, so the text is malformed and
  // not read as 15.
  EXPECT_THROW(Base::ParseDouble("1.5", Culture("ru")), FormatException);
}

// Random 64-bit patterns reach both signs and the whole exponent range, subnormals included. G17
// and E16 both give 17 significant digits, enough to identify any double. Bits are compared so
// that a lost sign on zero would count as a failure.
TEST(ParseDouble, FormattedTextReadsBackToTheSameValue) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 5000; ++i) {
    const double value = std::bit_cast<double>(random());
    // Infinities and NaN are skipped, which also skips the float check for that pass.
    if (!std::isfinite(value)) continue;
    for (const char* format : {"", "R", "G17", "E16"}) {
      const std::string text = Base::ToString(value, format);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(Base::ParseDouble(text)),
                std::bit_cast<std::uint64_t>(value))
          << text;
    }
    const float single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(single)) {
      const std::string text = Base::ToString(single);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(Base::ParseFloat(text)),
                std::bit_cast<std::uint32_t>(single))
          << text;
    }
  }
  // The value has three decimals, so N3 loses nothing and the text, with its group separators and
  // decimal comma, must read back exactly.
  EXPECT_EQ(Base::ParseDouble(Base::ToString(1234567.891, "N3", Culture("ru")), Culture("ru")),
            1234567.891);
}

// The non-ASCII bytes are the UTF-8 forms of the no-break space and the infinity sign. Characters
// are drawn byte by byte, so broken sequences are common. The alphabet literal is split before
// "aF" because a hex escape takes in every hex digit that follows it.
TEST(Parse, HostileTextNeverCrashes) {
  // Random text from the characters that matter: only Format and Overflow errors may come out.
  const std::string alphabet =
      "0159-+.,eE() $\t\xC2\xA0\xE2\x88\x9E"
      "aF";
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  // Keeps addresses, so the culture lookups must return references to objects that outlive the
  // call. The index i % 3 below relies on there being three entries.
  const CultureInfo* cultures[] = {&CultureInfo::InvariantCulture(), &Culture("ru"),
                                   &Culture("en-US")};
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text.push_back(alphabet[pick(random)]);
    const CultureInfo& culture = *cultures[i % 3];
    // A failed TryParse leaves a zero result; Parse agrees with TryParse.
    double d = 1;
    float f = 1;
    std::int64_t i64 = 1;
    std::uint8_t u8 = 1;
    std::int32_t i32 = 1;
    if (!Base::TryParseDouble(text, NumberStyles::Any, culture, d)) {
      EXPECT_EQ(d, 0.0) << text;
    }
    if (!Base::TryParseFloat(text, NumberStyles::Any, culture, f)) {
      EXPECT_EQ(f, 0.0f) << text;
    }
    if (!Base::TryParseInt64(text, NumberStyles::Any, culture, i64)) {
      EXPECT_EQ(i64, 0) << text;
    }
    if (!Base::TryParseByte(text, NumberStyles::HexNumber, culture, u8)) {
      EXPECT_EQ(u8, 0) << text;
    }
    const bool parsed = Base::TryParseInt32(text, NumberStyles::Any, culture, i32);
    try {
      EXPECT_EQ(Base::ParseInt32(text, NumberStyles::Any, culture), i32) << text;
      // Needed beside the value check: if TryParse failed with 0 while Parse returned 0, the
      // values would match and hide the disagreement. Exceptions other than the two caught below
      // escape and fail the test.
      EXPECT_TRUE(parsed) << text;
    } catch (const FormatException&) {
      EXPECT_FALSE(parsed) << text;
    } catch (const OverflowException&) {
      EXPECT_FALSE(parsed) << text;
    }
  }
}

TEST(ParseFloat, RoundsOnceToFloat) {
  EXPECT_EQ(Base::ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(Base::ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
  EXPECT_EQ(Base::ParseFloat("3.4028236e38"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Base::ParseFloat("1e-50"), 0.0f);
  // Just above halfway between 1 and the next float; through a double it would round twice and
  // land on 1.
  EXPECT_EQ(Base::ParseFloat("1.000000059604644775390625000001"), 1.00000012f);
  // Just below the halfway point 1.000000059604644775390625, so it rounds down to 1, the
  // counterpart of the case above.
  EXPECT_EQ(Base::ParseFloat("1.0000000596046447753906249"), 1.0f);
  EXPECT_EQ(Base::ParseFloat("2,5", Culture("de")), 2.5f);
}

// Bad styles are a mistake by the caller and not a property of the text, so the Try forms throw as
// well. HexNumber is valid for integers but refused for doubles, and it cannot be joined with a
// leading sign.
TEST(ParseStyles, InvalidCombinationsAreArgumentErrors) {
  std::int32_t i = 0;
  double d = 0;
  const auto undefined = static_cast<NumberStyles>(0x1000);
  EXPECT_THROW(Base::ParseInt32("1", undefined), Base::ArgumentException);
  EXPECT_THROW(Base::TryParseInt32("1", undefined, CultureInfo::InvariantCulture(), i),
               Base::ArgumentException);
  EXPECT_THROW(Base::ParseInt32("1", NumberStyles::HexNumber | NumberStyles::AllowLeadingSign),
               Base::ArgumentException);
  EXPECT_THROW(
      Base::TryParseDouble("1", NumberStyles::HexNumber, CultureInfo::InvariantCulture(), d),
      Base::ArgumentException);
  // Exercises the compound flag operators. Adding the decimal point lets "3.0" read as 3, and
  // clearing the leading sign turns "-3" into a format error.
  NumberStyles styles = NumberStyles::Integer;
  styles |= NumberStyles::AllowDecimalPoint;
  styles &= ~NumberStyles::AllowLeadingSign;
  EXPECT_EQ(Base::ParseInt32("3.0", styles), 3);
  EXPECT_THROW(Base::ParseInt32("-3", styles), FormatException);
}

TEST(TryParse, ReportsSuccessWithoutThrowing) {
  std::int64_t big = 0;
  EXPECT_TRUE(Base::TryParseInt64(" -9223372036854775808 ", big));
  EXPECT_EQ(big, std::numeric_limits<std::int64_t>::min());
  std::int16_t small = 0;
  EXPECT_TRUE(Base::TryParseInt16("1.234", NumberStyles::Number, Culture("de"), small));
  EXPECT_EQ(small, 1234);
  EXPECT_FALSE(Base::TryParseInt16("40000", small));
  double value = 0;
  EXPECT_TRUE(Base::TryParseDouble("2,5", Culture("ru"), value));
  EXPECT_EQ(value, 2.5);
  float single = 0;
  // Going past the float range counts as success with infinity, unlike "40000" for an Int16, which
  // reports failure.
  EXPECT_TRUE(Base::TryParseFloat("1e39", single));
  EXPECT_EQ(single, std::numeric_limits<float>::infinity());
  std::uint32_t unsignedValue = 0;
  EXPECT_TRUE(Base::TryParseUInt32("4294967295", unsignedValue));
  EXPECT_EQ(unsignedValue, 4294967295u);
}

TEST(ParseBool, TrueOrFalseInAnyCase) {
  const std::pair<const char*, bool> cases[] = {
      {"True", true},
      {"true", true},
      {"TRUE", true},
      {"  tRuE\t", true},
      {"False", false},
      {"false", false},
      {"\u00A0False\u3000", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Base::ParseBool(text), expected) << text;
  // The length of 6 covers the four letters and two NULs. Trailing NULs are accepted here, whereas
  // the integer parser must reject one.
  EXPECT_TRUE(Base::ParseBool(std::string_view("true\0\0", 6)));
  for (const char* text : {"", "yes", "1", "0", "T", "tru", "true false", "Truee"}) {
    // Starts as true so that false afterwards shows the failed call reset it.
    bool result = true;
    EXPECT_FALSE(Base::TryParseBool(text, result)) << text;
    EXPECT_FALSE(result);
  }
  try {
    Base::ParseBool("maybe");
    FAIL();
  } catch (const FormatException& e) {
    EXPECT_STREQ(e.what(), "String 'maybe' was not recognized as a valid Boolean.");
  }
}

}  // namespace
