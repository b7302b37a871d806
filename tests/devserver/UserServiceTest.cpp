// The development backend's user service: the start-up and login replies with the content's
// server settings, the user's A/B choices and properties, custom properties, the user-properties
// record, the deactivation, and what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/Backend.h"

namespace Devserver {
namespace {

using nlohmann::json;

// GoogleTest builds a new fixture object for each test, so a test starts with its own backend, an
// empty log and no tokens. Requests go straight into Backend::Handle as values, and a test acts as
// a signed-in install from the moment SignUp has filled tokens_.
class UserServiceTest : public ::testing::Test {
 protected:
  // Puts the current tokens first and appends the caller's headers, so an extra header adds to the
  // tokens and does not replace them. Before SignUp the token list is empty and the request goes
  // out unsigned. A null body is sent as an empty string, so this helper cannot send the JSON text
  // null; an empty array or object is still sent as "[]" or "{}".
  Reply Send(std::string method, std::string path, const json& body = nullptr,
             Fields headers = {}) {
    Fields all = tokens_;
    all.insert(all.end(), headers.begin(), headers.end());
    return backend_.Handle({std::move(method),
                            std::move(path),
                            {},
                            std::move(all),
                            body.is_null() ? "" : body.dump()});
  }
  // Calls the backend directly so that tokens from an earlier sign-up are not sent along, then
  // replaces them with the new pair. Calling it twice with the default argument signs up the same
  // install again, which the deactivation test relies on.
  json SignUp(const std::string& install = "install-1") {
    const Reply reply = backend_.Handle(
        {"POST", "/auth/v3/guestSignUp", {}, {}, json{{"install_id", install}}.dump()});
    const json tokens = json::parse(reply.body);
    tokens_ = {{"x-brisola-access-token", tokens.at("access_token")},
               {"x-brisola-id-token", tokens.at("id_token")}};
    return tokens;
  }
  // For starts that should succeed: any other status fails the test, though the body is still
  // parsed and returned. Tests that expect a refusal call Send and look at the status themselves.
  json Startup(const json& body = {{"appVersion", "2.5.0"}}) {
    const Reply reply = Send("POST", "/gate/v7/startup", body);
    EXPECT_EQ(reply.status, 200);
    return json::parse(reply.body);
  }

