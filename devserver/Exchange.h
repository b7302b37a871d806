#pragma once
// One request to the development backend and its reply, apart from any HTTP library: the
// funvale-devserver executable fills it from cpp-httplib, the tests' loopback server from its own
// sockets. Header names are compared without regard to case.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Devserver {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Exchange {
  std::string method;
  std::string path;  // without the query
  std::map<std::string, std::string> query;
  Fields headers;
  std::string body;

  std::optional<std::string> Header(std::string_view name) const;
};

struct Reply {
  int status = 200;
  Fields headers;
  std::string body;
  // Sent only after this wait. The transport waits, not the backend, so that other requests are
  // answered meanwhile.
  std::chrono::milliseconds delay{0};
};

// "a=1&b=%20x" → {a: "1", b: " x"}; "+" is a space; a repeated key keeps its first value.
std::map<std::string, std::string> ParseQuery(std::string_view query);
std::string PercentDecode(std::string_view text);
bool SameFieldName(std::string_view a, std::string_view b) noexcept;
// The current UTC time in a strftime format.
std::string UtcNow(const char* format);

}  // namespace Devserver
