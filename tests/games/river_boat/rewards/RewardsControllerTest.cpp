// The rewards controller: a new gift's light, spawn, flight and end delay; restored rewards;
// the tap names; finding replaceable rewards.

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "games/river_boat/rewards/BellReward.h"
#include "games/river_boat/rewards/GenericReward.h"
#include "games/river_boat/rewards/ReplaceableRewardInformer.h"
#include "platform/engine/Time.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/river_boat/rewards/RewardsFixture.h"

namespace Velmoor::App::Bamboo::Testing {
namespace {

using RewardsControllerTest = RewardsFixture;

// Positions reached by stepping frames carry rounding errors, so a distance under 0.01 over all
// three axes counts as equal.
bool Near(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 0.01f; }

// One run of the flight test. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct DelayCase {
  const char* name;
  float endLevelDelay;
};

class GiftFlightTest : public RewardsFixture, public ::testing::WithParamInterface<DelayCase> {};

// Follows one gift through its stages in time order: light at once, spawn after a delay, flight
// with sound and particles, landing, then the completion event. Each block relies on the time
// stepped by those before it, so changing one wait shifts all later checks.
TEST_P(GiftFlightTest, LightSpawnFlightThenTransitionCompleteAfterTheEndDelay) {
  auto rewards = MakeController(Settings());
  int completed = 0;
  Base::Subscription subscription = rewards->TransitionComplete().Subscribe([&] { ++completed; });
  Ref<GenericRewardInformer> bell = MakeTemplate<GenericRewardInformer>("Bell", [&](auto& view) {
    SetField(&view, "StartScale", Vector3{0.5f, 0.5f, 0.5f});
    SetField(&view, "DestinationOffset", Vector3{0, 1, 0});
    SetField(&view, "EndLevelDelay", GetParam().endLevelDelay);
  });
  // The landing spot adds up from three parts: the system at (10, 2), the layout point (1, 0) and
  // the offset (0, 1) give (11, 3). From the start at the origin that is the root of 130, about
  // 11.4 units.
  Ref<Lib::Spawning::SpawnSystem> system = MakeSpawnSystem({10, 2, 0});
  const Lib::Spawning::SpawnInfo info{Layout({{1, 0, 0}}), {bell->GameObject()}};
  Ref<Platform::AudioSource> flySound = MakeSound("Fly");

  rewards->ShowReward({0, 0, 0}, system, info, flySound);
  Step();
  ASSERT_TRUE(rewards->Light());
  EXPECT_TRUE(rewards->Light()->ActiveSelf());
  EXPECT_TRUE(Near(rewards->Light()->Transform()->Position(), {0, 0, 0}));
  EXPECT_TRUE(Spawned(system).empty()) << "the gift waits for the spawn delay";

  StepSeconds(0.3f);
  const auto spawned = Spawned(system);
  ASSERT_EQ(spawned.size(), 1u);
  const Ref<Platform::GameObject> gift = spawned.front();
  EXPECT_TRUE(Near(gift->Transform()->Position(), {0, 0, 0})) << "it appears at the start";
  // The gift carries its start scale, the flight sorting layer and a disabled collider only while
  // it flies; the landing checks below expect all three to be put back.
  EXPECT_EQ(gift->Transform()->LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(SpriteOf(gift)->SortingLayerName(), "Flight");
  EXPECT_EQ(SpriteOf(gift)->SortingOrder(), 100);
  EXPECT_FALSE(gift->GetComponent<Platform::Collider2D>()->Enabled()) << "paused while it flies";
  EXPECT_TRUE(rewards->Particles()->ActiveSelf());
  // The particles travel under the system's container and must return to the effects parent, so
  // that they are there for the next gift.
  EXPECT_EQ(rewards->Particles()->Transform()->Parent(), system->Container());

  StepSeconds(0.5f);
  EXPECT_TRUE(flySound->IsPlaying());
  EXPECT_TRUE(flySound->Loop());
  // The flight: 11.4 units at 10 per second.
  int frames = 0;
  while (!gift->GetComponent<Platform::Collider2D>()->Enabled() && frames++ < 200) Step();
  // The enabled collider marks the landing. At 10 units a second the flight needs about 1.14 s, or
  // 69 frames at 60 a second, so the cap of 200 is reached only when it never ends.
  ASSERT_LT(frames, 200) << "the flight never ended";
  EXPECT_TRUE(Near(gift->Transform()->Position(), {11, 3, 0}))
      << "its layout spot plus its offset";
  EXPECT_EQ(gift->Transform()->LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(SpriteOf(gift)->SortingLayerName(), "Rewards");
  EXPECT_EQ(SpriteOf(gift)->SortingOrder(), 3);
  EXPECT_FALSE(rewards->Particles()->ActiveSelf());
  EXPECT_EQ(rewards->Particles()->Transform()->Parent(), effects);
  EXPECT_FALSE(flySound->IsPlaying());

  // Without a delay the event must already have come when the loop above leaves, with no further
  // frame.
  if (GetParam().endLevelDelay == 0.0f) {
    EXPECT_EQ(completed, 1) << "raised in the frame the flight ends";
    return;
  }
  // Real time: a slowed game does not stretch the wait.
  Platform::Time::SetTimeScale(0.25f);
  EXPECT_EQ(completed, 0);
  // With a delay of 2 s the checks fall at 1.9 s and 2.1 s. At a quarter of the speed, a wait in
  // game time would take 8 s and fail the second one.
  StepSeconds(GetParam().endLevelDelay - 0.1f);
  EXPECT_EQ(completed, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(completed, 1);
}

INSTANTIATE_TEST_SUITE_P(EndDelays, GiftFlightTest,
                         ::testing::Values(DelayCase{"AtOnce", 0.0f}, DelayCase{"TwoSeconds", 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The layout points (-1, 0) and (1, 0.5) have their centre at (0, 0.25). Placing that centre on
// the start (2, 2) puts the first reward at (1, 1.75) and the second at (3, 2.25).
TEST_F(RewardsControllerTest, EveryRewardOfAGroupGiftLandsOnItsOwnSpot) {
  auto rewards = MakeController(Settings());
  Ref<GenericRewardInformer> first = MakeTemplate<GenericRewardInformer>("First", [](auto& view) {
    SetField(&view, "DestinationOffset", Vector3{0, 0.5f, 0});
  });
  Ref<GenericRewardInformer> second = MakeTemplate<GenericRewardInformer>("Second");
  Ref<Lib::Spawning::SpawnSystem> system = MakeSpawnSystem({5, -3, 0});
  const Lib::Spawning::SpawnInfo info{Layout({{-1, 0, 0}, {1, 0.5f, 0}}),
                                      {first->GameObject(), second->GameObject()}};

  // No fly sound is given here, so the flight has to work without one.
  rewards->ShowReward({2, 2, 0}, system, info, {});
  StepSeconds(0.3f);
  auto spawned = Spawned(system);
  ASSERT_EQ(spawned.size(), 2u);
  // Centred on the start point, their layout kept.
  EXPECT_TRUE(Near(spawned[0]->Transform()->Position(), {1, 1.75f, 0}));
  EXPECT_TRUE(Near(spawned[1]->Transform()->Position(), {3, 2.25f, 0}));
  // The flights are only some 5 units long, so 3 s is ample for both to land.
  StepSeconds(3.0f);
  EXPECT_TRUE(Near(spawned[0]->Transform()->Position(), {4, -2.5f, 0}));
  EXPECT_TRUE(Near(spawned[1]->Transform()->Position(), {6, -2, 0}));
}

// The error must name the object, and the refused object must not stay behind in the list. A try
// block is used because the message is checked too.
TEST_F(RewardsControllerTest, AnObjectWithoutARewardViewIsRefused) {
  auto rewards = MakeController(Settings());
  Ref<Platform::GameObject> stone = CreateObject("Stone");
  try {
    rewards->CreateReward(stone, true);
    FAIL() << "no error";
  } catch (const Base::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Stone doesn't have IRewardInformer on it");
  }
  EXPECT_TRUE(rewards->Rewards().empty());
}

// The name carries the clone suffix twice, as a clone of a clone does, and both must go.
TEST_F(RewardsControllerTest, ATapNamesTheRewardWithoutClone) {
  auto rewards = MakeController(Settings());
  std::vector<std::string> taps;
  Base::Subscription subscription =
      rewards->RewardClick().Subscribe([&](const std::string& name) { taps.push_back(name); });
  Ref<BellRewardInformer> bell = MakeTemplate<BellRewardInformer>("Bell(Clone)(Clone)");
  rewards->CreateReward(bell->GameObject(), true);
  Platform::PointerEventData data(nullptr);
  bell->OnPointerClick(data);
  EXPECT_EQ(taps, std::vector<std::string>{"Bell"});
}

// The start scale of 0.1 belongs to the flight. A restored reward does not fly, so it must stand
// at full scale, on its resting layer and tappable without a single frame being stepped.
TEST_F(RewardsControllerTest, ARestoredRewardIsStartedAndShownAtOnce) {
  auto rewards = MakeController(Settings());
  Ref<GenericRewardInformer> frog = MakeTemplate<GenericRewardInformer>("Frog", [](auto& view) {
    SetField(&view, "StartScale", Vector3{0.1f, 0.1f, 0.1f});
  });
  auto controller = rewards->CreateReward(frog->GameObject(), true);
  ASSERT_EQ(rewards->Rewards().size(), 1u);
  EXPECT_EQ(rewards->Rewards().front(), controller);
  EXPECT_EQ(frog->Transform()->LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(SpriteOf(frog->GameObject())->SortingLayerName(), "Rewards");
  EXPECT_TRUE(frog->GetComponent<Platform::Collider2D>()->Enabled());
}

// Two sails share tag and level, and the one created first is found. The flag has the same level
// but another tag, so the level alone must not match; an unknown level or tag gives null.
TEST_F(RewardsControllerTest, ReplaceableRewardsAreFoundByTagAndLevelInCreationOrder) {
  auto rewards = MakeController(Settings());
  const auto make = [&](const std::string& name, const std::string& tag, int level) {
    Ref<ReplaceableRewardInformer> view =
        MakeTemplate<ReplaceableRewardInformer>(name, [&](auto& v) {
          SetField(&v, "_tag", tag);
          SetField(&v, "_level", level);
        });
    rewards->CreateReward(view->GameObject(), true);
    return view;
  };
  Ref<ReplaceableRewardInformer> sailA = make("SailA", "Sail", 1);
  make("SailB", "Sail", 1);
  make("Flag", "Flag", 1);
  EXPECT_EQ(rewards->FindReplaceableRewardInformer("Sail", 1), Ref<IReplaceableRewardInformer>(sailA));
  EXPECT_FALSE(rewards->FindReplaceableRewardInformer("Sail", 2));
  EXPECT_FALSE(rewards->FindReplaceableRewardInformer("Mast", 1));
}

}  // namespace
}  // namespace Velmoor::App::Bamboo::Testing