  // Must stay declared before backend_: members are built in this order, and the backend can
  // already log while it is being constructed. Destruction runs in reverse, so the log also
  // outlives the callback that writes to it.
  std::vector<std::string> log_;
  Backend backend_{{},
                   [this](std::string_view line) { log_.emplace_back(line); },
                   std::filesystem::path(FUNVALE_CONTENT_DIR) / "Server" / "ServerSettings.json"};
  Fields tokens_;
};

TEST_F(UserServiceTest, TheStartUpGivesTheUserAndTheContentsServerSettings) {
  SignUp();
  // The nested braces make abTests an array holding one object with two fields; with one pair of
  // braces fewer it would be the object itself and at(0) below would throw.
  const json reply =
      Startup({{"appVersion", "2.5.0"},
               {"abTests", {{{"testSetName", "Tutorial"}, {"selectedOption", "Tutorial_A"}}}}});
  const json& user = reply.at("user");
  EXPECT_FALSE(user.at("userId").get<std::string>().empty());
  EXPECT_EQ(user.at("country"), "US");
  EXPECT_EQ(user.at("firstAppVersion"), "2.5.0");
  EXPECT_EQ(user.at("abTests").at(0).at("selectedOption"), "Tutorial_A");
  // The key has to be present with a null value; at() throws if it is left out.
  EXPECT_EQ(user.at("email"), nullptr);
  EXPECT_EQ(reply.at("settings").at("version"), "2.5.0");
  // Pinned to the number of test sets in the content's ServerSettings.json, so adding or removing
  // one there means changing this number too.
  EXPECT_EQ(reply.at("settings").at("deviceSettings").at("testSettings").size(), 16u);
  // The content leaves the news address empty: the feed is this server's own.
  EXPECT_EQ(reply.at("settings")
                .at("deviceSettings")
                .at("globalPlatformSettings")
                .at("updatePlatformSettings")
                .at("newsUrl"),
            "http://127.0.0.1/");
  // So are the cartoons' and the songs' videos, with resume bounds that fit their few seconds.
  for (const char* videos : {"cartoonsSettings", "songsSettings"}) {
    const json& settings = reply.at("settings").at("deviceSettings").at(videos);
    EXPECT_EQ(settings.at("serverUrl"), "http://127.0.0.1/videos/") << videos;
    EXPECT_GT(settings.at("minStartSeconds").get<int>(), 0) << videos;
    // The part skipped at the start and the part skipped at the end must together stay under five
    // seconds: 2 and 2 would pass, 2 and 3 would not.
    EXPECT_LT(settings.at("minStartSeconds").get<int>() + settings.at("minEndSeconds").get<int>(),
              5)
        << videos;
  }
  // And the licensed edition's lesson videos.
  EXPECT_EQ(reply.at("settings").at("deviceSettings").at("marwenSettings").at("videoUrl"),
            "http://127.0.0.1/videos/");

  // The same user at the next login and at the settings-and-login exchange, choices kept.
  const json again = json::parse(Send("POST", "/funvale/userservice/api/v6/login",
                                      {{"appVersion", "2.6.0"}, {"abTests", json::array()}})
                                     .body);
  // This login reports a later version and an empty list of choices. Neither overwrites what is
  // stored: the first version stays 2.5.0, and the empty array does not clear the Tutorial choice.
  EXPECT_EQ(again.at("user").at("userId"), user.at("userId"));
  EXPECT_EQ(again.at("user").at("firstAppVersion"), "2.5.0");
  EXPECT_EQ(again.at("user").at("abTests"), user.at("abTests"));
  // Here the settings object is the whole body, while the start-up reply holds it under
  // "settings".
  const Reply settings = Send("GET", "/ak/userservice/api/settings");
  EXPECT_EQ(json::parse(settings.body).at("deviceSettings"),
            reply.at("settings").at("deviceSettings"));
}

TEST_F(UserServiceTest, UserUpdatesAndUserProperties) {
  SignUp();
  const std::string id = Startup().at("user").at("userId");
  // Neither the body nor a header names the user here, so the tokens alone decide whose record is
  // updated.
  const Reply update =
      Send("POST", "/funvale/userservice/v3/user/",
           {{"abTests", {{{"testSetName", "Onboarding"}, {"selectedOption", "X"}}}}});
  EXPECT_EQ(json::parse(update.body).at("abTests").at(0).at("testSetName"), "Onboarding");
  const Reply properties =
      Send("POST", "/funvale/userservice/v3/user/",
           {{"userId", id},
            {"userProperties", {{"difficultySet", 5.0}, {"ChildName", "Ann"}, {"x", 2.5}}}},
           {{"ApplicationUserId", id}});
  ASSERT_EQ(properties.status, 200);
  // Property values come back as texts whatever type they were sent as. A whole number loses its
  // fraction, so 5.0 becomes "5", while 2.5 becomes "2.5".
  EXPECT_EQ(json::parse(properties.body).at("userProperties"),
            (json{{"difficultySet", "5"}, {"ChildName", "Ann"}, {"x", "2.5"}}));
  EXPECT_EQ(Startup().at("user").at("userProperties").at("difficultySet"), "5");
  // The tokens are valid but the header names another user, so the answer is 403 and not the 401
  // of a request without tokens.
  EXPECT_EQ(Send("POST", "/funvale/userservice/v3/user/", {{"userProperties", {{"a", 1}}}},
                 {{"ApplicationUserId", "999"}})
                .status,
            403);
  // The child's name went through the backend in the update above, and no log line may repeat it.
  for (const std::string& line : log_) EXPECT_EQ(line.find("Ann"), std::string::npos) << line;
}

TEST_F(UserServiceTest, CustomPropertiesAreTextsInTheOrderWrittenAndNullDeletes) {
  SignUp();
  const std::string id = Startup().at("user").at("userId");
  const std::string path = "/funvale/userservice/api/user/" + id + "/properties";
  // The save is itself JSON, but it travels as a string and is stored as opaque text.
  EXPECT_EQ(
      Send("POST", path, {{"Save_Puzzles", R"({"SaveVersion":3})"}, {"Language", "German"}}).status,
      200);
  // A write merges into the stored properties: the null removes Language, and Save_Puzzles, which
  // this body does not mention, is still there in the read below.
  EXPECT_EQ(Send("POST", path, {{"Language", nullptr}}).status, 200);
  const Reply read = Send("GET", path);
  const json body = json::parse(read.body);
  EXPECT_TRUE(body.at("lastUpdateTime").is_string());
  EXPECT_EQ(body.at("data"), (json{{"Save_Puzzles", R"({"SaveVersion":3})"}}));
  // The same save sent as a nested object is refused, since a value must be a text or null. The
  // next line checks that the body as a whole must be an object.
  EXPECT_EQ(Send("POST", path, {{"Save_Puzzles", {{"SaveVersion", 3}}}}).status, 400);
  EXPECT_EQ(Send("POST", path, json::array()).status, 400);
  // The id in the path has to be that of the user the tokens belong to.
  EXPECT_EQ(Send("GET", "/funvale/userservice/api/user/12345/properties").status, 403);
}

TEST_F(UserServiceTest, TheUserPropertiesRecord) {
  SignUp();
  Startup();
  const std::string path = "/funvale/userservice/v3/user/properties";
  const json empty = json::parse(Send("GET", path).body);
  // Reading before the first write gives an empty object, not an error.
  EXPECT_EQ(empty.at("data"), json::object());
  const json written = json::parse(Send("POST", path, {{"colour", "blue"}}).body);
  EXPECT_EQ(written.at("data"), (json{{"colour", "blue"}}));
  EXPECT_FALSE(written.at("lastModifiedDate").get<std::string>().empty());
  // Compares the whole reply, including lastModifiedDate, so a read must return the date of the
  // write and not set a new one.
  EXPECT_EQ(json::parse(Send("GET", path).body), written);
}

TEST_F(UserServiceTest, ADeactivatedUserIsGoneAndTheInstallSignsUpAsANewOne) {
  SignUp();
  const std::string id = Startup().at("user").at("userId");
  // Leaves a save behind under the old id, so that the last check can tell a new user from the old
  // one given a new number.
  Send("POST", "/funvale/userservice/api/user/" + id + "/properties", {{"Save_A", "x"}});
  EXPECT_EQ(Send("POST", "/funvale/userservice/api/v2/user/deactivate").status, 200);
  // tokens_ still holds the pair from before the deactivation, and that pair must stop working at
  // once.
  EXPECT_EQ(Send("POST", "/gate/v7/startup", json::object()).status, 401);
  // Uses the same install id as before, yet the ids must differ and the new user's properties must
  // be empty.
  SignUp();
  const json user = Startup().at("user");
  EXPECT_NE(user.at("userId"), id);
  const std::string path =
      "/funvale/userservice/api/user/" + user.at("userId").get<std::string>() + "/properties";
  EXPECT_EQ(json::parse(Send("GET", path).body).at("data"), json::object());
}

TEST_F(UserServiceTest, RefusesWithoutTokensAndBadBodies) {
  EXPECT_EQ(Send("POST", "/gate/v7/startup", json::object()).status, 401);
  SignUp();
  // Bypasses Send, which would dump the text as a quoted JSON string and so make it valid JSON.
  EXPECT_EQ(backend_.Handle({"POST", "/gate/v7/startup", {}, tokens_, "not json"}).status, 400);
  // One byte over the limit. A body of spaces is not valid JSON either, so getting 413 and not 400
  // shows that the size is judged before the body is parsed.
  EXPECT_EQ(backend_
                .Handle({"POST",
                         "/gate/v7/startup",
                         {},
                         tokens_,
                         std::string(UserService::MaxBodyBytes + 1, ' ')})
                .status,
            413);
  // Outside input never changes what the database runs.
  const json hostile = Startup({{"appVersion", "1'); DROP TABLE user_records; --"}});
  // The version has to come back character for character, neither cut nor escaped.
  EXPECT_EQ(hostile.at("user").at("firstAppVersion"), "1'); DROP TABLE user_records; --");
  // A later ordinary start still finds the same user, so the stored record survived the text
  // above.
  EXPECT_EQ(Startup().at("user").at("userId"), hostile.at("user").at("userId"));
}

// Builds its own backend because the fixture's is given the real settings path. The message is
// expected during construction, before any request, and as the first line logged.
TEST(UserServiceSettings, AMissingSettingsFileServesNoneAndSaysSo) {
  std::vector<std::string> log;
  Backend backend(
      {}, [&](std::string_view line) { log.emplace_back(line); }, "/nonexistent.json");
  // An assertion and not an expectation, since log[0] on an empty vector is undefined behaviour.
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log[0].find("cannot be read"), std::string::npos);
}

TEST_F(UserServiceTest, ARatingIsTakenFromASignedInInstallOnly) {
  const json rating = {{"rating", "5"},
                       {"date", "2024-03-05 10:00:00"},
                       {"feedback", "Lovely"},
                       {"session", 4},
                       {"condition", "none"}};
  // The same body is accepted after SignUp, so this 401 comes from the absent tokens and not from
  // the rating.
  EXPECT_EQ(Send("POST", "/funvale/stat/v1/comment", rating).status, 401);
  SignUp();
  const Reply reply = Send("POST", "/funvale/stat/v1/comment", rating);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(json::parse(reply.body), json::object());
  // A non-empty array is valid JSON, so the 400 is about the body not being an object.
  EXPECT_EQ(Send("POST", "/funvale/stat/v1/comment", json::array({1})).status, 400);
  EXPECT_EQ(Send("GET", "/funvale/stat/v1/comment").status, 404);
}

TEST_F(UserServiceTest, TheWorksheetMailRequestNeedsASignedInInstallAndAnAddress) {
  // Builds the exchange by hand because Send has no parameter for a query. tokens_ is captured by
  // reference and copied at each call, so the same lambda is unsigned before SignUp and signed
  // after it.
  const auto mail = [&](std::string query) {
    Exchange exchange{"GET", "/funvale/userservice/api/user/subscription/printout/",
                      ParseQuery(query), tokens_, ""};
    return backend_.Handle(exchange);
  };
  EXPECT_EQ(mail("email=mum%40example.com").status, 401);
  SignUp();
  // %2B is an encoded plus sign and %40 an at sign, so the address holds a character that a raw
  // query would turn into a space.
  const Reply reply = mail("email=mum%2Bkids%40example.com");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(json::parse(reply.body), json::object());
  // A missing address and an empty one are refused alike.
  EXPECT_EQ(mail("").status, 400);
  EXPECT_EQ(mail("email=").status, 400);
  for (const std::string& line : log_) EXPECT_EQ(line.find("mum"), std::string::npos) << line;
}

TEST_F(UserServiceTest, TheRepliesTheClientTakesItsJwtFromCarryOne) {
  SignUp();
  // Returns an empty string when the header is absent, so comparing with "" below means that no
  // token was sent.
  const auto jwt = [](const Reply& reply) {
    for (const auto& [name, value] : reply.headers)
      if (SameFieldName(name, "x-jwt-token")) return value;
    return std::string();
  };
  const json login = {{"appVersion", "2.5.0"}};
  for (const char* path :
       {"/gate/v7/startup", "/funvale/userservice/api/v6/login", "/funvale/userservice/v3/user/"}) {
    const Reply reply = Send("POST", path, login);
    ASSERT_EQ(reply.status, 200) << path;
    // A signed token in three parts, naming the user.
    const std::string token = jwt(reply);
    // Two dots separate three parts. This looks at the token's shape and does not verify its
    // signature.
    EXPECT_EQ(std::count(token.begin(), token.end(), '.'), 2) << path;
  }
  EXPECT_EQ(jwt(Send("POST", "/funvale/userservice/v3/user/", "not an object")), "")
      << "a refusal carries none";
  // From here Send carries no tokens, so the start-up is refused for a different reason than the
  // bad body above.
  tokens_.clear();
  EXPECT_EQ(jwt(Send("POST", "/gate/v7/startup", login)), "");
}

}  // namespace
}  // namespace Devserver

