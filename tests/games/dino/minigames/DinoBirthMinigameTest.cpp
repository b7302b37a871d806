// The hatching mini-game: a first start hides the close button until the egg is tapped; the tap
// zooms onto the egg and plays the birth; the dinosaur is born once, 22.5 s after the tap or at
// once when the child closes during the birth.

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/dino/minigames/DinoBirthMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "tests/games/dino/minigames/MinigameFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;

// The one state has no transitions, so the triggers lead nowhere and the animator just offers the
// two parameters by name.
constexpr const char* kEggController = R"({
  "parameters": [{"name": "Shake", "type": "Trigger"}, {"name": "Born", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})";

class BirthTest : public MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    auto object = CreateObject("Birth");
    // The object stays inactive until its references are filled in, so that it is not activated
    // half built. Init with the host comes last, after the activation.
    object->SetActive(false);
    birth = object->AddComponent<DinoBirthMinigame>();
    birth->_minigameCamera = CreateCamera(6.0f, {0.0f, 0.0f, -10.0f});
    birth->_minigameRoot = CreateObject("Root");
    auto close = CreateObject("Close", birth->_minigameRoot->Transform());
    // The scale of 2 and the offset below are starting values for the zoom test, which expects
    // both halved when the camera's size goes from 6 to 3.
    close->Transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    birth->_closeButton = close->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    anchor = close->AddComponent<Velmoor::Lib::Cameras::Anchor2Camera>();
    anchor->SetOffset({1.5f, 0.75f, 0.0f});

    auto eggObject = CreateObject("Egg", birth->_minigameRoot->Transform());
    eggObject->Transform()->SetPosition({1.0f, 2.0f, 0.0f});
    auto egg = eggObject->AddComponent<DinoBirthMinigameEgg>();
    egg->_eggButton = eggObject->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    egg->_dinoRoot = CreateObject("DinoRoot", eggObject->Transform())->Transform();
    eggAnimator = eggObject->AddComponent<Platform::Animator>();
    eggAnimator->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(nlohmann::json::parse(kEggController), "Egg"));
    egg->_eggAnimators = {eggAnimator};
    birth->_egg = egg;

    birth->_bornSound = Source("born", birth->_minigameRoot->Transform(), 30.0f);
    birth->_breakEggSound = Source("break", birth->_minigameRoot->Transform(), 30.0f);
    birth->_clickSound = Clip("click");
    birth->_helpHand = CreateObject("Hand", birth->_minigameRoot->Transform())->Transform();
    birth->_helpHandDelay = 3.0f;
    object->SetActive(true);
    birth->Init(host);

    kind = Platform::ScriptableObject::CreateInstance<DinoLifeLineConfig>();
    auto body = Platform::ScriptableObject::CreateInstance<DinoBodyConfig>();
    // The template in the kind's body is what Show needs to put a dinosaur into the egg; the first
    // test checks that one is there.
    body->DinoInEggBodyPrefab = CreateObject("InEggTemplate");
    kind->_body = body;
  }

  // A tap reaches the egg as a pointer release at its world position, seen through the mini-game's
  // own camera. The handler is called directly, so no raycast decides whether the egg was hit.
  void TapEgg() {
    auto data = PointerAt(birth->Camera(), {1.0f, 2.0f, 0.0f});
    birth->_egg->_eggButton->OnPointerUp(*data);
  }
  bool HandShown() const { return birth->_helpHand->GameObject()->ActiveSelf(); }
  bool CloseShown() const { return birth->_closeButton->GameObject()->ActiveSelf(); }
  bool Playing(const std::string& clip) const {
    const auto clips = PlayingClips();
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }

  Ref<DinoBirthMinigame> birth;
  Ref<Velmoor::Lib::Cameras::Anchor2Camera> anchor;
  Ref<Platform::Animator> eggAnimator;
  Ref<DinoLifeLineConfig> kind;
};

