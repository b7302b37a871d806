// The app's remote service against the loopback server: the start-up steps for a fresh install,
// a known user and offline mode; every user and custom-property command's request; what the
// login replies change; user properties; the user deletion.
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Json.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/DeviceIdHelper.h"
#include "shell/backend/commands/RemoteCommandGetSettings.h"
#include "shell/backend/commands/RemoteCommandGetSettingsAndLogin.h"
#include "tests/shell/backend/AppBackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using nlohmann::json;
using Platform::Testing::RecordedRequest;
using Platform::Testing::ScriptedReply;
using Remote::IRemoteCommand;

constexpr const char* kStartup = "/gate/v7/startup";
// The user id is part of the path, so replies scripted for it serve user 77 alone.
constexpr const char* kProperties = "/funvale/userservice/api/user/77/properties";
constexpr const char* kUser = "/funvale/userservice/v3/user/";

// Scripts the backend's answers, runs the start-up steps or single commands, and checks the
// headers of what was sent. Tests that skip RunStartup must give the tokens and start the queues
// themselves, since commands are only carried out while those run.
class AppRemoteServiceTest : public AppBackendTest {
 protected:
  // The sign-up and the start-up answered; the user is "77".
  void ScriptStartup(const json& user = User("77"), const json& settings = json::object()) {
    // The tokens in this reply have to be the "access-1" and "id-1" that ExpectAppHeaders looks
    // for, the same pair GiveTokens sets.
    server.Script("POST", "/auth/v3/guestSignUp", {ScriptedReply::Answer(200, TokenReply())});
    server.Script("POST", kStartup,
                  {ScriptedReply::Answer(200, LoginReply(user, settings))
                       .WithHeader("date", "Tue, 05 Mar 2024 10:00:00 GMT")});
    server.Script("GET", kProperties,
                  {ScriptedReply::Answer(200, R"({"lastUpdateTime":"x","data":{}})")});
    server.Script("POST", kProperties, {ScriptedReply::Answer(200, "{}")});
    // This answer names user 77 even when `user` is another one.
    server.Script("POST", kUser, {ScriptedReply::Answer(200, User("77").dump())});
  }
  // DoStartup, LoadCustomProperties and ApplySaves as the loading tasks run them.
  void RunStartup() {
    // One context goes through all three steps, and it does not allow continuing after an error. A
    // failed ASSERT leaves only this helper, so the calling test still goes on to its own checks.
    auto context = Context();
    ASSERT_TRUE(Run(remote->DoStartup(context)));
    ASSERT_TRUE(Run(remote->LoadCustomProperties(context)));
    ASSERT_TRUE(Run(remote->ApplySaves(context)));
  }
  // Called before RunStartup, this makes the install a known one: IsFirstStart is then false.
  void StoreUser(const json& user) {
    account->UserServerData().SetValue(
        std::make_shared<App::UserServerData>(Base::Json::FromJson<App::UserServerData>(user)));
  }
  // Steps until no command is running or queued.
  bool Settle() {
    // All three counts must be zero in the same step, because a command can still be waiting in
    // one place when the others are empty. An update that is merely scheduled for the upload loop
    // is not counted, so tests step past the loop's pass before settling.
    return StepUntil([&] {
      return remote->StartedCount() == 0 && remote->QueuedCount() == 0 &&
             remote->DelayedCount() == 0;
    });
  }
  // Starts the command and waits for its end.
  template <class T>
  IRemoteCommand& RunCommand(Remote::CommandParameters parameters = {}) {
    // Cleared first, so that the end of an earlier command cannot satisfy this wait.
    ended_ = nullptr;
    // The callback writes to a member and not to a local, so one that arrives after the wait has
    // given up still writes to a live object.
    remote->CreateAndStartRemoteCommand<T>(std::move(parameters),
                                           [this](IRemoteCommand& c) { ended_ = &c; });
    EXPECT_TRUE(StepUntil([&] { return ended_ != nullptr; }));
    return *ended_;
  }
  // For the JWT only the presence of the header is compared, not its value. The login request is
  // the one checked here to go without it.
  static void ExpectAppHeaders(const RecordedRequest& request, bool jwt) {
    EXPECT_EQ(request.Header("Content-Type"), "application/json") << request.path;
    EXPECT_EQ(request.Header("Accept"), "application/json") << request.path;
    EXPECT_EQ(request.Header("x-brisola-access-token"), "access-1") << request.path;
    EXPECT_EQ(request.Header("x-brisola-id-token"), "id-1") << request.path;
    EXPECT_EQ(request.Header("x-jwt-token").has_value(), jwt) << request.path;
  }

