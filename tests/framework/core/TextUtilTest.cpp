/*
 * Pins the exact output of the text helpers: markup and line-ending clean-up, byte sizes, link
 * rewriting, address checks and name-case conversion, then a formatter for time spans and a short
 * text form for GUIDs. Larger groups of cases sit in tables run by one loop, and several loops
 * print the input when a case fails. The formatter is first called directly and then handed to
 * composite formatting, which has to find it through its format lookup. The tests share no state,
 * and the one that switches the culture holds the change in a local object.
 */
#include "framework/core/text/TextUtil.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/TimeSpan.h"
#include "framework/core/text/GuidEncoder.h"
#include "framework/core/text/TimeSpanDaysHoursMinutesFormatter.h"
#include "tests/support/Gcc12StringBounds.h"

namespace Quarn::Text {
namespace {

// ---- TextUtil ---------------------------------------------------------------------------------

TEST(TextUtil, StripHTMLRemovesEachTagOnItsLine) {
  EXPECT_EQ(TextUtil::StripHTML("say <b>hello</b> now"), "say hello now");
  EXPECT_EQ(TextUtil::StripHTML("<color=#FF0000><b>x</b></color>"), "x");
  EXPECT_EQ(TextUtil::StripHTML("a <b\n>c"), "a <b\n>c");  // the dot stops at a line feed
  EXPECT_EQ(TextUtil::StripHTML("a <b\r>c"), "a c");       // but not at a carriage return
  // The match starts at the first "<" and runs to the nearest ">", so both opening brackets go
  // with the tag.
  EXPECT_EQ(TextUtil::StripHTML("<<b>x"), "x");
  // Nothing asks whether the brackets hold a tag name: "< 2 >" goes as well, and the spaces on its
  // two sides stay as two.
  EXPECT_EQ(TextUtil::StripHTML("1 < 2 > 0"), "1  0");
  EXPECT_EQ(TextUtil::StripHTML("no tags <"), "no tags <");
}

TEST(TextUtil, NormalizeLineEndingsGivesCrLfThroughout) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // A carriage return and a line feed count as one break in either order, and so does the run
  // "\r\n\r", while two line feeds stay two breaks. Text that already has the right endings must
  // come out unchanged, not with a doubled "\r".
  const Case cases[] = {
      {"a\nb", "a\r\nb"}, {"a\r\n\rb", "a\r\nb"}, {"a\n\rb", "a\r\nb"},
      {"a\rb", "a\r\nb"}, {"a\r\nb", "a\r\nb"},   {"\n\n", "\r\n\r\n"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextUtil::NormalizeLineEndings(c.text), c.expected);
}

TEST(TextUtil, TrimUnicodeBomKeepsInnerMarks) {
  // Repeated marks go from both ends, not just one from the front; the mark between b and c is
  // content and stays.
  EXPECT_EQ(TextUtil::TrimUnicodeBom("\uFEFF\uFEFFab\uFEFFc\uFEFF"), "ab\uFEFFc");
  EXPECT_EQ(TextUtil::TrimUnicodeBom("plain"), "plain");
}

TEST(TextUtil, FormatBytesUsesBinaryUnitsAndOneDecimal) {
  struct Case {
    std::int64_t bytes;
    const char* expected;
  };
  // The unit is picked before rounding: 1048575 is one byte short of 1 MB, so it stays in KB,
  // where 1023.999 rounds to 1024. INT64_MAX is just under 2^63, which is 8 times 2^60, hence 8
  // EB. A zero decimal is dropped, and a negative size takes its unit from its magnitude.
  const Case cases[] = {
      {0, "0 B"},          {1, "1 B"},         {1023, "1023 B"},     {1024, "1 KB"},
      {1536, "1.5 KB"},    {-1536, "-1.5 KB"}, {1048575, "1024 KB"}, {10LL << 30, "10 GB"},
      {INT64_MAX, "8 EB"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextUtil::FormatBytes(c.bytes), c.expected) << c.bytes;
  // Russian writes a decimal comma, so this shows that the point stays whatever culture is
  // current.
  Base::CultureScope russian("ru");
  EXPECT_EQ(TextUtil::FormatBytes(1536), "1.5 KB");
}

TEST(TextUtil, IsNotEmpty) {
  EXPECT_TRUE(TextUtil::IsNotEmpty("x"));
  EXPECT_FALSE(TextUtil::IsNotEmpty(""));
}

TEST(TextUtil, ConvertGoogleTableLinkToWebViewUrl) {
  EXPECT_EQ(TextUtil::ConvertGoogleTableLinkToWebViewUrl(
                "https://docs.google.com/spreadsheets/d/1AbC-9_x/export?format=csv&gid=42"),
            "https://docs.google.com/spreadsheets/d/1AbC-9_x/edit#gid=42");
  // No slash follows the id here, so the id runs to the end of the link, query included. The gid
  // is what stands between the first "gid=" and the second, which is why its "&" comes along.
  EXPECT_EQ(TextUtil::ConvertGoogleTableLinkToWebViewUrl("x/d/ID?gid=7&gid=8"),
            "https://docs.google.com/spreadsheets/d/ID?gid=7&gid=8/edit#gid=7&");
  // The link needs both parts: the first one below lacks the "/d/" segment, the second has an id
  // but no gid.
  EXPECT_THROW(TextUtil::ConvertGoogleTableLinkToWebViewUrl("https://host/x?gid=1"),
               Base::ArgumentException);
  EXPECT_THROW(TextUtil::ConvertGoogleTableLinkToWebViewUrl("https://host/d/abc/export"),
               Base::ArgumentException);
}

TEST(TextUtil, IsValidEmailAcceptsOnlyABareAddress) {
  // A quoted local part may hold a space or an escaped quote, the domain may be a single label or
  // a bracketed IP address, and letters beyond ASCII, given as UTF-8 bytes, may stand on either
  // side of the "@".
  const char* valid[] = {
      "a@b.co",
      "first.last@example.com",
      "user+tag@sub.example.org",
      "o'brien_99@example.co.uk",
      "user@localhost",
      "\"john doe\"@example.com",
      "\"a\\\"b\"@example.com",
      "user@[192.168.0.1]",
      "user@xn--80ak6aa92e.com",
      "\xD0\xBF\xD0\xB5\xD1\x82\xD1\x8F@\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80."
      "\xD1\x80\xD1\x84",
  };
  for (const char* text : valid) EXPECT_TRUE(TextUtil::IsValidEmail(text)) << text;
  // Sits exactly on three limits: 64 bytes before the "@", a first label of 63, and 64 + 1 + 63 +
  // 1 + 62 + 1 + 62 = 254 in all.
  FUNVALE_GCC12_STRING_BOUNDS_BEGIN
  const std::string longest = std::string(64, 'a') + "@" + std::string(63, 'b') + "." +
                              std::string(62, 'c') + "." + std::string(62, 'd');  // 254 bytes
  FUNVALE_GCC12_STRING_BOUNDS_END
  EXPECT_TRUE(TextUtil::IsValidEmail(longest));

  // The first two strings exceed one limit by a single byte, 65 for the local part and 64 for a
  // label, so that a refusal can have no other cause.
  FUNVALE_GCC12_STRING_BOUNDS_BEGIN
  const std::string longLocal = std::string(65, 'a') + "@example.com";
  const std::string longLabel = "a@" + std::string(64, 'b') + ".com";
  // Every part within its own limit, 257 bytes in all.
  const std::string longAddress = std::string(64, 'a') + "@" + std::string(62, 'b') + "." +
                                  std::string(62, 'c') + "." + std::string(62, 'd') + ".com";
  FUNVALE_GCC12_STRING_BOUNDS_END
  const std::string invalid[] = {
      "",
      "plainaddress",
      "@example.com",
      "user@",
      "user@@example.com",
      "a@b@c.com",
      "John <john@example.com>",
      "<john@example.com>",
      " a@b.com",
      "a@b.com ",
      ".a@b.com",
      "a.@b.com",
      "a..b@c.com",
      "a b@c.com",
      "a@-b.com",
      "a@b-.com",
      "a@b..com",
      "a@.b.com",
      "a@b.com.",
      "a@b_c.com",
      "(comment)a@b.com",
      "\"unclosed@example.com",
      "a@[1.2.3.4",
      "a\n@b.com",
      "a@b\xFF.com",  // not UTF-8
      longLocal,
      longLabel,
      longAddress,
  };
  // The text is not trimmed or searched for an address: a display name, angle brackets, a comment
  // or an outer space makes it invalid even around a well-formed address.
  for (const std::string& text : invalid) EXPECT_FALSE(TextUtil::IsValidEmail(text)) << text;
}

TEST(TextUtil, ToCamelCase) {
  struct Case {
    const char* input;
    bool upper;
    const char* expected;
  };
  // Words are split at separators and then joined, with the first letter raised and the rest
  // lowered. "XMLParser" has no small letter before a capital, so it stays one word, "Xmlparser".
  // In "level2up3up2up" the first digit-letter pair is "2u"; both places where it occurs become
  // "2U", while "3u" stays.
  const Case cases[] = {
      {"hello_world", true, "HelloWorld"},
      {"hello_world", false, "helloWorld"},
      {"XMLParser", true, "Xmlparser"},
      {"my-var 2x.y", true, "MyVar2XY"},
      {"helloWorld", true, "HelloWorld"},  // an "_" goes in before each inner capital
      {"HelloWorld", false, "helloWorld"},
      {"__a__b__", false, "aB"},
      {"<Generic`1>", true, "Generic1"},
      {"level2up3up2up", true, "Level2Up3up2Up"},  // only the first digit pair, everywhere
      {"\xC3\xBC"
       "ber_stra\xC3\x9F"
       "e",
       true,
       "\xC3\x9C"
       "berStra\xC3\x9F"
       "e"},
      {"", true, ""},
      {"-._", true, ""},
  };
  // The flag decides the case of the very first letter alone; later words begin with a capital
  // either way.
  for (const Case& c : cases) {
    EXPECT_EQ(TextUtil::ToCamelCase(c.input, c.upper), c.expected) << c.input;
  }
}

TEST(TextUtil, ToSnakeCase) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {"HelloWorld", "hello_world"},
      {"ABTestSet", "ab_test_set"},
      {"XMLParser", "xml_parser"},
      {"Level10Done", "level10_done"},
      {"myID2", "my_i_d_2"},
      {"ID", "id"},
      {"IDs", "i_ds"},
      {"HTTPServer2Go", "http_server2_go"},
      {"already_snake", "already_snake"},
      {"A-B C", "a_b_c"},
      {"level 42", "level_42"},
      {"AB\xC3\xA9", "a_b"},  // "é" is a word letter: no boundary after AB, and it falls out
      {"AB!", "ab"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextUtil::ToSnakeCase(c.input), c.expected) << c.input;
}

// ---- the days-hours-minutes formatter ---------------------------------------------------------

Base::TimeSpan Span(int days, int hours, int minutes) {
  return Base::TimeSpan(days, hours, minutes, 0);
}

TEST(TimeSpanDaysHoursMinutesFormatter, DefaultFormatLeavesOutZeroFields) {
  struct Case {
    Base::TimeSpan span;
    const char* expected;
  };
  // Zero hours are left out just when the days are zero too, so "1d 0h" keeps them; zero minutes
  // go in any case. A span under one minute has no field to show, and the negative span, with
  // fields of -1 and -30, prints nothing.
  const Case cases[] = {
      {Span(1, 2, 3), "1d 2h 3m"},
      {Span(0, 2, 3), "2h 3m"},
      {Span(0, 0, 5), "5m"},
      {Span(1, 0, 0), "1d 0h"},
      {Span(2, 0, 7), "2d 0h 7m"},
      {Span(0, 1, 0), "1h"},
      {Base::TimeSpan::FromSeconds(59), ""},
      {Base::TimeSpan::Zero(), ""},
      {-Span(0, 1, 30), ""},
      {Span(400, 23, 59), "400d 23h 59m"},
  };
  const TimeSpanDaysHoursMinutesFormatter& formatter =
      TextUtil::TimeSpanDaysHoursMinutesFormatter();
  for (const Case& c : cases) {
    EXPECT_EQ(formatter.Format("", c.span), c.expected) << c.span.ToString();
  }
}

TEST(TimeSpanDaysHoursMinutesFormatter, FormatLettersEscapesAndSkips) {
  const TimeSpanDaysHoursMinutesFormatter formatter;
  struct Case {
    const char* format;
    Base::TimeSpan span;
    const char* expected;
  };
  // The compiler halves the backslashes first, so "m\\in" is the four characters m, \, i, n. With
  // 3 minutes it gives "3", the escaped "i" and the plain "n". A small letter whose field is zero
  // also swallows what follows it: in "h m" that is the space, which leaves "5". In a negative
  // span every field carries its own sign.
  const Case cases[] = {
      {"D:H:M", Span(1, 2, 3), "1:2:3"},
      {"D:H:M", Span(0, 0, 0), "0:0:0"},  // capitals always print
      {"D:H:M", -Span(1, 2, 3), "-1:-2:-3"},
      {"H\\h M\\m", Span(1, 2, 3), "2h 3m"},
      {"hm", Span(0, 0, 5), ""},  // the suppressed hours take the minutes letter along
      {"h m", Span(0, 0, 5), "5"},
      {"dd-h", Span(0, 3, 0), "-3"},  // repeats of a suppressed letter go too
      {"\\\\d", Span(1, 0, 0), "d"},  // two backslashes write nothing
      {"[d\\d]", Span(0, 1, 0), "[]"},
      {"m\\in", Span(0, 0, 3), "3in"},
      {"m\\in", Span(0, 0, 0), "n"},  // after the escape, one letter more is dropped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatter.Format(c.format, c.span), c.expected) << c.format;
  }
}

TEST(TimeSpanDaysHoursMinutesFormatter, WorksInCompositeFormatting) {
  const TimeSpanDaysHoursMinutesFormatter& formatter =
      TextUtil::TimeSpanDaysHoursMinutesFormatter();
  // The accessor must hand out one shared object, since callers keep a reference to it.
  EXPECT_EQ(&formatter, &TextUtil::TimeSpanDaysHoursMinutesFormatter());
  // Composite formatting asks for a custom formatter by type; the object answers with itself for
  // that type and with null for another.
  EXPECT_EQ(formatter.GetFormat(typeid(Base::ICustomFormatter)), &formatter);
  EXPECT_EQ(formatter.GetFormat(typeid(int)), nullptr);

  const Base::CultureInfo& culture = Base::CultureInfo::InvariantCulture();
  const std::optional<Base::TimeSpan> none;
  // The formatter is offered every argument, not just time spans: 42 has to come out as plain text
  // and the empty optional as nothing. The second span shows a format after the colon reaching the
  // formatter.
  EXPECT_EQ(Base::Format(formatter, culture, "Left: {0}, {1:H\\h}, {2}, [{3}]", Span(1, 2, 3),
                         Span(0, 5, 0), 42, none),
            "Left: 1d 2h 3m, 5h, 42, []");
}

// ---- GuidEncoder ------------------------------------------------------------------------------

TEST(GuidEncoder, EncodesTheBytesInUrlSafeBase64) {
  using Encoding::GuidEncoder;
  // The first three GUID fields are stored with the low byte first, so the bytes begin 33 22 11 00
  // and not 00 11 22 33. The bits of 33 22 11 make the sextets 12, 50, 8 and 17, which are "MyIR".
  EXPECT_EQ(GuidEncoder::Encode(Base::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff")),
            "MyIRAFVEd2aImaq7zN3u_w");
  // This byte gives both characters that differ from standard Base64: "+" becomes "-", "/" becomes
  // "_", and the two "=" at the end are dropped.
  const std::vector<std::uint8_t> plusBytes(16, 0xFB);
  // Standard Base64 "+/v7+/v7+/v7+/v7+/v7+w==".
  EXPECT_EQ(GuidEncoder::Encode(Base::Guid(plusBytes)), "-_v7-_v7-_v7-_v7-_v7-w");
  for (const char* text :
       {"00112233445566778899aabbccddeeff", "{00112233-4455-6677-8899-AABBCCDDEEFF}",
        "(00112233-4455-6677-8899-aabbccddeeff)"}) {
    EXPECT_EQ(GuidEncoder::Encode(text), "MyIRAFVEd2aImaq7zN3u_w") << text;
  }
  EXPECT_THROW(GuidEncoder::Encode("not a guid"), Base::FormatException);
}

TEST(GuidEncoder, DecodeRoundTrips) {
  using Encoding::GuidEncoder;
  for (int i = 0; i < 20; ++i) {
    const Base::Guid guid = Base::Guid::NewGuid();
    const std::string encoded = GuidEncoder::Encode(guid);
    // Sixteen bytes are 128 bits: 21 characters carry 126 of them and a 22nd the last two.
    ASSERT_EQ(encoded.size(), 22u);
    for (char c : encoded) {
      // The cast is needed because isalnum is undefined for a negative char.
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << encoded;
    }
    EXPECT_EQ(GuidEncoder::Decode(encoded), guid);
  }
  // Twenty-one "_" of value 63 set 126 bits, and the top two bits of "w", value 48, set the last
  // two.
  EXPECT_EQ(GuidEncoder::Decode("_____________________w"),
            Base::Guid(std::vector<std::uint8_t>(16, 0xFF)));
}

TEST(GuidEncoder, DecodeRejectsTextThatIsNotSixteenBytes) {
  using Encoding::GuidEncoder;
  // Length and alphabet are both checked: 24 characters would make 18 bytes, 21 characters are too
  // few for 16, and "!" is no Base64 character.
  for (const char* text : {"", "abc", "MyIRAFVEd2aImaq7zN3u_wAA", "MyIRAFVEd2aImaq7zN3u!w",
                           "MyIRAFVEd2aImaq7zN3u_", "MyIRAFVEd2aIm"}) {
    EXPECT_THROW(GuidEncoder::Decode(text), Base::FormatException) << text;
  }
}

}  // namespace
}  // namespace Quarn::Text
