// The backend's user-property store: the allow-list of the fan-out, the unchecked way past it,
// additions as new totals, and the tracker's session properties once the user is known.
#include "shell/analytics/BrisolaUserPropertiesLogger.h"

#include <gtest/gtest.h>

#include "shell/analytics/BrisolaUserPropertiesTracker.h"
#include "tests/shell/analytics/AnalyticsFixture.h"

namespace Brisola::Analytics::Testing {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Sends user properties through the hub and straight to the logger, then compares the ordered
// pairs that reach the remote store. A test that needs an account prepares it first and then calls
// MakeHub, which starts the services with one logger and one tracker.
class BrisolaUserPropertiesLoggerTest : public AnalyticsTest {
 protected:
  void MakeHub(std::optional<std::vector<std::string>> allowed) {
    logger = Make<BrisolaUserPropertiesLogger>();
    logger->_properties = std::move(allowed);
    logger->_isLogging = true;
    MakeServices({logger}, {Make<BrisolaUserPropertiesTracker>()});
    // Drops whatever start-up has written, so a test sees just the pairs it causes itself.
    remote->userProperties.clear();
  }

  Platform::Ref<BrisolaUserPropertiesLogger> logger;
};

TEST_F(BrisolaUserPropertiesLoggerTest, TheFanOutPassesOnlyAllowedNames) {
  account = std::make_shared<FakeAccount>();
  account->serverProperties["Sessions"] = 4;
  MakeHub(std::vector<std::string>{"Sessions", "Language"});
  hub->SetUserProperty("Language", std::string("German"));
  hub->SetUserProperty("Country", std::string("DE"));
  // The server holds 4, so adding 1 is sent as the total 5. The set below then sends 9 as it is,
  // not 14.
  hub->AddUserProperty("Sessions", 1);
  hub->SetUserProperty("Sessions", 9);
  // The same name was refused on the fan-out above; this call skips the list.
  logger->SetUserPropertyUnchecked("Country", "DE");
  EXPECT_EQ(
      remote->userProperties,
      (Pairs{{"Language", "German"}, {"Sessions", "5"}, {"Sessions", "9"}, {"Country", "DE"}}));
  EXPECT_TRUE(ExpectLog("[BrisolaUserPropertiesLogger] sending property:Language valueGerman"));
}

TEST_F(BrisolaUserPropertiesLoggerTest, NoListOrAnEmptyOneAllowsNothing) {
  for (const auto& allowed :
       {std::optional<std::vector<std::string>>(), std::optional(std::vector<std::string>{})}) {
    MakeHub(allowed);
    hub->SetUserProperty("Language", std::string("German"));
    hub->AddUserProperty("Sessions", 1);
    EXPECT_TRUE(remote->userProperties.empty());
    // Ends this round's services, so the next list meets a fresh hub.
    EndServices();
  }
}

TEST_F(BrisolaUserPropertiesLoggerTest, TheTrackerSendsTheSessionOnceTheUserIsKnown) {
  account = std::make_shared<FakeAccount>();
  // Without a list the fan-out allows nothing, so the session pairs expected below show that the
  // tracker's properties don't depend on it.
  MakeHub(std::nullopt);
  account->RaiseChanged();
  EXPECT_TRUE(remote->userProperties.empty());
  account->userId = 42;
  account->RaiseChanged();
  EXPECT_EQ(remote->userProperties,
            (Pairs{{"client_session_id", hub->SessionId()}, {"client_session_number", "1"}}));
}

}  // namespace
}  // namespace Brisola::Analytics::Testing
