// The safari event bus: priority order, firing over a copy of the list, owners that are gone,
// the listener component and firing by name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "games/safari/kit/BetterBehaviour.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/kit/GlobalEventListener.h"
#include "tests/games/safari/kit/KitFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

using Platform::Ref;

// A component as handler owner, whose life ends with its game object. The log is borrowed and used
// without a null check, so it has to be set before an event arrives.
class Recording : public BetterBehaviour {
 public:
  std::vector<std::string>* log = nullptr;
  std::string label;
  void OnEvent(const EventsManagerSender&, const EventsManagerArgsPtr&) { log->push_back(label); }
};

// The same kind of owner outside the component system: its life is governed by a shared_ptr
// instead of a game object.
class Plain {
 public:
  std::vector<std::string>* log = nullptr;
  void OnEvent(const EventsManagerSender&, const EventsManagerArgsPtr&) { log->push_back("plain"); }
};

using EventBusTest = KitTest;

// The label is copied into the handler but the log is held by reference, so the vector has to
// outlive any firing that can still reach the handler.
EventsManagerHandler Logging(std::vector<std::string>& log, std::string label) {
  return [&log, label](const EventsManagerSender&, const EventsManagerArgsPtr&) {
    log.push_back(label);
  };
}

// Fires with no sender, which the bus accepts; a missing args record it refuses.
void Fire(GlobalEvents name) { EventsManager::FireEvent(nullptr, EventsManagerArgs::Make(name)); }

// The lowest number runs first and equal numbers keep the order they were subscribed in: with a, b
// and d at 0 and c at -3 the result is c, a, b, d.
TEST_F(EventBusTest, RunsByPriorityThenSubscriptionOrder) {
  struct Case {
    std::vector<std::pair<std::string, int>> subscriptions;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {{{"five", 5}, {"minus", -1}, {"zero", 0}}, {"minus", "zero", "five"}},
      {{{"a", 0}, {"b", 0}, {"c", -3}, {"d", 0}}, {"c", "a", "b", "d"}},
      {{{"x", 2}}, {"x"}},
  };
  for (const Case& c : cases) {
    // Removes the previous round's handlers, which refer to a log that no longer exists.
    EventsManager::Clear();
    std::vector<std::string> log;
    for (const auto& [label, priority] : c.subscriptions) {
      EventsManager::Subscribe(GlobalEvents::TrainStopped, Logging(log, label), priority);
    }
    Fire(GlobalEvents::TrainStopped);
    Fire(GlobalEvents::TrainStarted);  // nobody listens: nothing
    EXPECT_EQ(log, c.expected);
  }
}

