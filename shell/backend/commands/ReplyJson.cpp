/*
 * Checks a reply body in a fixed order, size, then syntax, then top-level type, and fills error at
 * the first check that fails. The two readers differ in how a syntax error reaches them: one
 * catches an exception, the other tests for a discarded value.
 */
#include "shell/backend/commands/ReplyJson.h"

#include <exception>

#include "base/Json.h"

namespace Velmoor::Rarerar::Remote {

namespace {

bool Fits(std::string_view body, std::string& error) {
  // The limit is inclusive: 8u << 20 is 8388608, so a body of 8388608 bytes passes and one of
  // 8388609 is refused before any parsing.
  if (body.size() <= ReplyJson::MaxReplyBytes) return true;
  error = "the reply has " + std::to_string(body.size()) + " bytes, more than " +
          std::to_string(ReplyJson::MaxReplyBytes);
  return false;
}

template <class Json>
std::optional<Json> AsObject(Json json, std::string& error) {
  if (json.is_object()) return json;
  error = std::string("the reply is ") + json.type_name() + ", not an object";
  return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> ReplyJson::ReadObject(std::string_view body, std::string& error) {
  if (!Fits(body, error)) return std::nullopt;
  try {
    return AsObject(Base::Json::Parse(body), error);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

std::optional<nlohmann::ordered_json> ReplyJson::ReadOrderedObject(std::string_view body,
                                                                   std::string& error) {
  if (!Fits(body, error)) return std::nullopt;
  // The last argument turns exceptions off, so malformed text comes back as a discarded value and
  // has to be tested for before AsObject.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(body, nullptr, false);
  if (json.is_discarded()) {
    error = "the reply is no JSON text";
    return std::nullopt;
  }
  return AsObject(std::move(json), error);
}

}  // namespace Velmoor::Rarerar::Remote
