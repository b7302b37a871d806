// The parents' side reports through the analytics layer: the gate, the login window, rate-us,
// touch points and cross-promotion reach the loggers (or the own queue) under their event names.
#include "shell/analytics/ParentsAnalytics.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/shell/analytics/AnalyticsFixture.h"

namespace Brisola::Analytics::Testing {
namespace {

using Velmoor::App::CallParentsReference;

// Calls the parents' reporting interface and checks where each call comes out: at a recording
// logger on the hub or in the own queue. SetUp builds the hub and marks the queue's current
// length, so that OwnNames returns the records added after that mark. The gate test looks at
// properties in detail, while the table test checks one event name for each call and moves the
// mark before every row.
class ParentsAnalyticsTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    all = MakeRecordedHub();
    // Start-up may have queued records of its own; they lie before this mark and are left out.
    queued = own->LoggedEvents().size();
  }
  std::vector<std::string> OwnNames() const {
    std::vector<std::string> names;
    const auto& events = own->LoggedEvents();
    // Skips the records before the mark. The list must not have become shorter since then, or the
    // start would lie past its end.
    for (auto e = events.begin() + static_cast<std::ptrdiff_t>(queued); e != events.end(); ++e)
      names.push_back((*e)->Name);
    return names;
  }
  ParentsAnalytics analytics;
  Platform::Ref<RecordingLogger> all;
  std::size_t queued = 0;
};

TEST_F(ParentsAnalyticsTest, GateEventsNameThePlaceAndCarryTheirProperties) {
  analytics.TrackParentalGateCompleted(CallParentsReference::CrossPromoWagon,
                                       {{"Wagon", "KT"}, {"KT_InstallStatus", "Installed"}});
  analytics.TrackParentalGateError(CallParentsReference::RateUs, {});
  analytics.TrackParentalGateClosed(CallParentsReference::Settings, {});
  const auto events = all->Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].name, "ParentalGateCompleted");
  ASSERT_TRUE(events[0].properties);
  // The reference is sent under "Where" by the name of its enum value, beside the caller's own
  // pairs.
  EXPECT_EQ(ToText(*events[0].properties->Find("Where")), "CrossPromoWagon");
  EXPECT_EQ(ToText(*events[0].properties->Find("Wagon")), "KT");
  EXPECT_EQ(ToText(*events[0].properties->Find("KT_InstallStatus")), "Installed");
  EXPECT_EQ(events[1].name, "ParentalGateError");
  EXPECT_EQ(ToText(*events[1].properties->Find("Where")), "RateUs");
  EXPECT_EQ(events[2].name, "ParentalGateClosed");
}

TEST_F(ParentsAnalyticsTest, EachNarrowCallReachesItsEvent) {
  // A null name means that this path isn't checked for the row, not that nothing arrives there.
  struct Row {
    const char* name;
    std::function<void()> call;
    const char* event;  // on the all-loggers path, or none
    const char* ownEvent;
  };
  const std::vector<Row> rows = {
      {"login shown", [&] { analytics.TrackLoginViewShown("Menu"); }, "LoginViewShown", nullptr},
      {"login closed", [&] { analytics.TrackLoginViewClosed("Menu", "CloseButton"); },
       "LoginViewClosed", nullptr},
      {"named event",
       [&] {
         analytics.TrackEvent("CrossPromoWagonClicked", {{"Wagon", "WQK"}});
       },
       "CrossPromoWagonClicked", nullptr},
      {"top bar opened", [&] { analytics.TrackCrossPromoAppOpened("TopBarOther", "A", "v"); },
       "CrossPromoAppOpened", nullptr},
      {"custom rate-us", [&] { analytics.TrackRateUsCustomViewClicked("like"); }, nullptr,
       "rate_us_custom_view_button_clicked"},
      {"native rate-us", [&] { analytics.TrackRateUsNativeViewTryToShow(); }, nullptr,
       "rate_us_try_to_show_native_view"},
      {"touch point",
       [&] {
         analytics.TrackTouchPointPopupShow("parenting_on_entrance", "user_interview_invitation",
                                            "popup", "user_research");
       },
       nullptr, "iam_placement_used"},
  };
  for (const Row& row : rows) {
    // Clears the recorder and moves the mark, so no row can pass on an event of the row before.
    all->calls.clear();
    queued = own->LoggedEvents().size();
    row.call();
    const auto events = all->Events();
    if (row.event) {
      ASSERT_FALSE(events.empty()) << row.name;
      // The expected event has to come first; further ones may follow it.
      EXPECT_EQ(events.front().name, row.event) << row.name;
    }
    if (row.ownEvent) {
      const auto names = OwnNames();
      // The own record may stand anywhere among the new ones, as one call may queue several.
      EXPECT_NE(std::find(names.begin(), names.end(), row.ownEvent), names.end()) << row.name;
    }
  }
}

}  // namespace
}  // namespace Brisola::Analytics::Testing
