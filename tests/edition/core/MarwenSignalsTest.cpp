// The edition's event hub: each Send raises its event only when someone listens, and disposing
// the hub silences every event, the loading errors included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition/core/MarwenSignals.h"

namespace Velmoor::Marwen::Core {
namespace {

// Both tests drive one hub directly: handlers append to a shared vector or bump a counter, and the
// expectations follow the Send calls at once, so delivery has to be synchronous. One vector takes
// the messages of three events, which makes its final content a check on order across events as
// well as between two handlers of the same event. The disposal test subscribes first and sends
// last, so only Dispose can account for the silence.
TEST(MarwenSignals, SendsReachTheirSubscribersInOrder) {
  MarwenSignals signals;
  std::vector<std::string> heard;
  std::vector<Base::Subscription> keep;
  keep.push_back(signals.GameExited.Subscribe([&] { heard.push_back("exit 1"); }));
  keep.push_back(signals.GameExited.Subscribe([&] { heard.push_back("exit 2"); }));
  keep.push_back(signals.LevelCompleted.Subscribe(
      [&](const SectionRef&, const LevelRef&, const MarwenLevelCompleteResult& result) {
        heard.push_back("level " + std::to_string(result.ActivitiesCompleted));
      }));
  keep.push_back(signals.ActivityCompleted.Subscribe(
      [&](const SectionRef&, const LevelRef&, const ActivityRef&,
          const MarwenActivityCompleteResult& result) {
        heard.push_back("activity " + std::to_string(result.Mistakes) +
                        (result.Successful ? " passed" : " failed"));
      }));
  signals.SendGameExited();
  // The second number is the completed-activity count the handler prints, giving "level 2"; the
  // 0.5 is not checked. Empty references are fine here because the handlers never touch them.
  signals.SendLevelCompleted({}, {}, {0.5f, 2});
  // Successful is false and Mistakes is 3, which the handler turns into "activity 3 failed".
  signals.SendActivityCompleted({}, {}, {}, {false, 3});
  // Nobody listens to these: nothing happens.
  signals.SendSectionSelected({});
  signals.SendLevelLoadingError({}, {});
  EXPECT_EQ(heard, (std::vector<std::string>{"exit 1", "exit 2", "level 2", "activity 3 failed"}));
}

TEST(MarwenSignals, DisposingClearsEveryEvent) {
  MarwenSignals signals;
  int heard = 0;
  std::vector<Base::Subscription> keep;
  keep.push_back(signals.GameExited.Subscribe([&] { ++heard; }));
  keep.push_back(signals.ActivityStarted.Subscribe([&](const ActivityRef&) { ++heard; }));
  keep.push_back(signals.GameLoadingError.Subscribe([&] { ++heard; }));
  keep.push_back(signals.SectionLoadingError.Subscribe([&](const SectionRef&) { ++heard; }));
  keep.push_back(
      signals.LevelLoadingError.Subscribe([&](const SectionRef&, const LevelRef&) { ++heard; }));
  // Dispose has to come between the subscriptions and the sends: five handlers are attached by
  // now, so a single event left uncleared would lift the count above 0.
  signals.Dispose();
  EXPECT_TRUE(signals.IsDisposed());
  signals.SendGameExited();
  signals.SendActivityStarted({});
  signals.SendGameLoadingError();
  signals.SendSectionLoadingError({});
  signals.SendLevelLoadingError({}, {});
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
