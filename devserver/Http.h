#pragma once
// The reply helpers every answer of the development backend is made with, and the request
// readers they share: a JSON reply, the {"message": ...} error reply the client reads
// (ErrorResponseV3), a body read as a JSON object, a path's segments and a served file (with
// byte ranges).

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

// A served file's reply (200, `body`, the type) as the request's "Range" asks: one range
// "bytes=a-b", "bytes=a-" or "bytes=-n" gives 206 with those bytes and "Content-Range"; a range
// that holds no byte of the file gives 416 with "Content-Range: bytes */<size>". Several ranges
// or a header that is no byte range get the whole file. Every reply says "Accept-Ranges: bytes",
// so a video player knows it may seek.
Reply FileReply(const Exchange& exchange, std::string body, const std::string& contentType);

}  // namespace Devserver::Http
