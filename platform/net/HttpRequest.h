#pragma once
// One HTTP request as the client sends it: any method, an http or https address, header fields
// and a body. Time-outs left empty take the client's (10 s to connect, 30 s for the whole
// transfer, HttpClientOptions).

#include <chrono>
#include <optional>
#include <string>

#include "platform/net/HttpHeaders.h"

namespace Platform::Net {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  // Sent when not empty (or for POST, PUT and PATCH, where an empty body is sent as such).
  std::string body;
  std::optional<std::chrono::milliseconds> connectTimeout;
  std::optional<std::chrono::milliseconds> timeout;
};

}  // namespace Platform::Net
