/*
 * Queues scripted pointer, touch, key and text events on a source, steps the engine and checks
 * what the static Input calls report for that frame. Each test gets a new source from the fixture,
 * then queues events, steps and reads Input, in that order. Events queued together can still
 * spread over several frames, and much of what is checked is which ones share a frame and which
 * wait. In these tests negative pointer ids act as mouse buttons and ids from 0 up as fingers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "base/Errors.h"
#include "platform/engine/InputSettings.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"

namespace Platform::Testing {
namespace {

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    source = std::make_shared<ScriptedPointerInput>();
    Input::SetSource(source);
  }
  // The defaulted comparison lets one check cover all three flags, so an unexpected down or up
  // fails as well as a wrong held state.
  struct Buttons {
    bool held, down, up;
    bool operator==(const Buttons&) const = default;
  };
  static Buttons Left() {
    return {Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)};
  }
  std::shared_ptr<ScriptedPointerInput> source;
};

TEST_F(InputTest, APressAndItsReleaseLandInSeparateFrames) {
  source->Tap({10, 20});
  Step();
  // The flags read held, down, up. The release that Tap queued with the press waits for the next
  // frame; if both landed in one, the button would never be seen as held.
  EXPECT_EQ(Left(), (Buttons{true, true, false}));
  EXPECT_EQ(Input::MousePosition(), Vector3(10, 20, 0));
  Step();
  EXPECT_EQ(Left(), (Buttons{false, false, true}));
  Step();
  EXPECT_EQ(Left(), (Buttons{false, false, false}));
}

TEST_F(InputTest, MovesBeforeAPressMergeAndMovesAfterItWait) {
  source->MoveTo({5, 5});
  source->MoveTo({8, 8});
  source->Press({8, 8});
  source->MoveTo({30, 8});
  Step();
  // The moves to 5 and 8 fold into the press's frame, so 5 is never reported. The move to 30 has
  // to wait, or the press would seem to happen at 30 instead of 8.
  EXPECT_EQ(Input::MousePosition(), Vector3(8, 8, 0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Step();
  EXPECT_EQ(Input::MousePosition(), Vector3(30, 8, 0));
  EXPECT_EQ(Left(), (Buttons{true, false, false}));
}

TEST_F(InputTest, RightAndMiddleButtonsUseTheirOwnIds) {
  // A mouse id maps to button -1 - id: -1 is button 0, -2 is button 1 and -3 is button 2.
  source->Press({1, 1}, -2);
  source->Press({1, 1}, -3);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonDown(2));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
  // Button 5 is a valid number that is simply not pressed and gives false, while 7 and -1 are out
  // of range and throw.
  EXPECT_FALSE(Input::GetMouseButton(5));
  EXPECT_THROW(Input::GetMouseButton(7), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(Input::GetMouseButton(-1), Base::ArgumentOutOfRangeException);
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
  source->Press({100, 100}, 0);
  // Both moves merge into one Moved frame, whose delta is the sum of 10 and 15, hence 25.
  source->MoveTo({110, 100}, 0);
  source->MoveTo({125, 100}, 0);
  source->Release(0);
  std::vector<std::pair<TouchPhase, float>> seen;
  for (int i = 0; i < 5; ++i) {
    Step();
    if (Input::TouchCount() == 1)
      seen.emplace_back(Input::GetTouch(0).phase, Input::GetTouch(0).deltaPosition.x);
    else
      seen.emplace_back(TouchPhase::Canceled, -1.0f);  // no touch
  }
  using P = std::pair<TouchPhase, float>;
  // The lifted finger is still listed for one frame as Ended, and only then does the count drop to
  // 0.
  EXPECT_THAT(seen, ::testing::ElementsAre(P{TouchPhase::Began, 0}, P{TouchPhase::Moved, 25},
                                           P{TouchPhase::Ended, 0}, P{TouchPhase::Canceled, -1},
                                           P{TouchPhase::Canceled, -1}));
}

TEST_F(InputTest, AStillFingerIsStationary) {
  source->Press({100, 100}, 3);
  // The first step reports Began; the second has no event for the finger, which makes it
  // Stationary.
  Step(2);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  // GetTouch takes a place in the list, not a finger id: finger 3 is alone and so sits at index 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_THROW(Input::GetTouch(1), Base::IndexOutOfRangeException);
  EXPECT_THROW(Input::GetTouch(-1), Base::IndexOutOfRangeException);
}

TEST_F(InputTest, TheFirstTouchDrivesTheMouseUnlessSwitchedOff) {
  source->Press({40, 50}, 0);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(40, 50, 0));
  source->Release(0);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  Input::SetSimulateMouseWithTouches(false);
  source->Press({40, 50}, 0);
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
  Input::SetMultiTouchEnabled(false);
  source->Press({10, 10}, 0);
  source->Press({20, 20}, 1);
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // The ignored finger stays ignored until it lifts, even after the first one left.
  source->Release(0);
  source->MoveTo({30, 30}, 1);
  Step(3);
  EXPECT_EQ(Input::TouchCount(), 0);
  // Lifting ends the ignoring, so the next press with the same id counts as a new touch. Both fit
  // into the single step below.
  source->Release(1);
  source->Press({5, 5}, 1);
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  Input::SetMultiTouchEnabled(true);
}

TEST_F(InputTest, KeysAndTypedText) {
  source->KeyDown(KeyCode::Escape);
  source->Type("ab");
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::AnyKeyDown());
  EXPECT_EQ(Input::InputString(), "ab");
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // Typed text lasts one frame, whereas the key stays held until its KeyUp.
  EXPECT_EQ(Input::InputString(), "");
  source->KeyUp(KeyCode::Escape);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, TimedEventsWaitForTheirTime) {
  // The last argument is the time in seconds: after 0.4 the press is not yet due, after 0.6 it is.
  source->Press({1, 1}, -1, 0.5f);
  StepSeconds(0.4f);
  EXPECT_FALSE(Input::GetMouseButton(0));
  StepSeconds(0.2f);
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, WithoutASourceNothingIsPressed) {
  // A null source is allowed: queries then give false, zero or an empty count instead of failing.
  Input::SetSource(nullptr);
  Step();
  EXPECT_FALSE(Input::MousePresent());
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2::Zero());
}

}  // namespace
}  // namespace Platform::Testing
