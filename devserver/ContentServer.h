#pragma once
// The development backend's served content, read from the content folder's "Server" folder:
//
//   GET /news/get?platform=..&game=..[&last_key=K]   the news feed (Server/News/news.json, an
//                                                    object {"news": [...]}) in pages of
//                                                    kPageSize items; "last_key" names the next
//                                                    page while there is one
//   GET /files/<path>                                a remote file (news pictures, printouts)
//   GET /videos/<path>                               a video of the songs and cartoons
//
// Files and videos honour a byte range ("Range: bytes=..."; 206, or 416 past the end), which a
// video player sends when it seeks.
// Unknown files get 404, a page key that is not a page 400, a path that leaves its folder 404.
// The folder is read at each request, so edited content is served without a restart. NewsUrl is
// the address a server settings record carries as its "newsUrl", VideosUrl the "serverUrl" of its
// "cartoonsSettings" and "songsSettings".

#include <filesystem>
#include <optional>
#include <string>

#include "devserver/Exchange.h"

namespace Devserver {

class ContentServer {
 public:
  static constexpr int kPageSize = 10;

  explicit ContentServer(std::filesystem::path contentFolder);

  // The reply for a content path; none for any other path.
  std::optional<Reply> Handle(const Exchange& exchange);
  // "http://<host>/" for the request's Host.
  static std::string NewsUrl(const Exchange& exchange);
  // "http://<host>/videos/" for the request's Host.
  static std::string VideosUrl(const Exchange& exchange);

 private:
  Reply NewsPage(const Exchange& exchange);
  Reply File(const Exchange& exchange, const std::filesystem::path& folder,
             std::string_view relative);

  std::filesystem::path server_;
};

}  // namespace Devserver
