/*
 * Checks that a Hash128 reads from and prints as 32 hex digits, that Compute gives the MD5 of a
 * byte span, and that ComputeFile agrees with Compute for the same content. It also covers the
 * text Parse refuses and equal hashes used as set keys.
 */
#include "platform/assets/Hash128.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>

#include "base/Errors.h"

namespace Platform {
namespace {

TEST(Hash128, TextIs32LowerCaseDigitsAndReadsBackInEitherCase) {
  const Hash128 hash = Hash128::Parse("0123456789ABCDEF0123456789abcdef");
  EXPECT_EQ(hash.ToString(), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(Hash128::Parse(hash.ToString()), hash);
  EXPECT_EQ(hash.Bytes()[0], 0x01);
  EXPECT_EQ(hash.Bytes()[15], 0xef);
  EXPECT_TRUE(hash.IsValid());
  EXPECT_FALSE(Hash128().IsValid());
  EXPECT_EQ(Hash128().ToString(), std::string(32, '0'));
}

TEST(Hash128, ComputeIsTheMd5OfTheBytes) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  const Hash128 hash =
      Hash128::Compute(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  EXPECT_EQ(hash.ToString(), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Hash128, AFileHashesAsItsBytes) {
  const auto file = std::filesystem::temp_directory_path() / "funvale-hash128-test.bin";
  std::string bytes(200000, 'x');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
  // The temporary stream closes at the end of this statement, so the bytes are on disk before
  // ComputeFile reads them.
  std::ofstream(file, std::ios::binary) << bytes;
  const std::optional<Hash128> fromFile = Hash128::ComputeFile(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(fromFile);
  EXPECT_EQ(*fromFile, Hash128::Compute(std::span(
                           reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
  // The file was removed above, so a file that cannot be opened gives an empty optional, not an
  // exception.
  EXPECT_FALSE(Hash128::ComputeFile(file));
}

TEST(Hash128, TextThatIsNotAHashIsRefused) {
  for (const char* bad :
       {"", "abc", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdefa",
        "0123456789abcdef0123456789abcdeg", " 123456789abcdef0123456789abcdef"}) {
    // The lengths 0, 3, 31 and 33 are refused, and so are two 32-character texts holding a 'g' or
    // a leading space.
    EXPECT_THROW(Hash128::Parse(bad), Base::FormatException) << bad;
  }
}

TEST(Hash128, EqualHashesHashAlike) {
  std::unordered_set<Hash128> set{Hash128::Parse("00000000000000000000000000000001"),
                                  Hash128::Parse("00000000000000000000000000000001"),
                                  Hash128::Parse("10000000000000000000000000000000")};
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace Platform
