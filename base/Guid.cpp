/*
 * Turns 128-bit identifiers into text and back, and makes random ones. Parsing trims the text,
 * picks one of the form parsers and hands it a byte array to fill; the parsers report failure as
 * an error text instead of throwing, so the throwing and the Try methods can share them. The array
 * holds the bytes in text order, which lets formatting, parsing and comparison work on it
 * directly. SwapLayout is applied just where raw bytes come in or go out.
 */
#include "base/Guid.h"

#include <openssl/rand.h>

#include <cstring>

#include "base/Errors.h"
#include "base/Text.h"
#include "base/detail/Ascii.h"

namespace Base {

namespace {

using Bytes = std::array<std::uint8_t, 16>;

constexpr const char* kInvalidLength =
    "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).";
constexpr const char* kInvalidChar = "Guid string should only contain hexadecimal characters.";
constexpr const char* kDashes = "Dashes are in the wrong position for GUID parsing.";
constexpr const char* kUnrecognized = "Unrecognized Guid format.";
constexpr const char* kBrace =
    "Could not find a brace, or the length between the previous token and the brace was zero "
    "(i.e., '0x,'etc.).";
constexpr const char* kComma =
    "Could not find a comma, or the length between the previous token and the comma was zero "
    "(i.e., '0x,'etc.).";
constexpr const char* kBraceAfterLastNumber = "Could not find a brace at the end of the numbers.";
constexpr const char* kEndBrace = "Could not find the ending brace.";
constexpr const char* kHexPrefix = "Expected hex 0x in the Guid.";
constexpr const char* kExtraAtEnd =
    "Additional non-parsable characters are at the end of the string.";
constexpr const char* kTooManyDigits =
    "A Guid component has more hexadecimal digits than fit in it.";
constexpr const char* kBadFormat =
    "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or "
    "\"x\".";

constexpr char kHexDigits[] = "0123456789abcdef";

using detail::HexDigitValue;

// Reads 2 * count hex digits into out; false on a non-hex character.
bool ReadHexBytes(std::string_view text, std::uint8_t* out, std::size_t count) {
  // The text must hold at least 2 * count characters; nothing here checks that, so the callers
  // settle the length first. On failure the bytes read so far stay in out.
  for (std::size_t i = 0; i < count; ++i) {
    // The cast keeps bytes above 0x7F from turning negative where char is signed.
    const int hi = HexDigitValue(static_cast<unsigned char>(text[2 * i]));
    const int lo = HexDigitValue(static_cast<unsigned char>(text[2 * i + 1]));
    if (hi < 0 || lo < 0) return false;
    // The first digit is the high half: "a7" gives 10 * 16 + 7 = 167.
    out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return true;
}

// Each parser returns nullptr on success, else the error text.
const char* ParseD(std::string_view s, Bytes& out) {
  // The length has to be checked first: it makes the fixed indexes and the substr ranges below
  // valid.
  if (s.size() != 36) return kInvalidLength;
  if (s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-') return kDashes;
  // The groups start one past each dash and fill 4 + 2 + 2 + 2 + 6 = 16 bytes. A surplus dash
  // inside a group fails here as a non-hex character.
  const bool ok =
      ReadHexBytes(s.substr(0, 8), &out[0], 4) && ReadHexBytes(s.substr(9, 4), &out[4], 2) &&
      ReadHexBytes(s.substr(14, 4), &out[6], 2) && ReadHexBytes(s.substr(19, 4), &out[8], 2) &&
      ReadHexBytes(s.substr(24, 12), &out[10], 6);
  return ok ? nullptr : kInvalidChar;
}

const char* ParseN(std::string_view s, Bytes& out) {
  if (s.size() != 32) return kInvalidLength;
  return ReadHexBytes(s, out.data(), 16) ? nullptr : kInvalidChar;
}

const char* ParseEnclosedD(std::string_view s, char open, char close, Bytes& out) {
  // 38 is form D's 36 characters plus the two enclosing ones. The size test comes first so that
  // front() and back() are not called on empty text; a wrong bracket gets the length message too.
  if (s.size() != 38 || s.front() != open || s.back() != close) return kInvalidLength;
  return ParseD(s.substr(1, 36), out);
}

// {0xdddddddd,0xdddd,0xdddd,{0xdd,0xdd,0xdd,0xdd,0xdd,0xdd,0xdd,0xdd}}: white space anywhere is
// ignored and a number may have fewer digits (or leading zeros).
const char* ParseX(std::string_view text, Bytes& out) {
  // White space is dropped up front, so the steps below need not skip it, even inside a number:
  // "0x1 2" reads as 0x12.
  std::u32string s;
  for (char32_t c : Text::DecodeUtf8(text)) {
    if (!Text::IsWhiteSpace(c)) s += c;
  }
  std::size_t i = 0;
  // The helpers share the cursor i; on a mismatch take and hexPrefix leave it where it was.
  auto take = [&](char32_t c) {
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
  };
  auto hexPrefix = [&] {
    if (i + 1 >= s.size() || s[i] != '0' || (s[i + 1] != 'x' && s[i + 1] != 'X')) return false;
    i += 2;
    return true;
  };
  // A number up to its terminator, which is consumed too.
  auto number = [&](char32_t terminator, std::size_t maxDigits, const char* noTerminator,
                    std::uint32_t& value) -> const char* {
    // The terminator is looked up before the digits are read, so a missing one is reported ahead
    // of a bad character.
    const std::size_t end = s.find(terminator, i);
    if (end == std::u32string::npos || end == i) return noTerminator;
    value = 0;
    std::size_t digits = 0;
    for (; i < end; ++i) {
      const int v = HexDigitValue(s[i]);
      if (v < 0) return kInvalidChar;
      // Leading zeros do not count: 0x00000000ab has two digits here and fits a one-byte part.
      if (digits > 0 || v != 0) ++digits;
      value = (value << 4) | static_cast<std::uint32_t>(v);
      if (digits > maxDigits) {
        // Keep scanning so a bad character is still reported as such.
        for (; i < end; ++i) {
          if (HexDigitValue(s[i]) < 0) return kInvalidChar;
        }
        return kTooManyDigits;
      }
    }
    ++i;
    return nullptr;
  };
  // Writes the low width bytes of value, most significant first: 0x4455 at 4 gives out[4] = 0x44
  // and out[5] = 0x55.
  auto store = [&](std::uint32_t value, std::size_t at, std::size_t width) {
    for (std::size_t k = 0; k < width; ++k) {
      out[at + k] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - k)));
    }
  };