namespace Devserver {
namespace {

// The options a settings file offers for a test set; empty when it has none.
std::vector<std::string> Offered(const nlohmann::json& settings, const std::string& set) {
  // Collects the options of each test in each matching entry into one flat list, in file order. An
  // unknown set gives an empty list, but an entry lacking one of the keys read here throws.
  std::vector<std::string> options;
  for (const auto& entry : settings.at("testSettings"))
    if (entry.at("testSetName") == set)
      for (const auto& test : entry.at("tests"))
        for (const auto& option : test.at("testOptions")) options.push_back(option);
  return options;
}

TEST(ServedSettings, TheDefaultPassesTheOnboardingAndTheOnboardingFileOffersTheQuestionnaire) {
  const std::filesystem::path content = FUNVALE_CONTENT_DIR;
  // A file that cannot be opened reads as empty input, which makes parse throw and the test fail
  // here.
  const auto defaults =
      nlohmann::json::parse(std::ifstream(content / "Server" / "ServerSettings.json"));
  const auto onboarding = nlohmann::json::parse(
      std::ifstream(content.parent_path() / "tests" / "app" / "onboarding-settings.json"));
  using Options = std::vector<std::string>;
  // An unattended start reaches the menu: the tutorial style shows no questionnaire (and, unlike
  // "Pass", asks for no pages, so the start logs no error).
  EXPECT_EQ(Offered(defaults, "Onboarding"), Options{"Tutorial"});
  EXPECT_EQ(Offered(onboarding, "Onboarding"), Options{"std_{1;2;6}"});
  EXPECT_EQ(Offered(onboarding, "Tutorial"), Options{"enabled"});
  // Otherwise the same settings, so a visible run with the file differs only there.
  auto rest = onboarding;
  // Works on a copy and overwrites the options that are allowed to differ with the default ones:
  // Onboarding's "std_{1;2;6}" becomes "Tutorial" again. Only the first test of an entry is
  // levelled out, so any other difference still breaks the comparison below.
  for (auto& entry : rest.at("testSettings")) {
    if (entry.at("testSetName") == "Onboarding")
      entry["tests"][0]["testOptions"] = Offered(defaults, "Onboarding");
    if (entry.at("testSetName") == "Tutorial")
      entry["tests"][0]["testOptions"] = Offered(defaults, "Tutorial");
  }
  EXPECT_EQ(rest, defaults);
  // The cartoons' runs put the cartoons and songs first behind the locomotive, nothing else.
  auto cartoons = nlohmann::json::parse(
      std::ifstream(content.parent_path() / "tests" / "app" / "cartoons-settings.json"));
  // The same method with one permitted difference, the options of MainMenuABTests.
  for (auto& entry : cartoons.at("testSettings"))
    if (entry.at("testSetName") == "MainMenuABTests")
      entry["tests"][0]["testOptions"] = Offered(defaults, "MainMenuABTests");
  EXPECT_EQ(cartoons, defaults);
}

}  // namespace
}  // namespace Devserver
