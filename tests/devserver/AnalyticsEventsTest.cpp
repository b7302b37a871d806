// The development backend keeps the app's analytics packets, and refuses what is not one.
#include "devserver/AnalyticsEvents.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "devserver/Backend.h"

namespace Devserver {
namespace {

using nlohmann::json;

// Builds a record with the attributes the store reads. With the default null, "event_properties"
// is left out altogether rather than sent as null. The null "sub" stays in, so each packet made
// from it also shows that a null attribute is accepted.
json Record(const std::string& name, const json& properties = nullptr) {
  json record{
      {"type", "client"},
      {"source", "funvale"},
      {"name", name},
      {"uid", "account-7"},
      {"time", 1700000000},
      {"event_attributes",
       {{"device_id", "device-1"}, {"session_id", "s-1"}, {"user_id", "7"}, {"sub", nullptr}}}};
  if (!properties.is_null()) record["event_properties"] = properties;
  return record;
}

// Wraps a body as the exchange the analytics path expects. The key has a default so that only the
// test of a wrong key has to name one.
Exchange Post(const std::string& body, const std::string& key = "funvale-dev-analytics-key") {
  return {"POST", "/analytics/v1/events", {}, {{"X-Brisola-Analytics-Key", key}}, body};
}

class AnalyticsEventsTest : public ::testing::Test {
 protected:
  // Declared before the backend, whose log callback writes into it: members are built in order and
  // destroyed in reverse, so the vector outlives its writer.
  std::vector<std::string> log;
  Backend backend{{}, [this](std::string_view line) { log.emplace_back(line); }};
};

TEST_F(AnalyticsEventsTest, APacketIsStoredRecordByRecordInOrder) {
  // The JSON library turns a braced list into an object only if every item is a pair starting with
  // a string. The outer list therefore becomes an object, and the list of two records an array.
  const json packet{
      {"events", {Record("install"), Record("playtime", {{"game", "Dino"}, {"email", "a@b.c"}})}}};
  // The indented dump spreads the body over many lines, so the packet has to be read as JSON and
  // not line by line.
  const Reply reply = backend.Handle(Post(packet.dump(2)));
  ASSERT_EQ(reply.status, 200) << reply.body;
  const auto stored = backend.Analytics().Stored();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].name, "install");
  EXPECT_EQ(stored[0].uid, "account-7");
  EXPECT_EQ(stored[0].userId, "7");
  EXPECT_EQ(stored[0].time, 1700000000);
  // A record sent without properties is stored with empty text, not "null" or "{}".
  EXPECT_EQ(stored[0].properties, "");
  EXPECT_EQ(stored[1].name, "playtime");
  // Properties are stored as JSON text; parsing them keeps the check independent of spacing and
  // key order.
  EXPECT_EQ(json::parse(stored[1].properties).at("game"), "Dino");
  // The log counts records; it shows none of their content.
  for (const std::string& line : log) EXPECT_EQ(line.find("a@b.c"), std::string::npos) << line;
  EXPECT_NE(std::find(log.begin(), log.end(), "analytics: stored 2 events"), log.end());
}

// One rejected exchange and its expected status. The name becomes part of the test's name, so it
// may hold only letters and digits.
struct Refusal {
  const char* name;
  Exchange exchange;
  int status;
};

class AnalyticsRefusals : public AnalyticsEventsTest,
                          public ::testing::WithParamInterface<Refusal> {};

// The empty store matters as much as the status: in "NamelessRecord" a valid record precedes the
// bad one, and it must not be kept either.
TEST_P(AnalyticsRefusals, StoreNothing) {
  EXPECT_EQ(backend.Handle(GetParam().exchange).status, GetParam().status);
  EXPECT_TRUE(backend.Analytics().Stored().empty());
}