  if (!take('{')) return kBrace;
  static constexpr struct { std::size_t at, width; } kGroups[] = {{0, 4}, {4, 2}, {6, 2}};
  for (const auto& g : kGroups) {
    if (!hexPrefix()) return kHexPrefix;
    std::uint32_t value = 0;
    if (const char* error = number(',', 2 * g.width, kComma, value)) return error;
    store(value, g.at, g.width);
  }
  if (!take('{')) return kBrace;
  for (std::size_t k = 0; k < 8; ++k) {
    if (!hexPrefix()) return kHexPrefix;
    std::uint32_t value = 0;
    // The eighth byte ends with the inner closing brace instead of a comma. number() consumes it,
    // which leaves the outer brace for the take below.
    const bool last = k == 7;
    if (const char* error =
            number(last ? '}' : ',', 2, last ? kBraceAfterLastNumber : kComma, value)) {
      return error;
    }
    store(value, 8 + k, 1);
  }
  if (!take('}')) return kEndBrace;
  if (i != s.size()) return kExtraAtEnd;
  return nullptr;
}

const char* ParseAny(std::string_view text, Bytes& out) {
  // trimmed owns the characters that s looks at, so it has to stay alive until the parser returns.
  const std::string trimmed = Text::Trim(text);
  const std::string_view s = trimmed;
  if (s.empty()) return kUnrecognized;
  // A leading brace can start form B or form X, and a dash tells them apart, as X has none. In the
  // same way a dash separates D from N.
  const bool dashes = s.find('-') != std::string_view::npos;
  switch (s.front()) {
    case '(':
      return ParseEnclosedD(s, '(', ')', out);
    case '{':
      return dashes ? ParseEnclosedD(s, '{', '}', out) : ParseX(s, out);
    default:
      return dashes ? ParseD(s, out) : ParseN(s, out);
  }
}

// Format letter in lower case, or 0 when the format is not one of ours.
char FormatLetter(std::string_view format) {
  if (format.size() != 1) return 0;
  // Setting bit 0x20 lowers an ASCII letter: 'D' (0x44) becomes 'd' (0x64). The look-up below
  // turns away whatever else comes out.
  const char c = static_cast<char>(format[0] | 0x20);
  return std::string_view("dnbpx").find(c) == std::string_view::npos ? 0 : c;
}

// The letter must be a non-zero result of FormatLetter: anything other than d, n, b and p is read
// as form X.
const char* ParseExactForm(std::string_view text, char letter, Bytes& out) {
  const std::string trimmed = Text::Trim(text);
  const std::string_view s = trimmed;
  switch (letter) {
    case 'd':
      return ParseD(s, out);
    case 'n':
      return ParseN(s, out);
    case 'b':
      return ParseEnclosedD(s, '{', '}', out);
    case 'p':
      return ParseEnclosedD(s, '(', ')', out);
    default:
      return ParseX(s, out);
  }
}

void AppendHex(std::string& out, const std::uint8_t* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    out += kHexDigits[bytes[i] >> 4];
    out += kHexDigits[bytes[i] & 0x0F];
  }
}

