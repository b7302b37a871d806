#pragma once
// The URL encoding of query texts: "%41" stands for "A" and "+" for a blank. A broken escape
// ("%4", "%zz") is kept as it is, so that no input is refused.

#include <string>
#include <string_view>

namespace Base::UrlEncoding {

std::string Decode(std::string_view text);

}  // namespace Base::UrlEncoding