// Each case spoils one thing. "NoKey" carries a well-formed empty packet, so its 403 comes from
// the key alone. "Get" has no key either but expects 405, so the method has to be judged before
// the key.
INSTANTIATE_TEST_SUITE_P(
    Packets, AnalyticsRefusals,
    ::testing::Values(
        Refusal{"WrongKey", Post(json{{"events", {Record("a")}}}.dump(), "other"), 403},
        Refusal{"NoKey",
                Exchange{
                    "POST", "/analytics/v1/events", {}, {}, json{{"events", json::array()}}.dump()},
                403},
        Refusal{"NotJson", Post("<html>"), 400},
        Refusal{"NoEvents", Post(json{{"records", json::array()}}.dump()), 400},
        Refusal{"NamelessRecord",
                Post(json{{"events", {Record("a"), json{{"type", "client"}}}}}.dump()), 400},
        Refusal{"TextTime", Post(json{{"events", {json{{"name", "a"}, {"time", "soon"}}}}}.dump()),
                400},
        Refusal{"PropertiesList",
                Post(json{{"events", {json{{"name", "a"}, {"event_properties", json::array()}}}}}
                         .dump()),
                400},
        Refusal{"Get", Exchange{"GET", "/analytics/v1/events", {}, {}, {}}, 405}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnalyticsEventsStore, RecordsSurviveARestartOfTheServer) {
  // The process id keeps simultaneous runs apart. Clearing the folder first drops what an
  // interrupted run with the same id left behind; a folder that does not exist is no error.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("analytics-events-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  {
    // The inner scope destroys this backend before the next one opens the same folder, so the
    // record can only come from disk.
    Backend backend(folder, {});
    ASSERT_EQ(backend.Handle(Post(json{{"events", {Record("sessionStart")}}}.dump())).status, 200);
  }
  Backend again(folder, {});
  ASSERT_EQ(again.Analytics().Stored().size(), 1u);
  EXPECT_EQ(again.Analytics().Stored()[0].name, "sessionStart");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Devserver

namespace Devserver {
namespace {

// An account-deletion request in a packet deletes the account's data once its e-mail matches.
TEST_F(AnalyticsEventsTest, ADeletionRequestWithTheAccountsEmailDeletesItsData) {
  // Both accounts hold a save but only one has an address, so the second shows that the deletion
  // stays within the account it names.
  AccountStore& accounts = backend.Accounts();
  const std::int64_t parent = accounts.UserForInstall("install-parent");
  const std::int64_t other = accounts.UserForInstall("install-other");
  accounts.SetEmail(parent, "parent@example.com");
  accounts.SetCustomProperty(parent, "Save_Dino", std::string("{}"));
  accounts.SetCustomProperty(other, "Save_Dino", std::string("{}"));
  // Each packet holds three records: a playtime and the deletion request under the parent's id,
  // and an install under the default user "7".
  auto request = [&](const std::string& email) {
    json record = Record("client_user_delete_account_request_telvane",
                         {{"email", email}, {"userId", std::to_string(parent)}});
    record["event_attributes"]["user_id"] = std::to_string(parent);
    json mine = Record("playtime");
    mine["event_attributes"]["user_id"] = std::to_string(parent);
    return Post(json{{"events", {mine, Record("install"), record}}}.dump());
  };

  // A wrong address still gets 200, since the packet itself is valid; the account is simply left
  // as it was.
  ASSERT_EQ(backend.Handle(request("someone@example.com")).status, 200);
  EXPECT_EQ(accounts.EmailOf(parent), "parent@example.com");
  EXPECT_EQ(accounts.CustomProperties(parent).size(), 1u);

  ASSERT_EQ(backend.Handle(request("parent@example.com")).status, 200);
  EXPECT_EQ(accounts.EmailOf(parent), "");
  EXPECT_TRUE(accounts.CustomProperties(parent).empty());
  EXPECT_EQ(accounts.CustomProperties(other).size(), 1u);
  // The playtime records of both packets must be gone, including the one sent alongside the
  // successful request. The install records of user "7" remain, which is why the store is not
  // empty and this loop has something to check.
  for (const auto& event : backend.Analytics().Stored())
    EXPECT_NE(event.userId, std::to_string(parent)) << event.name;
  EXPECT_FALSE(backend.Analytics().Stored().empty());
  for (const std::string& line : log)
    EXPECT_EQ(line.find("parent@example.com"), std::string::npos) << line;
}

}  // namespace
}  // namespace Devserver
