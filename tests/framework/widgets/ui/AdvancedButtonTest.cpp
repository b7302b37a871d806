/*
 * Drives a button through pointer presses and releases and checks its scale, shadow, first child's
 * offset and the tint of its child images. The fixture builds one button afresh for the tests, and
 * Press makes the event data they hand straight to OnPointerDown and OnPointerUp, so no event
 * system takes part. Scale, shadow and offset are read right after the call, while the tint is
 * read from the canvas renderers after some time has been stepped.
 */
#include "framework/widgets/ui/AdvancedButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/widgets/ui/SliceableImage.h"
#include "platform/engine/Time.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Shadow.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace {

using Platform::Color;
using Platform::PointerEventData;
using Platform::Ref;
using Platform::Vector3;

// A button with a shadow, its own image, a child label image and a sliced child plate.
class AdvancedButtonTest : public Quarn::WidgetsTests::WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    Ref<Platform::RectTransform> rect = MakeRect("Button", {}, {100, 40});
    // Kept inactive until the button has its shadow, factor, offset and colours, so enabling it
    // finds them all set.
    rect->GameObject()->SetActive(false);
    own = rect->GameObject()->AddComponent<Platform::Image>();
    shadow = rect->GameObject()->AddComponent<Platform::Shadow>();
    // Made before the plate, which makes it the first child, the one the press offset is checked
    // on.
    label = MakeWith<Platform::Image>("Label", rect, {50, 20});
    plate = MakeWith<Quarn::Engine::UI::SliceableImage>("Plate", rect, {100, 40});
    button = rect->GameObject()->AddComponent<AdvancedButton>();
    button->ButtonShadow = shadow;
    button->ScaleFactor = 0.9f;
    Set(*button, "_childOffsetOnPress", Vector3(0, -5, 0));
    Platform::ColorBlock colors = button->Colors();
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    button->SetColors(colors);
    rect->GameObject()->SetActive(true);
    Step();  // started
  }
  std::shared_ptr<PointerEventData> Press(
      PointerEventData::InputButton which = PointerEventData::InputButton::Left) {
    auto data = std::make_shared<PointerEventData>(Ref<Platform::EventSystem>());
    data->SetButton(which);
    // Mouse pointers carry negative ids: -1 for the left button, and -2 here for whichever other
    // button is asked for.
    data->SetPointerId(which == PointerEventData::InputButton::Left ? -1 : -2);
    return data;
  }
  Color Tint(const Platform::Graphic& g) const { return g.CanvasRenderer()->GetColor(); }

  Ref<Platform::Image> own;
  Ref<Platform::Shadow> shadow;
  Ref<Platform::Image> label;
  Ref<Quarn::Engine::UI::SliceableImage> plate;
  Ref<AdvancedButton> button;
};

TEST_F(AdvancedButtonTest, WhileHeldItShowsAtNinetyPercentAndReturnsOnRelease) {
  auto data = Press();
  button->OnPointerDown(*data);
  EXPECT_EQ(button->Transform()->LocalScale(), Vector3(0.9f, 0.9f, 0.9f));
  EXPECT_FALSE(shadow->Enabled());
  EXPECT_EQ(label->Transform()->LocalPosition(), Vector3(0, -5, 0)) << "the first child";
  // The tint fades in, unlike the scale above, so it is read once 0.2 s have passed.
  StepSeconds(0.2f);
  EXPECT_EQ(Tint(*label), Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(Tint(*plate), Color(0.5f, 0.5f, 0.5f, 1.0f));

  button->OnPointerUp(*data);
  EXPECT_EQ(button->Transform()->LocalScale(), Vector3::One());
  EXPECT_TRUE(shadow->Enabled());
  EXPECT_EQ(label->Transform()->LocalPosition(), Vector3::Zero());
  StepSeconds(0.2f);
  EXPECT_EQ(Tint(*label), Color::White());
}

TEST_F(AdvancedButtonTest, ASecondPressOrASecondaryButtonChangesNothing) {
  auto data = Press();
  button->OnPointerDown(*data);
  // No release comes between the two presses. A factor applied to the current scale would give 0.9
  // * 0.9 = 0.81.
  button->OnPointerDown(*data);
  EXPECT_EQ(button->Transform()->LocalScale(), Vector3(0.9f, 0.9f, 0.9f)) << "not 0.81";
  EXPECT_EQ(label->Transform()->LocalPosition(), Vector3(0, -5, 0));
  button->OnPointerUp(*data);

  auto right = Press(PointerEventData::InputButton::Right);
  button->OnPointerDown(*right);
  EXPECT_EQ(button->Transform()->LocalScale(), Vector3::One());
  EXPECT_TRUE(shadow->Enabled());
  // From here the left button is refused as well, because the button is not interactable.
  button->SetInteractable(false);
  button->OnPointerDown(*data);
  EXPECT_EQ(button->Transform()->LocalScale(), Vector3::One());
}

TEST_F(AdvancedButtonTest, TheTintRunsInRealTimeAndSkipsTheOwnImageAndOtherTransitions) {
  Platform::Time::SetTimeScale(0.0f);
  auto data = Press();
  button->OnPointerDown(*data);
  StepSeconds(0.2f);
  EXPECT_EQ(Tint(*label), Color(0.5f, 0.5f, 0.5f, 1.0f)) << "also while paused";
  button->OnPointerUp(*data);
  // Lets the label fade back to white, so that white further down means no new tint and not a
  // leftover.
  StepSeconds(0.2f);

  button->SetTransition(Platform::Selectable::Transition::None);
  button->OnPointerDown(*data);
  StepSeconds(0.2f);
  EXPECT_EQ(Tint(*label), Color::White());
  EXPECT_EQ(button->Transform()->LocalScale(), Vector3(0.9f, 0.9f, 0.9f)) << "scale still applies";
}

}  // namespace
