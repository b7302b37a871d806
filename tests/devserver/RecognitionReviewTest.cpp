// The review side of the development backend's recognition-results service: the users of a day,
// a user's outcomes by pages, one outcome, all behind the service's token.
#include "devserver/Backend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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

// Uploads recognition outcomes through /operations/save and reads them back through the three
// review requests, to check the counts, the filing by day, the paging and the token. Requests pass
// through Send to the backend that target points at, which is the fixture's own except while the
// time zone test puts another in its place. An outcome uploaded without account tokens counts for
// the user "guest"; SignedIn gives the headers that file it under an account instead. The fixture
// is made anew for each test, so counts start from nothing.
class RecognitionReviewTest : public ::testing::Test {
 protected:
  // The default headers carry the service token. Headers passed in replace them instead of adding
  // to them, so an explicit {} sends a request with no token.
  Reply Send(std::string method, std::string path, std::map<std::string, std::string> query = {},
             std::string body = {},
             Fields headers = {{"x-brisola-service-api-token", "funvale-dev-review-token"}}) {
    return target->Handle({std::move(method), std::move(path), std::move(query), std::move(headers),
                           std::move(body)});
  }
  // Uploads one outcome, as the signed-in account of `tokens` when given.
  void Upload(int status, const Fields& tokens = {}) {
    // The request and response bodies are JSON kept as strings; the paging test checks that lists
    // drop them and that a single outcome returns them unchanged.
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
    // Saving needs the service token as well, and passing headers switches off Send's default, so
    // it is added here next to the account's tokens.
    Fields headers = tokens;
    headers.emplace_back("x-brisola-service-api-token", "funvale-dev-review-token");
    // A failed ASSERT returns only from Upload; the calling test goes on and shows the loss in its
    // counts.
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
  // The local date, as the review tool fills its date field.
  static std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
  }
  // Gives the guest's count, 0 when the day lists no guest. A refused request gives -1, so it
  // can't be taken for an empty day.
  std::int64_t UsersOn(const std::string& day) {
    const Reply reply = Send("GET", "/operations/users", {{"date", day}});
    EXPECT_EQ(reply.status, 200) << day;
    return reply.status == 200 ? json::parse(reply.body)["users"].value("guest", 0) : -1;
  }

  Backend backend{{}, nullptr};
  // Where requests go.
  Backend* target = &backend;
};

