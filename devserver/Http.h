#pragma once
// The reply helpers every answer of the development backend is made with, and the request
// readers they share: a JSON reply, the {"message": ...} error reply the client reads
// (ErrorResponseV3), a body read as a JSON object, a path's segments and a served file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/Exchange.h"

namespace Devserver::Http {

inline Reply Json(int status, const nlohmann::json& body) {
  return {status, {{"Content-Type", "application/json"}}, body.dump()};
}

inline Reply Message(int status, std::string_view message) {
  return Json(status, nlohmann::json{{"message", message}});
}

// The body as a JSON object, or none.
std::optional<nlohmann::json> ObjectBody(const Exchange& exchange);

// "/a//b/" → {"a", "b"}: empty segments do not count.
std::vector<std::string> Segments(std::string_view path);

// The bytes of a regular file, or none.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace Devserver::Http
