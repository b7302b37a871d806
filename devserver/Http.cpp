#include "devserver/Http.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Devserver::Http {

std::optional<nlohmann::json> ObjectBody(const Exchange& exchange) {
  nlohmann::json body = nlohmann::json::parse(exchange.body, nullptr, false);
  if (!body.is_object()) return std::nullopt;
  return body;
}

std::vector<std::string> Segments(std::string_view path) {
  std::vector<std::string> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    if (slash != 0) parts.emplace_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace Devserver::Http
