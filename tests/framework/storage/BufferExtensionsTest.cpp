/*
 * Pins down a binary format byte by byte: numbers are little-endian apart from one big-endian
 * read, strings are UTF-16 behind a 16-bit length, and arrays carry a 16-bit count. Writers and
 * readers share one convention, a buffer plus a position that the call moves forward, so values
 * must be read in the order they were written. The last tests cover failures: truncated data
 * raises a format error, and lack of room is found before a byte is written.
 */
#include "framework/storage/serialization/BufferExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "tests/support/Gcc12StringBounds.h"

namespace Quarn::Serialization {
namespace {

using Bytes = std::vector<std::uint8_t>;
using B = BufferExtensions;

// Runs a writer on a buffer with room to spare and returns exactly the bytes it wrote.
Bytes Written(const std::function<void(B::Bytes, std::int32_t&)>& write) {
  // The 0xEE filler would show up in the result if a writer moved the position past a byte it
  // never set.
  Bytes buffer(64, 0xEE);
  std::int32_t position = 0;
  write(buffer, position);
  buffer.resize(static_cast<std::size_t>(position));
  return buffer;
}

struct WriteCase {
  const char* name;
  std::function<void(B::Bytes, std::int32_t&)> write;
  Bytes expected;
};

TEST(BufferExtensions, WritesLittleEndianEncodings) {
  // A short string starts with its byte count plus one, which leaves 0 for null and 1 for empty:
  // "AB" takes 4 bytes, so 5. An FInt is a 64-bit raw value in which 1 is 0x8000. Integer2 keeps
  // 16 bits per part, so 70000 becomes 70000 - 65536 = 4464 = 0x1170.
  const std::vector<WriteCase> cases = {
      {"null short string", [](auto b, auto& p) { B::ToBufferShort(std::nullopt, b, p); }, {0, 0}},
      {"empty short string", [](auto b, auto& p) { B::ToBufferShort("", b, p); }, {1, 0}},
      {"AB", [](auto b, auto& p) { B::ToBufferShort("AB", b, p); }, {5, 0, 0x41, 0, 0x42, 0}},
      {"bool", [](auto b, auto& p) { B::ToBuffer(true, b, p); }, {1}},
      {"int16", [](auto b, auto& p) { B::ToBuffer(std::int16_t{-2}, b, p); }, {0xFE, 0xFF}},
      {"int32", [](auto b, auto& p) { B::ToBuffer(std::int32_t{0x01020304}, b, p); }, {4, 3, 2, 1}},
      {"float 1", [](auto b, auto& p) { B::ToBuffer(1.0f, b, p); }, {0, 0, 0x80, 0x3F}},
      {"int64", [](auto b, auto& p) { B::ToBuffer(std::int64_t{-1}, b, p); }, Bytes(8, 0xFF)},
      {"FInt 1",
       [](auto b, auto& p) { B::ToBuffer(FInt::One, b, p); },
       {0, 0x80, 0, 0, 0, 0, 0, 0}},
      {"Integer2 (1,-1)",
       [](auto b, auto& p) { B::ToBuffer(Integer2(1, -1), b, p); },
       {1, 0, 0xFF, 0xFF}},
      {"Integer2 keeps low 16 bits",
       [](auto b, auto& p) { B::ToBuffer(Integer2(70000, 0), b, p); },
       {0x70, 0x11, 0, 0}},
      {"no Integer2", [](auto b, auto& p) { B::ToBuffer(std::optional<Integer2>(), b, p); }, {0}},
      {"some Integer2",
       [](auto b, auto& p) { B::ToBuffer(std::optional<Integer2>(Integer2(5, 6)), b, p); },
       {1, 5, 0, 6, 0}},
  };
  for (const WriteCase& c : cases) EXPECT_EQ(Written(c.write), c.expected) << c.name;
}

TEST(BufferExtensions, ReadsWhatTheEncodingsDescribe) {
  std::int32_t position = 0;
  // A long string stores its bare byte count, 4 for two characters, without the extra one of the
  // short form.
  const Bytes longString = {4, 0, 0x41, 0, 0x42, 0};
  EXPECT_EQ(B::ReadLongString(longString, position), "AB");
  EXPECT_EQ(position, 6);

  const Bytes be = {0, 0, 1, 0};
  position = 0;
  EXPECT_EQ(B::ReadInt32BigEndian(be, position), 256);
  position = 0;
  EXPECT_EQ(B::ReadInt32(be, position), 65536);

  struct NullableCase {
    Bytes bytes;
    std::optional<Integer2> value;
    std::int32_t advance;
  };
  // Flag 2 reads as no value just like 0, and in both cases the position moves past the flag
  // alone.
  for (const NullableCase& c : std::vector<NullableCase>{
           {{0}, std::nullopt, 1}, {{2}, std::nullopt, 1}, {{1, 5, 0, 6, 0}, Integer2(5, 6), 5}}) {
    position = 0;
    EXPECT_EQ(B::ReadVector2IntNullable(c.bytes, position), c.value);
    EXPECT_EQ(position, c.advance);
  }
}

TEST(BufferExtensions, RoundTripsEveryValue) {
  Bytes buffer(128);
  std::int32_t position = 0;
  B::ToBufferShort("héllo 😀", buffer, position);
  B::ToBuffer(std::uint8_t{200}, buffer, position);
  B::ToBuffer(std::uint16_t{65000}, buffer, position);
  B::ToBuffer(std::uint32_t{4000000000u}, buffer, position);
  B::ToBuffer(-2.5f, buffer, position);
  B::ToBuffer(FInt::FromRaw(-12345), buffer, position);
  B::ToBuffer(Scalar2(FInt::One, FInt::Half), buffer, position);
  const std::int32_t end = position;
  position = 0;
  EXPECT_EQ(B::ReadShortString(buffer, position), "héllo 😀");
  EXPECT_EQ(B::ReadByte(buffer, position), 200);
  EXPECT_EQ(B::ReadUShort(buffer, position), 65000);
  EXPECT_EQ(B::ReadUInt32(buffer, position), 4000000000u);
  EXPECT_EQ(B::ReadFloat(buffer, position), -2.5f);
  EXPECT_EQ(B::ReadFInt(buffer, position), FInt::FromRaw(-12345));
  EXPECT_EQ(B::ReadScalar2(buffer, position), Scalar2(FInt::One, FInt::Half));
  // No type tags are stored, so the equal end position is what shows that the reads consumed as
  // many bytes as the writes produced.
  EXPECT_EQ(position, end);
}

TEST(BufferExtensions, FrameworkArraysCarryA16BitCount) {
  // The element callback decides the width of an element: here an int32 is narrowed to 2 bytes, so
  // the matching reader must use ReadShort.
  auto writeInt = [](const std::int32_t& v, B::Bytes b, std::int32_t& p) {
    B::ToBuffer(static_cast<std::int16_t>(v), b, p);
  };
  auto readInt = [](B::ConstBytes b, std::int32_t& p) -> std::int32_t {
    return B::ReadShort(b, p);
  };
  // The cast selects the pointer overload. Null is written as count 0, just as an empty array is,
  // so a reader cannot tell them apart.
  EXPECT_EQ(Written([&](auto b, auto& p) {
              B::ToBuffer<std::int32_t>(
                  static_cast<const Collections::Array<std::int32_t>*>(nullptr), b, p, writeInt);
            }),
            (Bytes{0, 0}));
  Collections::Array<std::int32_t> empty;
  EXPECT_EQ(Written([&](auto b, auto& p) { B::ToBuffer(empty, b, p, writeInt); }), (Bytes{0, 0}));

  Collections::Array<std::int32_t> many;
  for (std::int32_t i = 0; i < 20; ++i) many.Add(i * 3);
  Bytes buffer(2 + 2 * 20);
  std::int32_t position = 0;
  B::ToBuffer(many, buffer, position, writeInt);
  position = 0;
  Collections::Array<std::int32_t> back = B::ReadArray<std::int32_t>(buffer, position, readInt);
  ASSERT_EQ(back.Count, 20);
  EXPECT_EQ(back[19], 57);

  // The array starts with capacity 4 and an old element. Reading 20 elements must enlarge it and
  // replace its contents, so index 0 holds 0 and not 1.
  Collections::Array<std::int32_t> reused(4);
  reused.Add(1);
  position = 0;
  B::ReadArray<std::int32_t>(buffer, reused, position, readInt);
  EXPECT_EQ(reused.Count, 20);
  EXPECT_EQ(reused[0], 0);
}

TEST(BufferExtensions, LongStringsAreCutToWholeCharacters) {
  const std::string longText(40000, 'x');
  // This is room for the longest short string: 32766 units, or 65532 bytes, after the 2-byte
  // prefix. The prefix then holds 65533, which fits in 16 bits. Longer text is cut without an
  // error.
  Bytes buffer(2 + 2 * 32766);
  std::int32_t position = 0;
  B::ToBufferShort(longText, buffer, position);
  EXPECT_EQ(position, 2 + 2 * 32766);
  position = 0;
  EXPECT_EQ(B::ReadShortString(buffer, position)->size(), 32766u);

  // A surrogate pair straddling the cut is dropped whole rather than split.
  FUNVALE_GCC12_STRING_BOUNDS_BEGIN
  const std::string straddling = std::string(32765, 'x') + "😀";
  FUNVALE_GCC12_STRING_BOUNDS_END
  position = 0;
  // The text has 32765 + 2 = 32767 units. A cut at 32766 would keep half of the pair, so both
  // halves go and 32765 units remain.
  B::ToBufferShort(straddling, buffer, position);
  position = 0;
  EXPECT_EQ(*B::ReadShortString(buffer, position), std::string(32765, 'x'));
}

TEST(BufferExtensions, TruncatedOrHostileDataIsAFormatError) {
  struct ReadCase {
    const char* name;
    Bytes bytes;
    std::function<void(B::ConstBytes, std::int32_t&)> read;
  };
  // Announced lengths are checked against the bytes left: a prefix of 9 stands for 8 bytes where 2
  // follow, and the array announces 65535 elements where 2 bytes follow.
  const std::vector<ReadCase> cases = {
      {"int32 of 3 bytes", {1, 2, 3}, [](auto b, auto& p) { B::ReadInt32(b, p); }},
      {"string longer than data",
       {9, 0, 0x41, 0},
       [](auto b, auto& p) { B::ReadShortString(b, p); }},
      {"long string longer than data",
       {0xFF, 0xFF},
       [](auto b, auto& p) { B::ReadLongString(b, p); }},
      {"Integer2 after flag", {1, 5, 0}, [](auto b, auto& p) { B::ReadVector2IntNullable(b, p); }},
      {"array count beyond data",
       {0xFF, 0xFF, 1, 0},
       [](auto b, auto& p) {
         B::ReadArray<std::int16_t>(
             b, p, [](B::ConstBytes x, std::int32_t& q) { return B::ReadShort(x, q); });
       }},
      {"empty buffer", {}, [](auto b, auto& p) { B::ReadByte(b, p); }},
  };
  for (const ReadCase& c : cases) {
    std::int32_t position = 0;
    EXPECT_THROW(c.read(c.bytes, position), Base::FormatException) << c.name;
  }
  std::int32_t negative = -1;
  const Bytes four(4);
  EXPECT_THROW(B::ReadInt32(four, negative), Base::FormatException);
}

TEST(BufferExtensions, WritesWithoutRoomFailBeforeWriting) {
  Bytes buffer(3, 0xAA);
  std::int32_t position = 0;
  EXPECT_THROW(B::ToBuffer(std::int32_t{1}, buffer, position), Base::IndexOutOfRangeException);
  // The 2-byte prefix would fit into the 3 bytes, but the whole string needs 6. The full size is
  // checked up front, so neither position nor buffer changes.
  EXPECT_THROW(B::ToBufferShort("AB", buffer, position), Base::IndexOutOfRangeException);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(buffer, Bytes(3, 0xAA));
  Collections::Array<std::int32_t> tooMany(1 << 17);
  // Count is set directly, without adding elements. 70000 exceeds the 65535 that a 16-bit count
  // can hold; the buffer is large and the callback writes nothing, so room is not the cause of the
  // error.
  tooMany.Count = 70000;
  Bytes big(1 << 20);
  EXPECT_THROW(
      B::ToBuffer(tooMany, big, position, [](const std::int32_t&, B::Bytes, std::int32_t&) {}),
      Base::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quarn::Serialization
