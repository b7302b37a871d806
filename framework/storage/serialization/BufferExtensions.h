#pragma once
// Byte-level writers and readers over a byte array and a position passed by reference: a writer
// stores its bytes at the position and advances it, a reader decodes the bytes there and advances
// it. Everything is little-endian except ReadInt32BigEndian; text is UTF-16LE. Writers do not grow
// the buffer: a write that does not fit raises Base::IndexOutOfRangeException and changes
// nothing. Readers check every count against the bytes that remain: data that ends early raises
// Base::FormatException.
//
// Short strings carry a 16-bit prefix of the byte count plus one (0 for no text); at most 32766
// UTF-16 units are stored (one fewer when the cut would split a surrogate pair). Long strings
// carry the plain byte count and have no null marker. Integer2 is stored as two int16 here (its
// low 16 bits each), unlike the object stream's two int32.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/Array.h"
#include "framework/math/FInt.h"
#include "framework/math/Integer2.h"
#include "framework/math/Scalar2.h"

namespace Quarn::Serialization {

struct BufferExtensions {
  using Bytes = std::span<std::uint8_t>;
  using ConstBytes = std::span<const std::uint8_t>;

  // The width of the element count in front of an Array<T>: at most 65535 elements.
  static constexpr std::int32_t ArrayLengthSize = 2;

  // The text's UTF-16LE bytes, no prefix.
  static std::vector<std::uint8_t> ToBytes(std::string_view text);

  static void ToBufferShort(std::optional<std::string_view> text, Bytes buffer,
                            std::int32_t& position);
  static std::optional<std::string> ReadShortString(ConstBytes buffer, std::int32_t& position);
  static std::string ReadLongString(ConstBytes buffer, std::int32_t& position);

  static void ToBuffer(bool value, Bytes buffer, std::int32_t& position);
  static void ToBuffer(std::uint8_t value, Bytes buffer, std::int32_t& position);
  static void ToBuffer(std::int16_t value, Bytes buffer, std::int32_t& position);
  static void ToBuffer(std::uint16_t value, Bytes buffer, std::int32_t& position);
  static void ToBuffer(std::int32_t value, Bytes buffer, std::int32_t& position);
  static void ToBuffer(std::uint32_t value, Bytes buffer, std::int32_t& position);
  static void ToBuffer(float value, Bytes buffer, std::int32_t& position);
  static void ToBuffer(std::int64_t value, Bytes buffer, std::int32_t& position);
  // The raw int64 of the fixed-point number.
  static void ToBuffer(FInt value, Bytes buffer, std::int32_t& position);
  // Raw X, then raw Y.
  static void ToBuffer(const Scalar2& value, Bytes buffer, std::int32_t& position);
  static void ToBuffer(const Integer2& value, Bytes buffer, std::int32_t& position);
  // A flag byte (1: a value follows), then the value as above.
  static void ToBuffer(const std::optional<Integer2>& value, Bytes buffer, std::int32_t& position);

  static std::uint8_t ReadByte(ConstBytes buffer, std::int32_t& position);
  static std::int16_t ReadShort(ConstBytes buffer, std::int32_t& position);
  static std::uint16_t ReadUShort(ConstBytes buffer, std::int32_t& position);
  static std::int32_t ReadInt32(ConstBytes buffer, std::int32_t& position);
  static std::uint32_t ReadUInt32(ConstBytes buffer, std::int32_t& position);
  static std::int32_t ReadInt32BigEndian(ConstBytes buffer, std::int32_t& position);
  static float ReadFloat(ConstBytes buffer, std::int32_t& position);
  static std::int64_t ReadLong(ConstBytes buffer, std::int32_t& position);
  static FInt ReadFInt(ConstBytes buffer, std::int32_t& position);
  static Scalar2 ReadScalar2(ConstBytes buffer, std::int32_t& position);
  static Integer2 ReadInteger2(ConstBytes buffer, std::int32_t& position);
  // Any flag other than 1 means no value, and nothing more is read.
  static std::optional<Integer2> ReadVector2IntNullable(ConstBytes buffer, std::int32_t& position);

  // A uint16 count, then each element through `writer(element, buffer, position)`; a null array
  // writes the count 0. More than 65535 elements cannot be counted: ArgumentOutOfRangeException
  // before anything is written.
  template <class T, class W>
  static void ToBuffer(const Collections::Array<T>* array, Bytes buffer, std::int32_t& position,
                       W&& writer) {
    const std::int32_t count = array == nullptr ? 0 : array->Count;
    if (count < 0 || count > 0xFFFF) {
      throw Base::ArgumentOutOfRangeException("array", "An array of at most 65535 elements.");
    }
    ToBuffer(static_cast<std::uint16_t>(count), buffer, position);
    for (std::int32_t i = 0; i < count; ++i)
      writer(array->Items[static_cast<std::size_t>(i)], buffer, position);
  }
  template <class T, class W>
  static void ToBuffer(const Collections::Array<T>& array, Bytes buffer, std::int32_t& position,
                       W&& writer) {
    ToBuffer(&array, buffer, position, std::forward<W>(writer));
  }

  // A new array of the counted elements, each read by `reader(buffer, position)`.
  template <class T, class R>
  static Collections::Array<T> ReadArray(ConstBytes buffer, std::int32_t& position, R&& reader) {
    Collections::Array<T> array;
    ReadArray<T>(buffer, array, position, std::forward<R>(reader));
    return array;
  }
  // Into an existing array: room for the count, elements 0 .. count - 1, Count set to the count.
  template <class T, class R>
  static void ReadArray(ConstBytes buffer, Collections::Array<T>& array, std::int32_t& position,
                        R&& reader) {
    const std::int32_t count = ReadUShort(buffer, position);
    array.EnsureCapacity(count);
    for (std::int32_t i = 0; i < count; ++i) {
      array.Items[static_cast<std::size_t>(i)] = reader(buffer, position);
    }
    array.Count = count;
  }
};

}  // namespace Quarn::Serialization
