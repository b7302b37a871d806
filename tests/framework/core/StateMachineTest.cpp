/*
 * Checks the protocol between StateMachine and its states: how a state is scheduled, begun, ended
 * and deactivated, how the two locks hold this up, and what happens when a hook or a listener
 * throws. TestState hooks and event subscriptions write into one log in the fixture, so most tests
 * compare the exact order of hooks, state events and machine events. A scheduled state starts at
 * once on an idle, unlocked machine; otherwise the current state must first reach Ended and be
 * handed over. The last part runs the machine as a service, with asset states, and covers the
 * separate SimpleStateMachine, which merely disposes one state and starts the next.
 */
#include "framework/core/states/StateMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/states/SimpleStateMachine.h"
#include "framework/core/states/State.h"
#include "framework/core/states/StateMachineService.h"
#include "framework/core/states/StateSOBase.h"
#include "framework/core/states/StateUtil.h"
#include "tests/framework/core/KernelTest.h"

namespace Quarn::States {

// The state type and its machine type name each other as template arguments, so one of them has to
// be declared ahead.
class TestState;
using Machine = StateMachine<TestState>;

// A state that writes its hooks into a shared log.
class TestState : public State<Machine> {
 public:
  // The log is held by reference and must outlive the state.
  TestState(std::string name, std::vector<std::string>& log) : name(std::move(name)), log_(log) {}

  std::string name;
  // True takes an ending state to Ended in the same call. False leaves it in Ending until
  // EndFinally is called or the end is forced.
  bool immediateEnd = true;
  std::optional<CanEnd> answer;  // replaces the default CanEndCurrent
  std::function<void()> onBegin;
  std::function<void()> onEnded;

  CanEnd CanEndCurrent(const std::shared_ptr<IState>& next) override {
    return answer ? *answer : State::CanEndCurrent(next);
  }

 protected:
  void OnInitialized() override { log_.push_back(name + ".OnInitialized"); }
  void OnBegin() override {
    // Written before the callback runs, so whatever the callback triggers appears after this
    // entry. A callback that throws still leaves the entry in the log.
    log_.push_back(name + ".OnBegin");
    if (onBegin) onBegin();
  }
  void OnActive() override { log_.push_back(name + ".OnActive"); }
  bool IsImmediateEnd() override { return immediateEnd; }
  void OnEnding(bool forced) override {
    log_.push_back(name + ".OnEnding(" + (forced ? "true" : "false") + ")");
  }
  void OnEnded(bool forced) override {
    log_.push_back(name + ".OnEnded(" + (forced ? "true" : "false") + ")");
    if (onEnded) onEnded();
  }
  void OnDeactivated() override { log_.push_back(name + ".OnDeactivated"); }

