/*
 * Wraps one JSON object together with the text that says where it was found, and hands out its
 * values checked and converted. The keyed getters go through Find, so they agree on what a missing
 * key is: optional ones return a fallback or an empty container, required ones fail. Errors end in
 * Fail, which puts the place before the message, and Nested lengthens that place by one step for
 * an inner object. The reader keeps only a pointer, so the JSON must outlive it.
 */
#include "platform/animation/detail/DocumentReader.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "base/Json.h"
#include "platform/engine/math/ColorUtility.h"

namespace Platform::detail {

namespace {
// Array and Object return references, so a missing key needs empty values that outlive the call;
// these statics are made once and shared.
const nlohmann::json& Empty(nlohmann::json::value_t type) {
  static const nlohmann::json kArray = nlohmann::json::array();
  static const nlohmann::json kObject = nlohmann::json::object();
  return type == nlohmann::json::value_t::array ? kArray : kObject;
}
}  // namespace

DocumentReader::DocumentReader(const nlohmann::json& object, std::string where)
    : object_(&object), where_(std::move(where)) {
  // Find and AllowOnly rely on this check, since looking up a key in a JSON value that is not an
  // object would be an error.
  if (!object.is_object()) Fail("expected a JSON object");
}

DocumentReader DocumentReader::Nested(const nlohmann::json& object, std::string_view what) const {
  return DocumentReader(object, where_ + ": " + std::string(what));
}

void DocumentReader::Fail(std::string_view message) const {
  throw Base::FormatException(where_ + ": " + std::string(message));
}

void DocumentReader::AllowOnly(std::initializer_list<std::string_view> allowed) const {
  for (const auto& [key, value] : object_->items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      Fail("unknown key '" + key + "'");
  }
}

bool DocumentReader::Has(std::string_view key) const { return Find(key) != nullptr; }

const nlohmann::json* DocumentReader::Find(std::string_view key) const {
  auto it = object_->find(key);
  // An explicit null counts as a missing key, so {"speed": null} gives the fallback and Has
  // returns false. AllowOnly looks at the names alone and still refuses an unknown key whose value
  // is null.
  if (it == object_->end() || it->is_null()) return nullptr;
  return &*it;
}

std::string DocumentReader::String(std::string_view key, std::string_view fallback) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return std::string(fallback);
  if (!value->is_string()) Fail("'" + std::string(key) + "' must be a string");
  return value->get<std::string>();
}

std::string DocumentReader::RequireString(std::string_view key) const {
  // A missing key, null and "" all arrive here as empty text, while a value that is not a string
  // has already failed in String.
  std::string text = String(key);
  if (text.empty()) Fail("'" + std::string(key) + "' is missing or empty");
  return text;
}

float DocumentReader::Float(std::string_view key, float fallback) const {
  const nlohmann::json* value = Find(key);
  return value == nullptr ? fallback : FloatOf(*value, key);
}

float DocumentReader::RequireFloat(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) Fail("'" + std::string(key) + "' is missing");
  return FloatOf(*value, key);
}

int DocumentReader::Int(std::string_view key, int fallback) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  // Something that is not a number becomes NaN, which equals nothing, itself included, so the one
  // test below refuses it too. 3.0 is accepted as 3, while 2.5 and 2147483648 fail.
  double number = value->is_number() ? value->get<double>() : std::nan("");
  if (!(std::trunc(number) == number && number >= -2147483648.0 && number <= 2147483647.0))
    Fail("'" + std::string(key) + "' must be a 32-bit integer");
  return static_cast<int>(number);
}

bool DocumentReader::Bool(std::string_view key, bool fallback) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) Fail("'" + std::string(key) + "' must be true or false");
  return value->get<bool>();
}

Color DocumentReader::ColorValue(std::string_view key, const Color& fallback) const {
  const nlohmann::json* value = Find(key);
  return value == nullptr ? fallback : ColorOf(*value, key);
}

const nlohmann::json& DocumentReader::Array(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return Empty(nlohmann::json::value_t::array);
  if (!value->is_array()) Fail("'" + std::string(key) + "' must be an array");
  return *value;
}

const nlohmann::json& DocumentReader::Object(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return Empty(nlohmann::json::value_t::object);
  if (!value->is_object()) Fail("'" + std::string(key) + "' must be an object");
  return *value;
}

float DocumentReader::FloatOf(const nlohmann::json& value, std::string_view what) const {
  if (!value.is_number()) Fail("'" + std::string(what) + "' must be a number");
  const double number = value.get<double>();
  // The limit lies just under the largest float, about 3.4e38, so the cast below cannot overflow.
  if (!std::isfinite(number) || std::fabs(number) > 3.0e38)
    Fail("'" + std::string(what) + "' is out of range");
  return static_cast<float>(number);
}

Color DocumentReader::ColorOf(const nlohmann::json& value, std::string_view what) const {
  Color color(1, 1, 1, 1);
  if (value.is_string()) {
    if (!ColorUtility::TryParseHtmlString(value.get<std::string>(), color))
      Fail("'" + std::string(what) + "' is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\")");
    return color;
  }
  if (!value.is_object()) Fail("'" + std::string(what) + "' must be a colour");
  // The channels are read under the colour's own name, so a bad one is reported as part of it.
  // Missing red, green or blue is 0 and missing alpha is 1: {"r": 1} is opaque red, and {} is
  // opaque black.
  DocumentReader channels = Nested(value, what);
  channels.AllowOnly({"r", "g", "b", "a"});
  return Color(channels.Float("r", 0), channels.Float("g", 0), channels.Float("b", 0),
               channels.Float("a", 1));
}

nlohmann::json ParseDocument(std::string_view text, std::string_view where) {
  try {
    return Base::Json::Parse(text);
  } catch (const Base::FormatException& e) {
    throw Base::FormatException(std::string(where) + ": " + e.Message());
  }
}

}  // namespace Platform::detail
