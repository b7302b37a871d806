/*
 * Runs the scale, move, bump, sequence and scrolling animations by stepping the fixture's clock
 * and reads the transforms they change. Most tests follow one order: make the component on an
 * inactive object, set its fields by name, activate it, start it, step past its duration and
 * compare. Completion is counted through OnCompleted subscriptions, which shows whether a run
 * ended, ended twice or was dropped. ManualAnima replaces a real animation in the sequence tests,
 * so that the test decides when a member completes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/ui/BumpAndPause.h"
#include "framework/widgets/ui/BumpAppearAnima.h"
#include "framework/widgets/ui/MoveAnima.h"
#include "framework/widgets/ui/OnClickBumpScale.h"
#include "framework/widgets/ui/PunchScaleAnima.h"
#include "framework/widgets/ui/RawImageAnimateOffset.h"
#include "framework/widgets/ui/ScaleAnima.h"
#include "framework/widgets/ui/SequenceInvokeAnima.h"
#include "platform/device/DeviceHaptics.h"
#include "platform/engine/Time.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/RawImage.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Quarn::Engine::UI {
namespace {

using Platform::Ref;
using Platform::Vector3;

// A member that completes when the test says so.
class ManualAnima : public Anima {
 public:
  // Counts the start and raises no completion. The test does that itself through
  // InvokeOnCompleted.
  void Invoke() override { ++invoked; }
  int invoked = 0;
};

class AnimaTest : public WidgetsTests::WidgetsTest {
 protected:
  // Returns the component on an object that is already inactive, so its fields can be set before
  // anything that runs on activation reads them. The caller has to activate the object.
  template <class T>
  Ref<T> Inactive(std::string name = "Anima") {
    Ref<Platform::GameObject> object = CreateObject(std::move(name));
    object->SetActive(false);
    return object->AddComponent<T>();
  }
  static Vector3 Scale(const Platform::Component& c) { return c.Transform()->LocalScale(); }
};

TEST_F(AnimaTest, ScaleAnimaWithScaleZeroUsesTheCustomScale) {
  Ref<ScaleAnima> anima = Inactive<ScaleAnima>();
  // A starting scale other than one shows that the custom scale multiplies it axis by axis: 2 *
  // (1, 2, 3) = (2, 4, 6).
  anima->Transform()->SetLocalScale({2, 2, 2});
  Set(*anima, "_scale", 0.0f);
  Set(*anima, "_customScale", Vector3(1, 2, 3));
  anima->GameObject()->SetActive(true);
  int completed = 0;
  anima->OnCompleted().Subscribe([&] { ++completed; });
  anima->Begin();
  StepSeconds(1);
  EXPECT_EQ(Scale(*anima), Vector3(2, 4, 6));
  EXPECT_EQ(completed, 1);

  // Returns to the (2, 2, 2) found at the start, and this run raises a completion of its own.
  anima->End();
  StepSeconds(1);
  EXPECT_EQ(Scale(*anima), Vector3(2, 2, 2));
  EXPECT_EQ(completed, 2);
  anima->End();  // already at its target: no tween, no completion
  StepSeconds(1);
  EXPECT_EQ(completed, 2);
}

TEST_F(AnimaTest, ScaleAnimaRollsBackSilentlyAndResetsAtOnce) {
  Ref<ScaleAnima> anima = Inactive<ScaleAnima>();
  Set(*anima, "_customStartScale", true);
  Set(*anima, "_startScale", Vector3(0.5f, 0.5f, 0.5f));
  anima->GameObject()->SetActive(true);
  int completed = 0;
  anima->OnCompleted().Subscribe([&] { ++completed; });
  anima->Begin();
  EXPECT_EQ(Scale(*anima), Vector3(0.5f, 0.5f, 0.5f)) << "jumps to the start first";
  // Few enough steps that the first tween has not completed when it is rolled back: the count is
  // still 0 at the end.
  Step(5);
  anima->Rollback();
  StepSeconds(1);
  EXPECT_EQ(Scale(*anima), Vector3::One());
  EXPECT_EQ(completed, 0);
  anima->Transform()->SetLocalScale({3, 3, 3});
  // No step follows, so Reset has to write the scale within the call. It goes back to the object's
  // own scale of one, not to the custom start of 0.5.
  anima->Reset();
  EXPECT_EQ(Scale(*anima), Vector3::One());
}

TEST_F(AnimaTest, ScaleAnimaBeginsOnceWhenCreatedWithOnEnable) {
  Ref<ScaleAnima> anima = Inactive<ScaleAnima>();
  Set(*anima, "_onEnable", true);
  anima->GameObject()->SetActive(true);
  StepSeconds(1);
  EXPECT_EQ(Scale(*anima), Vector3(1.2f, 1.2f, 1.2f));
  // Back at one, so a second run on the next enabling would show up as 1.2.
  anima->Reset();
  anima->GameObject()->SetActive(false);
  anima->GameObject()->SetActive(true);
  StepSeconds(1);
  EXPECT_EQ(Scale(*anima), Vector3::One()) << "not at each enabling";
}

TEST_F(AnimaTest, BumpAppearGrowsFromItsCustomStartScale) {
  Ref<BumpAppearAnima> anima = Inactive<BumpAppearAnima>();
  // With this off, activation leaves the scale alone and the run starts at Invoke below.
  Set(*anima, "_onEnable", false);
  Set(*anima, "_customStartScale", true);
  Set(*anima, "_startScale", Vector3(0.5f, 0.5f, 0.5f));
  Set(*anima, "_bumpDuration", 1.0f);
  anima->GameObject()->SetActive(true);
  std::vector<Vector3> seen;
  anima->Invoke();
  // Read before any step: Invoke itself puts the start scale in place, and growth begins with the
  // next step.
  seen.push_back(Scale(*anima));
  Step();
  seen.push_back(Scale(*anima));
  EXPECT_EQ(seen[0], Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_GT(seen[1].x, 0.5f);
  StepSeconds(1.1f);
  EXPECT_EQ(Scale(*anima), Vector3::One());

  Set(*anima, "_customStartScale", false);
  anima->Invoke();
  EXPECT_EQ(Scale(*anima), Vector3::Zero()) << "from nothing";
}

TEST_F(AnimaTest, MoveAnimaGoesByItsOffsetAndBack) {
  Ref<MoveAnima> anima = CreateWith<MoveAnima>("Mover");
  int completed = 0;
  anima->OnCompleted().Subscribe([&] { ++completed; });
  anima->Offset = {2, 0, 0};
  anima->Duration = 0.5f;
  // True moves by the offset, from 0 to 2 on x, and false takes it back. Each wait of 0.6 s
  // outlasts the 0.5 s duration, so both moves complete.
  anima->Invoke(true);
  StepSeconds(0.6f);
  EXPECT_EQ(anima->Transform()->LocalPosition(), Vector3(2, 0, 0));
  anima->Invoke(false);
  StepSeconds(0.6f);
  EXPECT_EQ(anima->Transform()->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(completed, 2);
}

TEST_F(AnimaTest, ASequenceStartsEachMemberThreeRealSecondsAfterTheLastCompleted) {
  std::vector<Ref<Anima>> members;
  std::vector<Ref<ManualAnima>> manual;
  for (int i = 0; i < 3; ++i) {
    manual.push_back(CreateWith<ManualAnima>("M" + std::to_string(i)));
    // Both lists hold the same objects: the sequence gets them as Anima, and the test keeps the
    // derived type to read the counters.
    members.push_back(manual.back());
  }
  Ref<SequenceInvokeAnima> sequence = Inactive<SequenceInvokeAnima>("Sequence");
  Set(*sequence, "_animas", members);
  int completed = 0;
  sequence->OnCompleted().Subscribe([&] { ++completed; });
  sequence->GameObject()->SetActive(true);  // _onEnable: starts
  EXPECT_EQ(manual[0]->invoked, 1);

  Platform::Time::SetTimeScale(0.0f);  // real time still runs
  manual[0]->InvokeOnCompleted();
  // 2.9 s falls just short of the three-second delay, and the 0.2 s after it makes 3.1 s, just
  // past it.
  StepSeconds(2.9f);
  EXPECT_EQ(manual[1]->invoked, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(manual[1]->invoked, 1);
  manual[0]->InvokeOnCompleted();  // the one-shot handler is gone
  manual[1]->InvokeOnCompleted();
  StepSeconds(3.1f);
  EXPECT_EQ(manual[2]->invoked, 1);
  EXPECT_EQ(manual[1]->invoked, 1);
  // No step follows, so the sequence must complete within this call, with no delay after its last
  // member.
  manual[2]->InvokeOnCompleted();
  EXPECT_EQ(completed, 1) << "after the last at once";
}

TEST_F(AnimaTest, DisablingASequenceDuringItsDelayEndsTheChain) {
  Ref<ManualAnima> a = CreateWith<ManualAnima>("A");
  Ref<ManualAnima> b = CreateWith<ManualAnima>("B");
  Ref<SequenceInvokeAnima> sequence = Inactive<SequenceInvokeAnima>("Sequence");
  Set(*sequence, "_animas", std::vector<Ref<Anima>>{a, b});
  sequence->GameObject()->SetActive(true);
  a->InvokeOnCompleted();
  // Takes the chain into its delay before the object is disabled. The 4 s afterwards would be
  // enough for the second member to start if the delay were still running.
  Step();
  sequence->GameObject()->SetActive(false);
  StepSeconds(4);
  EXPECT_EQ(b->invoked, 0);
}

TEST_F(AnimaTest, APointerBumpPressedTwiceEndsExactlyOnItsScale) {
  Ref<Platform::GameObject> button = CreateObject("Button");
  button->Transform()->SetLocalScale({0.8f, 0.8f, 1});  // recorded when the component is made
  Ref<OnPointerDownBumpScale> scaled = button->AddComponent<OnPointerDownBumpScale>();
  Platform::PointerEventData data({});
  scaled->OnPointerDown(data);
  // The factor applies to each axis of the recorded scale: 0.8 * 1.2 = 0.96 for x and y, and 1 *
  // 1.2 for z.
  EXPECT_EQ(Scale(*scaled), Vector3(0.8f * 1.2f, 0.8f * 1.2f, 1.2f));
  Step(3);
  // Pressed again while the first bump is under way. Building on the current scale would drift
  // with each press, for example up to 0.96 * 1.2 = 1.152.
  scaled->OnPointerDown(data);
  EXPECT_EQ(Scale(*scaled), Vector3(0.8f * 1.2f, 0.8f * 1.2f, 1.2f)) << "restarts from the top";
  scaled->OnPointerUp(data);
  StepSeconds(0.5f);
  EXPECT_EQ(Scale(*scaled), Vector3(0.8f, 0.8f, 1));
}

TEST_F(AnimaTest, AClickBumpStartsFromTheRecordedScale) {
  Ref<OnClickBumpScale> bump = CreateWith<OnClickBumpScale>("Button");
  // Set after the component was made, so it differs from the recorded scale of one. The click has
  // to start from one and not from five.
  bump->Transform()->SetLocalScale({5, 5, 5});
  Platform::PointerEventData data({});
  bump->OnPointerClick(data);
  EXPECT_EQ(Scale(*bump), Vector3::One());
  Step();
  EXPECT_GT(Scale(*bump).x, 1.0f);
  StepSeconds(0.2f);
  // The punch settles on where it started (the library's elastic ease lands within 1e-3).
  EXPECT_NEAR(Scale(*bump).x, 1.0f, 1e-3f);
}

TEST_F(AnimaTest, APressTapsTheDevice) {
  auto haptics = std::make_shared<Platform::Device::RecordingDeviceHaptics>();
  Platform::Device::SetHaptics(haptics);
  Ref<OnPointerDownHandheldVibrate> vibrate = CreateWith<OnPointerDownHandheldVibrate>("Button");
  Platform::PointerEventData data({});
  vibrate->OnPointerDown(data);
  EXPECT_EQ(haptics->Taps, 1);
  // The haptics object is set for the whole process, so it is taken out again before other tests
  // run.
  Platform::Device::SetHaptics(nullptr);
}

TEST_F(AnimaTest, LoopsBumpAfterTheirPauseUntilDisabled) {
  Ref<BumpAndPause> bump = Inactive<BumpAndPause>();
  Set(*bump, "_pause", 1.0f);
  Set(*bump, "_bumpDuration", 1.0f);
  bump->GameObject()->SetActive(true);
  // 0.9 s lies inside the one-second pause. With the 0.3 s that follow, 1.2 s have passed, about
  // 0.2 s into the bump.
  StepSeconds(0.9f);
  EXPECT_EQ(Scale(*bump), Vector3::One()) << "still pausing";
  StepSeconds(0.3f);
  EXPECT_NE(Scale(*bump), Vector3::One());
  bump->GameObject()->SetActive(false);
  const Vector3 stopped = Scale(*bump);
  bump->GameObject()->SetActive(true);  // a new loop, from its pause
  // Half of the new pause. The scale must still be where the disabling left it.
  StepSeconds(0.5f);
  EXPECT_EQ(Scale(*bump), stopped);
}

TEST_F(AnimaTest, ARawImageScrollsItsTextureByItsSpeed) {
  Ref<Platform::RawImage> image = MakeWith<Platform::RawImage>("Raw", {}, {10, 10});
  Ref<RawImageAnimateOffset> offset = Inactive<RawImageAnimateOffset>();
  Set(*offset, "_speed", Platform::Vector2(0.5f, -1));
  Set(*offset, "_animatedImage", image);
  offset->GameObject()->SetActive(true);
  Step(30, 0.1f);  // 3 s: past 1 without wrapping
  // Speed times time: 0.5 * 3 = 1.5 and -1 * 3 = -3. The tolerance takes up the rounding of 30
  // float additions.
  EXPECT_NEAR(image->UvRect().X(), 1.5f, 1e-4f);
  EXPECT_NEAR(image->UvRect().Y(), -3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(image->UvRect().Width(), 1.0f);
}

}  // namespace
}  // namespace Quarn::Engine::UI