  IRemoteCommand* ended_ = nullptr;
};

// The registered save has content ready, so the missing upload shows that a first start holds
// saves back, not that there was nothing to send.
TEST_F(AppRemoteServiceTest, AFreshInstallStartsUpReadsItsPropertiesAndSendsNoSaves) {
  Configure();
  // With a single option in the set the choice is certain, and the braces in its name must come
  // through unchanged.
  ScriptStartup(User("77"), SettingsWithTests({{"MainMenuABTests", {"Menu_{5}"}}}));
  RecordingSave save("Puzzles");
  save.current = App::ServerSaveContainer{3, std::vector<std::optional<std::string>>{"x"}};
  account->ServerSaves.RegisterRemoteSave(save);
  RunStartup();
  EXPECT_TRUE(remote->IsFirstStart());
  // Settling before the requests are read lets late ones arrive, so the exact list below would
  // show an unexpected upload as well.
  ASSERT_TRUE(Settle());

  std::vector<std::string> sent;
  for (const RecordedRequest& r : server.Requests()) sent.push_back(r.method + " " + r.path);
  EXPECT_EQ(sent, (std::vector<std::string>{"POST /auth/v3/guestSignUp", "POST /gate/v7/startup",
                                            std::string("GET ") + kProperties}));
  const RecordedRequest startup = RequestsTo(kStartup).at(0);
  ExpectAppHeaders(startup, true);
  EXPECT_EQ(startup.query, "");
  json body = json::parse(startup.body);
  EXPECT_FALSE(body.at("deviceId").get<std::string>().empty());
  // The id in the body is a different one from the id the auth info holds.
  EXPECT_NE(body.at("deviceId"), authInfo->DeviceId());
  body.erase("deviceId");
  // Both copies of the OS version are compared before either is erased. What depends on the
  // machine or the install is taken out, so that the rest can be compared as a whole.
  EXPECT_EQ(body.at("os_version").get<std::string>(), body["deviceProperties"]["osVersion"]);
  body.erase("os_version");
  body["deviceProperties"].erase("osVersion");
  body["deviceProperties"].erase("model");
  // Whole-object equality: a field added to or dropped from the start-up request fails here, and
  // the null fields must be present as nulls.
  EXPECT_EQ(body, (json{{"isClientGeneratedId", false},
                        {"appVersion", "2.5.0"},
                        {"language", account->Language()},
                        {"store", "GooglePlay"},
                        {"actualInternalCampaignId", nullptr},
                        {"deviceProperties",
                         {{"osFamily", "Android"},
                          {"idfv", ""},
                          {"adid", ""},
                          {"android_id", Account::DeviceIdHelper::AndroidId()}}},
                        {"iadProperties", nullptr},
                        {"analyticProperties", nullptr},
                        {"abTests", nullptr},
                        {"email", ""},
                        {"platform", "Android"},
                        {"version", "2.5.0"},
                        {"test", false},
                        {"install_id", authInfo->InstallId()},
                        {"os_family", "Android"},
                        {"model", "Android Mobile"}}));
  EXPECT_TRUE(account->IsLoaded());
  EXPECT_EQ(account->UserId(), 77);
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("MainMenuABTests"), "Menu_{5}");
  // The start-up reply carries a date header, yet the last request time still has no value after
  // it.
  EXPECT_EQ(account->LastRequestServerTime().Value(), std::nullopt);
}

