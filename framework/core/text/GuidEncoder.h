#pragma once
// A 22-character text form of a GUID for ids in addresses and file names: the GUID's 16 bytes
// (Base::Guid's byte layout) in URL-safe Base64 ("-" and "_") without the trailing "==".

#include <string>
#include <string_view>

#include "base/Guid.h"

namespace Quarn::Text::Encoding {

struct GuidEncoder {
  static std::string Encode(const Base::Guid& guid);
  // A GUID in any of its usual text forms; bad text is a Base::FormatException.
  static std::string Encode(std::string_view guidText);
  // Text that is not Base64 of exactly 16 bytes is a Base::FormatException.
  static Base::Guid Decode(std::string_view encoded);
};

}  // namespace Quarn::Text::Encoding
