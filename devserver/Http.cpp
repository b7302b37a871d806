/*
 * Reads request bodies, paths and files, and builds the reply for a served file. The readers
 * report bad input as an empty optional, so that callers choose the status. FileReply starts from
 * a complete 200 reply, then narrows it to 206 or replaces it with 416 once it has understood a
 * Range header.
 */
#include "devserver/Http.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Devserver::Http {

std::optional<nlohmann::json> ObjectBody(const Exchange& exchange) {
  // With exceptions off, a parse failure gives a discarded value, which fails the object test just
  // as an array or a number does.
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
  // Folders are turned down here, since opening one as a stream can succeed on some platforms.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {

// Digits only, nothing around them.
std::optional<std::uint64_t> RangeNumber(std::string_view text) {
  std::uint64_t value = 0;
  if (text.empty()) return std::nullopt;
  // from_chars takes no '+' or leading space and reports numbers beyond 64 bits, which give none
  // as well.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string_view TrimmedRange(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

Reply FileReply(const Exchange& exchange, std::string body, const std::string& contentType) {
  Reply reply{200, {{"Content-Type", contentType}, {"Accept-Ranges", "bytes"}}, std::move(body)};
  const std::optional<std::string> header = exchange.Header("Range");
  if (!header) return reply;
  std::string_view spec = TrimmedRange(*header);
  constexpr std::string_view kUnit = "bytes=";
  if (spec.substr(0, kUnit.size()) != kUnit) return reply;
  spec = TrimmedRange(spec.substr(kUnit.size()));
  const std::size_t dash = spec.find('-');
  // Returning `reply` untouched ignores the header and sends the whole file with 200.
  if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return reply;
  const std::string_view from = TrimmedRange(spec.substr(0, dash));
  const std::string_view to = TrimmedRange(spec.substr(dash + 1));
  // Taken before the body is cut, as Content-Range needs the full size.
  const std::uint64_t size = reply.body.size();
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  if (from.empty()) {
    // The last n bytes.
    const std::optional<std::uint64_t> count = RangeNumber(to);
    if (!count) return reply;
    if (*count == 0 || size == 0)
      first = size;  // no byte: unsatisfiable below
    else
      first = *count >= size ? 0 : size - *count;
    last = size == 0 ? 0 : size - 1;
  } else {
    const std::optional<std::uint64_t> start = RangeNumber(from);
    const std::optional<std::uint64_t> end =
        to.empty() ? std::optional<std::uint64_t>(UINT64_MAX) : RangeNumber(to);
    if (!start || !end || *end < *start) return reply;
    first = *start;
    // Of 100 bytes, "bytes=90-200" ends at 99; the zero test keeps size - 1 from wrapping.
    last = size == 0 ? 0 : std::min(*end, size - 1);
  }
  // Catches starts past the end and, as size is 0, any range of an empty file. Beyond this point
  // first <= last < size holds, which the substr below needs.
  if (first >= size) {
    return {416,
            {{"Content-Range", "bytes */" + std::to_string(size)}, {"Accept-Ranges", "bytes"}},
            {}};
  }
  reply.status = 206;
  reply.headers.emplace_back(
      "Content-Range",
      "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
  reply.body = reply.body.substr(first, last - first + 1);
  return reply;
}

}  // namespace Devserver::Http
