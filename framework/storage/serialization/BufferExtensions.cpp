#include "framework/storage/serialization/BufferExtensions.h"

#include "base/Text.h"
#include "framework/storage/serialization/detail/Bytes.h"

namespace Quarn::Serialization {

namespace {
using detail::CheckRead;
using detail::CheckWrite;

template <class U>
U ReadBits(BufferExtensions::ConstBytes buffer, std::int32_t& position) {
  const std::size_t at = CheckRead(position, sizeof(U), buffer.size());
  U value;
  if constexpr (sizeof(U) == 1) {
    value = buffer[at];
  } else if constexpr (sizeof(U) == 2) {
    value = detail::Get16(buffer.data() + at);
  } else if constexpr (sizeof(U) == 4) {
    value = detail::Get32(buffer.data() + at);
  } else {
    value = detail::Get64(buffer.data() + at);
  }
  position += static_cast<std::int32_t>(sizeof(U));
  return value;
}

template <class U>
void WriteBits(U value, BufferExtensions::Bytes buffer, std::int32_t& position) {
  const std::size_t at = CheckWrite(position, sizeof(U), buffer.size());
  if constexpr (sizeof(U) == 1) {
    buffer[at] = value;
  } else if constexpr (sizeof(U) == 2) {
    detail::Put16(buffer.data() + at, value);
  } else if constexpr (sizeof(U) == 4) {
    detail::Put32(buffer.data() + at, value);
  } else {
    detail::Put64(buffer.data() + at, value);
  }
  position += static_cast<std::int32_t>(sizeof(U));
}

std::string ReadUtf16(BufferExtensions::ConstBytes buffer, std::int32_t& position,
                      std::int64_t byteCount) {
  const std::size_t at = CheckRead(position, byteCount, buffer.size());
  std::string text = detail::DecodeUtf16Le(buffer.data() + at, static_cast<std::size_t>(byteCount));
  position += static_cast<std::int32_t>(byteCount);
  return text;
}
}  // namespace

std::vector<std::uint8_t> BufferExtensions::ToBytes(std::string_view text) {
  const std::u16string units = Base::Text::ToUtf16(text);
  std::vector<std::uint8_t> bytes(units.size() * 2);
  for (std::size_t i = 0; i < units.size(); ++i) detail::Put16(bytes.data() + 2 * i, units[i]);
  return bytes;
}

void BufferExtensions::ToBufferShort(std::optional<std::string_view> text, Bytes buffer,
                                     std::int32_t& position) {
  if (!text) {
    WriteBits<std::uint16_t>(0, buffer, position);
    return;
  }
  const std::u16string units = detail::ShortStringUnits(*text);
  const std::int64_t byteCount = static_cast<std::int64_t>(units.size()) * 2;
  const std::size_t at = CheckWrite(position, 2 + byteCount, buffer.size());
  detail::Put16(buffer.data() + at, static_cast<std::uint16_t>(byteCount + 1));
  for (std::size_t i = 0; i < units.size(); ++i) {
    detail::Put16(buffer.data() + at + 2 + 2 * i, units[i]);
  }
  position += static_cast<std::int32_t>(2 + byteCount);
}

std::optional<std::string> BufferExtensions::ReadShortString(ConstBytes buffer,
                                                             std::int32_t& position) {
  const std::uint16_t prefix = ReadBits<std::uint16_t>(buffer, position);
  if (prefix == 0) return std::nullopt;
  return ReadUtf16(buffer, position, prefix - 1);
}

std::string BufferExtensions::ReadLongString(ConstBytes buffer, std::int32_t& position) {
  const std::uint16_t byteCount = ReadBits<std::uint16_t>(buffer, position);
  return ReadUtf16(buffer, position, byteCount);
}

void BufferExtensions::ToBuffer(bool value, Bytes buffer, std::int32_t& position) {
  WriteBits<std::uint8_t>(value ? 1 : 0, buffer, position);
}
void BufferExtensions::ToBuffer(std::uint8_t value, Bytes buffer, std::int32_t& position) {
  WriteBits<std::uint8_t>(value, buffer, position);
}
void BufferExtensions::ToBuffer(std::int16_t value, Bytes buffer, std::int32_t& position) {
  WriteBits<std::uint16_t>(static_cast<std::uint16_t>(value), buffer, position);
}
void BufferExtensions::ToBuffer(std::uint16_t value, Bytes buffer, std::int32_t& position) {
  WriteBits<std::uint16_t>(value, buffer, position);
}
void BufferExtensions::ToBuffer(std::int32_t value, Bytes buffer, std::int32_t& position) {
  WriteBits<std::uint32_t>(static_cast<std::uint32_t>(value), buffer, position);
}
void BufferExtensions::ToBuffer(std::uint32_t value, Bytes buffer, std::int32_t& position) {
  WriteBits<std::uint32_t>(value, buffer, position);
}
void BufferExtensions::ToBuffer(float value, Bytes buffer, std::int32_t& position) {
  WriteBits<std::uint32_t>(detail::FloatBits(value), buffer, position);
}
void BufferExtensions::ToBuffer(std::int64_t value, Bytes buffer, std::int32_t& position) {
  WriteBits<std::uint64_t>(static_cast<std::uint64_t>(value), buffer, position);
}
void BufferExtensions::ToBuffer(FInt value, Bytes buffer, std::int32_t& position) {
  ToBuffer(value.RawValue, buffer, position);
}
void BufferExtensions::ToBuffer(const Scalar2& value, Bytes buffer, std::int32_t& position) {
  CheckWrite(position, 16, buffer.size());
  ToBuffer(value.X, buffer, position);
  ToBuffer(value.Y, buffer, position);
}
void BufferExtensions::ToBuffer(const Integer2& value, Bytes buffer, std::int32_t& position) {
  CheckWrite(position, 4, buffer.size());
  ToBuffer(static_cast<std::int16_t>(value.X), buffer, position);
  ToBuffer(static_cast<std::int16_t>(value.Y), buffer, position);
}
void BufferExtensions::ToBuffer(const std::optional<Integer2>& value, Bytes buffer,
                                std::int32_t& position) {
  CheckWrite(position, value ? 5 : 1, buffer.size());
  ToBuffer(value.has_value(), buffer, position);
  if (value) ToBuffer(*value, buffer, position);
}

std::uint8_t BufferExtensions::ReadByte(ConstBytes buffer, std::int32_t& position) {
  return ReadBits<std::uint8_t>(buffer, position);
}
std::int16_t BufferExtensions::ReadShort(ConstBytes buffer, std::int32_t& position) {
  return static_cast<std::int16_t>(ReadBits<std::uint16_t>(buffer, position));
}
std::uint16_t BufferExtensions::ReadUShort(ConstBytes buffer, std::int32_t& position) {
  return ReadBits<std::uint16_t>(buffer, position);
}
std::int32_t BufferExtensions::ReadInt32(ConstBytes buffer, std::int32_t& position) {
  return static_cast<std::int32_t>(ReadBits<std::uint32_t>(buffer, position));
}
std::uint32_t BufferExtensions::ReadUInt32(ConstBytes buffer, std::int32_t& position) {
  return ReadBits<std::uint32_t>(buffer, position);
}
std::int32_t BufferExtensions::ReadInt32BigEndian(ConstBytes buffer, std::int32_t& position) {
  const std::size_t at = CheckRead(position, 4, buffer.size());
  const std::uint32_t value = (std::uint32_t{buffer[at]} << 24) |
                              (std::uint32_t{buffer[at + 1]} << 16) |
                              (std::uint32_t{buffer[at + 2]} << 8) | buffer[at + 3];
  position += 4;
  return static_cast<std::int32_t>(value);
}
float BufferExtensions::ReadFloat(ConstBytes buffer, std::int32_t& position) {
  return detail::BitsToFloat(ReadBits<std::uint32_t>(buffer, position));
}
std::int64_t BufferExtensions::ReadLong(ConstBytes buffer, std::int32_t& position) {
  return static_cast<std::int64_t>(ReadBits<std::uint64_t>(buffer, position));
}
FInt BufferExtensions::ReadFInt(ConstBytes buffer, std::int32_t& position) {
  return FInt::FromRaw(ReadLong(buffer, position));
}
Scalar2 BufferExtensions::ReadScalar2(ConstBytes buffer, std::int32_t& position) {
  CheckRead(position, 16, buffer.size());
  const FInt x = ReadFInt(buffer, position);
  return Scalar2(x, ReadFInt(buffer, position));
}
Integer2 BufferExtensions::ReadInteger2(ConstBytes buffer, std::int32_t& position) {
  CheckRead(position, 4, buffer.size());
  const std::int16_t x = ReadShort(buffer, position);
  const std::int16_t y = ReadShort(buffer, position);
  return Integer2(x, y);
}
std::optional<Integer2> BufferExtensions::ReadVector2IntNullable(ConstBytes buffer,
                                                                 std::int32_t& position) {
  if (ReadByte(buffer, position) != 1) return std::nullopt;
  return ReadInteger2(buffer, position);
}

}  // namespace Quarn::Serialization
