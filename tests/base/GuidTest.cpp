/*
 * Checks Guid against one reference value held twice, as text in kText and as the matching sixteen
 * bytes in kBytes, so that parsing, formatting, byte conversion and hashing can be compared with
 * each other. Table-driven tests run the text forms in both directions, and the table of rejected
 * texts also compares exact messages where a row gives one. Further tests cover generated values,
 * the empty value and ordering. Failing table rows print their input or format, which tells the
 * rows apart.
 */
#include "base/Guid.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "base/Errors.h"
#include "base/Format.h"

namespace {

using Base::Guid;

constexpr const char* kText = "00112233-4455-6677-8899-aabbccddeeff";
// The first three groups are stored with their lowest byte first, so 00112233 becomes 33 22 11 00
// and 4455 becomes 55 44. The last eight bytes keep the order of the text.
const std::vector<std::uint8_t> kBytes = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                          0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

TEST(Guid, ByteLayoutSwapsTheFirstThreeGroups) {
  const Guid guid = Guid::Parse(kText);
  EXPECT_EQ(guid.ToByteArray(), kBytes);
  EXPECT_EQ(Guid(kBytes), guid);
  EXPECT_EQ(Guid(kBytes).ToString(), kText);
}

TEST(Guid, ConstructionNeedsSixteenBytes) {
  // Covers no bytes at all and one byte to either side of the valid length.
  for (std::size_t size : {0u, 15u, 17u}) {
    const std::vector<std::uint8_t> bytes(size, 1);
    // The braces matter: Guid(bytes) as a statement would declare a new default-constructed
    // variable named bytes, and nothing would throw.
    EXPECT_THROW(Guid{bytes}, Base::ArgumentException) << size;
  }
}

TEST(Guid, FormatsEveryTextForm) {
  const Guid guid = Guid::Parse(kText);
  const struct {
    const char* format;
    const char* text;
  } cases[] = {
      {"", "00112233-4455-6677-8899-aabbccddeeff"},
      {"D", "00112233-4455-6677-8899-aabbccddeeff"},
      {"d", "00112233-4455-6677-8899-aabbccddeeff"},
      {"N", "00112233445566778899aabbccddeeff"},
      {"B", "{00112233-4455-6677-8899-aabbccddeeff}"},
      {"P", "(00112233-4455-6677-8899-aabbccddeeff)"},
      {"x", "{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(guid.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(Guid::Parse(c.text), guid) << c.text;
    // ToString takes an empty format as D, but ParseExact refuses one, so the first row is not
    // sent there.
    if (*c.format != 0) {
      EXPECT_EQ(Guid::ParseExact(c.text, c.format), guid) << c.format;
    }
  }
  EXPECT_EQ(Base::ToString(guid, "N"), "00112233445566778899aabbccddeeff");
  for (const char* bad : {"G", "DD", "0", " "}) {
    EXPECT_THROW(guid.ToString(bad), Base::FormatException) << bad;
  }
}

TEST(Guid, ParsesLooseButValidText) {
  const Guid guid = Guid::Parse(kText);
  // Accepted variations are outer whitespace, including U+00A0 and U+3000, either letter case, and
  // in the 0x form inner whitespace and any difference in leading zeros shown here, such as
  // 0x112233 for 0x00112233 or 0x00ff for 0xff.
  for (const char* text : {
           "  00112233-4455-6677-8899-AABBCCDDEEFF\t\n",
           "\xC2\xA0{00112233-4455-6677-8899-aabbccddeeff}\xE3\x80\x80",  // Unicode spaces
           "00112233445566778899AaBbCcDdEeFf",
           "{0x112233,0x4455,0x6677,{0x88,0x99,0xAA,0xbb,0xcc,0xdd,0xee,0xff}}",
           "{ 0x00112233 , 0X4455, 0x6677,\n{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0x00ff} }",
       }) {
    Guid parsed;
    EXPECT_TRUE(Guid::TryParse(text, parsed)) << text;
    EXPECT_EQ(parsed, guid) << text;
  }
  EXPECT_EQ(Guid::Parse("{0x0,0x0,0x0,{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}}"), Guid::Empty());
}

TEST(Guid, RejectsBadTextWithTheRuntimeMessages) {
  const std::string length =
      "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).";
  const std::string hex = "Guid string should only contain hexadecimal characters.";
  // Which message a row gets depends on the check it fails. Of the two undashed rows, the first
  // has 33 digits and fails on length, while the second has 32 characters ending in x and fails as
  // non-hex. Among the 0x rows, 0x100112233, 0x14455 and 0x188 each have one digit too many for a
  // group of 32, 16 and 8 bits.
  const struct {
    const char* text;
    std::string message;  // empty: any message
  } cases[] = {
      {"", "Unrecognized Guid format."},
      {"   ", "Unrecognized Guid format."},
      {"00112233-4455-6677-8899-aabbccddeef", length},
      {"00112233-4455-6677-8899-aabbccddeeff0", length},
      {"0011223-34455-6677-8899-aabbccddeeff",
       "Dashes are in the wrong position for GUID parsing."},
      {"0011223g-4455-6677-8899-aabbccddeeff", hex},
      {"00112233-4455-6677-8899-aabbccddee\xC3\xA9", ""},
      {"0011223344556677889900aabbccddeef", length},
      {"0011223344556677889900aabbccddex", hex},
      {"{00112233-4455-6677-8899-aabbccddeeff)", length},
      {"(00112233-4455-6677-8899-aabbccddeeff", length},
      {"{00112233-4455-6677-8899-aabbccddeeff}x", length},
      {"{00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}", ""},
      {"{0x00112233,0x4455,0x6677,0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}", ""},
      {"{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee}}", ""},
      {"{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}", ""},
      {"{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}}", ""},
      {"{0x00112233,0x,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}", ""},
      {"{0x100112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}", ""},
      {"{0x00112233,0x14455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}", ""},
      {"{0x00112233,0x4455,0x6677,{0x188,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}", ""},
      {"{0x0011223g,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}", hex},
  };
  for (const auto& c : cases) {
    // Preloaded with a value that is not empty; starting from a default Guid, a parse that cleared
    // its output on failure would go unnoticed.
    Guid parsed = Guid::Parse(kText);
    EXPECT_FALSE(Guid::TryParse(c.text, parsed)) << c.text;
    EXPECT_EQ(parsed, Guid::Parse(kText)) << "a failed parse leaves the result alone";
    try {
      Guid::Parse(c.text);
      // Reached only when Parse returns normally, which would otherwise let the row pass without
      // any check.
      ADD_FAILURE() << c.text;
    } catch (const Base::FormatException& e) {
      if (!c.message.empty()) {
        EXPECT_EQ(e.Message(), c.message) << c.text;
      }
    }
  }
}

TEST(Guid, ParseExactTakesOnlyTheNamedForm) {
  EXPECT_THROW(Guid::ParseExact("00112233445566778899aabbccddeeff", "D"), Base::FormatException);
  EXPECT_THROW(Guid::ParseExact(kText, "N"), Base::FormatException);
  EXPECT_THROW(Guid::ParseExact(kText, "B"), Base::FormatException);
  // The format letter may be in either case and outer spaces are still allowed, but the brackets
  // must be those of the named form.
  EXPECT_EQ(Guid::ParseExact(" (00112233-4455-6677-8899-aabbccddeeff) ", "p"), Guid::Parse(kText));
  for (const char* bad : {"", "G", "DN"}) {
    EXPECT_THROW(Guid::ParseExact(kText, bad), Base::FormatException) << bad;
    Guid parsed;
    // An unknown format gives false here, while ParseExact throws for the same input.
    EXPECT_FALSE(Guid::TryParseExact(kText, bad, parsed)) << bad;
  }
}

TEST(Guid, NewGuidIsRandomVersionFour) {
  std::unordered_set<Guid> seen;
  for (int i = 0; i < 64; ++i) {
    const Guid guid = Guid::NewGuid();
    const std::string text = guid.ToString();
    // In the dashed form index 14 is the first digit of the third group, which holds the version.
    // Index 19 is the first digit of the fourth group, whose top two bits are the variant 10,
    // leaving 8, 9, a or b.
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    EXPECT_TRUE(seen.insert(guid).second) << text;
  }
  EXPECT_NE(Guid::NewGuid(), Guid::Empty());
}

TEST(Guid, EmptyEqualityOrderAndHash) {
  EXPECT_EQ(Guid(), Guid::Empty());
  EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
  // Ordered by text, not by the swapped byte array (where the first byte of b is the larger).
  const Guid a = Guid::Parse("01000000-0000-0000-0000-000000000000");
  // The byte arrays begin 00 00 00 01 for a and 02 00 00 00 for b, so comparing those would put a
  // first.
  const Guid b = Guid::Parse("00000002-0000-0000-0000-000000000000");
  EXPECT_LT(b, a);
  // These differ only in the final byte, so the comparison has to go through to the end.
  EXPECT_LT(Guid::Parse("00000000-0000-0000-0000-0000000000fe"),
            Guid::Parse("00000000-0000-0000-0000-0000000000ff"));
  // Equal values must hash equally however they were built, or an unordered_set could hold
  // duplicates.
  EXPECT_EQ(std::hash<Guid>()(Guid::Parse(kText)), std::hash<Guid>()(Guid(kBytes)));
}

}  // namespace
