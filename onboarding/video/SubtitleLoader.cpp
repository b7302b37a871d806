/*
 * Turns a path into parsed subtitles inside a coroutine, so that neither a download nor a disk
 * read holds up the frame. The path must pass the player view's check first, then goes to a web
 * request or a local file; both ways poll once per frame and end in the same parser. The caller
 * reads the shared result once the routine has ended, where an empty pointer means failure.
 */
#include "onboarding/video/SubtitleLoader.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>

#include "framework/core/logging/LogUtil.h"
#include "onboarding/video/Subtitles.h"
#include "onboarding/video/VideoPlayerView.h"
#include "platform/net/HttpClient.h"

namespace Velmoor::Video {

namespace {

bool IsSubtitleWebAddress(const std::string& path) {
  const auto startsWith = [&](std::string_view prefix) {
    if (path.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(path[i])) != prefix[i]) return false;
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

// An empty file gives an empty string, not none: inserting no characters sets the fail state on
// the output stream only, which is not tested. It then parses to subtitles without lines.
std::optional<std::string> ReadSubtitleFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// The text of a file or reply as the runtime's readers give it: without a UTF-8 byte order mark.
std::string WithoutByteOrderMark(std::string text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

}  // namespace

Platform::Routine SubtitleLoader::Load(std::string path,
                                       std::shared_ptr<std::shared_ptr<Subtitles>> result) {
  *result = nullptr;
  if (!VideoPlayerView::IsOpenablePath(path)) {
    Quarn::LogUtil::LogError("Subtitle path refused: " + path);
    co_return;
  }
  if (IsSubtitleWebAddress(path)) {
    struct Reply {
      bool done = false;
      Platform::Net::HttpResponse response;
    };
    // Shared with the callback, so a reply that comes after the routine has gone still has
    // somewhere to write.
    const auto reply = std::make_shared<Reply>();
    Platform::Net::HttpRequest request;
    request.url = path;
    Platform::Net::HttpClient::Current().Send(std::move(request),
                                              [reply](Platform::Net::HttpResponse response) {
                                                reply->response = std::move(response);
                                                reply->done = true;
                                              });
    while (!reply->done) co_await Platform::NextFrame{};
    const Platform::Net::HttpResponse& response = reply->response;
    if (!response.IsSuccess()) {
      // A finished request reports its status, such as "HTTP/1.1 404 Not Found"; any other has
      // only its error text.
      const std::string error =
          response.Finished()
              ? "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason
              : response.errorText;
      Quarn::LogUtil::LogError("Error loading subtitle file from internet: " + error);
      co_return;
    }
    auto subtitles = std::make_shared<Subtitles>(WithoutByteOrderMark(response.body), NewLine);
    std::string lines;
    for (const auto& line : subtitles->Lines()) {
      if (!lines.empty()) lines += ",";
      lines += line->ToString();
    }
    Quarn::LogUtil::Log("Subtitles loaded:" + lines);
    *result = std::move(subtitles);
    co_return;
  }
  const std::filesystem::path file = VideoPlayerView::LocalPath(path);
  std::error_code error;
  // The error code overload gives false for a failing lookup instead of throwing, so that counts
  // as not found.
  if (!std::filesystem::is_regular_file(file, error)) {
    Quarn::LogUtil::LogError("Subtitle file not found: " + path);
    co_return;
  }
  // The read owns its copy of the path; the routine only polls the outcome.
  auto read = std::make_shared<std::future<std::optional<std::string>>>(
      std::async(std::launch::async, [file] { return ReadSubtitleFile(file); }));
  // The async launch policy matters here: a deferred task would never report ready and this loop
  // would not end.
  while (read->wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    co_await Platform::NextFrame{};
  const std::optional<std::string> text = read->get();
  if (!text) {
    Quarn::LogUtil::LogError("Subtitle file not found: " + path);
    co_return;
  }
  *result = std::make_shared<Subtitles>(WithoutByteOrderMark(*text), NewLine);
}

}  // namespace Velmoor::Video