TEST_F(AppRemoteServiceTest, AKnownUserUploadsItsSavesOnceAWeek) {
  // Days since the last upload and the uploads expected: 8 days is past the week and sends one, 6
  // days is within it and sends none.
  for (const auto& [days, uploads] : std::vector<std::pair<int, std::size_t>>{{8, 1}, {6, 0}}) {
    Reconfigure();
    // Fixes "now" for the whole pass, so the age of the last upload does not depend on the real
    // date.
    Base::ClockOverride clock(Base::DateTime(2024, 3, 20, Base::DateTimeKind::Utc));
    ScriptStartup();
    StoreUser(User("77"));
    // Gives 12 March for 8 days and 14 March for 6.
    account->CustomPropertiesLastServerTime().SetValue(
        Base::DateTime(2024, 3, 20, Base::DateTimeKind::Utc).AddDays(-days));
    RecordingSave save("Puzzles");
    save.current = App::ServerSaveContainer{3, std::vector<std::optional<std::string>>{"x"}};
    account->ServerSaves.RegisterRemoteSave(save);
    RunStartup();
    EXPECT_FALSE(remote->IsFirstStart());
    ASSERT_TRUE(Settle());
    // The download and the upload share this path, so the count also shows that a known user's
    // start-up does not fetch the properties.
    EXPECT_TRUE(RequestsTo(kProperties).size() == uploads) << days;
    if (uploads == 1) {
      const RecordedRequest upload = RequestsTo(kProperties).at(0);
      EXPECT_EQ(upload.method, "POST");
      ExpectAppHeaders(upload, true);
      // The save travels as a JSON string inside the JSON body, so parsing the body once leaves it
      // as text. Its key is "Save_" plus the save's name.
      EXPECT_EQ(json::parse(upload.body),
                (json{{"Save_Puzzles", R"({"SaveVersion":3,"StringData":["x"]})"}}));
      // The upload moves the stored time from 12 March to the overridden now, so the next week
      // counts from here. The start-up reply's date, 5 March, is not what is stored.
      EXPECT_EQ(account->CustomPropertiesLastServerTime().Value(),
                Base::DateTime(2024, 3, 20, Base::DateTimeKind::Utc));
    }
  }
}

// The replies are scripted all the same, so a request sent by mistake would be answered and
// counted. The start-up steps must still succeed offline.
TEST_F(AppRemoteServiceTest, OfflineNothingIsSent) {
  Configure(true);
  ScriptStartup();
  RunStartup();
  remote->SavesUpdate({});
  remote->UpdateUserProperties("a", Base::Any::From(1));
  // Gives anything queued or delayed by the two calls above time to show up before the count is
  // read.
  StepSeconds(3.0f);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_FALSE(account->IsLoaded());
}

