// The reward kinds on the bank: bells ringing together and fading, the rocket's burst and reset,
// fish diving as a group, the dragonfly's darts, replaceable rewards hiding their previous
// version, the frog's new-level event.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "games/river_boat/rewards/BellReward.h"
#include "games/river_boat/rewards/DragonflyReward.h"
#include "games/river_boat/rewards/FireworksReward.h"
#include "games/river_boat/rewards/FishReward.h"
#include "games/river_boat/rewards/GenericReward.h"
#include "games/river_boat/rewards/ReplaceableRewardController.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Random.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/river_boat/rewards/RewardsFixture.h"

namespace Velmoor::App::Bamboo::Testing {
namespace {

using Lib::Animation::AnimatorStateRangeReactorBehaviour;
using Lib::Animation::AnimatorStateReactorBehaviour;

// One 1 s state carrying `behaviour`.
Ref<Platform::RuntimeAnimatorController> ControllerWith(const std::string& behaviour) {
  // The behaviour text is pasted unquoted into the JSON array, so it must be a complete JSON
  // object or the parse throws. With a clip of 1 s, normalized time and seconds are the same
  // number: 0.9 is reached after 0.9 s.
  return Platform::AnimatorController::FromJson(nlohmann::json::parse(
      R"({"parameters": [], "clips": [{"name": "Act", "length": 1}],
          "layers": [{"name": "Base Layer", "states": [
            {"name": "Act", "motion": "Act", "behaviours": [)" +
      behaviour + R"(]}]}]})"), "Test");
}

// Gives each test its own rewards controller. Rewards restored through it share that controller,
// which is what lets the tests watch bells ring together and fish dive as a group.
class RewardKindsTest : public RewardsFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first, since MakeController is one of its helpers.
    RewardsFixture::SetUp();
    rewards = MakeController(Settings());
  }

  // Calls the view's click handler directly. No ray cast is involved, so a disabled collider does
  // not by itself hold back a tap made this way.
  void Tap(const Ref<ClickableRewardInformer>& view) {
    Platform::PointerEventData data(nullptr);
    view->OnPointerClick(data);
  }

  // A restored reward made from a fresh clone of `view`.
  template <class Controller, class View>
  std::shared_ptr<Controller> Restore(const Ref<View>& view) {
    // Cloning leaves the template untouched, so one template can supply several rewards. The
    // result is null when the view led to a different controller type than the one asked for.
    Ref<Platform::GameObject> clone = Platform::Object::Instantiate(view->GameObject());
    return std::dynamic_pointer_cast<Controller>(rewards->CreateReward(clone, true));
  }

  std::shared_ptr<RewardsController> rewards;
};

// With three bells, one tap must raise three clicks and a second tap three more, making six. The
// count of 3 picks the third sound, index 2, whichever bell was tapped.
TEST_F(RewardKindsTest, AnyBellRingsEveryBellAndPlaysTheSoundOfTheCount) {
  std::vector<Ref<Platform::AudioSource>> sounds{MakeSound("Ding"), MakeSound("Dong"),
                                                 MakeSound("Dang")};
  Ref<BellRewardInformer> bellTemplate = MakeTemplate<BellRewardInformer>("Bell", [&](auto& view) {
    SetField(&view, "ActionSounds", sounds);
  });
  std::vector<std::shared_ptr<BellRewardController>> bells;
  for (int i = 0; i < 3; ++i) bells.push_back(Restore<BellRewardController>(bellTemplate));
  int clicks = 0;
  // Every bell gets a listener on the same counter, so the total shows whether the untapped bells
  // rang as well.
  for (const auto& bell : bells) bell->Informer()->ClickActions().AddListener([&] { ++clicks; });
  // Each clone plays its template's sources: the count picks which.
  Tap(bells[0]->Informer());
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(bells[0]->Chime(), sounds[2]);
  EXPECT_TRUE(sounds[2]->IsPlaying());
  // Three bells ring, but the sound is started and logged just once, by the tapped bell.
  EXPECT_EQ(CountLog("Bell Play"), 1);
  Tap(bells[1]->Informer());
  EXPECT_EQ(clicks, 6);
  EXPECT_FALSE(bells[0]->Chime()) << "every bell's chime stops first";
  EXPECT_EQ(bells[1]->Chime(), sounds[2]);
}

// Two bells ask for the second sound, index 1, while the list holds only index 0. The tap must
// then leave the chime null and play nothing, rather than fall back to the first sound.
TEST_F(RewardKindsTest, ABellWithoutTheCountsSoundIsSilent) {
  Ref<BellRewardInformer> bellTemplate = MakeTemplate<BellRewardInformer>("Bell", [&](auto& view) {
    SetField(&view, "ActionSounds", std::vector<Ref<Platform::AudioSource>>{MakeSound("Ding")});
  });
  // The returned pointer is dropped on purpose: this bell is only here to raise the count to 2.
  Restore<BellRewardController>(bellTemplate);
  auto second = Restore<BellRewardController>(bellTemplate);
  Tap(second->Informer());
  EXPECT_FALSE(second->Chime());
  EXPECT_EQ(CountLog("Bell Play"), 0);
}

// The source is made with volume 0.8, and a tap lifts it to 1.0. For a linear fade from 0.5 to 1,
// progress 0.75 leaves (1 - 0.75) / 0.5 = 0.5 of the original 0.8, which is 0.4.
TEST_F(RewardKindsTest, AChimeFadesFromItsFadeStartAndStopsAtTheEnd) {
  Ref<Platform::AudioSource> ding = MakeSound("Ding", 0.8f);
  Ref<BellRewardInformer> bell = MakeTemplate<BellRewardInformer>("Bell", [&](auto& view) {
    SetField(&view, "ActionSounds", std::vector<Ref<Platform::AudioSource>>{ding});
    // On the template's own object: the clone finds it when it is made.
    view.GameObject()->template AddComponent<Platform::Animator>()->SetRuntimeAnimatorController(
        ControllerWith(R"({"type": "AnimatorStateRangeReactorBehaviour",
                           "fields": {"ReactFrom": 0, "ReactTo": 1}})"));
  });
  // From here on the variable means the clone's view, no longer the template, so the behaviour
  // fetched next belongs to the animator of the bell that is tapped.
  bell = Restore<BellRewardController>(bell)->Informer();
  auto range = bell->BellAnimator()->GetBehaviour<AnimatorStateRangeReactorBehaviour>();
  ASSERT_TRUE(range);
  Tap(bell);
  EXPECT_FLOAT_EQ(ding->Volume(), 1.0f);
  const Platform::AnimatorStateInfo state{};
  // Progress is raised by hand and no frames are stepped, so the volume depends on these exact
  // values and not on frame timing.
  range->InReactionRange().Raise(0.25f, state);
  EXPECT_FLOAT_EQ(ding->Volume(), 1.0f) << "before the fade start";
  range->InReactionRange().Raise(0.75f, state);
  EXPECT_FLOAT_EQ(ding->Volume(), 0.4f) << "half its volume at construction";
  range->InReactionRange().Raise(1.0f, state);
  EXPECT_FALSE(ding->IsPlaying());
  EXPECT_EQ(CountLog("Bell Stop"), 1);
}

// The curve is 20 units long, from y 0.5 to 20.5, and at 10 units a second the flight takes 2 s.
// Three quarters of that is 1.5 s, which after 1.2 s on the stand puts the boom at 2.7 s.
TEST_F(RewardKindsTest, FireworksOfATwoSecondFlightBoomAtThreeQuartersAndResetOnTheStand) {
  Ref<FireworksRewardInformer> rocket =
      MakeTemplate<FireworksRewardInformer>("Rocket", [&](auto& view) {
        Ref<Platform::GameObject> visual = CreateObject("Visual", view.Transform());
        // The visual starts at the curve's first point, so the take-off makes no jump.
        visual->Transform()->SetLocalPosition({0, 0.5f, 0});
        Ref<Platform::BezierCurve> curve = view.GameObject()->template AddComponent<Platform::BezierCurve>();
        curve->SetPoints({{{0, 0.5f, 0}, {}, {}}, {{0, 20.5f, 0}, {}, {}}});
        SetField(&view, "_visual", visual->Transform());
        SetField(&view, "_flightCurve", curve);
        SetField(&view, "_flightSpeed", 10.0f);
        SetField(&view, "_speedEaseing", Platform::Ease::Linear);
        SetField(&view, "_rocketAnimator", visual->AddComponent<Platform::Animator>());
        SetField(&view, "ActionSounds", std::vector<Ref<Platform::AudioSource>>{
                                            MakeSound("Burn"), MakeSound("Fly"), MakeSound("Boom")});
      });
  auto controller = Restore<FireworksRewardController>(rocket);
  const Ref<FireworksRewardInformer> view = controller->Informer();
  // Taken before the tap, as the reset is later compared with this exact position.
  const Vector3 stand = view->Visual()->Position();
  Tap(view);
  EXPECT_FALSE(view->Collider()->Enabled());
  // Stops at 2.6 s, just before the boom; the next 0.25 s lead to 2.85 s, just after it.
  StepSeconds(1.2f + 1.4f, 0.05f);
  EXPECT_FALSE(controller->Booming());
  StepSeconds(0.25f, 0.05f);
  EXPECT_TRUE(controller->Booming());
  EXPECT_GT(view->Visual()->Position().y, stand.y + 10.0f);
  // The reload comes while the rocket is still in the air, with about 0.35 s of flight left.
  rewards->Reload();
  EXPECT_FALSE(controller->Booming());
  EXPECT_EQ(view->Visual()->Position(), stand);
  EXPECT_TRUE(view->Collider()->Enabled());
  // One second is longer than the rest of the flight, so a flight still running in the background
  // would have moved the visual off its stand by now.
  StepSeconds(1.0f);
  EXPECT_EQ(view->Visual()->Position(), stand) << "the flight is over";
}

// Cooldowns are drawn between 1 and 2 s. The checks at 0.95 s and 2.05 s lie just outside that
// range, so they hold for any draw: first no fish is back, then all are.
TEST_F(RewardKindsTest, AllFishOfTheGroupDiveTogetherAndResurfaceWithinTheCooldowns) {
  Ref<FishRewardInformer> fishTemplate = MakeTemplate<FishRewardInformer>("Fish", [&](auto& view) {
    Ref<Platform::GameObject> visual = CreateObject("Visual", view.Transform());
    CreateObject("Bubbles", visual->Transform())->template AddComponent<Platform::ParticleSystem>();
    visual->AddComponent<Platform::Animator>()->SetRuntimeAnimatorController(ControllerWith(
        R"({"type": "AnimatorStateReactorBehaviour", "fields": {"normalizedTime": 0.9}})"));
    view.GameObject()->template AddComponent<Platform::BezierCurve>()->SetPoints(
        {{{0, 0, 0}, {}, {}}, {{4, 0, 0}, {}, {}}});
    SetField(&view, "_visual", visual->Transform());
    SetField(&view, "_diveCooldownFrom", 1.0f);
    SetField(&view, "_diveCooldownTo", 2.0f);
  });
  std::vector<std::shared_ptr<FishRewardController>> fish;
  for (int i = 0; i < 3; ++i) fish.push_back(Restore<FishRewardController>(fishTemplate));
  Step();
  // The middle fish is tapped, so the others can only dive because the group does.
  Tap(fish[1]->Informer());
  for (const auto& one : fish) {
    EXPECT_TRUE(one->Diving());
    EXPECT_FALSE(one->Informer()->Bubbles()->GameObject()->ActiveSelf());
    EXPECT_FALSE(one->Informer()->Collider()->Enabled());
    EXPECT_FALSE(one->Swim().IsPlaying());
  }
  StepSeconds(0.95f);
  for (const auto& one : fish) EXPECT_FALSE(one->Informer()->Collider()->Enabled());
  StepSeconds(1.1f);
  for (const auto& one : fish) {
    EXPECT_TRUE(one->Informer()->Collider()->Enabled());
    EXPECT_TRUE(one->Informer()->Bubbles()->GameObject()->ActiveSelf());
  }
  // The swim goes on when the fade-out animation reports its point.
  fish[0]->Informer()->FadeOutReactor()->InRange().Raise(Platform::AnimatorStateInfo{});
  EXPECT_TRUE(fish[0]->Swim().IsPlaying());
  EXPECT_FALSE(fish[0]->Diving());
}

TEST_F(RewardKindsTest, AFishPoolDivesOnlyItsOwnFishAndReportsTheirTaps) {
  const auto makeFish = [&](const Ref<Platform::Transform>& parent) {
    Ref<Platform::GameObject> object = CreateObject("Fish", parent);
    // The object stays inactive while it is put together, so the view first becomes active with
    // its visual and curve in place.
    object->SetActive(false);
    Ref<FishRewardInformer> view = object->AddComponent<FishRewardInformer>();
    Ref<Platform::GameObject> visual = CreateObject("Visual", object->Transform());
    CreateObject("Bubbles", visual->Transform())->AddComponent<Platform::ParticleSystem>();
    visual->AddComponent<Platform::Animator>();
    object->AddComponent<Platform::BezierCurve>();
    SetField(view.Get(), "_visual", visual->Transform());
    object->SetActive(true);
    return view;
  };
  Ref<Platform::GameObject> poolObject = CreateObject("Pool");
  // The pool too is switched on only after both fish are its children and its own view is added.
  poolObject->SetActive(false);
  makeFish(poolObject->Transform());
  makeFish(poolObject->Transform());
  poolObject->AddComponent<FishPoolRewardInformer>();
  poolObject->SetActive(true);
  // An empty parent puts this fish outside the pool, as the control that must not dive.
  Ref<Platform::GameObject> loner = makeFish({})->GameObject();
  std::vector<std::string> taps;
  Base::Subscription subscription =
      rewards->RewardClick().Subscribe([&](const std::string& name) { taps.push_back(name); });
  auto pool = std::dynamic_pointer_cast<FishPoolRewardController>(rewards->CreateReward(poolObject, true));
  auto lonely = std::dynamic_pointer_cast<FishRewardController>(rewards->CreateReward(loner, true));
  ASSERT_TRUE(pool);
  ASSERT_EQ(pool->Rewards().size(), 2u);
  const auto poolFish = pool->Get<FishRewardController>();
  Tap(poolFish[0]->Informer());
  EXPECT_TRUE(poolFish[0]->Diving());
  EXPECT_TRUE(poolFish[1]->Diving());
  EXPECT_FALSE(lonely->Diving());
  // One entry only, and under the pool's name: the tapped object is called Fish, but its tap is
  // reported by the pool.
  EXPECT_EQ(taps, std::vector<std::string>{"Pool"});
}

// At 1 unit a second the shortest leg, 4 units, takes 4 s, so a tap every 0.2 s finds the
// dragonfly still on its way. CurrentPoint already names the target then, and the new pick must
// differ from it. One differing pick could be luck, hence twenty.
TEST_F(RewardKindsTest, ADragonflyTappedInFlightNeverPicksWhereItIsGoing) {
  Ref<DragonflyRewardInformer> fly = MakeTemplate<DragonflyRewardInformer>("Fly", [&](auto& view) {
    Ref<Platform::GameObject> visual = CreateObject("Visual", view.Transform());
    visual->AddComponent<Platform::Animator>();
    view.GameObject()->template AddComponent<Platform::BezierCurve>()->SetPoints(
        {{{0, 0, 0}, {}, {}}, {{4, 0, 0}, {}, {}}, {{0, 4, 0}, {}, {}}});
    SetField(&view, "_visual", visual->Transform());
    SetField(&view, "_speed", 1.0f);
  });
  auto controller = Restore<DragonflyRewardController>(fly);
  for (int i = 0; i < 20; ++i) {
    const int goingTo = controller->CurrentPoint();
    Tap(controller->Informer());
    EXPECT_TRUE(controller->Flying());
    EXPECT_NE(controller->CurrentPoint(), goingTo);
    StepSeconds(0.2f);
  }
}

TEST_F(RewardKindsTest, ARestoredReplacementHidesItsPreviousVersionAtOnceANewOneAtItsEnd) {
  // Makes one version of the same sail: the shared tag ties the versions together and the level
  // orders them.
  const auto sail = [&](int level, float duration) {
    return MakeTemplate<ReplaceableRewardInformer>("Sail", [&](auto& view) {
      SetField(&view, "_tag", std::string("Sail"));
      SetField(&view, "_level", level);
      SetField(&view, "_replaceDuration", duration);
    });
  };
  Ref<ReplaceableRewardInformer> first = sail(0, 0.0f);
  Ref<ReplaceableRewardInformer> second = sail(1, 0.0f);
  // Both are created as restored with no duration, so level 1 hides level 0 with no frame stepped
  // in between.
  rewards->CreateReward(first->GameObject(), true);
  rewards->CreateReward(second->GameObject(), true);
  EXPECT_FALSE(first->GameObject()->ActiveSelf());

  Ref<ReplaceableRewardInformer> third = sail(2, 1.0f);
  auto controller = rewards->CreateReward(third->GameObject(), false);
  // A reward created as new is not started by CreateReward, so the test starts it and passes the
  // rewards controller along.
  controller->Start(RewardControllerStartArgs{nullptr, {}, rewards.get()});
  EXPECT_TRUE(second->GameObject()->ActiveSelf());
  // The replacement lasts 1 s: at 0.9 s the old sail still shows, at 1.1 s it is gone.
  StepSeconds(0.9f);
  EXPECT_TRUE(second->GameObject()->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(second->GameObject()->ActiveSelf());
}

TEST_F(RewardKindsTest, AFrogReportsEveryNewLevel) {
  Ref<FrogRewardInformer> frog = MakeTemplate<FrogRewardInformer>("Frog");
  auto controller = std::dynamic_pointer_cast<FrogRewardController>(
      rewards->CreateReward(frog->GameObject(), true));
  ASSERT_TRUE(controller) << "the frog's controller, not the generic one";
  int levels = 0;
  // The listener is added after the creation, so the count covers the two reloads alone.
  frog->OnNewLevelStartedEvent().AddListener([&] { ++levels; });
  rewards->Reload();
  rewards->Reload();
  EXPECT_EQ(levels, 2);
}

}  // namespace
}  // namespace Velmoor::App::Bamboo::Testing
