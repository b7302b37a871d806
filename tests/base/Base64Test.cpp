/*
 * Checks Base64 encoding and decoding in the standard alphabet and in the URL form. Known pairs
 * are run in both directions, a round trip covers the whole byte range, and a table of bad texts
 * states which decoder must refuse which text. The two decoders differ in alphabet and padding:
 * Decode demands padding, while DecodeUrl takes text with or without it.
 */
#include "base/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace {

using Base::Base64;
using namespace std::string_view_literals;

// Turns the characters into unsigned bytes, the type that Decode returns, so results can be
// compared directly.
std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, Rfc4648Vectors) {
  // The lengths run from 0 to 6, covering the three possible remainders of a division by 3. For
  // "foob" the fourth byte is left alone in its group and becomes two characters and two padding
  // signs, "Yg==".
  const struct {
    const char* text;
    const char* standard;
    const char* url;
  } cases[] = {
      {"", "", ""},
      {"f", "Zg==", "Zg"},
      {"fo", "Zm8=", "Zm8"},
      {"foo", "Zm9v", "Zm9v"},
      {"foob", "Zm9vYg==", "Zm9vYg"},
      {"fooba", "Zm9vYmE=", "Zm9vYmE"},
      {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.text), c.standard);
    EXPECT_EQ(Base64::Encode(BytesOf(c.text)), c.standard);
    EXPECT_EQ(Base64::Decode(c.standard), BytesOf(c.text)) << c.standard;
    EXPECT_EQ(Base64::EncodeUrl(c.text), c.url);
    EXPECT_EQ(Base64::DecodeUrl(c.url), BytesOf(c.text)) << c.url;
    EXPECT_EQ(Base64::DecodeUrl(c.standard), BytesOf(c.text)) << "padding is optional";
  }
}

TEST(Base64, EveryByteRoundTripsAndUrlFormUsesDashAndUnderscore) {
  std::vector<std::uint8_t> all;
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
  EXPECT_EQ(Base64::DecodeUrl(Base64::EncodeUrl(all)), all);

  // These 24 bits split into the six-bit values 62, 63, 62, 63, the two places where the alphabets
  // differ. With two bytes only, the last group is 1111 plus two zero bits, which is 60, or "8".
  const std::vector<std::uint8_t> high = {0xfb, 0xff, 0xbf};
  EXPECT_EQ(Base64::Encode(high), "+/+/");
  EXPECT_EQ(Base64::EncodeUrl(high), "-_-_");
  EXPECT_EQ(Base64::EncodeUrl(std::vector<std::uint8_t>{0xfb, 0xff}), "-_8");
}

TEST(Base64, DecodeIgnoresWhiteSpaceAndUnusedBits) {
  EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), BytesOf("foobar"));
  // White space is skipped even between the two padding characters.
  EXPECT_EQ(Base64::Decode("Zg= =\n"), BytesOf("f"));
  // "Z" is 011001 and "h" is 100001. The first eight bits are 01100110, which is "f"; the
  // remaining 0001 is dropped, though an encoder would have written zeros there and produced
  // "Zg==".
  EXPECT_EQ(Base64::Decode("Zh=="), BytesOf("f"));  // the runtime does not check the spare bits
  EXPECT_EQ(Base64::Decode(" \n"), BytesOf(""));
}

TEST(Base64, BadTextThrowsFormatException) {
  const std::string message =
      "The input is not a valid Base-64 string as it contains a non-base 64 character, more than "
      "two padding characters, or an illegal character among the padding characters.";
  // The flags are separate because some texts are bad for one decoder only: "Zg" lacks the padding
  // Decode wants, "-_8=" uses the URL alphabet and "+/8=" the standard one. A false flag means the
  // row makes no check for that decoder.
  const struct {
    // A string_view carries its length, so a row can hold zero bytes. As a plain pointer, "Zm9vYg"
    // with two zero bytes after it would end at six characters, which DecodeUrl accepts.
    std::string_view text;
    bool standard;  // bad for Decode
    bool url;       // bad for DecodeUrl
  } cases[] = {
      {"Z", true, true},      {"Zg", true, false},
      {"Zm9", true, false},   {"Zg=", true, true},
      {"Z===", true, true},   {"====", true, true},
      {"=", true, true},      {"Zm9v=", true, true},
      {"Zm=v", true, true},   {"Zg==Zg==", true, true},
      {"Zm9*", true, true},   {"-_8=", true, false},
      {"+/8=", false, true},  {"Zm9\xC3\xA9", true, true},
      {"Zm9v\v", true, true}, {"Zm9vYg\0\0"sv, true, true},
  };
  for (const auto& c : cases) {
    if (c.standard) {
      try {
        Base64::Decode(c.text);
        ADD_FAILURE() << c.text;
      } catch (const Base::FormatException& e) {
        EXPECT_EQ(e.Message(), message);
      }
    }
    if (c.url) {
      EXPECT_THROW(Base64::DecodeUrl(c.text), Base::FormatException) << c.text;
    }
  }
}

}  // namespace
