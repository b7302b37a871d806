/*
 * Answers GET requests for the news feed, remote files and videos from the "Server" folder,
 * keeping no state but that folder's path. Handle picks the answer by path: NewsPage cuts one page
 * from news.json, while File decodes and checks the rest of the path and leaves byte ranges to
 * Http::FileReply. NewsUrl supplies the address that VideosUrl and the feed's picture links are
 * built on.
 */
#include "devserver/ContentServer.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "devserver/Http.h"

namespace Devserver {

namespace fs = std::filesystem;

namespace {

using Http::Json;
using Http::ReadFile;

// Segments of a served path: no empty, ".", ".." or backslashed part may leave the folder.
bool SafeRelative(std::string_view relative) {
  if (relative.empty()) return false;
  std::size_t start = 0;
  // The "<=" lets the loop see the empty part after a trailing slash: for "a/" start becomes 2,
  // equal to the size, and the path is refused.
  while (start <= relative.size()) {
    const std::size_t slash = relative.find('/', start);
    const std::string_view part = relative.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // The explicit length 3 keeps the NUL in the set; a plain C string would end at it.
    if (part.empty() || part == "." || part == ".." ||
        part.find_first_of(std::string_view("\\\0:", 3)) != std::string_view::npos)
      return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

// Extensions are compared with their case, so ".PNG" is sent as application/octet-stream.
std::string ContentType(const fs::path& path) {
  const std::string extension = path.extension().string();
  if (extension == ".png") return "image/png";
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  if (extension == ".json") return "application/json";
  if (extension == ".mp4") return "video/mp4";
  if (extension == ".ktx") return "image/ktx";
  return "application/octet-stream";
}

}  // namespace

ContentServer::ContentServer(fs::path contentFolder)
    : server_(std::move(contentFolder) / "Server") {}

// The closing slash is relied on: VideosUrl appends to it and NewsPage strips it.
std::string ContentServer::NewsUrl(const Exchange& exchange) {
  return "http://" + exchange.Header("Host").value_or("127.0.0.1") + "/";
}

std::string ContentServer::VideosUrl(const Exchange& exchange) {
  return NewsUrl(exchange) + "videos/";
}

std::optional<Reply> ContentServer::Handle(const Exchange& exchange) {
  // Other methods get no reply from here, even on this server's own paths.
  if (exchange.method != "GET") return std::nullopt;
  if (exchange.path == "/news/get") return NewsPage(exchange);
  constexpr std::string_view kFiles = "/files/";
  constexpr std::string_view kVideos = "/videos/";
  if (exchange.path.rfind(kFiles, 0) == 0)
    return File(exchange, server_ / "Files", std::string_view(exchange.path).substr(kFiles.size()));
  if (exchange.path.rfind(kVideos, 0) == 0)
    return File(exchange, server_ / "Videos",
                std::string_view(exchange.path).substr(kVideos.size()));
  return std::nullopt;
}

// Without a page key, a news.json that is absent, unparsable or has no "news" array gives an empty
// page with status 200, not an error.
Reply ContentServer::NewsPage(const Exchange& exchange) {
  nlohmann::json items = nlohmann::json::array();
  if (const std::optional<std::string> text = ReadFile(server_ / "News" / "news.json")) {
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_object() && document.contains("news") && document["news"].is_array())
      items = document["news"];
  }
  // The key is the index of the page's first item. With 25 items, no key gives items 0 to 9 and
  // last_key "10"; "10" leads to "20", whose page of 5 carries no last_key. Key "0", trailing
  // characters and an index past the list get 400.
  std::size_t first = 0;
  if (const auto key = exchange.query.find("last_key"); key != exchange.query.end()) {
    const std::string& value = key->second;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), first);
    if (error != std::errc() || end != value.data() + value.size() || first == 0 ||
        first >= items.size())
      return Json(400, {{"message", "unknown page key"}});
  }
  // Picture addresses of the feed are written from the server's root: they get this host.
  std::string origin = NewsUrl(exchange);
  // A feed address such as "/files/a.png" brings its own slash, so the origin must end without
  // one.
  origin.pop_back();
  nlohmann::json page = nlohmann::json::array();
  for (std::size_t i = first; i < items.size() && i < first + kPageSize; ++i) {
    nlohmann::json item = items[i];
    for (const char* field : {"icon_url", "background_url", "action_icon_url"})
      if (item.is_object() && item.contains(field) && item[field].is_string()) {
        const std::string value = item[field].get<std::string>();
        if (value.rfind('/', 0) == 0) item[field] = origin + value;
      }
    page.push_back(std::move(item));
  }
  nlohmann::json reply = {{"news", page}};
  if (first + kPageSize < items.size()) reply["last_key"] = std::to_string(first + kPageSize);
  return Json(200, reply);
}

Reply ContentServer::File(const Exchange& exchange, const fs::path& folder,
                          std::string_view relative) {
  // Decoding comes before the check, so that "%2e%2e" is tested as ".." and the path tested is the
  // one opened.
  const std::string decoded = PercentDecode(relative);
  if (!SafeRelative(decoded)) return {404, {}, {}};
  const fs::path path = folder / decoded;
  std::optional<std::string> body = ReadFile(path);
  if (!body) return {404, {}, {}};
  return Http::FileReply(exchange, std::move(*body), ContentType(path));
}

}  // namespace Devserver
