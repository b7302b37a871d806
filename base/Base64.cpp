#include "base/Base64.h"

#include <array>

#include "base/Errors.h"

namespace Base {

namespace {

constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrl[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr const char* kBadText =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than "
    "two padding characters, or an illegal character among the padding characters.";

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string EncodeWith(std::span<const std::uint8_t> in, const char* alphabet, bool pad) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= in.size(); i += 3) {
    const std::uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += alphabet[(v >> 6) & 63];
    out += alphabet[v & 63];
  }
  const std::size_t rest = in.size() - i;
  if (rest == 0) return out;
  const std::uint32_t v = (in[i] << 16) | (rest == 2 ? in[i + 1] << 8 : 0);
  out += alphabet[(v >> 18) & 63];
  out += alphabet[(v >> 12) & 63];
  if (rest == 2) out += alphabet[(v >> 6) & 63];
  if (pad) out.append(3 - rest, '=');
  return out;
}

std::array<std::int8_t, 256> MakeTable(const char* alphabet) {
  std::array<std::int8_t, 256> table;
  table.fill(-1);
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Unused low bits of the last group are not checked, as the runtime does not check them.
std::vector<std::uint8_t> DecodeWith(std::string_view text,
                                     const std::array<std::int8_t, 256>& table,
                                     bool paddingOptional) {
  std::string chars;
  chars.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) chars += c;
  }
  std::size_t padding = 0;
  while (padding < chars.size() && padding < 3 && chars[chars.size() - 1 - padding] == '=') {
    ++padding;
  }
  const std::size_t digits = chars.size() - padding;
  const std::size_t tail = digits % 4;
  const bool lengthOk = padding == 0 ? (tail == 0 || (paddingOptional && tail >= 2))
                                     : (padding <= 2 && tail == 4 - padding);
  if (!lengthOk) throw FormatException(kBadText);

  std::vector<std::uint8_t> out;
  out.reserve(digits / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int count = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const std::int8_t v = table[static_cast<unsigned char>(chars[i])];
    if (v < 0) throw FormatException(kBadText);  // also a '=' before the end
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    if (++count == 4) {
      out.push_back(static_cast<std::uint8_t>(bits >> 16));
      out.push_back(static_cast<std::uint8_t>(bits >> 8));
      out.push_back(static_cast<std::uint8_t>(bits));
      bits = 0;
      count = 0;
    }
  }
  if (count == 2) {
    out.push_back(static_cast<std::uint8_t>(bits >> 4));
  } else if (count == 3) {
    out.push_back(static_cast<std::uint8_t>(bits >> 10));
    out.push_back(static_cast<std::uint8_t>(bits >> 2));
  }
  return out;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  return EncodeWith(bytes, kStandard, true);
}

std::string Base64::Encode(std::string_view text) { return Encode(BytesOf(text)); }

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
  static const auto table = MakeTable(kStandard);
  return DecodeWith(text, table, false);
}

std::string Base64::EncodeUrl(std::span<const std::uint8_t> bytes) {
  return EncodeWith(bytes, kUrl, false);
}

std::string Base64::EncodeUrl(std::string_view text) { return EncodeUrl(BytesOf(text)); }

std::vector<std::uint8_t> Base64::DecodeUrl(std::string_view text) {
  static const auto table = MakeTable(kUrl);
  return DecodeWith(text, table, true);
}

}  // namespace Base
