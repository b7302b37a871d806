// The mobile-analytics logger (listed events through the messaging service, the user's
// properties once the user is known) and the social logger, which sends nothing.
#include "shell/analytics/vendors/FirebaseAnalyticLogger.h"

#include <gtest/gtest.h>

#include "shell/analytics/vendors/FacebookAnalyticLogger.h"
#include "tests/shell/analytics/push/PushCrmFixture.h"

namespace Brisola::Analytics::Testing {
namespace {

class FirebaseAnalyticLoggerTest : public PushCrmTest {
 protected:
  void MakeHub() {
    logger = Make<FirebaseAnalyticLogger>();
    logger->_events = {"Install", "Playtime"};
    social = Make<FacebookAnalyticLogger>();
    social->_events = {"Playtime"};
    MakeServices({logger, social, OwnLogger()}, AllTrackers());
    MakeReady();
    Advance(1.0);  // what waited for the readiness
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> names;
    for (const auto& call : mobile->CallsOf("LogEvent")) names.push_back(call["name"]);
    return names;
  }
  std::map<std::string, std::string> UserProperties() const {
    std::map<std::string, std::string> properties;
    for (const auto& call : mobile->CallsOf("SetUserProperty"))
      properties[call["name"]] = call["value"];
    return properties;
  }

  Platform::Ref<FirebaseAnalyticLogger> logger;
  Platform::Ref<FacebookAnalyticLogger> social;
};

TEST_F(FirebaseAnalyticLoggerTest, OnlyListedEventsGoAndInstallIsRenamed) {
  MakeHub();
  hub->TrackEvent("Playtime", MakeProperties({{"PlaytimeInSeconds", 7}}));
  hub->TrackEvent("playtime", nullptr);  // names compare exactly
  EXPECT_EQ(Sent(), (std::vector<std::string>{"install", "Playtime"}));
  EXPECT_EQ(mobile->CallsOf("LogEvent")[1]["parameters"]["PlaytimeInSeconds"], 7);
  // The social logger only logs what it skips.
  EXPECT_TRUE(ExpectLog("FB skip log SessionStart event"));
  EXPECT_EQ(CountLog("FB skip log Playtime event"), 0);
}

TEST_F(FirebaseAnalyticLoggerTest, TheUserPropertiesWaitForTheUserId) {
  account->country = "DE";
  account->gameLanguage = "German";
  MakeHub();
  EXPECT_TRUE(UserProperties().empty());
  EXPECT_TRUE(mobile->CallsOf("SetCustomKey").empty());
  account->userId = 42;
  account->tester = true;
  account->RaiseChanged();
  EXPECT_EQ(
      UserProperties(),
      (std::map<std::string, std::string>{
          {"Country", "DE"}, {"Language", "German"}, {"Server", "Prod"}, {"Tester", "True"}}));
  ASSERT_EQ(mobile->CallsOf("SetCustomKey").size(), 1u);
  EXPECT_EQ(mobile->CallsOf("SetCustomKey")[0]["value"], "42");
  // Fanned-out user properties are not passed on.
  hub->SetUserProperty("Language", std::string("French"));
  EXPECT_EQ(UserProperties().at("Language"), "German");
}

}  // namespace
}  // namespace Brisola::Analytics::Testing
