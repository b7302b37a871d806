// The hub: launch counting, the start, the fan-out and the reachability property.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "tests/shell/analytics/AnalyticsFixture.h"

namespace Brisola::Analytics::Testing {
namespace {

using Logger = AnalyticLogger::LoggerType;

// Gives the hub two recording loggers of different kinds, so that a test can check both the
// fan-out and the lookup by kind. The first keeps the default kind, Brisola.
class AnalyticServiceTest : public AnalyticsTest {
 protected:
  void MakeHub(bool start = true) {
    first = Make<RecordingLogger>();
    second = Make<RecordingLogger>();
    second->kind = Logger::Amplitude;
    MakeServices({first, second}, {Make<StandardAnalyticTracker>()}, start);
  }
  Platform::Ref<RecordingLogger> first, second;
};

TEST_F(AnalyticServiceTest, TheFirstLaunchIsTheInstallAndSendsInstallBeforeSessionStart) {
  MakeHub();
  EXPECT_EQ(hub->SessionCounter().Value(), 1);
  EXPECT_TRUE(hub->IsInstallLaunch());
  // The year comes from the fixture's stopped clock, not from the machine's.
  EXPECT_EQ(hub->InstallDateTime().Value().Year(), 2026);
  EXPECT_EQ(hub->FirstAppVersion().Value(), Platform::Application::Version() + ".0");
  // 36 characters is the length of a GUID in its hyphenated text form: 32 hex digits and 4
  // hyphens.
  EXPECT_EQ(hub->SessionId().size(), 36u);
  EXPECT_EQ(first->EventNames(), (std::vector<std::string>{"Install", "SessionStart"}));
  EXPECT_EQ(second->EventNames(), (std::vector<std::string>{"Install", "SessionStart"}));
  EXPECT_EQ(first->calls.front().what, "Initialize");
}

TEST_F(AnalyticServiceTest, ALaterLaunchCountsOnAndSendsOnlySessionStart) {
  MakeHub();
  const std::string firstSession = hub->SessionId();
  Restart();
  EXPECT_EQ(hub->SessionCounter().Value(), 2);
  EXPECT_FALSE(hub->IsInstallLaunch());
  EXPECT_NE(hub->SessionId(), firstSession);
  // Restart replaced the loggers by copies and destroyed the originals, so the member first no
  // longer serves. The new logger is reached through the hub's list, in the same place.
  const auto loggers = hub->Loggers();
  const auto recording = loggers[0].As<RecordingLogger>();
  EXPECT_EQ(recording->EventNames(), (std::vector<std::string>{"SessionStart"}));
  hub->Reset();
  // Reset writes the counter as 0 but removes the version key. Both are read from the preferences,
  // which is where a next launch would find them.
  EXPECT_EQ(Platform::PlayerPrefs::GetString("AnalyticService.SessionCounter"), "0");
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey("AnalyticService.FirstAppVersion"));
}

TEST_F(AnalyticServiceTest, StartRunsOnceWhoeverCallsItFirst) {
  MakeHub(false);
  int started = 0;
  // Subscribed before the first Start, or the one Started event would be missed.
  auto subscription = hub->Started().Subscribe([&] { ++started; });
  hub->Start();
  Step(3);  // the engine starts the hub's object too
  hub->Start();
  EXPECT_EQ(started, 1);
  int initialised = 0;
  for (const LoggedCall& call : first->calls) initialised += call.what == "Initialize";
  EXPECT_EQ(initialised, 1);
  // Install and SessionStart, once each, however often the start was asked for.
  EXPECT_EQ(first->EventNames().size(), 2u);
  subscription.Dispose();
}

TEST_F(AnalyticServiceTest, ReachabilityIsAUserPropertyOfEveryLoggerFromTheStartOn) {
  Platform::Application::SetInternetReachability(Platform::NetworkReachability::NotReachable);
  MakeHub();
  EXPECT_EQ(first->Property("InternetReachability"), AnalyticValue(std::string("NotReachable")));
  Platform::Application::SetInternetReachability(
      Platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  // The change is made outside the hub, which must pass it on within these two frames.
  Step(2);
  for (const auto& logger : {first, second})
    EXPECT_EQ(logger->Property("InternetReachability"),
              AnalyticValue(std::string("ReachableViaCarrierDataNetwork")));
}

TEST_F(AnalyticServiceTest, TheFanOutKeepsListOrderAndHandsEveryLoggerTheSameMap) {
  MakeHub();
  first->calls.clear();
  second->calls.clear();
  const PropertiesRef data = MakeProperties({{"Where", std::string("menu")}});
  hub->TrackEvent("Opened", data);
  ASSERT_EQ(first->Events().size(), 1u);
  // The received field keeps the shared pointer itself, so equality here means the same map
  // instance, not merely equal contents.
  EXPECT_EQ(first->Events()[0].received, data);
  EXPECT_EQ(second->Events()[0].received, data);
  hub->TrackEvent("Tapped", "Button", std::string("Ok"));
  // The form that takes a single name and value hands the two loggers separate maps, equal in
  // content but not the same instance.
  EXPECT_NE(first->Events()[1].received, second->Events()[1].received);
  EXPECT_EQ(*first->Events()[1].properties, (AnalyticProperties{{"Button", std::string("Ok")}}));
  hub->AddUserProperty("Count", 2);
  EXPECT_EQ(second->calls.back().what, "AddUserProperty");
}

TEST_F(AnalyticServiceTest, LoggersAreFoundByKindAndAMissingKindIsNone) {
  MakeHub();
  EXPECT_EQ(hub->GetLogger<RecordingLogger>(Logger::Amplitude), second);
  EXPECT_EQ(hub->GetLogger<RecordingLogger>(Logger::Brisola), first);
  EXPECT_FALSE(hub->GetLogger<RecordingLogger>(Logger::Firebase));
  // A logger of the kind but of another class is none too.
  EXPECT_FALSE(hub->GetLogger<NewBrisolaAnalyticLogger>(Logger::Amplitude));
}

}  // namespace
}  // namespace Brisola::Analytics::Testing
