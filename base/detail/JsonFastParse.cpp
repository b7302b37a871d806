#include "base/detail/JsonFastParse.h"

#include <simdjson.h>

#include <cstdint>
#include <string>
#include <utility>

namespace Base::Json::detail {

namespace {

using nlohmann::json;

// nlohmann keeps "-0" as a signed integer and "0" as an unsigned one, a difference the DOM
// loses. Looks for a "-0" that stands as a whole number token (after ':', ',', '[' or at the
// start, before a delimiter); one inside a string may match too, which only costs the slow path.
bool MayHoldNegativeZeroInteger(std::string_view text) {
  for (std::size_t at = text.find("-0"); at != std::string_view::npos;
       at = text.find("-0", at + 2)) {
    const std::size_t next = at + 2;
    if (next < text.size()) {
      const char c = text[next];
      if (c == '.' || c == 'e' || c == 'E' || (c >= '0' && c <= '9')) continue;
    }
    std::size_t before = at;
    while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t' ||
                          text[before - 1] == '\n' || text[before - 1] == '\r')) {
      --before;
    }
    if (before == 0) return true;
    const char p = text[before - 1];
    if (p == ':' || p == ',' || p == '[') return true;
  }
  return false;
}

json Build(simdjson::dom::element element) {
  switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: {
      json result(json::value_t::object);
      auto& members = result.get_ref<json::object_t&>();
      for (const simdjson::dom::key_value_pair field : simdjson::dom::object(element)) {
        // Keys often come in order: the hint at the end then saves the search. A repeated key
        // keeps its last value, as nlohmann's parser does.
        const std::size_t before = members.size();
        auto at = members.emplace_hint(members.end(), field.key, Build(field.value));
        if (members.size() == before) at->second = Build(field.value);
      }
      return result;
    }
    case simdjson::dom::element_type::ARRAY: {
      json result(json::value_t::array);
      auto& items = result.get_ref<json::array_t&>();
      const simdjson::dom::array array(element);
      items.reserve(array.size());
      for (const simdjson::dom::element item : array) items.push_back(Build(item));
      return result;
    }
    case simdjson::dom::element_type::STRING:
      return json(std::string_view(element));
    case simdjson::dom::element_type::INT64: {
      // Without a minus sign nlohmann keeps an integer unsigned.
      const std::int64_t value = std::int64_t(element);
      if (value >= 0) return json(static_cast<std::uint64_t>(value));
      return json(value);
    }
    case simdjson::dom::element_type::UINT64:
      return json(std::uint64_t(element));
    case simdjson::dom::element_type::DOUBLE:
      return json(double(element));
    case simdjson::dom::element_type::BOOL:
      return json(bool(element));
    case simdjson::dom::element_type::NULL_VALUE:
      break;
  }
  return json(nullptr);
}

}  // namespace

std::optional<nlohmann::json> FastParse(std::string_view text) {
  if (MayHoldNegativeZeroInteger(text)) return std::nullopt;
  // One parser per thread keeps its buffers between documents.
  thread_local simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
  return Build(root);
}

}  // namespace Base::Json::detail