TEST_F(RecognitionReviewTest, EveryReviewRequestNeedsTheServiceToken) {
  for (const char* path : {"/operations/users", "/operations/ops", "/operations/operation"}) {
    SCOPED_TRACE(path);
    // The query has neither a user_id nor an operation_key, yet 403 is expected on all three
    // paths: the token comes before anything the query lacks.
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
  // The account's id is the backend's choice, so it is found as the one entry that isn't "guest".
  for (const auto& [id, count] : users["users"].items())
    if (id != "guest") signedIn = count.get<int>();
  EXPECT_EQ(signedIn, 2);
  // Another day has none; a date that is no date is refused.
  EXPECT_TRUE(json::parse(Send("GET", "/operations/users", {{"date", "2001-01-01"}}).body)["users"]
                  .empty());
  // Nothing, a word, a month of one digit, and a good date with more text behind it: the whole
  // text must be a date.
  for (const char* bad : {"", "today", "2001-1-01", "2001-01-01'--"})
    EXPECT_EQ(Send("GET", "/operations/users", {{"date", bad}}).status, 400) << bad;
}

// The tool asks for the reviewer's local date; an outcome belongs to the local day it came on,
// also when that is another day in UTC.
TEST_F(RecognitionReviewTest, OutcomesAreFiledByTheLocalDayTheyCameOn) {
  const char* old = std::getenv("TZ");
  // The value is copied because the setenv below may invalidate the pointer getenv gave. Keeping
  // "not set" apart from "set" lets the end of the test restore either.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  struct Zone {
    const char* tz;
    const char* day;    // the local date of 2026-12-30 20:00 UTC there
    const char* other;  // a neighbouring date, with nothing on it
  };
  // In a POSIX TZ the sign is turned round: "-13" is 13 hours ahead of UTC, so 20:00 on the 30th
  // is 09:00 on the 31st there, while "+10" is 10 hours behind, 10:00 on the 30th.
  for (const Zone& zone :
       {Zone{"FVE-13", "2026-12-31", "2026-12-30"}, Zone{"FVW+10", "2026-12-30", "2026-12-31"},
        Zone{"UTC0", "2026-12-30", "2026-12-29"}}) {
    SCOPED_TRACE(zone.tz);
    setenv("TZ", zone.tz, 1);
    // localtime_r need not read TZ again by itself, so the change has to be announced before any
    // date is worked out.
    tzset();
    // A backend for each zone, so an outcome filed for the zone before can't add to the counts.
    Backend local{{}, nullptr};
    target = &local;
    // Fixes the moment of arrival at 2026-12-30 20:00 UTC, and must come before the upload that it
    // dates.
    local.Recognitions().SetClock([] { return std::int64_t{1798660800}; });
    Upload(2);
    EXPECT_EQ(UsersOn(zone.day), 1);
    EXPECT_EQ(UsersOn(zone.other), 0);
    const Reply ops = Send("GET", "/operations/ops", {{"user_id", "guest"}, {"date", zone.day}});
    EXPECT_EQ(ops.status, 200);
    EXPECT_EQ(json::parse(ops.body, nullptr, false)["operations"].size(), 1u);
    // The local backend ends with this pass of the loop, so target must not go on pointing at it.
    target = &backend;
  }
  if (saved)
    setenv("TZ", saved->c_str(), 1);
  else
    unsetenv("TZ");
  // TZ belongs to the whole process; without this, later tests would still work with the last
  // zone.
  tzset();
  // A day the calendar does not have holds nothing.
  EXPECT_EQ(RecognitionResults::LocalDay("2026-02-30"), std::nullopt);
  EXPECT_TRUE(RecognitionResults::LocalDay("2028-02-29"));
}

TEST_F(RecognitionReviewTest, OutcomesComeInPagesWithoutBodiesAndOneOutcomeWithThem) {
  // All 45 are the guest's. With a limit of 20 they come as 20, 20 and 5, so three pages.
  for (int i = 0; i < 45; ++i) Upload(i % 3 == 0 ? 2 : 4);
  std::vector<std::string> keys;
  std::optional<std::string> last;
  // Also the brake: the loop gives up after ten pages, so a last_key that never ends fails the
  // count instead of hanging the test.
  int pages = 0;
  do {
    std::map<std::string, std::string> query{
        {"user_id", "guest"}, {"date", Today()}, {"limit", "20"}};
    // The first request goes without a key; each later one continues from the key of the page
    // before.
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
  // The uploads follow each other closely, so this checks that outcomes of nearly the same time
  // keep separate keys and that none comes twice across a page's edge.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 45u);

  const Reply one = Send("GET", "/operations/operation", {{"operation_key", keys[0]}});
  ASSERT_EQ(one.status, 200);
  const json record = json::parse(one.body);
  EXPECT_EQ(record["key"], keys[0]);
  EXPECT_EQ(record["operation"]["request"]["body"], "{\"audio\":{}}");
  EXPECT_EQ(record["operation"]["response"]["body"], "{}");
  EXPECT_EQ(Send("GET", "/operations/operation", {{"operation_key", "999999"}}).status, 404);
  // Each is added to a query that is otherwise in order, so the 400 can only come from that value.
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"limit", "0"}, {"limit", "101"}, {"last_key", "x"}}) {
    std::map<std::string, std::string> query{
        {"user_id", "guest"}, {"date", Today()}, {name, value}};
    EXPECT_EQ(Send("GET", "/operations/ops", query).status, 400) << name << "=" << value;
  }
}

}  // namespace
}  // namespace Devserver
