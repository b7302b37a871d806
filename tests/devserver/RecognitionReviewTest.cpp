// The review side of the development backend's recognition-results service: the users of a day,
// a user's outcomes by pages, one outcome, all behind the service's token.
#include "devserver/Backend.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Devserver {
namespace {

using nlohmann::json;

class RecognitionReviewTest : public ::testing::Test {
 protected:
  Reply Send(std::string method, std::string path, std::map<std::string, std::string> query = {},
             std::string body = {},
             Fields headers = {{"x-brisola-service-api-token", "funvale-dev-review-token"}}) {
    return backend.Handle({std::move(method), std::move(path), std::move(query), std::move(headers),
                           std::move(body)});
  }
  // Uploads one outcome, as the signed-in account of `tokens` when given.
  void Upload(int status, const Fields& tokens = {}) {
    const json operation = {{"client",
                             {{"platform", "LinuxPlayer"},
                              {"version", {{"major", 1}, {"minor", 0}, {"patch", 0}}},
                              {"language", "English"}}},
                            {"properties",
                             {{"clientDate", 1798622100000},
                              {"answerTids", {"Word_Apple"}},
                              {"status", status},
                              {"checkAnswer", 0}}},
                            {"request", {{"time", 1}, {"body", "{\"audio\":{}}"}}},
                            {"response", {{"time", 2}, {"body", "{}"}}}};
    Fields headers = tokens;
    headers.emplace_back("x-brisola-service-api-token", "funvale-dev-review-token");
    ASSERT_EQ(
        Send("POST", "/operations/save", {}, json{{"operation", operation}}.dump(), headers).status,
        200);
  }
  Fields SignedIn() {
    const Reply reply =
        Send("POST", "/auth/v3/guestSignUp", {}, json{{"install_id", "i-1"}}.dump());
    const json tokens = json::parse(reply.body);
    return {{"x-brisola-access-token", tokens.at("access_token")},
            {"x-brisola-id-token", tokens.at("id_token")}};
  }
  static std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &utc);
    return day;
  }

  Backend backend{{}, nullptr};
};

TEST_F(RecognitionReviewTest, EveryReviewRequestNeedsTheServiceToken) {
  for (const char* path : {"/operations/users", "/operations/ops", "/operations/operation"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Send("GET", path, {{"date", Today()}}, {}, {}).status, 403);
    EXPECT_EQ(Send("GET", path, {{"date", Today()}}, {}, {{"x-brisola-service-api-token", "guess"}})
                  .status,
              403);
  }
}

TEST_F(RecognitionReviewTest, TheUsersOfADayWithTheirCountsUploadsNameTheirAccount) {
  const Fields tokens = SignedIn();
  Upload(2, tokens);
  Upload(4, tokens);
  Upload(4);
  const Reply reply = Send("GET", "/operations/users", {{"date", Today()}});
  ASSERT_EQ(reply.status, 200);
  const json users = json::parse(reply.body);
  ASSERT_EQ(users["users"].size(), 2u) << reply.body;
  EXPECT_EQ(users["users"]["guest"], 1);
  EXPECT_TRUE(users["last_key"].is_null());
  int signedIn = 0;
  for (const auto& [id, count] : users["users"].items())
    if (id != "guest") signedIn = count.get<int>();
  EXPECT_EQ(signedIn, 2);
  // Another day has none; a date that is no date is refused.
  EXPECT_TRUE(json::parse(Send("GET", "/operations/users", {{"date", "2001-01-01"}}).body)["users"]
                  .empty());
  for (const char* bad : {"", "today", "2001-1-01", "2001-01-01'--"})
    EXPECT_EQ(Send("GET", "/operations/users", {{"date", bad}}).status, 400) << bad;
}

TEST_F(RecognitionReviewTest, OutcomesComeInPagesWithoutBodiesAndOneOutcomeWithThem) {
  for (int i = 0; i < 45; ++i) Upload(i % 3 == 0 ? 2 : 4);
  std::vector<std::string> keys;
  std::optional<std::string> last;
  int pages = 0;
  do {
    std::map<std::string, std::string> query{
        {"user_id", "guest"}, {"date", Today()}, {"limit", "20"}};
    if (last) query["last_key"] = *last;
    const Reply reply = Send("GET", "/operations/ops", query);
    ASSERT_EQ(reply.status, 200) << reply.body;
    const json page = json::parse(reply.body);
    for (const json& item : page["operations"]) {
      keys.push_back(item["key"]);
      EXPECT_TRUE(item["operation"]["request"]["body"].is_null());
      EXPECT_EQ(item["operation"]["properties"]["answerTids"][0], "Word_Apple");
    }
    last =
        page["last_key"].is_string() ? std::optional<std::string>(page["last_key"]) : std::nullopt;
    ++pages;
  } while (last && pages < 10);
  EXPECT_EQ(pages, 3);
  ASSERT_EQ(keys.size(), 45u);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 45u);

  const Reply one = Send("GET", "/operations/operation", {{"operation_key", keys[0]}});
  ASSERT_EQ(one.status, 200);
  const json record = json::parse(one.body);
  EXPECT_EQ(record["key"], keys[0]);
  EXPECT_EQ(record["operation"]["request"]["body"], "{\"audio\":{}}");
  EXPECT_EQ(record["operation"]["response"]["body"], "{}");
  EXPECT_EQ(Send("GET", "/operations/operation", {{"operation_key", "999999"}}).status, 404);
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"limit", "0"}, {"limit", "101"}, {"last_key", "x"}}) {
    std::map<std::string, std::string> query{
        {"user_id", "guest"}, {"date", Today()}, {name, value}};
    EXPECT_EQ(Send("GET", "/operations/ops", query).status, 400) << name << "=" << value;
  }
}

}  // namespace
}  // namespace Devserver
