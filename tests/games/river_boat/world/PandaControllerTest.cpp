// The panda: its reactions to drops (one sad reaction per burst of wrong drops, cancelled by a
// correct one), the taps before and after the hand-over, the 70/30 sound draw, the dream bubble
// and the game-end scene with the bird.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/animation/SkeletonUtil.h"
#include "games/river_boat/world/PandaController.h"
#include "games/river_boat/world/PandaInformer.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/engine/Random.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/games/river_boat/world/WorldFixture.h"

namespace Velmoor::App::Bamboo::Testing {
namespace {

using Platform::Testing::SetField;

// Each name becomes a trigger, a 0.5 s clip and a state in the controller built below, and
// entering that state records the same name. The strings the tests compare with TakeEntries are
// therefore these.
const std::vector<std::string> kTriggers = {"Joy", "Sad", "Bye", "Gift", "DontTouch", "Tap"};

// Builds a completely wired panda before each test. The view's fields are set before the
// controller is created from it, so a new field belongs above that call.
class PandaControllerTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    object = CreateObject("Panda");
    object->Transform()->SetPosition({4, 1, 0});
    animator = object->AddComponent<Platform::Animator>();
    // The reactor fires at 0.5 of the Gift clip. The clip lasts 0.5 s, so the hand-over comes
    // about 0.25 s after the state is entered.
    animator->SetRuntimeAnimatorController(
        TriggerController(kTriggers,
                          {{"Gift",
                            {{{"type", "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"},
                              {"fields", {{"normalizedTime", 0.5}}}},
                             {{"type", "Velmoor.Lib.Animation.SkeletonSlotDisablerBehaviour"},
                              {"fields", {{"Slots", {"gift"}}}}}}}},
                          {}));
    object->AddComponent<Platform::SkeletonAnimator>();
    // The names serve both as map keys and as the values TakeSounds returns, so renaming one
    // changes what the tests have to expect.
    for (const char* name :
         {"Open", "Glow", "Fly", "Ok", "Wrong", "Yes0", "Yes1", "No0", "No1", "Hurray0", "Hurray1"})
      sounds[name] = MakeSound(name, object->Transform());
    bubble = CreateObject("Bubble");
    bubble->Transform()->SetLocalPosition({0, 2, 0});
    bird = CreateObject("Bird");
    birdAnimator = bird->AddComponent<Platform::Animator>();
    birdAnimator->SetRuntimeAnimatorController(
        TriggerController({}, {}, {{{"name", "Fly"}, {"type", "Bool"}}}));
    birdTarget = CreateObject("BirdTarget");
    birdTarget->Transform()->SetPosition({10, 5, 0});

    view = object->AddComponent<PandaInformer>();
    SetField(view, "PandaSounds",
             PandaSounds{sounds["Open"],
                         sounds["Glow"],
                         sounds["Fly"],
                         sounds["Ok"],
                         sounds["Wrong"],
                         {sounds["Yes0"], sounds["Yes1"]},
                         {sounds["No0"], sounds["No1"]},
                         {sounds["Hurray0"], sounds["Hurray1"]}});
    SetField(view, "DreamBubble", bubble);
    SetField(view, "_rewardLocalPosition", Vector3(0, 3, 0));
    SetField(view, "GameEndSettings",
             GameEndSettings{1.0f, 0.5f, 1.0f, birdTarget->Transform(), bird->Transform(),
                             birdAnimator});
    panda = ControllerFactory::Create<IPandaController>(view.As<Platform::Component>());
    // One frame runs before the list is emptied, so states entered during start-up do not count as
    // reactions in a test.
    Step();
    TakeEntries();
  }

  // Which of the sounds play, then silences them all.
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> playing;
    // The map iterates by key, so the result is in alphabetical order and says nothing about which
    // sound started first. Stopping every source makes the next call report just what has started
    // since.
    for (auto& [name, source] : sounds) {
      if (source->IsPlaying()) playing.push_back(name);
      source->Stop();
    }
    return playing;
  }

  void Tap() {
    // The click goes straight to the view's handler, so these tests need no camera or hit test.
    Platform::PointerEventData data(nullptr);
    view->OnPointerClick(data);
  }

  Ref<Platform::GameObject> object, bubble, bird, birdTarget;
  Ref<Platform::Animator> animator, birdAnimator;
  std::map<std::string, Ref<Platform::AudioSource>> sounds;
  Ref<PandaInformer> view;
  std::shared_ptr<IPandaController> panda;
};

TEST_F(PandaControllerTest, WrongDropsInABurstGiveOneSadReaction) {
  // A draw of 10 is below 70 and picks the first sound of a pair, here No0.
  Platform::Random::Script({10});
  // The three drops come 0.03 s apart. By 0.09 s neither an animation nor a sound has come, which
  // shows that the reaction is held back instead of played at once.
  for (int i = 0; i < 3; ++i) {
    panda->Sad();
    Step(1, 0.03f);
  }
  EXPECT_TRUE(TakeEntries().empty());
  EXPECT_TRUE(TakeSounds().empty());
  StepSeconds(0.5f);
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"Sad"}));
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"No0", "Wrong"}));
}

