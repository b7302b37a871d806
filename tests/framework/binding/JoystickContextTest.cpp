/*
 * Checks how a joystick turns finger positions into an input no longer than 1, for a joystick
 * fixed in place and for one that centres under the finger. The fixture puts a joystick below a
 * canvas and runs one frame, since drags have no effect before set-up. The tests then call the
 * pointer handlers directly with screen positions and read back the input, the handle position and
 * the values handed to listeners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/binding/contexts/JoystickContext.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Contexts::DynamicJoystickContext;
using Contexts::FixedJoystickContext;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;

class JoystickContextTest : public BindingTest {
 protected:
  // A joystick of size 200 with a handle of 80 at the origin, under a canvas that scales by
  // `scale`, set up at the end of the first frame.
  template <class J>
  Ref<J> MakeJoystick(float scale = 1.0f) {
    Ref<GameObject> canvas = CreateObject("Canvas", {}, true);
    canvas->AddComponent<Platform::Canvas>();
    // At a scale of 2 the reference resolution is 3840 by 2160, and the joystick then counts two
    // reference units for one screen pixel.
    canvas->AddComponent<Platform::CanvasScaler>()->SetReferenceResolution(
        {1920 * scale, 1080 * scale});
    Ref<J> joystick =
        CreateObject("Joystick", canvas->Transform(), true)->template AddComponent<J>();
    joystick->Transform()->SetPosition({0, 0, 0});
    joystick->joystickSize->SetValue({200, 200});
    joystick->handleSize->SetValue({80, 80});
    Step();
    return joystick;
  }

  // The helpers take the handler interfaces, so the fixed and the dynamic joystick are driven by
  // the same calls.
  void Press(Platform::IPointerDownHandler& handler, Vector2 at) {
    event.SetPosition(at);
    handler.OnPointerDown(event);
  }
  void Drag(Platform::IDragHandler& handler, Vector2 at) {
    event.SetPosition(at);
    handler.OnDrag(event);
  }
  void Release(Platform::IPointerUpHandler& handler, Vector2 at) {
    event.SetPosition(at);
    handler.OnPointerUp(event);
  }

  // Shared by the three helpers, which change nothing but its position between calls.
  Platform::PointerEventData event{Ref<Platform::EventSystem>()};
};

TEST_F(JoystickContextTest, InputIsTheOffsetOverTheReachCappedAtOne) {
  Ref<FixedJoystickContext> joystick = MakeJoystick<FixedJoystickContext>();
  joystick->Transform()->SetPosition({500, 300, 0});
  // Set-up runs again after the move; the drags below are measured from (500, 300).
  joystick->Initialization();
  // The handle can travel (200 - 80) / 2 = 60 units from the centre.
  EXPECT_EQ(joystick->MaxMagnitude(), 60.0f);
  std::vector<Vector2> drags;
  joystick->OnHandleDrag.AddListener([&](Vector2 input) { drags.push_back(input); });
  // The offset of 120 is twice the reach, so the input stops at 1 and the handle at 60. The next
  // drag, 30 units out, gives 30 / 60 = 0.5.
  Drag(*joystick, {620, 300});
  EXPECT_EQ(joystick->Input(), Vector2(1, 0));
  EXPECT_EQ(joystick->handlePosition->Value(), Vector2(60, 0));
  Drag(*joystick, {530, 300});
  EXPECT_EQ(joystick->Input(), Vector2(0.5f, 0));
  EXPECT_EQ(joystick->handlePosition->Value(), Vector2(30, 0));
  EXPECT_EQ(drags, (std::vector<Vector2>{{1, 0}, {0.5f, 0}}));
}

TEST_F(JoystickContextTest, ReleaseReportsTheLastInputThenReturnsToZero) {
  Ref<FixedJoystickContext> joystick = MakeJoystick<FixedJoystickContext>();
  std::vector<Vector2> ups;
  joystick->OnJoystickUp.AddListener([&](Vector2 input) { ups.push_back(input); });
  // A press alone already sets the input, here 30 / 60 = 0.5 upwards, without any drag.
  Press(*joystick, {0, 30});
  Release(*joystick, {0, 30});
  EXPECT_EQ(ups, (std::vector<Vector2>{{0, 0.5f}}));
  EXPECT_EQ(joystick->Input(), Vector2(0, 0));
  EXPECT_EQ(joystick->handlePosition->Value(), Vector2(0, 0));
}

TEST_F(JoystickContextTest, ScreenPixelsAreScaledToReferenceUnits) {
  Ref<FixedJoystickContext> joystick = MakeJoystick<FixedJoystickContext>(2.0f);
  EXPECT_EQ(joystick->Scale(), 2.0f);
  // 15 pixels become 30 reference units, half of the reach of 60.
  Drag(*joystick, {15, 0});
  EXPECT_EQ(joystick->Input(), Vector2(0.5f, 0));
}

TEST_F(JoystickContextTest, ADynamicJoystickCentresUnderTheFingerAndReturnsToRest) {
  Ref<DynamicJoystickContext> joystick = MakeJoystick<DynamicJoystickContext>();
  EXPECT_EQ(joystick->GetProperties()->front()->Name(), "isActive");
  joystick->centerPosition->SetValue({100, 100});
  // Running set-up after the centre is set makes (100, 100) the rest position that the release
  // restores.
  joystick->Initialization();
  std::vector<Vector2> downs;
  joystick->OnJoystickDown.AddListener([&](Vector2 input) { downs.push_back(input); });
  // The centre moves to the finger before listeners are told, so the reported input is zero. The
  // drag to 140 is then 60 units below the new centre, the full reach.
  Press(*joystick, {400, 200});
  EXPECT_EQ(downs, (std::vector<Vector2>{{0, 0}}));
  EXPECT_TRUE(joystick->isActive->Value());
  EXPECT_EQ(joystick->centerPosition->Value(), Vector2(400, 200));
  Drag(*joystick, {400, 140});
  EXPECT_EQ(joystick->Input(), Vector2(0, -1));
  Release(*joystick, {400, 140});
  EXPECT_FALSE(joystick->isActive->Value());
  EXPECT_EQ(joystick->centerPosition->Value(), Vector2(100, 100));
}

TEST_F(JoystickContextTest, BeforeSetUpThereIsNoInput) {
  Ref<GameObject> object = CreateObject("Joystick", {}, true);
  Ref<FixedJoystickContext> joystick = object->AddComponent<FixedJoystickContext>();
  // No Step() has run here, so the drag must leave the input untouched.
  Drag(*joystick, {10, 0});
  EXPECT_EQ(joystick->Input(), Vector2(0, 0));
}

TEST(JoystickContext, SmoothInputSquaresEachComponentKeepingItsSign) {
  // A plain square would turn -0.5 into 0.25 and flip the direction.
  EXPECT_EQ(Contexts::JoystickContext::SmoothValue(-0.5f), -0.25f);
  EXPECT_EQ(Contexts::JoystickContext::SmoothValue(0.5f), 0.25f);
}

}  // namespace
}  // namespace UIBinding::Tests