 private:
  std::vector<std::string>& log_;
};

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StateMachineTest : public Testing::KernelTest {
 protected:
  std::shared_ptr<TestState> Make(std::string name) {
    return std::make_shared<TestState>(std::move(name), log);
  }
  // Records the machine's events as "Changing(A>B)" and "Changed(A>B)".
  void WatchMachine() {
    auto name = [](const std::shared_ptr<TestState>& s) { return s ? s->name : "null"; };
    machine.StateChanging().Subscribe(
        [this, name](const ChangedEventArgument<Machine::StatePtr>& c) {
          log.push_back("Changing(" + name(c.OldValue) + ">" + name(c.NewValue) + ")");
        });
    machine.StateChanged().Subscribe(
        [this, name](const ChangedEventArgument<Machine::StatePtr>& c) {
          log.push_back("Changed(" + name(c.OldValue) + ">" + name(c.NewValue) + ")");
        });
  }
  // Records the state's events as "A:Begin" and so on (subscriptions end with deactivation).
  void Watch(const std::shared_ptr<TestState>& state) {
    // The handlers capture a copy of the name and not the state, since a state whose own events
    // held a pointer to it would keep itself alive.
    const std::string n = state->name;
    state->Begin().Subscribe([this, n](IState&) { log.push_back(n + ":Begin"); });
    state->Active().Subscribe([this, n](IState&) { log.push_back(n + ":Active"); });
    state->Ending().Subscribe([this, n](IState&) { log.push_back(n + ":Ending"); });
    state->Ended().Subscribe([this, n](IState&) { log.push_back(n + ":Ended"); });
    state->Deactivated().Subscribe([this, n](IState&) { log.push_back(n + ":Deactivated"); });
  }
  // Schedules the state with its events watched from the moment it is initialised.
  void Schedule(const std::shared_ptr<TestState>& state, bool clear = true,
                CanEnd forceEnd = CanEnd::No) {
    machine.ScheduleState(state, clear, forceEnd);
  }
  // Expects an idle, unlocked machine, so that the state starts inside ScheduleState. Watching
  // begins only after that and the log is then cleared, so a test sees nothing of the start and
  // gets the events from the ending onwards.
  std::shared_ptr<TestState> Started(std::string name) {
    auto state = Make(std::move(name));
    machine.ScheduleState(state);
    Watch(state);
    log.clear();
    return state;
  }

  // Declared before the machine and therefore destroyed after it, because states the machine still
  // holds refer to this log.
  std::vector<std::string> log;
  Machine machine;
};

TEST_F(StateMachineTest, SchedulingOnAnIdleMachineStartsTheStateAtOnce) {
  WatchMachine();
  auto a = Make("A");
  a->Begin().Subscribe([this](IState&) { log.push_back("A:Begin"); });
  a->Active().Subscribe([this](IState&) { log.push_back("A:Active"); });
  machine.ScheduleState(a);
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(machine.PreviousState(), nullptr);
  EXPECT_EQ(a->Status(), StateStatus::Active);
  EXPECT_EQ(a->StateMachine(), &machine);
  // Hooks and events are not paired the same way round: the Begin event comes before OnBegin, but
  // OnActive comes before the Active event. StateChanged is last, so its listeners see a state
  // that is already active.
  EXPECT_THAT(log, ElementsAre("A.OnInitialized", "Changing(null>A)", "A:Begin", "A.OnBegin",
                               "A.OnActive", "A:Active", "Changed(null>A)"));
  EXPECT_TRUE(machine.HasBeginningOrActiveState());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(StateMachineTest, SchedulingWhileActiveEndsTheCurrentStateFirst) {
  auto a = Started("A");
  WatchMachine();
  auto b = Make("B");
  b->Begin().Subscribe([this](IState&) { log.push_back("B:Begin"); });
  b->Active().Subscribe([this](IState&) { log.push_back("B:Active"); });
  machine.ScheduleState(b);
  // B is initialised as soon as it is scheduled, before A starts to end. For Ending and Ended the
  // hook comes before the event, while for Deactivated the event comes first. StateChanging is
  // raised only after A has been fully deactivated.
  EXPECT_THAT(log,
              ElementsAre("B.OnInitialized", "A.OnEnding(false)", "A:Ending", "A.OnEnded(false)",
                          "A:Ended", "A:Deactivated", "A.OnDeactivated", "Changing(A>B)", "B:Begin",
                          "B.OnBegin", "B.OnActive", "B:Active", "Changed(A>B)"));
  EXPECT_EQ(machine.CurrentState(), b);
  EXPECT_EQ(machine.PreviousState(), a);
  // NextState still gives B after the change, although B is by now the current state.
  EXPECT_EQ(machine.NextState(), b);
  // Deactivation puts the status back to None, not Ended; Ended is seen only while a state waits
  // to be handed over.
  EXPECT_EQ(a->Status(), StateStatus::None);
}

TEST_F(StateMachineTest, TheEndingLockKeepsTheCurrentStateUntilReleased) {
  machine.SetLoggingLevel(LoggingLevel::Basic);
  auto a = Started("A");
  machine.SetIsStateEndingLocked(true);
  auto b = Make("B");
  ClearLog();
  // Drops the messages of the set-up, so that the list below holds those of the scheduling alone.
  Captured().Clear();
  Schedule(b);
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(a->Status(), StateStatus::Active);
  EXPECT_EQ(machine.NextScheduled(), b);
  EXPECT_TRUE(machine.IsStateScheduled([&](IState& s) { return &s == b.get(); }));
  // The messages name the state's class and not its name field, so A and B look the same in them.
  EXPECT_THAT(Messages(), ElementsAre("[<b>TestState</b>]  scheduling",
                                      "[<b>TestState</b>] is sheduled. Can not start state yet. "
                                      "Current:<color=#0000FF><b><b>TestState</b></b></color> "
                                      "IsStateEndingLocked:True"));

  machine.SetIsStateEndingLocked(true);  // no change, nothing happens
  EXPECT_EQ(machine.CurrentState(), a);
  // Releasing the lock checks the queue again, so B starts inside this call without being
  // scheduled anew.
  machine.SetIsStateEndingLocked(false);
  EXPECT_EQ(machine.CurrentState(), b);
  EXPECT_EQ(machine.NextScheduled(), nullptr);
  EXPECT_EQ(Messages().back(),
            "[<b>StateMachine<TestState></b>] Changing state "
            "<color=#0000FF><b><b>TestState</b></b></color> > "
            "<color=#0000FF><b><b>TestState</b></b></color>");
}

TEST_F(StateMachineTest, ForcedSchedulingEndsAStateThatRefuses) {
  auto a = Started("A");
  a->answer = CanEnd::No;
  auto b = Make("B");
  Schedule(b);
  // A's refusal does not drop B, which stays queued.
  EXPECT_EQ(machine.CurrentState(), a);
  // Yes overrides the answer No that A still gives.
  Schedule(b, true, CanEnd::Yes);
  EXPECT_EQ(machine.CurrentState(), b);

  machine.SetIsStateEndingLocked(true);
  auto c = Make("C");
  // YesInstant gets past the ending lock, which stays on, and B's default answer would be No under
  // it.
  Schedule(c, true, CanEnd::YesInstant);
  EXPECT_EQ(machine.CurrentState(), c);
}

TEST_F(StateMachineTest, TheNextStateLockHoldsAnEndedState) {
  machine.SetLoggingLevel(LoggingLevel::Basic);
  auto a = Started("A");
  machine.SetIsNextStateLocked(true);
  auto b = Make("B");
  Schedule(b);
  // The ending itself is not held up. A goes as far as Ended and stays current, because
  // deactivation belongs to the hand-over that this lock blocks.
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(a->Status(), StateStatus::Ended);
  EXPECT_THAT(log, ElementsAre("B.OnInitialized", "A.OnEnding(false)", "A:Ending",
                               "A.OnEnded(false)", "A:Ended"));
  log.clear();
  machine.SetIsNextStateLocked(false);
  EXPECT_EQ(machine.CurrentState(), b);
  // The hand-over picks up where it stopped: A is deactivated and then B begins. B is not
  // initialised again.
  EXPECT_THAT(log, ElementsAre("A:Deactivated", "A.OnDeactivated", "B.OnBegin", "B.OnActive"));

  // With nothing queued the machine becomes idle.
  machine.SetIsNextStateLocked(true);
  b->End(false);
  EXPECT_EQ(machine.CurrentState(), b);
  Captured().Clear();
  machine.SetIsNextStateLocked(false);
  EXPECT_EQ(machine.CurrentState(), nullptr);
  // Going idle does not move PreviousState on: it is still A, not the B that has just ended.
  EXPECT_EQ(machine.PreviousState(), a);
  EXPECT_THAT(Messages(), ElementsAre("[<b>StateMachine<TestState></b>]  next is unlocked.",
                                      "[<b>StateMachine<TestState></b>] Changing state "
                                      "<b><color=darkblue>TestState</color></b> > null"));
}

TEST_F(StateMachineTest, ANextStateLockOnAnIdleMachineKeepsTheQueueUntilTheNextSchedule) {
  machine.SetIsNextStateLocked(true);
  auto s = Make("S");
  Schedule(s);
  EXPECT_EQ(machine.CurrentState(), nullptr);
  machine.SetIsNextStateLocked(false);
  EXPECT_EQ(machine.CurrentState(), nullptr);  // no ended state to hand over from
  auto t = Make("T");
  // Passing false for clear keeps S in the queue ahead of T. The queue is then S, T, and the idle
  // machine starts S and leaves T waiting.
  Schedule(t, false);
  EXPECT_EQ(machine.CurrentState(), s);
  EXPECT_EQ(machine.NextScheduled(), t);
  s->End(false);
  EXPECT_EQ(machine.CurrentState(), t);
}

TEST_F(StateMachineTest, ASchedulingThatClearsDropsEverythingWaiting) {
  Started("A");
  machine.SetIsStateEndingLocked(true);
  auto c = Make("C");
  auto d = Make("D");
  auto e = Make("E");
  // The ending lock keeps A current, so C and D pile up in the queue instead of starting.
  Schedule(c, false);
  Schedule(d, false);
  EXPECT_TRUE(machine.IsStateScheduled([&](IState& s) { return &s == d.get(); }));
  Schedule(e, true);
  EXPECT_EQ(machine.NextScheduled(), e);
  // The predicate matches any waiting state other than E, so false means that both C and D are
  // gone.
  EXPECT_FALSE(machine.IsStateScheduled([&](IState& s) { return &s != e.get(); }));
  machine.SetIsStateEndingLocked(false);
  EXPECT_EQ(machine.CurrentState(), e);
  EXPECT_EQ(machine.NextScheduled(), nullptr);
}

TEST_F(StateMachineTest, AnEndRequestedWhileBeginningTakesEffectAfterStateChanged) {
  WatchMachine();
  auto a = Make("A");
  // End is called while A is still beginning, so the request is only noted. A becomes active and
  // StateChanged is raised before the ending starts, and listeners never see a half-begun state
  // end.
  a->onBegin = [&] { a->End(false); };
  machine.ScheduleState(a);
  EXPECT_THAT(log, ElementsAre("A.OnInitialized", "Changing(null>A)", "A.OnBegin", "A.OnActive",
                               "Changed(null>A)", "A.OnEnding(false)", "A.OnEnded(false)",
                               "A.OnDeactivated"));
  EXPECT_EQ(machine.CurrentState(), nullptr);
}

TEST_F(StateMachineTest, ASchedulingFromInsideBeginWaitsForTheBeginningStateToBecomeActive) {
  WatchMachine();
  auto a = Make("A");
  auto b = Make("B");
  a->onBegin = [&] { machine.ScheduleState(b); };
  machine.ScheduleState(a);
  // B is initialised inside A.OnBegin, right where it is scheduled. The rest waits until A is
  // active and its change has been announced; only then does A end and B begin.
  EXPECT_THAT(log, ElementsAre("A.OnInitialized", "Changing(null>A)", "A.OnBegin",
                               "B.OnInitialized", "A.OnActive", "Changed(null>A)",
                               "A.OnEnding(false)", "A.OnEnded(false)", "A.OnDeactivated",
                               "Changing(A>B)", "B.OnBegin", "B.OnActive", "Changed(A>B)"));
  EXPECT_EQ(machine.CurrentState(), b);
}

TEST_F(StateMachineTest, AStateThatEndsSlowlyMakesTheNextOneWait) {
  auto a = Started("A");
  a->immediateEnd = false;
  auto b = Make("B");
  // Yes makes A start ending but does not shorten it, so A stays in Ending and current.
  Schedule(b, true, CanEnd::Yes);
  EXPECT_EQ(a->Status(), StateStatus::Ending);
  EXPECT_EQ(machine.CurrentState(), a);
  // Finishing the slow ending also hands over to the waiting B within the same call.
  a->EndFinally(false);
  EXPECT_EQ(machine.CurrentState(), b);

  b->immediateEnd = false;
  auto c = Make("C");
  Schedule(c);
  EXPECT_EQ(b->Status(), StateStatus::Ending);
  auto d = Make("D");
  // The call also clears the queue, so C is dropped and never begins. B goes straight from Ending
  // to deactivated, without EndFinally.
  Schedule(d, true, CanEnd::YesInstant);  // cuts the ending short
  EXPECT_EQ(machine.CurrentState(), d);
  EXPECT_EQ(b->Status(), StateStatus::None);
}

TEST_F(StateMachineTest, ForcedEnds) {
  auto a = Started("A");
  a->End(true);
  // The forced flag reaches OnEnding only. The immediate finish that follows is an ordinary one
  // and reports false to OnEnded.
  EXPECT_THAT(log, ElementsAre("A.OnEnding(true)", "A:Ending", "A.OnEnded(false)", "A:Ended",
                               "A:Deactivated", "A.OnDeactivated"));

  auto b = Started("B");
  b->immediateEnd = false;
  b->End(false);
  EXPECT_EQ(b->Status(), StateStatus::Ending);
  b->End(false);  // only re-checks
  EXPECT_EQ(b->Status(), StateStatus::Ending);
  log.clear();
  // B is already in Ending, so OnEnding is not called a second time. Only the finish is forced,
  // and OnEnded gets true.
  machine.ForceEndCurrent();
  EXPECT_THAT(log, ElementsAre("B.OnEnded(true)", "B:Ended", "B:Deactivated", "B.OnDeactivated"));
  EXPECT_EQ(machine.CurrentState(), nullptr);

  // An ending lock is switched off first.
  auto c = Started("C");
  machine.SetIsStateEndingLocked(true);
  // The lock would otherwise stop the ending, so it is switched off and remains off afterwards.
  machine.ForceEndCurrent();
  EXPECT_FALSE(machine.IsStateEndingLocked());
  EXPECT_EQ(c->Status(), StateStatus::None);
  machine.ForceEndCurrent();  // idle: nothing
}

TEST_F(StateMachineTest, StopAndClear) {
  machine.SetLoggingLevel(LoggingLevel::Basic);
  // An idle machine has nothing to stop and logs no change to null.
  machine.StopAndClear();
  EXPECT_THAT(Messages(), IsEmpty());

  Started("A");
  Captured().Clear();
  machine.StopAndClear();
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_EQ(CountLog("> null"), 1);

  // A state the next-state lock holds is forgotten without deactivation; the queue stays.
  auto b = Started("B");
  // Set before C is scheduled, so that B ends but stays current and C stays in the queue.
  machine.SetIsNextStateLocked(true);
  auto c = Make("C");
  Schedule(c);
  log.clear();
  Captured().Clear();
  machine.StopAndClear();
  EXPECT_EQ(machine.CurrentState(), nullptr);
  // B keeps the status Ended because the step that resets it to None, deactivation, has been
  // skipped. The empty log below confirms that no hook or event ran.
  EXPECT_EQ(b->Status(), StateStatus::Ended);
  EXPECT_EQ(machine.NextScheduled(), c);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_THAT(Messages(), ElementsAre("[<b>StateMachine<TestState></b>] Changing state "
                                      "<b><color=darkblue>TestState</color></b> > null"));
}

TEST_F(StateMachineTest, ScheduleOnEndedStartsTheNextStateAfterTheHandOver) {
  auto a = Started("A");
  auto b = Make("B");
  StateUtil::ScheduleOnEnded(*a, b);
  EXPECT_EQ(machine.CurrentState(), a);
  log.clear();
  a->End(false);
  // B.OnInitialized stands between A:Ended and A:Deactivated, so the scheduling happens inside A's
  // Ended event. A:Ended comes first because Started subscribed its listener before
  // ScheduleOnEnded did.
  EXPECT_THAT(log, ElementsAre("A.OnEnding(false)", "A:Ending", "A.OnEnded(false)", "A:Ended",
                               "B.OnInitialized", "A:Deactivated", "A.OnDeactivated", "B.OnBegin",
                               "B.OnActive"));
  EXPECT_EQ(machine.CurrentState(), b);

  // On an ended state that is still current: at once.
  machine.SetIsNextStateLocked(true);
  b->End(false);
  auto c = Make("C");
  StateUtil::ScheduleOnEnded(*b, c);
  EXPECT_EQ(machine.NextScheduled(), c);
  machine.SetIsNextStateLocked(false);
  EXPECT_EQ(machine.CurrentState(), c);
}

TEST_F(StateMachineTest, StateUtilLocksAndEnds) {
  auto a = Started("A");
  StateUtil::LockEnding(*a);
  EXPECT_TRUE(machine.IsStateEndingLocked());
  // The default answer depends on the machine's ending lock: No while it is on, Yes once it is
  // off. No next state is needed to ask.
  EXPECT_EQ(a->CanEndCurrent(nullptr), CanEnd::No);
  StateUtil::UnlockEnding(*a);
  EXPECT_EQ(a->CanEndCurrent(nullptr), CanEnd::Yes);
  EXPECT_TRUE(StateUtil::IsActiveAndNotEnding(*a));

  int ended = 0;
  StateUtil::OnEnded(*a, [&](IState&) { ++ended; });
  // The state reaches Ended and its listeners are called, but the next-state lock keeps it current
  // until UnlockNext.
  StateUtil::EndWithLockNext(*a);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(a->Status(), StateStatus::Ended);
  EXPECT_FALSE(StateUtil::IsActiveAndNotEnding(*a));
  StateUtil::UnlockNext(*a);
  EXPECT_EQ(machine.CurrentState(), nullptr);

  auto b = Started("B");
  StateUtil::LockNext(*b);
  // Here the lock was set beforehand, and the one call both ends the state and releases it,
  // leaving the machine idle.
  StateUtil::EndAndUnlockNext(*b);
  EXPECT_EQ(machine.CurrentState(), nullptr);

  auto c = Started("C");
  StateUtil::EndState<TestState>(machine);
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_EQ(c->Status(), StateStatus::None);
}

TEST_F(StateMachineTest, ARescheduledStateStartsWithFreshSubscriptions) {
  auto a = Started("A");
  a->End(false);
  log.clear();
  machine.ScheduleState(a);
  // OnInitialized runs again for the same object. The events Started had watched are absent,
  // because deactivation removed those listeners.
  EXPECT_THAT(log, ElementsAre("A.OnInitialized", "A.OnBegin", "A.OnActive"));  // A:… dropped
  EXPECT_EQ(machine.CurrentState(), a);
}

TEST_F(StateMachineTest, TheInterfaceFormTakesOnlyStatesOfTheMachine) {
  class Foreign : public State<StateMachine<Foreign>> {};
  IStateMachine& untyped = machine;
  // The untyped interface accepts any IState at compile time, so the check for the machine's own
  // state type happens at run time.
  EXPECT_THROW(untyped.ScheduleState(std::make_shared<Foreign>(), true),
               Base::InvalidCastException);
  auto a = Make("A");
  untyped.ScheduleState(a, true);
  EXPECT_EQ(untyped.CurrentState(), a);
  // A state that was never scheduled has no machine to hand over to, so finishing it is refused
  // with an exception.
  EXPECT_THROW(Make("never scheduled")->EndFinally(false), Base::NotSupportedException);
}

TEST_F(StateMachineTest, NamesAndColours) {
  EXPECT_EQ(machine.LogName(), "<b>StateMachine<TestState></b>");
  EXPECT_EQ(machine.LogColor(), Platform::Color(0.7f, 0.4f, 0.7f, 1));
  // The prefix is used exactly as given, so the bold tags must be part of it. The default name
  // comes with its own.
  machine.SetLogPrefix("<b>AppStateMachine</b>");
  machine.SetLogColor(Platform::Color(1, 1, 0.6f, 1));
  EXPECT_EQ(machine.LogName(), "<b>AppStateMachine</b>");
  EXPECT_EQ(machine.LogColor(), Platform::Color(1, 1, 0.6f, 1));
  auto a = Make("A");
  EXPECT_EQ(a->LogName(), "<b>TestState</b>");
  // Blue as (0, 0, 1) is the #0000FF seen in the scheduling messages of the tests above.
  EXPECT_EQ(a->LogColor(), Platform::Color(0, 0, 1, 1));
  EXPECT_EQ(detail::DecoratedName(nullptr), "null");
}

// ---- contained errors ----------------------------------------------------------------------

TEST_F(StateMachineTest, AThrowingHookIsLoggedAndTheStateStillBecomesActive) {
  auto a = Make("A");
  // The exception is caught around the hook and logged, so A goes on to Active and StateChanged is
  // still raised once.
  a->onBegin = [] { throw std::runtime_error("begin broke"); };
  int changed = 0;
  machine.StateChanged().Subscribe([&](const auto&) { ++changed; });
  machine.ScheduleState(a);
  EXPECT_EQ(a->Status(), StateStatus::Active);
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(changed, 1);
  ASSERT_EQ(CountLog("OnBegin failed:", Platform::LogType::Error), 1);
  EXPECT_EQ(CountLog("[<b>TestState</b>] OnBegin failed:"), 1);
  EXPECT_EQ(CountLog("begin broke"), 1);

  // A failing OnEnded must not block the hand-over either: A is deactivated and B becomes current.
  a->onEnded = [] { throw std::runtime_error("end broke"); };
  auto b = Make("B");
  machine.ScheduleState(b);
  EXPECT_EQ(machine.CurrentState(), b);
  EXPECT_EQ(a->Status(), StateStatus::None);
  EXPECT_EQ(CountLog("OnEnded failed:"), 1);
}

TEST_F(StateMachineTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> heard;
  machine.StateChanged().Subscribe([&](const auto&) { heard.push_back("first"); });
  machine.StateChanged().Subscribe([](const auto&) { throw std::runtime_error("listener"); });
  machine.StateChanged().Subscribe([&](const auto&) { heard.push_back("third"); });
  auto a = Make("A");
  a->Active().Subscribe([](IState&) { throw Base::InvalidOperationException("active"); });
  a->Active().Subscribe([&](IState&) { heard.push_back("active"); });
  machine.ScheduleState(a);
  // The state's Active event comes before the machine's StateChanged. In both events the listener
  // after the throwing one is still called, and each failure is logged under the name of the
  // object that raised the event.
  EXPECT_THAT(heard, ElementsAre("active", "first", "third"));
  EXPECT_EQ(CountLog("[<b>StateMachine<TestState></b>] StateChanged failed:"), 1);
  EXPECT_EQ(CountLog("[<b>TestState</b>] Active failed:"), 1);
  EXPECT_EQ(a->Status(), StateStatus::Active);
}

TEST_F(StateMachineTest, AThrowingCanEndCurrentCountsAsTheDefaultAnswer) {
  class Refusing : public TestState {
   public:
    using TestState::TestState;
    CanEnd CanEndCurrent(const std::shared_ptr<IState>&) override {
      throw std::runtime_error("undecided");
    }
  };
  auto a = std::make_shared<Refusing>("A", log);
  machine.ScheduleState(a);
  auto b = Make("B");
  machine.ScheduleState(b);
  // With no lock set the default answer is Yes, so B starts even though A could not decide.
  EXPECT_EQ(machine.CurrentState(), b);
  EXPECT_EQ(CountLog("CanEndCurrent failed:"), 1);
}

TEST_F(StateMachineTest, UnsubscribedListenersAreNotCalled) {
  int calls = 0;
  Base::Delegate<void(IState&)> handler = [&](IState&) { ++calls; };
  auto a = Make("A");
  a->Begin().Subscribe(handler);
  EXPECT_TRUE(a->Begin().Unsubscribe(handler));
  // The first call removed the handler, so the second finds nothing and returns false instead of
  // throwing.
  EXPECT_FALSE(a->Begin().Unsubscribe(handler));
  Base::Subscription token = a->Active().Subscribe([&](IState&) { ++calls; });
  // Disposing the token is the other way to unsubscribe, needed here because the lambda was not
  // kept in a variable.
  token.Dispose();
  machine.ScheduleState(a);
  EXPECT_EQ(calls, 0);
}

// ---- the service form, configuration-asset states, the simple machine ----------------------

class ServiceState;
using MachineService = StateMachineService<ServiceState>;
class ServiceState : public State<MachineService> {};

TEST_F(StateMachineTest, AMachineServiceIsFoundAsAMachineService) {
  Service::ServiceContainerLayer layer("States");
  auto service = layer.Add(std::make_shared<MachineService>());
  EXPECT_EQ(service->Layer(), "States");
  EXPECT_EQ(layer.GetService<IStateMachineService>(), service);
  EXPECT_EQ(layer.GetService<MachineService>(), service);
  // The machine interface is not a key of its own; only the class and the service interface lead
  // to the machine.
  EXPECT_FALSE(layer.ContainsService<IStateMachine>());
  auto state = std::make_shared<ServiceState>();
  service->ScheduleState(state);
  EXPECT_EQ(state->StateMachine(), service.get());
  layer.Initialize();
  layer.Dispose();
  // Disposing the layer does not stop the machine: the state it was running is still current.
  EXPECT_EQ(service->CurrentState(), state);
}

class AssetState;
using AssetMachine = StateMachine<AssetState>;
class AssetState : public StateSOBase<AssetMachine> {
 public:
  AssetState() = default;
  int deactivations = 0;

 protected:
  void _onDeactivated() override { ++deactivations; }
};

TEST_F(StateMachineTest, AConfigurationAssetStateRunsTheSameProtocol) {
  AssetMachine assets;
  assets.SetLoggingLevel(LoggingLevel::Basic);
  Platform::Ref<AssetState> asset = Platform::ScriptableObject::CreateInstance<AssetState>();
  // The machine takes shared pointers while assets are held by Ref, so the pointer comes from the
  // asset itself and refers to the same object.
  auto state = std::dynamic_pointer_cast<AssetState>(asset->shared_from_this());
  ASSERT_NE(state, nullptr);
  Captured().Clear();
  assets.ScheduleState(state);
  EXPECT_EQ(state->Status(), StateStatus::Active);
  ASSERT_FALSE(Captured().Lines().empty());
  EXPECT_EQ(Captured().Lines().front().message, "[<b>AssetState</b>]  scheduling");
  // The log line carries the asset as its context object, so the message can be traced back to the
  // asset it concerns.
  EXPECT_EQ(Captured().Lines().front().context, static_cast<const Platform::Object*>(asset.Get()));
  state->End(false);
  EXPECT_EQ(state->deactivations, 1);
  EXPECT_EQ(assets.CurrentState(), nullptr);
}

class SimpleStep : public ISimpleState {
 public:
  SimpleStep(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void Start() override { log_.push_back(name_ + ".Start"); }
  void Dispose() override { log_.push_back(name_ + ".Dispose"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(SimpleStateMachine, ChangingDisposesTheHeldStateThenStartsTheNewOne) {
  // Declared before the machine, since the steps the machine holds write to it by reference.
  std::vector<std::string> log;
  SimpleStateMachine<SimpleStep> machine;
  machine.ChangeState(std::make_shared<SimpleStep>("a", log));
  machine.ChangeState(std::make_shared<SimpleStep>("b", log));
  // Disposes the held step and empties the machine. The Stop that follows finds no state, so
  // b.Dispose is logged just once.
  machine.Dispose();
  EXPECT_EQ(machine.State(), nullptr);
  machine.Stop();
  EXPECT_THAT(log, ElementsAre("a.Start", "a.Dispose", "b.Start", "b.Dispose"));
}

}  // namespace
}  // namespace Quarn::States
