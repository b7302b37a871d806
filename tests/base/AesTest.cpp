#include "base/Aes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Base64.h"
#include "base/Errors.h"
#include "base/Hash.h"

namespace {

using Base::Aes;
using Base::Hash;
using Bytes = std::vector<std::uint8_t>;

const Bytes kIv = Hash::FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain = Hash::FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

// NIST SP 800-38A F.2.1 and F.2.5. The vectors have no padding, so the first 64 bytes of our
// padded output must be theirs, followed by one block of padding.
TEST(Aes, NistCbcVectors) {
  const struct {
    const char* key;
    const char* cipher;
  } cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c",
       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
       "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
       "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
  };
  for (const auto& c : cases) {
    const Bytes key = Hash::FromHex(c.key);
    const Bytes cipher = Aes::Encrypt(key, kIv, kPlain);
    ASSERT_EQ(cipher.size(), 80u);
    EXPECT_EQ(Hash::ToHex(std::span(cipher).first(64)), c.cipher) << c.key;
    EXPECT_EQ(Aes::Decrypt(key, kIv, cipher), kPlain);
  }
}

TEST(Aes, PaddingRoundTripsEveryLength) {
  const Bytes key = Hash::FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 33u}) {
    const Bytes plain(kPlain.begin(), kPlain.begin() + static_cast<std::ptrdiff_t>(n));
    const Bytes cipher = Aes::Encrypt(key, kIv, plain);
    EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
    EXPECT_EQ(Aes::Encrypt(key, kIv, plain), cipher) << "deterministic";
    EXPECT_EQ(Aes::Decrypt(key, kIv, cipher), plain) << n;
  }
}

TEST(Aes, DeviceIdFormRoundTrips) {
  // The backend's form: key = MD5 of a 16-character pass phrase, vector = the phrase itself.
  const std::string phrase = "0123456789abcdef";
  const Bytes key = Hash::Md5(phrase);
  const Bytes iv(phrase.begin(), phrase.end());
  const std::string id = "device-7f3a";
  const std::string sent = Base::Base64::Encode(Aes::Encrypt(key, iv, Bytes(id.begin(), id.end())));
  EXPECT_EQ(sent.size(), 24u);
  EXPECT_EQ(Aes::Decrypt(key, iv, Base::Base64::Decode(sent)), Bytes(id.begin(), id.end()));
}

TEST(Aes, WrongKeyOrVectorSizeIsAnArgumentError) {
  const Bytes key(16, 1);
  const Bytes block(16, 2);
  for (std::size_t size : {0u, 15u, 24u, 33u}) {
    const Bytes badKey(size, 1);
    EXPECT_THROW(Aes::Encrypt(badKey, kIv, block), Base::ArgumentException) << size;
    EXPECT_THROW(Aes::Decrypt(badKey, kIv, block), Base::ArgumentException) << size;
    EXPECT_THROW(Aes::Decrypt(badKey, kIv, Bytes(5)), Base::ArgumentException) << size;
  }
  for (std::size_t size : {0u, 15u, 17u, 32u}) {
    const Bytes badIv(size, 1);
    EXPECT_THROW(Aes::Encrypt(key, badIv, block), Base::ArgumentException) << size;
    EXPECT_THROW(Aes::Decrypt(key, badIv, block), Base::ArgumentException) << size;
  }
}

TEST(Aes, BadCipherTextIsACryptographicError) {
  const Bytes key = Hash::FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  // 16 bytes of plain text: the second block decrypts to sixteen 0x10 padding bytes. Flipping
  // bits of the first cipher block flips the same bits of that padding.
  const Bytes cipher = Aes::Encrypt(key, kIv, Bytes(kPlain.begin(), kPlain.begin() + 16));
  const struct {
    std::size_t at;
    std::uint8_t flip;  // padding byte at 'at' becomes 0x10 ^ flip
  } corruptions[] = {
      {15, 0x10},         // last byte 0: no padding length
      {15, 0x01},         // last byte 17: longer than a block
      {15, 0x10 ^ 0x02},  // last byte 2, but the byte before it is 0x10
      {0, 0x01},          // length 16, but the first padding byte differs
  };
  for (const auto& c : corruptions) {
    Bytes bad = cipher;
    bad[c.at] ^= c.flip;
    try {
      Aes::Decrypt(key, kIv, bad);
      ADD_FAILURE() << c.at << " " << int(c.flip);
    } catch (const Base::CryptographicException& e) {
      EXPECT_EQ(e.Message(), "Padding is invalid and cannot be removed.");
    }
  }
  for (std::size_t size : {0u, 15u, 17u, 31u}) {
    EXPECT_THROW(Aes::Decrypt(key, kIv, Bytes(size, 7)), Base::CryptographicException) << size;
  }
}

}  // namespace
