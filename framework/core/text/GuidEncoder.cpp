/*
 * The text overload of Encode parses first and then shares the GUID overload; Decode restores the
 * standard alphabet and padding before decoding.
 */
#include "framework/core/text/GuidEncoder.h"

#include <cstdint>
#include <vector>

#include "base/Base64.h"
#include "base/Errors.h"

namespace Quarn::Text::Encoding {

std::string GuidEncoder::Encode(const Base::Guid& guid) {
  // 16 bytes make 22 characters once the padding is left out.
  return Base::Base64::EncodeUrl(guid.ToByteArray());
}

std::string GuidEncoder::Encode(std::string_view guidText) {
  return Encode(Base::Guid::Parse(guidText));
}

Base::Guid GuidEncoder::Decode(std::string_view encoded) {
  std::string text(encoded);
  for (char& c : text) {
    if (c == '_') c = '/';
    if (c == '-') c = '+';
  }
  // 22 characters plus two pads make 24, a multiple of four, which decodes to 16 bytes.
  text += "==";
  const std::vector<std::uint8_t> bytes = Base::Base64::Decode(text);
  // Catches well-formed Base64 of another length, such as 18 characters giving 13 bytes.
  if (bytes.size() != 16) {
    throw Base::FormatException("An encoded GUID must decode to 16 bytes, not " +
                                std::to_string(bytes.size()) + ".");
  }
  return Base::Guid(bytes);
}

}  // namespace Quarn::Text::Encoding