// The runtime's byte layout swaps the first three groups; the swap is its own inverse.
Bytes SwapLayout(std::span<const std::uint8_t> b) {
  return {b[3], b[2], b[1],  b[0],  b[5],  b[4],  b[7],  b[6],
          b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]};
}

}  // namespace

Guid Guid::NewGuid() {
  Guid guid;
  if (RAND_bytes(guid.bytes_.data(), static_cast<int>(guid.bytes_.size())) != 1) {
    throw CryptographicException("The system's random number generator failed.");
  }
  // Just the marker bits are overwritten and the rest stay random: 0xab in byte 6 becomes 0x4b,
  // and 0xff in byte 8 becomes 0xbf. The third group thus starts with 4 and the fourth with 8, 9,
  // a or b.
  guid.bytes_[6] = static_cast<std::uint8_t>((guid.bytes_[6] & 0x0F) | 0x40);  // version 4
  guid.bytes_[8] = static_cast<std::uint8_t>((guid.bytes_[8] & 0x3F) | 0x80);  // variant 1
  return guid;
}

Guid Guid::Parse(std::string_view text) {
  Guid guid;
  if (const char* error = ParseAny(text, guid.bytes_)) throw FormatException(error);
  return guid;
}

bool Guid::TryParse(std::string_view text, Guid& result) {
  // Parsed into a local array, because a parser may have stored some bytes before it fails; result
  // keeps its old value when this returns false.
  Bytes bytes{};
  if (ParseAny(text, bytes) != nullptr) return false;
  result.bytes_ = bytes;
  return true;
}

Guid Guid::ParseExact(std::string_view text, std::string_view format) {
  const char letter = FormatLetter(format);
  if (letter == 0) throw FormatException(kBadFormat);
  Guid guid;
  if (const char* error = ParseExactForm(text, letter, guid.bytes_)) throw FormatException(error);
  return guid;
}

bool Guid::TryParseExact(std::string_view text, std::string_view format, Guid& result) {
  const char letter = FormatLetter(format);
  Bytes bytes{};
  // The letter is tested first, since ParseExactForm would take 0 for form X.
  if (letter == 0 || ParseExactForm(text, letter, bytes) != nullptr) return false;
  result.bytes_ = bytes;
  return true;
}

Guid::Guid(std::span<const std::uint8_t> bytes) {
  // SwapLayout reads indexes 0 to 15 without a check, so the length is settled here.
  if (bytes.size() != 16) {
    throw ArgumentException("Byte array for Guid must be exactly 16 bytes long.", "b");
  }
  bytes_ = SwapLayout(bytes);
}

std::vector<std::uint8_t> Guid::ToByteArray() const {
  const Bytes swapped = SwapLayout(bytes_);
  return {swapped.begin(), swapped.end()};
}

std::string Guid::ToString() const { return ToString("D"); }

std::string Guid::ToString(std::string_view format, const CultureInfo&) const {
  return ToString(format);
}

std::string Guid::ToString(std::string_view format) const {
  // An empty format means D here, whereas ParseExact refuses it.
  const char letter = format.empty() ? 'd' : FormatLetter(format);
  if (letter == 0) throw FormatException(kBadFormat);
  std::string out;
  // 68 is the length of the longest form, X: 27 characters through the inner opening brace, 39 for
  // the eight bytes with their commas, and 2 closing braces.
  out.reserve(68);
  const std::uint8_t* b = bytes_.data();
  if (letter == 'n') {
    AppendHex(out, b, 16);
    return out;
  }
  if (letter == 'x') {
    out += "{0x";
    AppendHex(out, b, 4);
    out += ",0x";
    AppendHex(out, b + 4, 2);
    out += ",0x";
    AppendHex(out, b + 6, 2);
    out += ",{";
    for (int i = 8; i < 16; ++i) {
      out += i == 8 ? "0x" : ",0x";
      AppendHex(out, b + i, 1);
    }
    out += "}}";
    return out;
  }
  // D, B and P share the body below and differ in the enclosing characters alone.
  if (letter == 'b') out += '{';
  if (letter == 'p') out += '(';
  AppendHex(out, b, 4);
  out += '-';
  AppendHex(out, b + 4, 2);
  out += '-';
  AppendHex(out, b + 6, 2);
  out += '-';
  AppendHex(out, b + 8, 2);
  out += '-';
  AppendHex(out, b + 10, 6);
  if (letter == 'b') out += '}';
  if (letter == 'p') out += ')';
  return out;
}

std::size_t Guid::Hash() const noexcept {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
  // The halves depend on the machine's byte order, so the hash suits tables in memory, not stored
  // data.
  std::memcpy(&hi, bytes_.data(), 8);
  std::memcpy(&lo, bytes_.data() + 8, 8);
  // The multiplication treats the two halves differently; a plain XOR would give 0 for any Guid
  // whose halves are equal.
  return std::hash<std::uint64_t>()(hi ^ (lo * 0x9E3779B97F4A7C15ull));
}

}  // namespace Base