// A firing walks a copy of the list, so changes made by a handler take effect from the next
// firing: "second" still runs although just removed, and "late" waits.
TEST_F(EventBusTest, SubscriptionsDuringAFiringCountFromTheNext) {
  std::vector<std::string> log;
  EventsManagerHandler late = Logging(log, "late");
  // Kept in a variable because the same handler is needed twice, to subscribe it and later to
  // remove it.
  EventsManagerHandler second = Logging(log, "second");
  EventsManager::Subscribe(GlobalEvents::BellPress,
                           [&](const EventsManagerSender&, const EventsManagerArgsPtr&) {
                             log.push_back("first");
                             // True in both firings, since the log is cleared between them. The
                             // second firing therefore subscribes "late" once more, but that entry
                             // is not in the copy being run, so "late" is logged once.
                             if (log.size() == 1) {
                               EventsManager::Subscribe(GlobalEvents::BellPress, late);
                               EventsManager::Unsubscribe(GlobalEvents::BellPress, second);
                             }
                           });
  EventsManager::Subscribe(GlobalEvents::BellPress, second);
  Fire(GlobalEvents::BellPress);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  Fire(GlobalEvents::BellPress);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

// The bus does not merge duplicates. The same handler subscribed twice makes two entries, and an
// Unsubscribe takes away one of them.
TEST_F(EventBusTest, ASecondSubscriptionRunsTwiceAndOneUnsubscribeRemovesOne) {
  std::vector<std::string> log;
  Ref<Recording> owner = CreateWith<Recording>("Owner");
  owner->log = &log;
  owner->label = "owner";
  const auto handler = EventsManagerHandler::Bind(owner.Get(), &Recording::OnEvent);
  EventsManager::Subscribe(GlobalEvents::ShowBell, handler);
  EventsManager::Subscribe(GlobalEvents::ShowBell, handler);
  Fire(GlobalEvents::ShowBell);
  EXPECT_EQ(log.size(), 2u);
  // A freshly bound handler, not the stored one: two handlers are equal when owner and method
  // match, so a component can unsubscribe without keeping the first.
  EventsManager::Unsubscribe(GlobalEvents::ShowBell,
                             EventsManagerHandler::Bind(owner.Get(), &Recording::OnEvent));
  log.clear();
  Fire(GlobalEvents::ShowBell);
  EXPECT_EQ(log.size(), 1u);
  EventsManager::Unsubscribe(GlobalEvents::HideBell, handler);  // no list: nothing
}

// Covers both kinds of owner. Once its owner is gone a handler is passed over without an error,
// but its entry stays in the list.
TEST_F(EventBusTest, HandlersOfOwnersThatAreGoneAreSkippedAndStay) {
  std::vector<std::string> log;
  Ref<Recording> component = CreateWith<Recording>("Gone");
  component->log = &log;
  component->label = "component";
  auto plain = std::make_shared<Plain>();
  plain->log = &log;
  EventsManager::Subscribe(GlobalEvents::LevelComplete,
                           EventsManagerHandler::Bind(component.Get(), &Recording::OnEvent));
  EventsManager::Subscribe(GlobalEvents::LevelComplete,
                           EventsManagerHandler::Bind(plain, &Plain::OnEvent));
  Fire(GlobalEvents::LevelComplete);
  EXPECT_EQ(log, (std::vector<std::string>{"component", "plain"}));

  Platform::Object::Destroy(component->GameObject());
  // Destruction is completed by the Step; the component has to be gone before the second firing.
  Step();
  // Drops the last owning pointer. The bound handler must not keep the object alive, or "plain"
  // would be logged again.
  plain.reset();
  log.clear();
  Fire(GlobalEvents::LevelComplete);
  EXPECT_TRUE(log.empty());
  // Firing skips dead entries without removing them, so the count still includes both.
  EXPECT_EQ(EventsManager::SubscriptionCount(GlobalEvents::LevelComplete), 2u);
}

// The record is shared, not copied per handler, so a change by one is seen by the next. An
// exception leaves FireEvent at once and the remaining handlers do not run.
TEST_F(EventBusTest, EveryHandlerSeesTheSameRecordAndAnErrorEndsTheFiring) {
  std::vector<std::string> log;
  EventsManager::Subscribe(GlobalEvents::Restart,
                           [](const EventsManagerSender&, const EventsManagerArgsPtr& args) {
                             // Changing the name in mid-firing does not redirect it: the handlers
                             // of Restart go on running.
                             args->eventName = GlobalEvents::NEW_EVENT;  // seen by the next
                           });
  EventsManager::Subscribe(
      GlobalEvents::Restart, [&](const EventsManagerSender&, const EventsManagerArgsPtr& args) {
        log.push_back(args->eventName == GlobalEvents::NEW_EVENT ? "same" : "copy");
        throw Base::InvalidOperationException("handler failed");
      });
  EventsManager::Subscribe(GlobalEvents::Restart, Logging(log, "after"));
  EXPECT_THROW(Fire(GlobalEvents::Restart), Base::InvalidOperationException);
  EXPECT_EQ(log, (std::vector<std::string>{"same"}));
  // The failed firing leaves all three subscriptions in place, the throwing one included.
  EXPECT_EQ(EventsManager::SubscriptionCount(GlobalEvents::Restart), 3u);
}

TEST_F(EventBusTest, ClearEmptiesEveryEventAndNullHandlersAreRefused) {
  std::vector<std::string> log;
  EventsManager::Subscribe(GlobalEvents::GameEnd, Logging(log, "end"));
  EventsManager::Clear();
  Fire(GlobalEvents::GameEnd);
  EXPECT_TRUE(log.empty());
  EXPECT_THROW(EventsManager::Subscribe(GlobalEvents::GameEnd, EventsManagerHandler{}),
               Base::ArgumentNullException);
  // The null args cause the throw, not the null sender; Fire passes a null sender as well.
  EXPECT_THROW(EventsManager::FireEvent(nullptr, nullptr), Base::ArgumentNullException);
}

// Names are matched exactly and by name alone: wrong case and a number in text form both end in a
// FormatException.
TEST_F(EventBusTest, FireGlobalEventTakesTheExactName) {
  Ref<Recording> firer = CreateWith<Recording>("Bell");
  // Starts as another event, so the value checked below can only have come from the handler.
  GlobalEvents seen = GlobalEvents::LevelStart;
  EventsManagerSender sender;
  EventsManager::Subscribe(GlobalEvents::ShowBell,
                           [&](const EventsManagerSender& s, const EventsManagerArgsPtr& args) {
                             seen = args->eventName;
                             sender = s;
                           });
  firer->FireGlobalEvent("ShowBell");
  // Pins the number behind the name. An enumerator inserted ahead of ShowBell would shift it and
  // fail here, as would a shift of NEW_EVENT below.
  EXPECT_EQ(static_cast<int>(seen), 19);
  EXPECT_TRUE(sender == firer);
  EXPECT_THROW(firer->FireGlobalEvent("showbell"), Base::FormatException);
  // 19 is the number of ShowBell, yet it is refused when given as text.
  EXPECT_THROW(firer->FireGlobalEvent("19"), Base::FormatException);
  EXPECT_EQ(static_cast<int>(ParseGlobalEvent("NEW_EVENT")), 47);
}

TEST_F(EventBusTest, AListenerSubscribesOncePerEntryWhileEnabled) {
  Ref<GlobalEventListener> listener = CreateObject("Listener")->AddComponent<GlobalEventListener>();
  int bells = 0;
  int stops = 0;
  // Subscriptions are made on enabling, so the entries are filled in while the listener is off.
  listener->SetEnabled(false);
  for (GlobalEvents name :
       {GlobalEvents::ShowBell, GlobalEvents::ShowBell, GlobalEvents::TrainStopped}) {
    GlobalEventData entry;
    entry.eventName = name;
    // The name is captured by value, as the loop variable changes with each entry; the counters
    // are captured by reference so the totals reach the test.
    entry.actions.AddListener([&, name](Ref<Platform::Object>, std::shared_ptr<EventsManagerArgs>) {
      (name == GlobalEvents::ShowBell ? bells : stops)++;
    });
    listener->Data().push_back(std::move(entry));
  }
  listener->SetEnabled(true);
  Fire(GlobalEvents::ShowBell);
  // Two entries for the bell: two subscriptions, each running both entries' actions.
  EXPECT_EQ(bells, 4);
  // One entry means one subscription running one action, hence a single stop.
  Fire(GlobalEvents::TrainStopped);
  EXPECT_EQ(stops, 1);
  listener->SetEnabled(false);
  Fire(GlobalEvents::ShowBell);
  EXPECT_EQ(bells, 4);
  // Disabling has to remove both bell subscriptions, not just one of the pair.
  EXPECT_EQ(EventsManager::SubscriptionCount(GlobalEvents::ShowBell), 0u);
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