TEST_F(AppRemoteServiceTest, EachCommandsPathQueryHeadersAndBody) {
  Configure();
  ScriptStartup();
  StoreUser(User("77"));
  GiveTokens();
  // A token is already stored, so the login's missing JWT header below is the command's doing and
  // not for want of a token.
  authInfo->SetJwtAccessToken("jwt-1");
  // Puts a choice in place for the login body's "abTests" to carry.
  account->SetAbTestSelectedOptionBySetName("Tutorial", "Tutorial_A");
  // The reply brings a new JWT in its header, which must replace "jwt-1" once the login has ended.
  server.Script(
      "POST", "/funvale/userservice/api/v6/login",
      {ScriptedReply::Answer(200, LoginReply(User("77"))).WithHeader("x-jwt-token", "jwt-2")});
  server.Script("GET", "/ak/userservice/api/settings",
                {ScriptedReply::Answer(200, R"({"deviceSettings":{},"crossPromoApps":[]})")});
  server.Script("POST", "/funvale/userservice/api/v2/user/deactivate",
                {ScriptedReply::Answer(200, "{}")});
  remote->ProcessAccessTokenAsync();
  remote->ProcessCommandQueueV3Async();
  remote->ProcessDelayedCommandsAsync();

  RunCommand<App::RemoteCommandGetSettingsAndLogin>();
  const RecordedRequest login = server.Requests().back();
  EXPECT_EQ(login.method + " " + login.path, "POST /funvale/userservice/api/v6/login");
  // The query writes the boolean as "False", while the JSON bodies carry it as false.
  EXPECT_EQ(login.query, "platform=Android&version=2.5.0&test=False");
  ExpectAppHeaders(login, false);
  EXPECT_EQ(json::parse(login.body).at("abTests"),
            (json::array({{{"testSetName", "Tutorial"}, {"selectedOption", "Tutorial_A"}}})));
  EXPECT_EQ(authInfo->JwtAccessToken(), "jwt-2");

  RunCommand<App::RemoteCommandGetSettings>();
  const RecordedRequest settings = server.Requests().back();
  EXPECT_EQ(settings.method + " " + settings.path, "GET /ak/userservice/api/settings");
  EXPECT_EQ(settings.query, "platform=Android&version=2.5.0&test=False");
  ExpectAppHeaders(settings, true);
  EXPECT_EQ(settings.body, "");

  // Without the ApplicationUserId header, unlike the property update to the same path further
  // down. Other tests tell the two requests apart by it.
  remote->ForceUpdateUser({});
  // Requests().back() is the wanted request only once everything queued has gone out.
  ASSERT_TRUE(Settle());
  const RecordedRequest update = server.Requests().back();
  EXPECT_EQ(update.method + " " + update.path, std::string("POST ") + kUser);
  ExpectAppHeaders(update, true);
  EXPECT_FALSE(update.Header("ApplicationUserId"));
  EXPECT_TRUE(json::parse(update.body).contains("deviceProperties"));

  remote->ForceUpdateUserProperties(
      App::FunvaleRemoteService::Properties{{"a", Base::Any::From(1)}});
  ASSERT_TRUE(Settle());
  const RecordedRequest properties = server.Requests().back();
  EXPECT_EQ(properties.method + " " + properties.path, std::string("POST ") + kUser);
  ExpectAppHeaders(properties, true);
  EXPECT_EQ(properties.Header("ApplicationUserId"), "77");
  json propertiesBody = json::parse(properties.body);
  EXPECT_FALSE(propertiesBody.at("deviceId").get<std::string>().empty());
  propertiesBody.erase("deviceId");
  EXPECT_EQ(propertiesBody, (json{{"userId", "77"},
                                  {"store", "GooglePlay"},
                                  {"appVersion", "2.5.0"},
                                  {"language", account->Language()},
                                  {"userProperties", {{"a", 1}}}}));

  remote->SendCustomProperty("Colour", Base::Any::From(std::string("green")));
  remote->CustomPropertiesLoad({});
  ASSERT_TRUE(Settle());
  std::vector<RecordedRequest> custom = RequestsTo(kProperties);
  ASSERT_EQ(custom.size(), 2u);
  // The two requests may reach the server in either order.
  if (custom[0].method != "POST") std::swap(custom[0], custom[1]);
  EXPECT_EQ(custom[0].method, "POST");
  EXPECT_EQ(json::parse(custom[0].body), (json{{"Colour", "green"}}));
  EXPECT_EQ(custom[1].method, "GET");
  for (const RecordedRequest& r : custom) ExpectAppHeaders(r, true);

  remote->DeleteUser();
  // Waits for the quit request, because deleting the user ends in the app closing; by then the
  // stored user and the device's test choices are gone.
  ASSERT_TRUE(StepUntil([&] { return Platform::Application::QuitRequested(); }));
  const RecordedRequest deactivate =
      RequestsTo("/funvale/userservice/api/v2/user/deactivate").at(0);
  EXPECT_EQ(deactivate.method + " " + deactivate.path,
            "POST /funvale/userservice/api/v2/user/deactivate");
  ExpectAppHeaders(deactivate, true);
  EXPECT_EQ(deactivate.body, "");
  EXPECT_FALSE(account->IsLoaded());
  EXPECT_FALSE(account->ABTestSelectedOptions().Value());
  EXPECT_TRUE(Platform::Application::QuitRequested());
}

// The device chose Tutorial_D and the server says Tutorial_S. When the login returns the stored
// user 77, the record keeps the device's list; for user 78 it takes the server's.
TEST_F(AppRemoteServiceTest, TheSameUserKeepsTheDevicesAbTestList) {
  for (const auto& [userId, kept] :
       std::vector<std::pair<std::string, bool>>{{"77", true}, {"78", false}}) {
    Reconfigure();
    const json serverList =
        json::array({{{"testSetName", "Tutorial"}, {"selectedOption", "Tutorial_S"}}});
    ScriptStartup(User(userId, {{"abTests", serverList}}),
                  SettingsWithTests({{"Tutorial", {"Tutorial_S", "Tutorial_D"}}}));
    StoreUser(User("77"));
    account->SetAbTestSelectedOptionBySetName("Tutorial", "Tutorial_D");
    RunStartup();
    ASSERT_TRUE(account->UserRecord()->SelectedABTestOptionIds);
    EXPECT_EQ(account->UserRecord()->SelectedABTestOptionIds->at(0).SelectedOption,
              kept ? "Tutorial_D" : "Tutorial_S")
        << userId;
    // The choice in use stays the device's in both cases, even where the user record now lists the
    // server's.
    EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("Tutorial"), "Tutorial_D");
  }
}

