// The development backend's news feed pages, remote files and videos.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/ContentServer.h"

namespace Devserver {
namespace {

namespace fs = std::filesystem;

// Lays out a content folder with a news feed and a picture, and checks how ContentServer pages the
// feed, serves files and cuts videos into byte ranges. SetUp writes the folder but no server: each
// test first makes its own changes to the folder, then creates the server, and must do so before
// Get, which calls through that pointer. Get speaks to the server directly, with no route table
// between.
class ContentServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        fs::temp_directory_path() /
        ("content-server-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder / "Server" / "News");
    fs::create_directories(folder / "Server" / "Files" / "News");
    // The pictures are stored as paths without a host, so the absolute address the paging test
    // expects must come from the request's Host header.
    nlohmann::json news = nlohmann::json::array();
    for (int i = 0; i < 23; ++i)
      news.push_back({{"id", "n" + std::to_string(i)}, {"icon_url", "/files/News/a.png"}});
    std::ofstream(folder / "Server" / "News" / "news.json")
        << nlohmann::json{{"news", news}}.dump();
    std::ofstream(folder / "Server" / "Files" / "News" / "a.png", std::ios::binary) << "PNG";
  }
  void TearDown() override { fs::remove_all(folder); }
  Reply Get(const std::string& path, std::map<std::string, std::string> query = {},
            Fields headers = {}) {
    Exchange exchange;
    exchange.method = "GET";
    exchange.path = path;
    exchange.query = std::move(query);
    exchange.headers = {{"Host", "127.0.0.1:9"}};
    exchange.headers.insert(exchange.headers.end(), headers.begin(), headers.end());
    std::optional<Reply> reply = server->Handle(exchange);
    // A path the server leaves to others gives no reply; -1 keeps that apart from a 404, which is
    // an answer.
    return reply ? *reply : Reply{-1, {}, {}};
  }

  fs::path folder;
  std::unique_ptr<ContentServer> server;
};

TEST_F(ContentServerTest, TheFeedComesInPagesWithTheNextKeyAndAbsolutePictures) {
  server = std::make_unique<ContentServer>(folder);
  std::vector<std::string> ids;
  std::map<std::string, std::string> query{{"platform", "Android"}, {"game", "funvale"}};
  int pages = 0;
  while (true) {
    const Reply reply = Get("/news/get", query);
    // Leaves the test on a refused page, so the parsing below works on a page that was answered.
    ASSERT_EQ(reply.status, 200);
    const nlohmann::json page = nlohmann::json::parse(reply.body);
    for (const auto& item : page["news"]) ids.push_back(item["id"]);
    EXPECT_EQ(page["news"][0]["icon_url"], "http://127.0.0.1:9/files/News/a.png");
    ++pages;
    if (!page.contains("last_key")) break;
    // The key goes back just as it came, and the other query fields stay the same on each page.
    query["last_key"] = page["last_key"];
  }
  // With pages of equal size, 23 items make three for any size from 8 to 11, and the last is then
  // a short one, so its end is tested too.
  EXPECT_EQ(pages, 3);
  ASSERT_EQ(ids.size(), 23u);
  EXPECT_EQ(ids.back(), "n22");
  // A key that is no number and one past the 23 items are both refused, rather than answered with
  // an empty page.
  EXPECT_EQ(Get("/news/get", {{"last_key", "abc"}}).status, 400);
  EXPECT_EQ(Get("/news/get", {{"last_key", "99"}}).status, 400);
}

TEST_F(ContentServerTest, FilesAreServedFromTheirFolderAndNothingOutsideIt) {
  server = std::make_unique<ContentServer>(folder);
  const Reply file = Get("/files/News/a.png");
  EXPECT_EQ(file.status, 200);
  EXPECT_EQ(file.body, "PNG");
  EXPECT_EQ(file.headers, (Fields{{"Content-Type", "image/png"}, {"Accept-Ranges", "bytes"}}));
  // Both paths with "..", plain and percent-encoded, lead to news.json, which does exist under
  // Server/News, so a 404 shows they were refused and not merely missing.
  for (const std::string path :
       {"/files/News/none.png", "/files/../News/news.json",
        "/files/News/%2e%2e/%2e%2e/News/news.json", "/videos/x.mp4", "/files/"})
    EXPECT_EQ(Get(path).status, 404) << path;
  EXPECT_EQ(Get("/other").status, -1);
}

// A video player seeks with byte ranges; the reply must be that part, said so, or a refusal.
TEST_F(ContentServerTest, AVideoIsServedInTheByteRangeAsked) {
  fs::create_directories(folder / "Server" / "Videos");
  // Each byte is the digit of its own offset, so the expected bodies can be read straight off the
  // ranges.
  std::ofstream(folder / "Server" / "Videos" / "v.mp4", std::ios::binary) << "0123456789";
  server = std::make_unique<ContentServer>(folder);
  // An empty contentRange means the reply must not carry a Content-Range header at all.
  struct Case {
    const char* range;
    int status;
    std::string body;
    std::optional<std::string> contentRange;
  };
  // The size is 10, so the last offset is 9. "-3" asks for the last three bytes, 10 - 3 = 7 up to
  // 9; "-30" is cut to the whole and "8-100" to 8-9, both still 206. A start at 10 or a suffix of
  // zero bytes leaves nothing to send, hence 416 with only the size.
  const std::vector<Case> cases = {
      {"bytes=2-4", 206, "234", "bytes 2-4/10"},
      {"bytes=7-", 206, "789", "bytes 7-9/10"},
      {"bytes=-3", 206, "789", "bytes 7-9/10"},
      {"bytes=-30", 206, "0123456789", "bytes 0-9/10"},
      {"bytes=8-100", 206, "89", "bytes 8-9/10"},
      {" bytes=0-0 ", 206, "0", "bytes 0-0/10"},
      {"bytes=10-", 416, "", "bytes */10"},
      {"bytes=-0", 416, "", "bytes */10"},
      // Not one byte range: the whole file.
      {"bytes=0-1,4-5", 200, "0123456789", std::nullopt},
      {"bytes=5-2", 200, "0123456789", std::nullopt},
      {"bytes=x-", 200, "0123456789", std::nullopt},
      {"items=0-2", 200, "0123456789", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    const Reply reply = Get("/videos/v.mp4", {}, {{"Range", c.range}});
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.body, c.body);
    std::optional<std::string> contentRange;
    // Expected on every reply in the table, the 416 and the whole file included, so that a player
    // learns it may seek.
    bool acceptsRanges = false;
    for (const auto& [name, value] : reply.headers) {
      if (name == "Content-Range") contentRange = value;
      if (name == "Accept-Ranges") acceptsRanges = value == "bytes";
    }
    EXPECT_EQ(contentRange, c.contentRange);
    EXPECT_TRUE(acceptsRanges);
  }
  EXPECT_EQ(Get("/videos/v.mp4").body, "0123456789");
}

TEST_F(ContentServerTest, WithoutAFeedThePageIsEmpty) {
  fs::remove(folder / "Server" / "News" / "news.json");
  server = std::make_unique<ContentServer>(folder);
  // Comparing the whole object also shows that no last_key is sent, so a client paging through
  // stops here.
  EXPECT_EQ(nlohmann::json::parse(Get("/news/get").body),
            nlohmann::json({{"news", nlohmann::json::array()}}));
}

}  // namespace
}  // namespace Devserver
