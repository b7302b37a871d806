// The in-game states on their machine: loading cargo leaves for its next state once the carriages
// are full, on the last level for the game-end run instead; the unloading's win check needs a
// container that asks for it; a stop event moves on only while the state runs.

#include <gtest/gtest.h>

#include <memory>

#include "framework/core/states/StateMachine.h"
#include "games/safari/flow/SafariState.h"
#include "games/safari/world/Cargo.h"
#include "games/safari/world/SimpleContainer.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/games/safari/flow/FlowFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

class SafariStatesTest : public FlowTest {
 protected:
  template <class T>
  Platform::Ref<T> MakeState(const char* name) {
    const Platform::Ref<T> state = Platform::ScriptableObject::CreateInstance<T>();
    state->SetName(name);
    return state;
  }
  static std::shared_ptr<SafariState> Shared(const Platform::Ref<SafariState>& state) {
    return std::dynamic_pointer_cast<SafariState>(state->shared_from_this());
  }

  Quarn::States::StateMachine<SafariState> machine_;
};

TEST_F(SafariStatesTest, LoadingLeavesOnFullCarriagesAndOnTheLastLevelForTheGameEnd) {
  struct Case {
    const char* level;
    bool toGameEnd;
  };
  for (const Case c : {Case{"0_1", false}, Case{"100_0", true}}) {
    SCOPED_TRACE(c.level);
    Child()->currentLevelID = c.level;
    const auto load = MakeState<LoadCargoSafariState>("LoadCargo");
    const auto next = MakeState<GameStartSafariState>("ToZoo");
    const auto end = MakeState<GameStartSafariState>("ToZooAtTheEnd");
    load->NextState = next;
    load->TrainRunningToGameEndState = end;
    load->SaveOnStop = false;
    machine_.ScheduleState(Shared(load));
    Step(2);
    EXPECT_EQ(machine_.CurrentState(), Shared(load));
    EventsManager::FireEvent({}, EventsManagerArgs::Make(GlobalEvents::AllContainersFull));
    Step(2);
    EXPECT_EQ(machine_.CurrentState(), Shared(c.toGameEnd ? end : next));
  }
}

TEST_F(SafariStatesTest, TheWinCheckNeedsAContainerThatAsksForIt) {
  EXPECT_FALSE(UnloadCargoSafariState::WinConditionsMet());
  const auto container = CreateWith<SimpleContainer>("Mouth");
  // No tag groups: the container is full, but it does not ask to be won.
  EXPECT_FALSE(UnloadCargoSafariState::WinConditionsMet());
  container->SetWinCondition(true);
  EXPECT_TRUE(UnloadCargoSafariState::WinConditionsMet());
}

TEST_F(SafariStatesTest, AStopEventMovesOnToTheNextStateAndRemembersItsSender) {
  const auto run = MakeState<GameStartSafariState>("ToPort");
  const auto next = MakeState<GameStartSafariState>("LoadCargo");
  run->NextState = next;
  run->SaveOnStop = false;
  run->StopEventConditions = {GlobalEvents::TrainStopped};
  machine_.ScheduleState(Shared(run));
  Step();
  EventsManager::FireEvent({}, EventsManagerArgs::Make(GlobalEvents::TrainStarted));
  Step();
  EXPECT_EQ(machine_.CurrentState(), Shared(run));
  const auto stopped = EventsManagerArgs::Make(GlobalEvents::TrainStopped);
  EventsManager::FireEvent({}, stopped);
  Step();
  EXPECT_EQ(machine_.CurrentState(), Shared(next));
  EXPECT_EQ(run->StopConditionEventArgs, stopped);
  // The stopped state no longer listens.
  EventsManager::FireEvent({}, EventsManagerArgs::Make(GlobalEvents::TrainStopped));
  EXPECT_EQ(machine_.CurrentState(), Shared(next));
}

TEST_F(SafariStatesTest, FiringByNameTakesOnlyExactEventNames) {
  const auto state = MakeState<GameStartSafariState>("Events");
  auto& bells = Record(GlobalEvents::ShowBell);
  state->FireGlobalEvent("ShowBell");
  ASSERT_EQ(bells.size(), 1u);
  EXPECT_EQ(bells[0]->eventName, GlobalEvents::ShowBell);
  EXPECT_THROW(state->FireGlobalEvent("showbell"), Base::FormatException);
  EXPECT_EQ(bells.size(), 1u);
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
