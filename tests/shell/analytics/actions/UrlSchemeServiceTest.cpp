// Links of the app's URL scheme: which become action texts, and how they reach the navigation
// (or, without one, the scheduled actions).
#include "shell/analytics/actions/UrlSchemeService.h"

#include <gtest/gtest.h>

#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Application.h"
#include "platform/testing/EngineTest.h"
#include "shell/analytics/actions/ActionNavigation.h"
#include "shell/analytics/actions/ScheduledActionsService.h"

namespace Velmoor::Rarerar {
namespace {

using Quarn::Service::ServiceContainer;
using ScheduledActions::NotificationAction;
using ScheduledActions::ScheduledActionsService;

// Stands in for the navigation and writes every call into one list, so a test can check the order
// across different methods and not just how often each was called.
class RecordingNavigation final : public Quarn::Service::ServiceBase,
                                  public ScheduledActions::IActionNavigation {
 public:
  void SetLastReceivedActionInNotification(const std::string& message) override {
    calls.push_back("last:" + message);
  }
  // Notes only that the call came and drops the pairs. An unexpected call still fails a test that
  // compares the whole list.
  void ParseNotificationData(const std::vector<std::pair<std::string, std::string>>&) override {
    calls.push_back("data");
  }
  void ParseAndReact() override { calls.push_back("react"); }
  std::vector<std::string> calls;
};

struct LinkCase {
  const char* name;
  const char* url;
  // std::nullopt means the link is rejected. An empty string is an accepted link whose query is
  // empty.
  std::optional<std::string> actions;
};

// ActionText is static and works on the text alone, so these cases need neither the engine fixture
// nor the service container.
class LinkActions : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkActions, GiveTheTextAfterTheOneQuestionMark) {
  EXPECT_EQ(UrlSchemeService::ActionText(GetParam().url), GetParam().actions);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkActions,
    ::testing::Values(
        LinkCase{"Query", "brisola-fv://params?open_mode=classroom", "open_mode=classroom"},
        LinkCase{"TwoQuestionMarks", "brisola-fv://params?open_mode=classroom?x", std::nullopt},
        LinkCase{"NoQuestionMark", "brisola-fv://params", "brisola-fv://params"},
        LinkCase{"OtherScheme", "https://example.com/?open_mode=classroom", std::nullopt},
        LinkCase{"Empty", "", std::nullopt}, LinkCase{"EmptyQuery", "brisola-fv://params?", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class UrlSchemeServiceTest : public Platform::Testing::EngineTest {
 protected:
  // All services are added before the layer is initialized, because the link service may act on a
  // launch link during initialization. A test that needs a launch link must therefore set the URL
  // before calling this. Without navigation, the navigation member stays null.
  void Make(bool withNavigation) {
    auto layer = ServiceContainer::PermanentServices();
    actions = layer->Add<ScheduledActionsService>(std::make_shared<ScheduledActionsService>());
    if (withNavigation)
      navigation = std::static_pointer_cast<RecordingNavigation>(
          layer->Add<ScheduledActions::IActionNavigation>(std::make_shared<RecordingNavigation>()));
    service = layer->Add<UrlSchemeService>(std::make_shared<UrlSchemeService>());
    ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
  }
  // The permanent layer and the application's URL are reached through static calls and outlive the
  // fixture. Unless both are reset, a launch link set by one test would be handled again in the
  // next test's Make.
  void TearDown() override {
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    Platform::Application::SetAbsoluteURL("");
    EngineTest::TearDown();
  }

  std::shared_ptr<ScheduledActionsService> actions;
  std::shared_ptr<RecordingNavigation> navigation;
  std::shared_ptr<UrlSchemeService> service;
};

TEST_F(UrlSchemeServiceTest, ALinkBecomesTheLastActionAndTheNavigationReacts) {
  Make(true);
  Platform::Application::SimulateDeepLink("brisola-fv://params?open_wagon=Dino");
  // The text must be stored before the reaction is asked for. Comparing the whole list also proves
  // that ParseNotificationData is not called for a link.
  EXPECT_EQ(navigation->calls, (std::vector<std::string>{"last:open_wagon=Dino", "react"}));
  EXPECT_TRUE(ExpectLog("deeplink activated: brisola-fv://params?open_wagon=Dino"));
}

TEST_F(UrlSchemeServiceTest, IgnoredLinksLeaveNoTraceNotEvenALogLine) {
  Make(true);
  Platform::Application::SimulateDeepLink("https://example.com/?open_mode=classroom");
  // The scheme matches, so this link is logged, but its second question mark leaves no action text
  // and the navigation is never called. The https link before it does not even reach the log.
  Platform::Application::SimulateDeepLink("brisola-fv://params?open_mode=a?b");
  EXPECT_TRUE(navigation->calls.empty());
  EXPECT_EQ(CountLog("deeplink activated"), 1);  // the second one is of the scheme
}

TEST_F(UrlSchemeServiceTest, TheLaunchLinkIsHandledAtStartWithoutNavigationIntoTheActions) {
  Platform::Application::SetAbsoluteURL(
      "brisola-fv://params?open_mode=classroom&email=parent@example.com");
  // No deep link is simulated here: initialization alone picks up the URL set above. With no
  // navigation registered, its text is parsed straight into the scheduled actions.
  Make(false);
  EXPECT_EQ(actions->GetActions(),
            (std::vector<NotificationAction>{{"open_mode", "classroom"},
                                             {"email", "parent@example.com"}}));
  // The address survives in the action but must be missing from every log line, including any that
  // reports the link itself.
  for (const auto& line : LogLines())
    EXPECT_EQ(line.message.find("parent@example.com"), std::string::npos) << line.message;
}

}  // namespace
}  // namespace Velmoor::Rarerar
