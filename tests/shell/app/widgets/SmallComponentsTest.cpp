/*
 * Runs a handful of small scene components (sound volume, shared font size, rotation, switch
 * styling, pointer relaying and following) on objects built for each test. The tests wire private
 * fields by name with Set, act through public methods, advance frames with Step or StepSeconds,
 * and read the outcome from the source, label, transform or body. Where a component must find its
 * fields filled in on activation, it is made inactive, wired and only then switched on. The
 * font-size tests keep their labels in one list, whose order is also the index that appears in the
 * log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/widgets/small/BlendableVolumeChanger.h"
#include "shell/app/widgets/small/DragTranslator.h"
#include "shell/app/widgets/small/Followers.h"
#include "shell/app/widgets/small/IOSStyleToggleComponent.h"
#include "shell/app/widgets/small/Rotators.h"
#include "shell/app/widgets/small/TextSizeSynchronizer.h"
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

namespace Velmoor::App::Testing {
namespace {

using Platform::Color;
using Platform::Label;

class SmallComponentsTest : public SharedWidgetsTest {};

TEST_F(SmallComponentsTest, TheVolumeIsTheBaseTimesEveryBlendSlot) {
  const auto source = CreateWith<Platform::AudioSource>("Source");
  const auto changer = source->GameObject()->AddComponent<BlendableVolumeChanger>();
  Step();
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  // Setting slot 2 on a changer without slots grows the list to three and fills the gap with 1,
  // the neutral factor, so the product is 1 * 1 * 0.5 = 0.5. Slot 0 at 0.5 then brings it to 0.25.
  changer->SetBlendVolume(2, 0.5f);
  EXPECT_EQ(changer->Volumes(), (std::vector<float>{1, 1, 0.5f}));
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  changer->SetBlendVolume(0, 0.5f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);

  // A new base is only remembered while the changer is not animated. The next blend call applies
  // it, even one that writes the neutral 1.0: 0.5 * 0.5 * 1 * 0.5 = 0.125.
  changer->SetBaseVolume(0.5f);
  Step();
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f) << "not animated: the base waits for a blend";
  changer->SetBlendVolume(1, 1.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.125f);

  // A negative slot is refused with an error in the log. Had the 0.0 been multiplied in, the
  // source would have gone silent.
  changer->SetBlendVolume(-1, 0.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.125f);
  EXPECT_TRUE(ExpectLog("a blend slot below 0", Platform::LogType::Error));

  // With this flag on, the product is worked out again each frame, so a base change needs no blend
  // call: 1 * 0.5 * 1 * 0.5 = 0.25.
  Set(*changer, "_animated", true);
  changer->SetBaseVolume(1.0f);
  Step();
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f) << "animated: every frame";
}

// Three labels of a group under one synchronizer, with best-fit sizes put into their
// generators by hand (a label laid out without best fit reports its own size).
class TextSizeTest : public SharedWidgetsTest {
 protected:
  // The root has to exist before MakeLabel or Synchronizer is called, as both build on it.
  void SetUp() override {
    SharedWidgetsTest::SetUp();
    root = MakeRect("Group", {}, {1000, 500});
  }
  // Each label is named by its position in the list. The tests make all their labels before
  // calling Synchronizer, which hands over the list as it stands then.
  Ref<Label> MakeLabel(const std::string& text) {
    const auto label = MakeRect("Label" + std::to_string(labels.size()), root, {300, 80})
                           ->GameObject()
                           ->AddComponent<Label>();
    label->SetText(text);
    labels.push_back(label);
    return label;
  }
  // Lays the text out at a fixed size, with best fit off, so that the generator reports exactly
  // bestFit. Invalidate comes first because a generator may otherwise reuse its cached layout when
  // text and settings are the same as last time.
  static void Report(const Ref<Label>& label, int bestFit) {
    Platform::TextGenerationSettings settings = label->GetGenerationSettings({300, 80});
    settings.fontSize = bestFit;
    settings.resizeTextForBestFit = false;
    label->CachedTextGenerator().Invalidate();
    label->CachedTextGenerator().Populate(label->Text(), settings);
  }
  Ref<TextSizeSynchronizer> Synchronizer() {
    const auto synchronizer = root->GameObject()->AddComponent<TextSizeSynchronizer>();
    synchronizer->SetTexts(labels);
    return synchronizer;
  }

  Ref<Platform::RectTransform> root;
  std::vector<Ref<Label>> labels;
};

TEST_F(TextSizeTest, EveryLabelTakesTheSmallestBestFitLessTwo) {
  for (const char* text : {"one", "two", "three"}) MakeLabel(text);
  const auto empty = MakeLabel("");
  const auto disabled = MakeLabel("four");
  disabled->SetEnabled(false);
  const auto synchronizer = Synchronizer();
  // The smallest size that counts is 36, so the labels get 36 - 2 = 34. The empty and the disabled
  // label report even smaller sizes on purpose: if either were measured, the result would drop to
  // 10 or 8.
  const int sizes[] = {40, 36, 52, 12, 10};
  for (std::size_t i = 0; i < labels.size(); ++i) Report(labels[i], sizes[i]);
  synchronizer->UpdateSizes();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(labels[static_cast<std::size_t>(i)]->FontSize(), 34) << i;
    EXPECT_FALSE(labels[static_cast<std::size_t>(i)]->ResizeTextForBestFit());
  }
  EXPECT_EQ(empty->FontSize(), 14) << "an empty label keeps its size";
  EXPECT_EQ(disabled->FontSize(), 14) << "so does a disabled one";
  EXPECT_TRUE(ExpectLog("text[1]= 36 | 36"));

  // The extra value is added on top of the same rule: 36 + 4 - 2 = 38. The sizes are reported
  // again because the first update has already changed the labels, and both rounds should measure
  // the same numbers.
  Set(*synchronizer, "_additionalSizeValue", 4);
  for (std::size_t i = 0; i < labels.size(); ++i) Report(labels[i], sizes[i]);
  synchronizer->UpdateSizes();
  EXPECT_EQ(labels[0]->FontSize(), 38);
}

// The label sits on an inactive object, so its reported 20 must not count. With nobody left to
// measure there is no smallest size, and the label keeps 14 instead of becoming 18.
TEST_F(TextSizeTest, WithoutALabelToMeasureNothingChanges) {
  const auto hidden = MakeLabel("hidden");
  hidden->GameObject()->SetActive(false);
  const auto synchronizer = Synchronizer();
  Report(hidden, 20);
  synchronizer->UpdateSizes();
  EXPECT_EQ(hidden->FontSize(), 14);
}

// Counts the log line written for the first label as a measure of the work done. The first frames
// measure once and three idle frames add nothing. Changing only the second label's text raises the
// first label's count too, because the common size depends on the whole group.
TEST_F(TextSizeTest, AChangedTextIsMeasuredOnceAndUnchangedTextsCauseNoWork) {
  MakeLabel("a short text");
  MakeLabel("a much longer text than the first");
  // The returned reference can be dropped, since the component belongs to the root's object and
  // keeps running there.
  Synchronizer();
  Step(4);
  ASSERT_EQ(CountLog("After populate text[0]"), 1);
  EXPECT_EQ(labels[0]->FontSize(), labels[1]->FontSize());
  EXPECT_FALSE(labels[0]->ResizeTextForBestFit());
  EXPECT_GT(labels[0]->FontSize(), 1);
  Step(3);
  EXPECT_EQ(CountLog("After populate text[0]"), 1);
  labels[1]->SetText("short");
  Step(3);
  EXPECT_EQ(CountLog("After populate text[0]"), 2);
}

TEST_F(SmallComponentsTest, RotatorsTurnByTheirSpeedEveryFrame) {
  const auto random = MakeInactive<RotateZRandomSpeed>("Random");
  // Equal ends leave the random draw one possible result, 30. The range is set while the object is
  // inactive, so that the speed is drawn from it and not from the default.
  Set(*random, "_speed", Quarn::RangeFloat(30.0f, 30.0f));
  random->GameObject()->SetActive(true);
  const auto spinner = CreateWith<Spinner>("Spinner");
  spinner->EulersPerSecond = {0, 0, 90};
  StepSeconds(0.5f, 0.05f);
  EXPECT_FLOAT_EQ(random->CurrentSpeed(), 30.0f);
  // Half a second at 30 and at 90 degrees per second gives 15 and 45. One 0.05 s frame is worth
  // 1.5 and 4.5 degrees, so the tolerances allow for one frame more or less.
  EXPECT_NEAR(random->Transform()->LocalEulerAngles().z, 15.0f, 1.6f);
  EXPECT_NEAR(spinner->Transform()->LocalEulerAngles().z, 45.0f, 4.6f);
}

TEST_F(SmallComponentsTest, TheSwitchStyleColoursItsBackgroundEvenWithoutKnobOrLabel) {
  const auto background =
      MakeRect("Background", {}, {100, 40})->GameObject()->AddComponent<Platform::Image>();
  const auto toggle = background->GameObject()->AddComponent<Platform::Toggle>();
  const auto style = background->GameObject()->AddComponent<IOSStyleToggleComponent>();
  style->Toggle = toggle;
  style->ToggleBackground = background;
  // The values are the label's colour, the background's colour and the knob's x position, as the
  // checks at the end show for the inactive style.
  style->ToggleActiveStyle = {Color::White(), Color::Green(), 30.0f};
  style->ToggleInactiveStyle = {Color::Black(), Color::Gray(), -30.0f};
  // Knob and label are still unset here, and the state change must cope with that and colour the
  // background alone.
  style->ChangeState(true);
  EXPECT_EQ(background->Color(), Color::Green());

  const auto knob = MakeRect("Knob", background->Transform(), {30, 30});
  const auto label = MakeRect("Label", background->Transform(), {60, 30})
                         ->GameObject()
                         ->AddComponent<Platform::RichTextUI>();
  style->ToggleItem = knob;
  style->ToggleText = label;
  style->Init();
  // Once Init has run, changes of the toggle drive the style without a call to ChangeState.
  // Switching on first makes the step to off a real change, whatever value the toggle started
  // with.
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  EXPECT_EQ(background->Color(), Color::Gray());
  EXPECT_EQ(knob->AnchoredPosition(), Vector2(-30, 0));
  EXPECT_EQ(label->Color(), Color::Black());
}

TEST_F(SmallComponentsTest, TheDragTranslatorRelaysThePointerAndTellsADrag) {
  const auto translator = CreateWith<DragTranslator>("Relay");
  std::vector<std::string> log;
  translator->PointerDownEvent().AddListener([&](auto) { log.push_back("down"); });
  translator->DragEvent().AddListener([&](auto) { log.push_back("drag"); });
  translator->PointerUpEvent().AddListener([&](auto) { log.push_back("up"); });
  // The handlers are called directly, so the pointer data needs no event system behind it.
  auto data = std::make_shared<Platform::PointerEventData>(Ref<Platform::EventSystem>());
  data->SetPosition({100, 100});
  translator->OnPointerDown(*data);
  EXPECT_FALSE(translator->IsDragged());
  data->SetPosition({400, 100});
  data->SetDragging(true);
  // A press alone is no drag; the flag turns true only with this call, after the pointer has moved
  // 300 units and is marked as dragging.
  translator->OnDrag(*data);
  EXPECT_TRUE(translator->IsDragged());
  translator->OnPointerUp(*data);
  translator->OnBeginDrag(*data);  // nothing wired: nothing raised
  translator->OnPointerDown(*data);
  EXPECT_FALSE(translator->IsDragged()) << "a press starts over";
  EXPECT_EQ(log, (std::vector<std::string>{"down", "drag", "up", "down"}));
}

TEST_F(SmallComponentsTest, TheTransformFollowerCopiesTheMasterAfterEveryFrameUntilStopped) {
  using Quarn::Service::ServiceContainer;
  // The follower gets its frame callbacks through this proxy, so it is registered and initialized
  // before the follower is built.
  const auto proxy = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                           std::make_shared<EngineEventProxy>());
  proxy->Initialize();
  const auto master = CreateObject("Master");
  master->Transform()->SetPosition({1, 2, 3});
  master->Transform()->SetLocalScale({2, 2, 2});
  const auto slave = CreateObject("Slave");
  TransformFollower follower(slave->Transform(), master->Transform(), proxy);
  follower.StopFollow();  // before starting: nothing
  follower.StartFollow();
  // A second start must not subscribe again. Otherwise the single StopFollow below would leave one
  // subscription alive, and the slave would still move to (7, 8, 9).
  follower.StartFollow();
  EXPECT_EQ(slave->Transform()->Position(), Vector3(1, 2, 3)) << "copied at once";
  EXPECT_EQ(slave->Transform()->LocalScale(), Vector3(2, 2, 2));
  master->Transform()->SetPosition({4, 5, 6});
  Step();
  EXPECT_EQ(slave->Transform()->Position(), Vector3(4, 5, 6));
  follower.StopFollow();
  master->Transform()->SetPosition({7, 8, 9});
  Step();
  EXPECT_EQ(slave->Transform()->Position(), Vector3(4, 5, 6)) << "one subscription, stopped";
  follower.Dispose();
  // Disposing twice is allowed, and a start after it is ignored.
  follower.Dispose();
  follower.StartFollow();
  EXPECT_FALSE(follower.State().Started) << "a disposed follower stays stopped";
}

TEST_F(SmallComponentsTest, TheBodyFollowerMovesItsBodyToTheTarget) {
  const auto target = CreateObject("Target");
  target->Transform()->SetPosition({3, 4, 0});
  target->Transform()->SetEulerAngles({0, 0, 30});
  const auto body = CreateWith<Platform::Rigidbody2D>("Body");
  // Gravity and forces do not move a kinematic body, so its position and rotation can come only
  // from the follower.
  body->SetBodyType(Platform::RigidbodyType2D::Kinematic);
  const auto follower = MakeInactive<RigidBody2DFollower>("Follower");
  Set(*follower, "_target", target->Transform());
  Set(*follower, "_follower", body);
  follower->GameObject()->SetActive(true);
  StepSeconds(0.1f);
  EXPECT_NEAR(body->Position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(body->Position().y, 4.0f, 1e-3f);
  EXPECT_NEAR(body->Rotation(), 30.0f, 1e-3f);
}

}  // namespace
}  // namespace Velmoor::App::Testing