TEST_F(PandaControllerTest, ACorrectDropCancelsThePendingSadReaction) {
  panda->Sad();
  Step(1, 0.05f);
  panda->Joy();
  // This is the same wait that brings out the sad reaction in the burst test, so a missing Sad
  // here means it was cancelled and not just late.
  StepSeconds(0.5f);
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"Joy"}));
  const auto played = TakeSounds();
  ASSERT_EQ(played.size(), 1u);
  // The draw is not scripted here, so either Yes0 or Yes1 may play. Searching backwards from
  // position 0 makes this a test for the prefix.
  EXPECT_EQ(played[0].rfind("Yes", 0), 0u);
}

TEST_F(PandaControllerTest, TapsBeforeTheHandOverAreRefusedWithASound) {
  // 80 lies in the upper 30 of the 100 draws and picks the second sound, No1.
  Platform::Random::Script({80});
  Tap();
  Step();
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"DontTouch"}));
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"No1"}));

  int shown = 0;
  auto subscription = panda->GiftShown().Subscribe([&](IPandaController&) { ++shown; });
  panda->Gift();
  EXPECT_EQ(TakeSounds().size(), 2u);  // the gift opens with a cheer
  // The hand-over is due at about 0.25 s and the state returns to Idle at 0.5 s, so 0.6 s covers
  // both. Glow is then the sole sound because the check above silenced the opening ones.
  StepSeconds(0.6f);                   // past the hand-over moment of the gift state
  EXPECT_EQ(shown, 1);
  // Once the gift is handed over this reads false, and from then on a tap gives the plain Tap
  // reaction instead of DontTouch.
  EXPECT_FALSE(panda->IsGiftShown());
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Glow"}));
  TakeEntries();

  Tap();
  Step();
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"Tap"}));
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(PandaControllerTest, HiddenGiftMakesTapsPlain) {
  // Hiding the gift leads to the same plain taps without playing the gift state first.
  panda->HideGift();
  EXPECT_FALSE(panda->IsGiftShown());
  Tap();
  Step();
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"Tap"}));
}

TEST_F(PandaControllerTest, SoundPairsAreDrawnSeventyToThirty) {
  const PandaSounds::Pair pair = {sounds["Yes0"], sounds["Yes1"]};
  struct Case {
    int draw;
    const char* expected;
  };
  // The draws sit on the edges of the two ranges: 0 to 69 give the first sound (70 values) and 70
  // to 99 the second (30 values).
  for (const Case& c : std::vector<Case>{{0, "Yes0"}, {69, "Yes0"}, {70, "Yes1"}, {99, "Yes1"}}) {
    Platform::Random::Script({c.draw});
    EXPECT_EQ(PandaSounds::GetRandomSound(pair), sounds[c.expected]) << c.draw;
  }
  // A pair without sounds gives an empty reference.
  EXPECT_FALSE(PandaSounds::GetRandomSound({}));
}

TEST_F(PandaControllerTest, DreamBubbleShowsOnceAndGoes) {
  panda->ShowDream();
  panda->ShowDream();
  Step();
  // The panda's children include its eleven sound objects, so the test compares a difference and
  // not an absolute count.
  const auto dreams = object->Transform()->ChildCount();
  panda->HideDream();
  Step();
  EXPECT_EQ(object->Transform()->ChildCount(), dreams - 1);
  // The clone kept the template's local placement.
  panda->ShowDream();
  Step();
  // The newest child is the last one. The template stands at the scene root, so keeping its world
  // position under a panda at (4, 1, 0) would give a local position of (-4, 1, 0) instead of (0,
  // 2, 0).
  const auto clone = object->Transform()->GetChild(object->Transform()->ChildCount() - 1);
  EXPECT_EQ(clone->LocalPosition(), Vector3(0, 2, 0));
  // The reward offset is local to the panda: (4, 1, 0) + (0, 3, 0) = (4, 4, 0).
  EXPECT_EQ(view->RewardPosition(), Vector3(4, 4, 0));
}

TEST_F(PandaControllerTest, GameEndWavesWhileTheBirdFliesOff) {
  panda->OnGameEnd();
  // The checks follow a timeline. At 0.6 s the bird flies and the panda has not waved, by 1.1 s it
  // has waved once, and by 2.1 s the bird is at its target with the flag cleared.
  StepSeconds(0.6f);
  EXPECT_TRUE(birdAnimator->GetBool("Fly"));
  EXPECT_TRUE(TakeEntries().empty());
  StepSeconds(0.5f);
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"Bye"}));
  StepSeconds(1.0f);
  EXPECT_EQ(bird->Transform()->Position(), Vector3(10, 5, 0));
  EXPECT_FALSE(birdAnimator->GetBool("Fly"));
}

}  // namespace
}  // namespace Velmoor::App::Bamboo::Testing