TEST_F(AppRemoteServiceTest, AFreshAccountTakesTheServersList) {
  Configure();
  ScriptStartup(User("77", {{"abTests", json::array({{{"testSetName", "Tutorial"},
                                                      {"selectedOption", "Tutorial_S"}}})}}),
                SettingsWithTests({{"Tutorial", {"Tutorial_A"}}}));
  RunStartup();
  // Tutorial_S is not among the configured options, which hold just Tutorial_A, and still it is
  // taken: the list in the user's record decides.
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("Tutorial"), "Tutorial_S");
  // A set the server no longer configures loses its choice.
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("MainMenuABTests"), std::nullopt);
}

TEST_F(AppRemoteServiceTest, TheChildsAgeFromTheDifficultySetProperty) {
  struct Case {
    std::optional<std::string> serverValue;
    std::optional<float> storedAge;
    std::optional<float> ageAfter;
    bool sent;
  };
  // A numeric server value wins over the stored age (7 replaces 5), and one that is not a number
  // leaves the age alone. With no server value the stored age is sent up, and with neither there
  // is nothing to send.
  for (const Case& c : std::vector<Case>{{"5", 5.0f, 5.0f, false},
                                         {"7", 5.0f, 7.0f, false},
                                         {"seven", 5.0f, 5.0f, false},
                                         {std::nullopt, 5.0f, 5.0f, true},
                                         {std::nullopt, std::nullopt, std::nullopt, false}}) {
    Reconfigure();
    json properties = json::object();
    if (c.serverValue) properties["difficultySet"] = *c.serverValue;
    ScriptStartup(User("77", {{"userProperties", properties}}));
    if (c.storedAge) account->ChildAgeSetted().SetValue(*c.storedAge);
    RunStartup();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(account->ChildAgeSetted().Value(), c.ageAfter) << c.serverValue.value_or("none");
    std::size_t childAgeUploads = 0;
    // The header picks out property updates, leaving out plain user updates to the same path.
    for (const RecordedRequest& r : RequestsTo(kUser))
      if (r.Header("ApplicationUserId") &&
          json::parse(r.body).at("userProperties") == json{{"difficultySet", 5.0}})
        ++childAgeUploads;
    EXPECT_EQ(childAgeUploads, c.sent ? 1u : 0u) << c.serverValue.value_or("none");
  }
}