TEST_F(BirthTest, FirstStartShowsTheHandLaterAndTheCloseButtonOnlyAfterTheTap) {
  struct Case {
    bool firstStart;
    float handDelay;
    float handAfter;
  };
  // With a first start the hand comes after whichever of the two delays is shorter.
  for (const Case& c :
       {Case{true, 3.0f, 3.0f}, Case{true, 15.0f, 10.0f}, Case{false, 15.0f, 15.0f}}) {
    SCOPED_TRACE(testing::Message() << c.firstStart << " " << c.handDelay);
    birth->_helpHandDelay = c.handDelay;
    birth->Show(*kind, c.firstStart);
    EXPECT_TRUE(birth->_minigameRoot->ActiveSelf());
    EXPECT_EQ(CloseShown(), !c.firstStart);
    ASSERT_TRUE(birth->_egg->DinoInEgg()) << "the kind's dinosaur sits in the egg";
    // The two steps look 0.1 s before and 0.1 s after the expected moment, so the hand may come
    // neither early nor late.
    StepSeconds(c.handAfter - 0.1f);
    EXPECT_FALSE(HandShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(birth->_helpHand->Position(), Vector3(1.0f, 2.0f, 0.0f));
    birth->Close();
    Step();
    EXPECT_FALSE(birth->_minigameRoot->ActiveSelf());
    EXPECT_FALSE(birth->_egg->DinoInEgg());
  }
  EXPECT_EQ(host->Count("BornDino"), 0) << "closing before the tap hatches nothing";
}

TEST_F(BirthTest, TheTapZoomsOntoTheEggKeepsTheCloseButtonOnScreenAndHatchesOnce) {
  birth->Show(*kind, true);
  Step();
  TapEgg();
  EXPECT_TRUE(CloseShown());
  EXPECT_FALSE(HandShown());
  // Long enough for the zoom to have ended, so the values below are its final ones.
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(birth->Camera()->OrthographicSize(), 3.0f);
  // The egg is at (1, 2): the camera centres on it sideways, stops one unit above it and keeps its
  // own depth of -10.
  EXPECT_EQ(birth->Camera()->Transform()->Position(), Vector3(1.0f, 3.0f, -10.0f));
  // k = 6 / 3: the button is halved and its offset too, so it keeps its size and place.
  EXPECT_EQ(birth->_closeButton->Transform()->LocalScale(), Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(anchor->Offset(), Vector3(0.75f, 0.375f, 0.0f));
  EXPECT_TRUE(Playing("born"));
  TapEgg();  // a second tap during the birth is ignored
  StepSeconds(7.0f);
  EXPECT_TRUE(Playing("break"));

  // 0.6 s and 7.0 s have passed since the tap, so this step ends at 22.4 s, just before the birth
  // is due. The next 0.2 s crosses 22.5 s.
  StepSeconds(22.4f - 7.6f);
  EXPECT_EQ(host->Count("BornDino"), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(host->Count("BornDino"), 1);
  EXPECT_FALSE(birth->_minigameRoot->ActiveSelf());
  // Runs well past the end to show that the finished timeline does not hatch a second time.
  StepSeconds(5.0f);
  EXPECT_EQ(host->Count("BornDino"), 1);
}

TEST_F(BirthTest, ClosingDuringTheBirthHatchesAtOnceAndStopsBothSounds) {
  birth->Show(*kind, false);
  Step();
  TapEgg();
  StepSeconds(10.0f);
  ASSERT_TRUE(Playing("born"));
  ASSERT_TRUE(Playing("break"));
  birth->Close();
  // Checked without stepping a frame: Close itself hatches the dinosaur once the egg has been
  // tapped. Before the tap it hatches nothing.
  EXPECT_EQ(host->Count("BornDino"), 1);
  EXPECT_FALSE(birth->_bornSound->IsPlaying());
  EXPECT_FALSE(birth->_breakEggSound->IsPlaying());
  // 10 s and 20 s make 30 s since the tap, past the 22.5 s at which the timeline would have
  // hatched again.
  StepSeconds(20.0f);
  EXPECT_EQ(host->Count("BornDino"), 1) << "the timeline is gone";
}

TEST_F(BirthTest, TheDebugHatchingDuringABirthHatchesOnlyOnce) {
  birth->Show(*kind, true);
  Step();
  TapEgg();
  StepSeconds(2.0f);
  // The forced hatching comes 2 s into a running birth, so it has to end that birth as well as
  // hatch. The 25 s below lead past 22.5 s, where a timeline left running would count a second
  // dinosaur.
  birth->BornFast();
  EXPECT_EQ(host->Count("BornDino"), 1);
  EXPECT_FALSE(birth->_minigameRoot->ActiveSelf());
  StepSeconds(25.0f);
  EXPECT_EQ(host->Count("BornDino"), 1);
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
