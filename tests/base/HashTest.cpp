/*
 * Checks the digest functions against known values and the hex helpers against fixed texts. Each
 * digest row takes two routes, from text to hex and from bytes to a raw digest, and FromHex turns
 * the expected hex into bytes for the second. A fault in FromHex would therefore show up in the
 * digest test too.
 */
#include "base/Hash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"

namespace {

using Base::Hash;

// Takes the characters as they are, without a terminator, so an empty text gives an empty vector.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Hash, KnownDigests) {
  const struct {
    // The exact pointer types select one overload each: Md5 is also called with text below, and
    // Sha256Hex with bytes.
    Hash::Bytes (*bytesHash)(std::span<const std::uint8_t>);
    std::string (*textHex)(std::string_view);
    const char* input;
    const char* hex;
  } cases[] = {
      {&Hash::Md5, &Hash::Md5Hex, "", "d41d8cd98f00b204e9800998ecf8427e"},
      {&Hash::Md5, &Hash::Md5Hex, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {&Hash::Sha1, &Hash::Sha1Hex, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {&Hash::Sha1, &Hash::Sha1Hex, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {&Hash::Sha256, &Hash::Sha256Hex, "",
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {&Hash::Sha256, &Hash::Sha256Hex, "abc",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.textHex(c.input), c.hex) << c.input;
    EXPECT_EQ(c.bytesHash(Bytes(c.input)), Hash::FromHex(c.hex)) << c.input;
  }
  EXPECT_EQ(Hash::Md5("abc"), Hash::Md5(Bytes("abc")));
  EXPECT_EQ(Hash::Sha256Hex(Bytes("abc")), Hash::Sha256Hex("abc"));
}

TEST(Hash, HmacSha256Rfc4231) {
  const std::vector<std::uint8_t> key1(20, 0x0b);
  EXPECT_EQ(Hash::ToHex(Hash::HmacSha256(key1, Bytes("Hi There"))),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(Hash::ToHex(Hash::HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(Hash::ToHex(Hash::HmacSha256("", "")),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Hash, HexRoundTripsInEitherCase) {
  // The bytes 0x00 and 0x0f would reveal a dropped leading zero, since each must still give two
  // digits.
  const std::vector<std::uint8_t> bytes = {0x00, 0x0f, 0xa5, 0xff};
  EXPECT_EQ(Hash::ToHex(bytes), "000fa5ff");
  EXPECT_EQ(Hash::ToHex(bytes, true), "000FA5FF");
  // Cases may be mixed even within one pair, as in Ff.
  EXPECT_EQ(Hash::FromHex("000fA5Ff"), bytes);
  EXPECT_EQ(Hash::FromHex(""), std::vector<std::uint8_t>());
}

TEST(Hash, FromHexRejectsBadText) {
  const std::string odd =
      "The input is not a valid hex string as its length is not a multiple of 2.";
  const std::string bad = "The input is not a valid hex string as it contains a non-hex character.";
  // The rows that expect the second message have an even number of bytes, so only the character
  // check can reject them; the letter written as C3 A9 counts as two.
  const struct {
    const char* text;
    const std::string& message;
  } cases[] = {
      {"abc", odd},  {"0", odd},    {"zz", bad},       {"0x12", bad},
      {" 12 ", bad}, {"1 2 ", bad}, {"\xC3\xA9", bad}, {"12-3", bad},
  };
  for (const auto& c : cases) {
    try {
      Hash::FromHex(c.text);
      ADD_FAILURE() << c.text;
    } catch (const Base::FormatException& e) {
      EXPECT_EQ(e.Message(), c.message) << c.text;
    }
  }
}

}  // namespace
