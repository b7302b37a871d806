#pragma once
// The fast read path of Base::Json::Parse: simdjson validates and indexes the text, and the
// nlohmann document is built from its tape. It gives up (empty result) on anything it would not
// read exactly as nlohmann does (malformed text, nesting past simdjson's limit, integers beyond
// 64 bits, a leading byte order mark, a "-0" integer, trailing NUL bytes): the caller then parses
// with nlohmann, which also words the error. So the fast path changes no result and no message.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Base::Json::detail {

std::optional<nlohmann::json> FastParse(std::string_view text);

}  // namespace Base::Json::detail