TEST_F(AppRemoteServiceTest, AbTestSetsAreCheckedInOrderAndAChangeSendsTheUserWithinTwoSeconds) {
  Configure();
  ScriptStartup(User("77"), SettingsWithTests({{"ShowAccountLoginInMainMenu", {"ShowLogin_B"}},
                                               {"FreeWorksheetsView", {"Worksheets_A"}}}));
  RunStartup();
  std::vector<std::string> checked;
  for (const std::string& event : analytics->events)
    if (event.starts_with("property abtest_"))
      checked.push_back(event.substr(9, event.find('=') - 9));
  // A cut of nine characters removes "property ": in "property abtest_tutorial=x" the "=" is at
  // 24, so 15 characters remain, "abtest_tutorial". Sets the server did not configure are reported
  // too, while the configured FreeWorksheetsView is not in the list.
  EXPECT_EQ(
      checked,
      (std::vector<std::string>{
          "abtest_main_menu_ab_tests", "abtest_main_menu_wagon_caption",
          "abtest_tiled_menu_banners", "abtest_onboarding",
          "abtest_show_account_login_in_main_menu", "abtest_cross_promo_top_bar_tests",
          "abtest_login_view", "abtest_learning_plan_auto_enter", "abtest_main_menu_wagon_addition",
          "abtest_main_menu_skills_bar", "abtest_onboarding_override", "abtest_wagon_notifications",
          "abtest_tutorial", "abtest_push_request", "abtest_user_interview_invitation"}));
  // The event gives the option as "ShowLogin", without the "_B" of the chosen ShowLogin_B.
  EXPECT_NE(
      std::find(analytics->events.begin(), analytics->events.end(), "show_account_login ShowLogin"),
      analytics->events.end());
  EXPECT_EQ(onboarding->calls, (std::vector<bool>{false}));
  EXPECT_EQ(*userLoads, (std::vector<std::string>{"tutorial", "push_request", "push_init"}));
  // These events need only be present; unlike the lists above, their order is not checked.
  for (const char* expected :
       {"install_details", "abtest_details menu_games_order MainMenuABTests", "ping",
        "loading_step LoadingGetSettingAndLoginReceived Success=True"})
    EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), expected),
              analytics->events.end())
        << expected;

  ASSERT_TRUE(Settle());
  // Settled and still nothing sent: the changed choice waits until the upload loop is started.
  EXPECT_TRUE(RequestsTo(kUser).empty());
  // The upload loop finds the update scheduled at its next pass, 2 s at the latest.
  remote->ProcessUploadToServerUserDataAsync();
  StepSeconds(2.0f);
  // The steps may run ahead of the real socket, so a command that is queued or under way counts as
  // well; the next line waits for the request itself.
  EXPECT_TRUE(remote->StartedCount() + remote->QueuedCount() > 0 || !RequestsTo(kUser).empty());
  ASSERT_TRUE(StepUntil([&] { return !RequestsTo(kUser).empty(); }));
  // The update names just the set that got a choice, so FreeWorksheetsView does not appear.
  EXPECT_EQ(json::parse(RequestsTo(kUser)[0].body).at("abTests"),
            (json::array({{{"testSetName", "ShowAccountLoginInMainMenu"},
                           {"selectedOption", "ShowLogin_B"}}})));
}

TEST_F(AppRemoteServiceTest, UserPropertiesCollectAndEveryUploadCarriesAllOfThem) {
  Configure();
  ScriptStartup();
  StoreUser(User("77"));
  GiveTokens();
  remote->ProcessCommandQueueV3Async();
  remote->ProcessUploadToServerUserDataAsync();
  remote->UpdateUserProperties("a", Base::Any::From(1));
  remote->UpdateUserProperties("a", Base::Any::From(1));
  // Longer than the upload loop's two-second pass, so the update has been picked up before the
  // settling starts.
  StepSeconds(2.5f);
  ASSERT_TRUE(Settle());
  remote->UpdateUserProperties("a", Base::Any::From(1));
  remote->UpdateUserProperties("b", Base::Any::From(std::string("x")));
  StepSeconds(2.5f);
  ASSERT_TRUE(Settle());
  const std::vector<RecordedRequest> uploads = RequestsTo(kUser);
  // Five calls make two uploads: the repeated "a" = 1 adds none of its own, and "b" causes the
  // second, which carries "a" again.
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(json::parse(uploads[0].body).at("userProperties"), (json{{"a", 1}}));
  EXPECT_EQ(json::parse(uploads[1].body).at("userProperties"), (json{{"a", 1}, {"b", "x"}}));
}

TEST_F(AppRemoteServiceTest, TheSettingsAndLoginExchangeWarnsAfterFiveSeconds) {
  Configure();
  GiveTokens();
  // The request gets no answer, so the command stays under way long enough for the warning.
  server.Script("POST", "/funvale/userservice/api/v6/login",
                {ScriptedReply::Broken(ScriptedReply::Fault::Silence)});
  remote->ProcessCommandQueueV3Async();
  auto command = remote->CreateAndStartRemoteCommand<App::RemoteCommandGetSettingsAndLogin>();
  // Counting starts once the command is downloading, so the time spent in the queue does not blur
  // the five seconds.
  ASSERT_TRUE(StepUntil([&] { return command->Status() == Remote::CommandStatus::Downloading; }));
  // 4.9 s is just short of the limit and the 0.2 s below brings it to 5.1 s. Counting the events
  // rather than looking for one also shows that the warning comes once.
  StepSeconds(4.9f);
  const auto warned = [&] {
    return std::count(analytics->events.begin(), analytics->events.end(),
                      "loading_step LoadingGetSettingsAndLogin5SecWarning");
  };
  EXPECT_EQ(warned(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(warned(), 1);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
