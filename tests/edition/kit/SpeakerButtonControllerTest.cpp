// The speaker button: a press darkens it to 70 % in 0.2 s, a release reports its sound, plays the
// click and brings the colour back; Show and Hide scale it in and out, one at a time.

#include "edition/kit/SpeakerButtonController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Marwen::Core {
namespace {

using Platform::Color;
using Platform::Ref;

// The button is put together by hand and the controller is left to each test, so that a test can
// prepare the parts before the controller takes them over.
class SpeakerButtonControllerTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    button = Platform::GameObject::Create("SpeakerButton");
    sprite = button->AddComponent<Platform::SpriteRenderer>();
    // The three colour channels differ and the alpha is not 1, so a change to the wrong channel or
    // to the alpha would be seen.
    sprite->SetColor(Color(1.0f, 0.5f, 0.2f, 0.8f));
    draggable = button->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    source = button->AddComponent<Platform::AudioSource>();
    hierarchy = button->AddComponent<SpeakerButtonHierarchy>();
    hierarchy->SpriteRenderer = sprite;
    hierarchy->SimpleDraggableBehaviour = draggable;
    hierarchy->ClickAudioSource = source;
    hierarchy->LinkedSound =
        SpeakerButtonController::LinkedSoundReference("Assets/Voices/English/Cat_English.wav");
  }
  void TearDown() override {
    // The controller is released before the base fixture tears down what it works on.
    controller.reset();
    ShellAppTest::TearDown();
  }
  void Press() {
    // The event goes straight to the draggable's handler, so the test needs no camera or pointer
    // position.
    Platform::PointerEventData data({});
    draggable->OnPointerDown(data);
  }
  void Release() {
    Platform::PointerEventData data({});
    draggable->OnPointerUp(data);
  }

  Ref<Platform::GameObject> button;
  Ref<Platform::SpriteRenderer> sprite;
  Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> draggable;
  Ref<Platform::AudioSource> source;
  Ref<SpeakerButtonHierarchy> hierarchy;
  std::shared_ptr<SpeakerButtonController> controller;
};

void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f);
  EXPECT_NEAR(actual.g, expected.g, 1e-3f);
  EXPECT_NEAR(actual.b, expected.b, 1e-3f);
  EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

TEST_F(SpeakerButtonControllerTest, PressDarkensReleaseReportsTheSoundAndBrightensAgain) {
  int othersHeard = 0;
  // Subscribed before the controller exists, because the point is that creating the controller
  // displaces handlers already there.
  const Base::Subscription other =
      draggable->PointerUp.Subscribe([&](Platform::PointerEventData&) { ++othersHeard; });
  controller = std::make_shared<SpeakerButtonController>(hierarchy);
  std::vector<std::string> clicked;
  const Base::Subscription listening = controller->Clicked.Subscribe(
      [&](SpeakerButtonController& button,
          const SpeakerButtonController::LinkedSoundReference& sound) {
        // The signal must carry the very controller that was pressed, so that a listener to
        // several buttons can tell them apart.
        EXPECT_EQ(&button, controller.get());
        clicked.push_back(sound.Path());
      });
  Press();
  // Half of the 0.2 s has passed, so red must lie strictly between 0.7 and 1. A jump to the final
  // colour would fail.
  StepSeconds(0.1f);
  const Color midway = sprite->Color();
  EXPECT_LT(midway.r, 1.0f);
  EXPECT_GT(midway.r, 0.7f);
  StepSeconds(0.15f);
  // Each colour channel is multiplied by 0.7: 1.0 gives 0.7, 0.5 gives 0.35 and 0.2 gives 0.14.
  // The alpha stays at 0.8.
  ExpectColor(sprite->Color(), Color(0.7f, 0.35f, 0.14f, 0.8f));
  Release();
  // Checked without a step, so the sound must be reported during the release itself and not after
  // the colour has come back.
  EXPECT_EQ(clicked, std::vector<std::string>{"Assets/Voices/English/Cat_English.wav"});
  StepSeconds(0.25f);
  ExpectColor(sprite->Color(), Color(1.0f, 0.5f, 0.2f, 0.8f));
  EXPECT_EQ(othersHeard, 0) << "the button's handlers replace the others";
}

TEST_F(SpeakerButtonControllerTest, AReleaseWithoutAPressStillReportsAndKeepsTheColour) {
  controller = std::make_shared<SpeakerButtonController>(hierarchy);
  int clicks = 0;
  const Base::Subscription listening = controller->Clicked.Subscribe(
      [&](SpeakerButtonController&, const SpeakerButtonController::LinkedSoundReference&) {
        ++clicks;
      });
  // Nothing was darkened, so bringing the colour back must leave it as it is and not brighten it
  // beyond the original.
  Release();
  StepSeconds(0.3f);
  EXPECT_EQ(clicks, 1);
  ExpectColor(sprite->Color(), Color(1.0f, 0.5f, 0.2f, 0.8f));
}

TEST_F(SpeakerButtonControllerTest, HideAndShowScaleTheButtonOneAtATime) {
  controller = std::make_shared<SpeakerButtonController>(hierarchy);
  // A duration of zero must take effect within the call. No frame runs before the checks, and the
  // scales are compared exactly.
  controller->Hide(0.0f);
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_EQ(button->Transform()->LocalScale().x, 0.0f);
  controller->Show(0.0f);
  EXPECT_TRUE(button->ActiveSelf());
  EXPECT_EQ(button->Transform()->LocalScale().x, 1.0f);

  controller->Hide(0.4f);
  StepSeconds(0.2f);
  EXPECT_TRUE(button->ActiveSelf()) << "still shrinking";
  // The hide is half done. Left running, it would switch the button off 0.2 s from now, well
  // inside the 0.6 s that follow.
  controller->Show(0.4f);
  StepSeconds(0.6f);
  EXPECT_TRUE(button->ActiveSelf()) << "the hide was stopped";
  EXPECT_NEAR(button->Transform()->LocalScale().x, 1.0f, 1e-3f);

  controller->Hide(0.3f);
  StepSeconds(0.5f);
  // A finished hide also deactivates the button; scaling it to zero is not enough.
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_NEAR(button->Transform()->LocalScale().x, 0.0f, 1e-3f);
}

TEST_F(SpeakerButtonControllerTest, DisposingKillsItsTweens) {
  controller = std::make_shared<SpeakerButtonController>(hierarchy);
  // The press starts a colour tween and the hide a scale tween, so disposal has one of each to
  // stop.
  Press();
  controller->Hide(0.3f);
  controller->Dispose();
  // Longer than both the 0.2 s darkening and the 0.3 s hide, so a surviving tween would have
  // changed the colour or switched the button off.
  StepSeconds(0.5f);
  EXPECT_TRUE(button->ActiveSelf());
  // No frame ran between the press and the disposal, so the colour is still exactly the original.
  ExpectColor(sprite->Color(), Color(1.0f, 0.5f, 0.2f, 0.8f));
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
