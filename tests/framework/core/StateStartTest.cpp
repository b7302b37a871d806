/*
 * Checks what starting a state does to the shared random generator: with a run seed set the
 * generator restarts from that seed, and with none it stays where it was. The small states here
 * draw three numbers as they start and keep them in `drawn`, so a test can compare them with draws
 * made from a known position. The generator is global, so the order of seeding, drawing and
 * starting within a test decides what its result proves.
 */
#include "framework/core/states/StateStart.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/states/SimpleStateMachine.h"
#include "framework/core/states/State.h"
#include "framework/core/states/StateMachine.h"
#include "framework/core/states/StateSOBase.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Random.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::States {
namespace {

namespace Random = Platform::Random;

std::vector<int> Draw(int count) {
  std::vector<int> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(Random::Range(0, 1000000));
  return drawn;
}

// A state that draws three numbers as it begins.
class DrawingState : public State<StateMachine<DrawingState>> {
 public:
  std::vector<int> drawn;

 protected:
  void OnBegin() override { drawn = Draw(3); }
};

class DrawingAsset : public StateSOBase<StateMachine<DrawingAsset>> {
 public:
  DrawingAsset() = default;
  std::vector<int> drawn;

 protected:
  void OnBegin() override { drawn = Draw(3); }
};

class DrawingStep : public ISimpleState {
 public:
  std::vector<int> drawn;
  void Start() override { drawn = Draw(3); }
  void Dispose() override {}
};

class StateStartTest : public Platform::Testing::EngineTest {
 protected:
  StateStartTest() : EngineTest(Platform::ExtensionList{}) {}

  // What a state draws when it starts after `before` draws of whatever ran first.
  static std::vector<int> DrawsOfAStateStartedAfter(int before) {
    // The result is dropped on purpose: the call only moves the generator on by `before` draws.
    Draw(before);
    StateMachine<DrawingState> machine;
    auto state = std::make_shared<DrawingState>();
    machine.ScheduleState(state);
    // Read straight after scheduling, so this relies on the state beginning inside
    // ScheduleState().
    return state->drawn;
  }
};

TEST_F(StateStartTest, WithASeedAStateDrawsTheSameWhateverRanBeforeIt) {
  Random::SetRunSeed(7);
  const std::vector<int> first = DrawsOfAStateStartedAfter(0);
  EXPECT_EQ(DrawsOfAStateStartedAfter(5), first);
  EXPECT_EQ(DrawsOfAStateStartedAfter(1), first);
  // The rule: the generator starts again from InitState(seed), as at the run's start.
  Random::InitState(7);
  EXPECT_EQ(Draw(3), first);
  // Moves the generator off its start, so the match below can only come from SetRunSeed()
  // restarting it.
  Random::Range(0, 10);
  Random::SetRunSeed(7);
  EXPECT_EQ(Draw(3), first);
  EXPECT_EQ(Random::RunSeed(), 7);
}

TEST_F(StateStartTest, DifferentSeedsDrawDifferently) {
  Random::SetRunSeed(7);
  const std::vector<int> seven = DrawsOfAStateStartedAfter(0);
  Random::SetRunSeed(8);
  EXPECT_NE(DrawsOfAStateStartedAfter(0), seven);
}

TEST_F(StateStartTest, WithoutASeedAStartLeavesTheGeneratorWhereItWas) {
  EXPECT_FALSE(Random::RunSeed());
  Random::InitState(3);
  Draw(2);
  const Platform::RandomState before = Random::State();
  const std::vector<int> drawn = DrawsOfAStateStartedAfter(0);
  // Rewinds and replays: equal numbers mean the start neither reseeded nor used up a draw.
  Random::SetState(before);
  EXPECT_EQ(Draw(3), drawn);
  // The replay has moved the generator on, so a second start must continue with new numbers.
  EXPECT_NE(DrawsOfAStateStartedAfter(0), drawn);
  // A seed once set and then taken away leaves the generator alone too.
  Random::SetRunSeed(7);
  Random::SetRunSeed(std::nullopt);
  const Platform::RandomState later = Random::State();
  Random::Reseed();
  EXPECT_EQ(Random::State(), later);
}

TEST_F(StateStartTest, AssetStatesAndSimpleStatesReseedAsTheyStart) {
  Random::SetRunSeed(11);
  const std::vector<int> expected = Draw(3);
  // Without these draws, and the two further down, a start that failed to reseed would be harder
  // to tell apart.
  Draw(4);
  Platform::Ref<DrawingAsset> asset = Platform::ScriptableObject::CreateInstance<DrawingAsset>();
  auto assetState = std::dynamic_pointer_cast<DrawingAsset>(asset->shared_from_this());
  ASSERT_NE(assetState, nullptr);
  StateMachine<DrawingAsset> assets;
  assets.ScheduleState(assetState);
  EXPECT_EQ(assetState->drawn, expected);
  Draw(2);
  SimpleStateMachine<DrawingStep> simple;
  auto step = std::make_shared<DrawingStep>();
  simple.ChangeState(step);
  EXPECT_EQ(step->drawn, expected);
}

}  // namespace
}  // namespace Quarn::States
