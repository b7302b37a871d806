/*
 * Pins the exact text that number, bool and composite formatting must produce. Most tests walk a
 * table of value, format and expected text, passing each row to ToString or FormatNumber. There a
 * letter with optional digits is a standard specifier and other text is a custom pattern, while
 * the culture supplies separators, signs and symbols. Format works one level up: it copies literal
 * text, picks arguments by index, and applies the part after the colon and then the alignment. Bad
 * input at either level surfaces as FormatException.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "base/Errors.h"

namespace {

using Base::CultureInfo;
using Base::Format;
using Base::FormatException;
using Base::ToString;

// Short names resolve to a full culture, as "de" gives one named "de-DE"; the empty name gives the
// invariant conventions.
const CultureInfo& Culture(std::string_view name) { return CultureInfo::Get(name); }

struct IntCase {
  std::int64_t value;
  const char* format;
  const char* culture;
  const char* expected;
};

// The digits after the letter mean different things. In G they count significant digits: 12345 has
// five, so "G10" prints it whole while "G3" must go scientific as 1.23E+04. In D and X they are a
// minimum width filled with zeros, where the sign does not count, so -42 with "d5" is -00042. In
// N, F, E, P and C they count decimals. The smallest 64-bit value is listed because its magnitude
// does not fit the signed type, so plain negation would overflow.
TEST(FormatNumber, IntegerStandardFormats) {
  const IntCase cases[] = {
      {0, "", "", "0"},
      {-42, "", "", "-42"},
      {12345, "G", "", "12345"},
      {12345, "G10", "", "12345"},
      {12345, "G3", "", "1.23E+04"},
      {12345, "g3", "", "1.23e+04"},
      {-5, "G2", "", "-5"},
      {42, "D", "", "42"},
      {42, "D0", "", "42"},
      {42, "D5", "", "00042"},
      {-42, "d5", "", "-00042"},
      {1, "D20", "", "00000000000000000001"},
      {1234, "N", "", "1,234.00"},
      {-1234567, "N0", "", "-1,234,567"},
      {1234, "F", "", "1234.00"},
      {1234, "F1", "", "1234.0"},
      {12345, "E", "", "1.234500E+004"},
      {12345, "e2", "", "1.23e+004"},
      {15000, "E1", "", "1.5E+004"},
      {-12345, "E0", "", "-1E+004"},
      {0, "E2", "", "0.00E+000"},
      {25, "P", "", "2,500.00 %"},
      {1, "P0", "", "100 %"},
      {1234, "C", "", "\u00A41,234.00"},
      {-1234, "C0", "", "(\u00A41,234)"},
      {12345, "R", "", "12345"},
      {255, "X", "", "FF"},
      {255, "x4", "", "00ff"},
      {0, "X", "", "0"},
      {15, "X2", "", "0F"},
      {std::numeric_limits<std::int64_t>::min(), "", "", "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::min(), "N0", "", "-9,223,372,036,854,775,808"},
      {std::numeric_limits<std::int64_t>::min(), "X", "", "8000000000000000"},
      {-1234567, "N0", "ru", "-1\u00A0234\u00A0567"},
      {1234567, "N0", "de", "1.234.567"},
      {-5, "D3", "ru", "-005"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base::FormatNumber(c.value, c.format, Culture(c.culture)), c.expected)
        << c.value << " \"" << c.format << "\" " << c.culture;
  }
  // This value is beyond the signed 64-bit range, so it would come out as -1 if it passed through
  // the signed type.
  EXPECT_EQ(ToString(std::numeric_limits<std::uint64_t>::max(), "N0"),
            "18,446,744,073,709,551,615");
  EXPECT_EQ(ToString(std::numeric_limits<std::uint64_t>::max(), "X"), "FFFFFFFFFFFFFFFF");
}

// Negative values print as two's complement in the width of their own type. An 8-bit -1 is FF, and
// widening it to 64 bits first would give sixteen F digits. Extra precision pads with zeros, not
// with the sign: "X10" puts two zeros before the eight digits of a 32-bit -1.
TEST(FormatNumber, HexOfNegativeValuesUsesTheTypesOwnWidth) {
  EXPECT_EQ(ToString(std::int8_t{-1}, "X"), "FF");
  EXPECT_EQ(ToString(std::int16_t{-2}, "x"), "fffe");
  EXPECT_EQ(ToString(std::int32_t{-1}, "X"), "FFFFFFFF");
  EXPECT_EQ(ToString(std::int32_t{-1}, "X10"), "00FFFFFFFF");
  EXPECT_EQ(ToString(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(ToString(std::uint8_t{200}, "X"), "C8");
  // The last argument is the width in bits, so a 64-bit -1 is cut to its low 16 bits.
  EXPECT_EQ(Base::FormatNumber(std::int64_t{-1}, "X", CultureInfo::InvariantCulture(), 16), "FFFF");
  // Decimal formats are unaffected by the width.
  EXPECT_EQ(ToString(std::int8_t{-128}, "D4"), "-0128");
}

struct DoubleCase {
  double value;
  const char* format;
  const char* expected;
};

// P scales before it rounds: 12.345 becomes 1234.5, and "P0" then gives 1,235 %. G stays in plain
// notation down to 0.0001234 and turns scientific at 0.00001234, with at least two exponent digits
// where E has at least three. A negative double keeps its sign even when it rounds to zero, so
// -0.001 with "F2" is -0.00. The long result for 1e23 is the exact value of the nearest double,
// not a padded 1.
TEST(FormatNumber, DoubleStandardFormats) {
  const DoubleCase cases[] = {
      {1234.5678, "F2", "1234.57"},
      {1234.5678, "f", "1234.57"},
      {1234.5678, "F0", "1235"},
      {0.5, "F3", "0.500"},
      {1234.5678, "N2", "1,234.57"},
      {-1234.5678, "N1", "-1,234.6"},
      {1234.5678, "E", "1.234568E+003"},
      {1234.5678, "e3", "1.235e+003"},
      {0.000123, "E2", "1.23E-004"},
      {0.0, "E", "0.000000E+000"},
      {-0.0, "E", "-0.000000E+000"},
      {1234.5678, "G", "1234.5678"},
      {1234.5678, "G5", "1234.6"},
      {1234.5678, "G2", "1.2E+03"},
      {0.0001234, "G", "0.0001234"},
      {0.00001234, "G", "1.234E-05"},
      {0.00001234, "g", "1.234e-05"},
      {0.1, "G17", "0.10000000000000001"},
      {0.1, "G0", "0.1"},
      {0.1, "R", "0.1"},
      {0.25, "P", "25.00 %"},
      {0.1234, "P1", "12.3 %"},
      {-0.25, "P0", "-25 %"},
      {12.345, "P0", "1,235 %"},
      {1234.5, "C", "\u00A41,234.50"},
      {-1234.5, "C", "(\u00A41,234.50)"},
      {5e-324, "E3", "4.941E-324"},
      {1e23, "F0", "99999999999999991611392"},
      {-0.0, "F2", "-0.00"},
      {-0.001, "F2", "-0.00"},
      {-0.001, "N1", "-0.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
}

TEST(FormatNumber, DoubleDefaultIsShortestRoundTripText) {
  const DoubleCase cases[] = {
      {0.1, "", "0.1"},
      {0.0, "", "0"},
      {-0.0, "", "-0"},
      {100.0, "", "100"},
      {-60.0, "", "-60"},
      {1.0 / 3, "", "0.3333333333333333"},
      {0.1 + 0.2, "", "0.30000000000000004"},
      {1e15, "", "1E+15"},
      {1e16, "", "1E+16"},
      {1.23456789012345e14, "", "123456789012345"},
      {123456789012345680.0, "", "1.2345678901234568E+17"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {5e-324, "", "5E-324"},
      {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
      {std::numeric_limits<double>::max(), "R", "1.7976931348623157E+308"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
}

// Floats must be formatted from their own precision: once widened to double, 0.1f prints as
// 0.10000000149011612. The switch to scientific depends on the significant digits as well as on
// size. 1e7f and 16777216 both have eight integer digits, but the first needs one significant
// digit and becomes 1E+07, while the second needs all eight and stays plain.
TEST(FormatNumber, FloatKeepsFloatPrecision) {
  EXPECT_EQ(ToString(0.1f), "0.1");
  EXPECT_EQ(ToString(static_cast<double>(0.1f)), "0.10000000149011612");
  EXPECT_EQ(ToString(1.0f / 3), "0.33333334");
  EXPECT_EQ(ToString(1e7f), "1E+07");
  EXPECT_EQ(ToString(16777216.0f), "16777216");
  EXPECT_EQ(ToString(1234567.0f), "1234567");
  EXPECT_EQ(ToString(std::numeric_limits<float>::max()), "3.4028235E+38");
  EXPECT_EQ(ToString(0.1f, "G9"), "0.100000001");
  EXPECT_EQ(ToString(0.1f, "F10"), "0.1000000015");
  EXPECT_EQ(ToString(-0.0f), "-0");
  // Standard formats round the exact value (2.6749999523...); custom patterns see 7 digits.
  EXPECT_EQ(ToString(2.675f, "F2"), "2.67");
  // The custom pattern starts from 2.675000, the value at seven digits, so the dropped 5 rounds
  // up.
  EXPECT_EQ(ToString(2.675f, "0.00"), "2.68");
}

// Rounding looks at the stored binary value, not at the literal. 0.125 is stored exactly, so "F2"
// meets a true tie and moves away from zero to 0.13. 2.675 is stored slightly below its literal
// and gives 2.67, while 0.005 is stored slightly above and gives 0.01. A carry can lengthen the
// number, as when 99.5 becomes 100.
TEST(FormatNumber, RoundsTheExactValueHalfAwayFromZero) {
  const DoubleCase cases[] = {
      {0.125, "F2", "0.13"},   {0.375, "F2", "0.38"}, {-0.125, "F2", "-0.13"},
      {2.5, "F0", "3"},        {-2.5, "F0", "-3"},    {0.5, "F0", "1"},
      {1.5, "F0", "2"},        {1.25, "F1", "1.3"},   {1.25, "N1", "1.3"},
      {2.5, "E0", "3E+000"},   {0.125, "G2", "0.13"}, {0.125, "P1", "12.5 %"},
      {2.675, "F2", "2.67"},   {1.005, "F2", "1.00"}, {1.45, "F1", "1.4"},
      {0.045, "F2", "0.04"},   {0.005, "F2", "0.01"}, {0.0049, "F2", "0.00"},
      {0.0006, "F2", "0.00"},  {0.006, "F2", "0.01"}, {9.995, "F2", "9.99"},
      {9.9999, "F2", "10.00"}, {99.5, "F0", "100"},   {999999.5, "N0", "1,000,000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
}

TEST(FormatNumber, FixedDigitsMatchTheExactBinaryValue) {
  // glibc prints exact digits too; ties (where it rounds to even) are covered above.
  std::mt19937_64 random(20240601);
  // The exponent is drawn evenly, so the values spread across scales from 1e-12 to 1e12 instead of
  // crowding near the top.
  std::uniform_real_distribution<double> magnitude(-12, 12);
  for (int i = 0; i < 2000; ++i) {
    // Odd rounds are negative. The precision below repeats every 21 rounds, an odd number, so over
    // 42 rounds each precision from 0 to 20 meets both signs.
    const double value = std::pow(10.0, magnitude(random)) * (i % 2 ? -1 : 1);
    const int precision = i % 21;
    // Holds 1100 decimals plus the sign, up to 13 integer digits, the point and the terminator. A
    // double never needs more than 1074 decimals, so the printed expansion is exact.
    char exact[1200];
    std::snprintf(exact, sizeof(exact), "%.1100f", value);
    // Keeps the decimals that lie beyond the tested precision. For 0.125 at precision 2 that is
    // "5000...", which the next step trims to "5".
    std::string tail = std::string(exact).substr(std::string(exact).find('.') + 1 + precision);
    // If the tail is all zeros the search returns npos, and adding 1 wraps to 0, so the whole tail
    // is erased.
    tail.erase(tail.find_last_not_of('0') + 1);
    // A lone 5 is an exact tie, where printf rounds to even and this formatter rounds away from
    // zero, so the two may rightly differ.
    if (tail == "5") continue;
    char expected[400];
    std::snprintf(expected, sizeof(expected), "%.*f", precision, value);
    EXPECT_EQ(ToString(value, "F" + std::to_string(precision)), expected) << exact;
  }
}

TEST(FormatNumber, HugePrecisionAndMagnitude) {
  const std::string f1000 = ToString(0.1, "F1000");
  // "0." plus 1000 decimals. The exact value of 0.1 ends after 55 of them, at index 57, and zeros
  // fill the rest.
  EXPECT_EQ(f1000.size(), 1002u);
  EXPECT_EQ(f1000.substr(0, 57), "0.1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(f1000.find_first_not_of('0', 57), std::string::npos);

  const std::string big = ToString(1e308, "F2");
  // 309 integer digits plus ".00", so the decimals begin at index 309.
  EXPECT_EQ(big.size(), 312u);
  EXPECT_EQ(big.substr(0, 20), "10000000000000000109");
  EXPECT_EQ(big.substr(309), ".00");
  // 309 digits, 102 group separators and the sign.
  EXPECT_EQ(ToString(-std::numeric_limits<double>::max(), "N0").size(), 412u);

  // 1074 decimals are what the smallest double needs to be written in full. The value is about
  // 4.94e-324, so 323 zeros precede the first nonzero digit, and the total is 1076 with the
  // leading "0.".
  const std::string tiny = ToString(5e-324, "F1074");
  EXPECT_EQ(tiny.substr(0, 335), "0." + std::string(323, '0') + "4940656458");
  EXPECT_EQ(tiny.size(), 1076u);
  EXPECT_EQ(tiny.substr(1067), "447265625");
  // One digit, the point, 100 decimals and the five characters of "E+000" make 107.
  EXPECT_EQ(ToString(1.0, "E100").size(), 107u);
  EXPECT_EQ(ToString(7, "D1000").size(), 1000u);
}

TEST(FormatNumber, BadSpecifiersAreFormatErrors) {
  // D and X apply to integers alone, so they fail for floating-point values though they are valid
  // for 15. The last two have a known letter but too large a precision.
  const char* badForDouble[] = {"D", "D2", "X", "x8", "Z", "B", "F1000000000", "G9999999999"};
  for (const char* f : badForDouble) {
    EXPECT_THROW(ToString(1.5, f), FormatException) << f;
    EXPECT_THROW(ToString(1.5f, f), FormatException) << f;
  }
  const char* badForInteger[] = {"Z", "K2", "F1000000000"};
  for (const char* f : badForInteger) EXPECT_THROW(ToString(15, f), FormatException) << f;
  try {
    ToString(1.5, "D");
    FAIL();
  } catch (const FormatException& e) {
    EXPECT_STREQ(e.what(), "Format specifier was invalid.");
  }
  // A letter followed by anything but digits is a custom pattern, not an error.
  EXPECT_EQ(ToString(5, "X+0"), "X+5");
  EXPECT_EQ(ToString(5, "X+"), "X+");  // no placeholder, no digits
  // The "e" has no sign or zero after it, so it is copied as text instead of starting an exponent.
  EXPECT_EQ(ToString(5.0, "Hello"), "Hello");
}

// Precision and patterns have no effect on infinities and NaN, since there are no digits to lay
// out. The invariant culture spells the word out, while "en-US" and "ru" use the infinity sign.
TEST(FormatNumber, NonFiniteValuesUseTheCulturesSymbols) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ToString(kInf), "Infinity");
  EXPECT_EQ(ToString(-kInf, "F2"), "-Infinity");
  EXPECT_EQ(ToString(nan, "0.00"), "NaN");
  EXPECT_EQ(ToString(kInf, "", Culture("en-US")), "\u221E");
  EXPECT_EQ(ToString(-kInf, "N", Culture("ru")), "-\u221E");
  EXPECT_EQ(ToString(static_cast<float>(-kInf)), "-Infinity");
  // Symbols come before the specifier is checked, as the runtime does.
  EXPECT_EQ(ToString(nan, "D"), "NaN");
}

struct PatternCase {
  double value;
  const char* pattern;
  const char* expected;
};

// A 0 forces a digit and a # drops an insignificant zero, so 0.25 with "####.##" is .25 and zero
// gives empty text. A comma between placeholders groups digits, but commas just before the point
// or at the end each divide by 1000: "0,,.00" turns 1234567 into 1.234567 and prints 1.23. Percent
// multiplies by 100 and per mille by 1000. A second decimal point is ignored, so "0.0.0" acts as
// "0.00". Quotes and backslashes make special characters literal.
TEST(FormatNumber, CustomPatterns) {
  const PatternCase cases[] = {
      {12.5, "####.##", "12.5"},
      {0.25, "####.##", ".25"},
      {0.0, "####.##", ""},
      {1234567, "#,##0", "1,234,567"},
      {1234567890, "#,#", "1,234,567,890"},
      {12, "#,##0", "12"},
      {3.14159, "0.00", "3.14"},
      {0.25, "0%", "25%"},
      {0.12345, "0.###%", "12.345%"},
      {0.5, "0\u2030", "500\u2030"},
      {1234567, "0,,.00", "1.23"},
      {1234567, "#,##0,", "1,235"},
      {12345, "0,0.0", "12,345.0"},
      {1.5, "00.000", "01.500"},
      {123, "0000", "0123"},
      {123.456, "#", "123"},
      {0.5, "#", "1"},
      {0.4, "0", "0"},
      {-1234.5, "#,##0.00", "-1,234.50"},
      {-0.5, "#.#", "-.5"},
      {-0.001, "#.##", ""},
      {-0.001, "0.00", "-0.00"},
      {12345, "0.0e+0", "1.2e+4"},
      {12345, "0.00E00", "1.23E04"},
      {0.00012345, "0.0E-0", "1.2E-4"},
      {12345, "0.0E-0", "1.2E4"},
      {12345, "0E+000", "1E+004"},
      {0.0, "0.0E+0", "0.0E+0"},
      {5, "'#'0\\#", "#5#"},
      {5, "\"x;y\"0", "x;y5"},
      {42, "[0]", "[42]"},
      {7, "0 \\\u2030", "7 \u2030"},
      {0.1 + 0.2, "0.################", "0.3"},  // custom patterns see 15 digits
      {2.675, "0.00", "2.68"},
      {1e20, "#,##0", "100,000,000,000,000,000,000"},
      {5, "0.0.0", "5.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.pattern), c.expected) << c.value << " \"" << c.pattern << "\"";
  // Empty text is a valid result inside a composite too: the third item adds nothing after the
  // last bar.
  EXPECT_EQ(Format("{0:####.##}|{1:####.##}|{2:####.##}", 12.5, 0.25, 0.0), "12.5|.25|");
  EXPECT_EQ(ToString(1234567, "#,##0"), "1,234,567");
  EXPECT_EQ(ToString(-5, "#"), "-5");
  EXPECT_EQ(ToString(1234, "0,"), "1");
  EXPECT_EQ(ToString(-4, "0,"), "0");  // an integer has no negative zero
}

// Sections are chosen by sign: first for positive, second for negative, third for zero. With two
// sections zero uses the first. The negative section receives the magnitude and no automatic sign,
// so -5 with "0;(0)" is (5), not (-5). An empty section falls back to the first. A semicolon
// inside quotes is text and does not split the pattern.
TEST(FormatNumber, PatternSections) {
  const PatternCase cases[] = {
      {5, "0;(0)", "5"},
      {-5, "0;(0)", "(5)"},
      {0, "0;(0);zero", "zero"},
      {-0.001, "0.0;(0.0);zero", "zero"},  // rounds to zero in the negative section
      {0.001, "0.0;(0.0);zero", "zero"},
      {-5, "0;;zero", "-5"},  // an empty section uses the first, which shows the sign
      {0, "pos;neg;", "pos"},
      {-5, "0;neg", "neg"},
      {-1.5, "0.0;'minus '0.0", "minus 1.5"},
      {5, "'a;b'0;x", "a;b5"},
      {-5, "'a;b'0;x", "x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.pattern), c.expected) << c.value << " \"" << c.pattern << "\"";
  // The same rules are repeated with integer arguments, since the table's values are all doubles.
  EXPECT_EQ(ToString(-5, "0;(0)"), "(5)");
  EXPECT_EQ(ToString(0, "0;(0);-"), "-");
}

struct CultureCase {
  double value;
  const char* format;
  const char* culture;
  const char* expected;
};

// The point and comma in a custom pattern are roles, not characters: "#,##0.00" prints 1.234,50
// style output under "de" conventions and 1234,50 with a no-break space under "ru". Those group
// separators are written as escapes because they look like an ordinary blank. E and F take the
// culture's decimal separator but add no grouping, as in 1,234568E+003.
TEST(FormatNumber, CulturesGiveSeparatorsSignsAndPatterns) {
  const CultureCase cases[] = {
      {1234.5, "N2", "ru", "1\u00A0234,50"},
      {1234.5, "N2", "de", "1.234,50"},
      {1234.5, "N2", "fr", "1\u202F234,50"},
      {1234.5, "N2", "es", "1.234,50"},
      {0.25, "P", "en-US", "25.00%"},
      {0.25, "P", "", "25.00 %"},
      {-0.25, "P", "en-US", "-25.00%"},
      {0.25, "P", "ru", "25,00 %"},
      {0.25, "P0", "pt-BR", "25%"},
      {1234.5, "C", "en-US", "$1,234.50"},
      {-1234.5, "C", "en-US", "-$1,234.50"},
      {1234.5, "C", "de", "1.234,50 \u20AC"},
      {-1234.5, "C", "fr", "-1\u202F234,50 \u20AC"},
      {1234.5, "C", "ru", "1\u00A0234,50 \u20BD"},
      {1234.5, "C", "pt-BR", "R$ 1.234,50"},
      {-1234.5, "C", "pt-BR", "-R$ 1.234,50"},
      {1234.5, "#,##0.00", "ru", "1\u00A0234,50"},
      {1.5, "0.0", "de", "1,5"},
      {3.14159, "F2", "ru", "3,14"},
      {1.5, "", "ru", "1,5"},
      {1234.5678, "E", "de", "1,234568E+003"},
      {1e-7, "", "de", "1E-07"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToString(c.value, c.format, Culture(c.culture)), c.expected)
        << c.value << " \"" << c.format << "\" " << c.culture;
  }
}

TEST(FormatBool, IsTrueOrFalse) {
  EXPECT_EQ(Base::FormatBool(true), "True");
  EXPECT_EQ(Base::FormatBool(false), "False");
  EXPECT_EQ(Format("{0}/{1}", true, false), "True/False");
}

// Offers only a plain ToString, so an item holding it has no use for a format or culture.
struct Named {
  std::string ToString() const { return "named"; }
};
struct Measured {
  // Echoes what it was handed, which lets a test see that the item's format text and the culture
  // arrive unchanged.
  std::string ToString(std::string_view format, const CultureInfo& culture) const {
    return "m[" + std::string(format) + "," + culture.Name() + "]";
  }
};

TEST(FormatComposite, ItemsEscapesAndArgumentKinds) {
  EXPECT_EQ(Format("{0} + {1} = {2}", 1, 2, 3), "1 + 2 = 3");
  EXPECT_EQ(Format("{1}{0}{1}", 'a', std::string("b")), "bab");
  EXPECT_EQ(Format("no items"), "no items");
  EXPECT_EQ(Format(""), "");
  // Doubled braces are literals and are paired from the left: in "{{{0}}}" the first two give "{",
  // then {0} gives 5, and the last two give "}".
  EXPECT_EQ(Format("{{0}} {{{0}}} }}{{", 5), "{0} {5} }{");
  EXPECT_EQ(Format("{0:F1}", 2.25f), "2.3");
  // A colon with nothing after it behaves like no format at all.
  EXPECT_EQ(Format("{0:}", 2.5), "2.5");
  EXPECT_EQ(Format("{0:D2}:{1:D2}", 7, 5), "07:05");
  EXPECT_EQ(Format("{0:x4}", 255), "00ff");
  EXPECT_EQ(Format("{0:X2}", std::uint8_t{10}), "0A");
  EXPECT_EQ(Format("{0}", std::string_view("view")), "view");
  const char* nullText = nullptr;
  EXPECT_EQ(Format("[{0}]", nullText), "[]");
  const int seven = 7;
  const int* pointer = &seven;
  const int* nullPointer = nullptr;
  // Pointers to numbers are followed and the format applies to the target. A null pointer, like
  // the empty optional below, gives empty text even when a format is present.
  EXPECT_EQ(Format("{0:D3}|{1}", pointer, nullPointer), "007|");
  EXPECT_EQ(Format("{0}|{1:F1}", std::optional<int>{}, std::optional<double>{1.25}), "|1.3");
  EXPECT_EQ(Format("{0}", Named{}), "named");
  EXPECT_EQ(Format(Culture("de"), "{0:abc}", Measured{}), "m[abc,de-DE]");
  EXPECT_EQ(Format(Culture("ru"), "{0:F1} {1:N0}", 1.25, 1234), "1,3 1\u00A0234");
}

// A positive width aligns right and a negative one left. It is a minimum, so "abcd" is not cut to
// 3. Blanks are accepted after the index and around the width, though not before the index.
TEST(FormatComposite, AlignmentPadsWithBlanks) {
  EXPECT_EQ(Format("[{0,5}|{0,-5}]", 42), "[   42|42   ]");
  EXPECT_EQ(Format("[{0,3}]", "abcd"), "[abcd]");
  EXPECT_EQ(Format("[{0,8:F2}]", 3.14159), "[    3.14]");
  EXPECT_EQ(Format("[{0 , -6 :F1}]", 1.0), "[1.0   ]");
  EXPECT_EQ(Format("[{0,0}]", "x"), "[x]");
  // Width counts characters, not bytes: "1 234" with a no-break space is five.
  EXPECT_EQ(Format(Culture("ru"), "[{0,6:N0}]", 1234), "[ 1\u00A0234]");
}

class BracketDoubles : public Base::ICustomFormatter {
 public:
  std::optional<std::string> Format(std::string_view format, const void* value,
                                    std::type_index type,
                                    const CultureInfo& culture) const override {
    // The type index is the sole clue to what the untyped pointer refers to, so it must be checked
    // before the cast. Returning no value hands the argument back to the default formatting.
    if (type != typeid(double)) return std::nullopt;
    return "<" + Base::FormatNumber(*static_cast<const double*>(value), format, culture) + ">";
  }
};

TEST(FormatComposite, CustomFormatterIsAskedFirst) {
  BracketDoubles formatter;
  // The formatter declines 7, which then prints normally. Alignment is applied after the formatter
  // has run, so "<2>" is padded from three characters to five.
  EXPECT_EQ(Format(formatter, Culture("de"), "{0:F1} {1} {2,5}", 1.5, 7, 2.0), "<1,5> 7   <2>");
}

TEST(FormatComposite, MalformedPatternsAreFormatErrors) {
  // Covers unclosed items, stray braces, bad widths and misplaced blanks. The long numbers exceed
  // a 32-bit integer and must be rejected, not wrapped round to a small index or width.
  const char* malformed[] = {
      "{",    "}",     "a}b",   "{0",    "{0,",           "{0,}",           "{0,-}", "{0,- 5}",
      "{a}",  "{ 0}",  "{-1}",  "{0:F2", "{0:{}",         "{0,x}",          "{0 x}", "{0,5 x}",
      "{0}}", "x{0}{", "{0,5:", "{0:}}", "{99999999999}", "{0,99999999999}"};
  for (const char* pattern : malformed) {
    try {
      Format(pattern, 1);
      // Records the failure without leaving the test, so the remaining patterns are still tried.
      ADD_FAILURE() << "no error for " << pattern;
    } catch (const FormatException& e) {
      EXPECT_STREQ(e.what(), "Input string was not in a correct format.") << pattern;
    }
  }
}

// These patterns are well formed, so they get a different message from malformed ones. With two
// arguments the valid indexes are 0 and 1. In the second pattern the first item is fine and the
// error comes from the later one.
TEST(FormatComposite, IndexBeyondTheArgumentsIsAnError) {
  for (const char* pattern : {"{2}", "{0}{2,5:F2}", "{100}"}) {
    try {
      Format(pattern, 1, 2);
      ADD_FAILURE() << "no error for " << pattern;
    } catch (const FormatException& e) {
      EXPECT_STREQ(e.what(),
                   "Index (zero based) must be greater than or equal to zero and less than the "
                   "size of the argument list.")
          << pattern;
    }
  }
  // With no arguments even index 0 is out of range.
  EXPECT_THROW(Format("{0}"), FormatException);
}

TEST(FormatComposite, HostileTextNeverCrashes) {
  // Random patterns from the characters that matter: only FormatException may come out.
  const std::string alphabet = "{}0123,:-#.;%'\"\\eE+ \xE2\x80\xB0xF9";
  std::mt19937 random(7);
  // The upper bound is inclusive, hence the minus 1. Characters are drawn byte by byte, so the
  // three-byte per mille sign is often split and the patterns include invalid UTF-8.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 14);
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    // The length may be 0, so the empty pattern is covered as well.
    for (int n = length(random); n > 0; --n) text.push_back(alphabet[pick(random)]);
    try {
      Format(text, 12.5, -3, "s");
    } catch (const FormatException&) {
    }
    // A separate try block, so that a composite error above does not skip the same text as a
    // number pattern. The values take in a negative, a zero, an integer and both ends of the
    // double range. An exception of another type would escape the catch and fail the test.
    try {
      ToString(-1234.5678, text);
      ToString(0.0, text);
      ToString(std::int64_t{-98765}, text);
      ToString(std::numeric_limits<double>::max(), text);
      ToString(5e-324, text);
    } catch (const FormatException&) {
    }
  }
}

}  // namespace
