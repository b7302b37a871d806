// HorizontalSlider2D: the two mappings, the glide under the finger, the snap of whole numbers on
// release, SetValue and Move.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classroom/activities/kit/HorizontalSlider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/classroom/kit/WidgetKitFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace slider2d_tests {

// MakeSlider replaces `slider` each time, while `values` and `moves` belong to the fixture and
// collect from every slider made in the test. Tests that loop over cases therefore clear the lists
// they compare.
class Slider2DTest : public WidgetKitTest {
 protected:
  // Range 0..10 over handle x 0..5; the slider's collider covers the track; values and moves are
  // recorded.
  Ref<HorizontalSlider2D> MakeSlider(bool wholeNumbers = true) {
    auto object = CreateObject("Slider");
    // The middle of the handle's track, (0 + 5) / 2; a width of 7 around it reaches from x -1 to
    // 6, beyond both ends.
    object->Transform()->SetPosition({2.5f, 0, 0});
    Touchable(object, {7, 1});
    slider = object->AddComponent<HorizontalSlider2D>();
    slider->_handle = CreateObject("Handle")->Transform();
    slider->_minHandlePositionX = 0.0f;
    slider->_maxHandlePositionX = 5.0f;
    slider->_minValue = 0.0f;
    slider->_maxValue = 10.0f;
    slider->_wholeNumbers = wholeNumbers;
    slider->OnValueChanged().AddListener([this](float value) { values.push_back(value); });
    slider->Moved.Subscribe([this](HorizontalSlider2D&, float x) { moves.push_back(x); });
    return slider;
  }
  float HandleX() const { return slider->HandlePosition().x; }

  Ref<HorizontalSlider2D> slider;
  std::vector<float> values;
  std::vector<float> moves;
};

TEST_F(Slider2DTest, TheValueAndTheHandlePositionMapIntoEachOther) {
  struct Case {
    const char* what;
    bool whole;
    float x, value;
  };
  // The value is x / 5 * 10, with x first limited to the track. Whole numbers round halves to the
  // even neighbour: 1.25 gives 2.5 and becomes 2, while 1.75 gives 3.5 and becomes 4.
  const std::vector<Case> cases = {
      {"start", true, 0.0f, 0.0f},          {"end", true, 5.0f, 10.0f},
      {"left of the track", true, -3.0f, 0.0f}, {"right of the track", true, 9.0f, 10.0f},
      {"a half goes down to even", true, 1.25f, 2.0f},
      {"a half goes up to even", true, 1.75f, 4.0f},
      {"not whole", false, 1.25f, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSlider(c.whole);
    EXPECT_FLOAT_EQ(slider->CalculateValue(c.x), c.value);
  }
  MakeSlider();
  // The inverse mapping, 4 / 10 * 5 = 2; values outside the range end up at the nearer end of the
  // track.
  EXPECT_FLOAT_EQ(slider->CalculatePositionX(4.0f), 2.0f);
  EXPECT_FLOAT_EQ(slider->CalculatePositionX(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(slider->CalculatePositionX(12.0f), 5.0f);
  // Empty ranges map to the start.
  slider->_maxHandlePositionX = 0.0f;
  EXPECT_FLOAT_EQ(slider->CalculateValue(3.0f), 0.0f);
  slider->_maxHandlePositionX = 5.0f;
  // A maximum below the minimum pulls the minimum down to it, leaving the empty range 3 to 3.
  slider->SetMinMaxValue(8.0f, 3.0f);
  EXPECT_FLOAT_EQ(slider->_minValue, 3.0f);
  EXPECT_FLOAT_EQ(slider->_maxValue, 3.0f);
  EXPECT_FLOAT_EQ(slider->CalculatePositionX(7.0f), 0.0f);
}

TEST_F(Slider2DTest, AReleaseSnapsTheHandleToTheNearestWholeValue) {
  struct Case {
    const char* what;
    float releaseX;
    float restX;
    float value;
  };
  const std::vector<Case> cases = {
      {"value 2.5 goes to 2", 1.25f, 1.0f, 2.0f},
      {"value 3.5 goes to 4", 1.75f, 2.0f, 4.0f},
      {"value 2.6 goes to 3", 1.3f, 1.5f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSlider();
    values.clear();
    // Starts a glide first, so the release comes while the handle is still moving.
    slider->Move(c.releaseX);
    Step();
    slider->OnPointerUp(*Pointer({c.releaseX, 0, 0}));
    // The release sets the snapped target at once, for example 1.3 to value 2.6, rounded to 3,
    // back to x 1.5; the handle gets there during the steps below.
    EXPECT_FLOAT_EQ(slider->TargetPositionX(), c.restX);
    StepSeconds(1.5f);
    EXPECT_FALSE(slider->IsMoving());
    EXPECT_NEAR(HandleX(), c.restX, slider->_epsilon);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), c.value);
    // Removes this case's slider before the next is made, so that the log count at the end is one
    // stop per case.
    Platform::Object::Destroy(slider->GameObject());
    Step();
  }
  EXPECT_EQ(CountLog("[HorizontalSlider2D] Stopped"), 3);
}

TEST_F(Slider2DTest, AReleaseAfterTheHandleCameToRestUnderTheFingerStillSnaps) {
  MakeSlider();
  pointer->Press(Screen({1.3f, 0, 0}));
  StepSeconds(1.5f);
  ASSERT_FALSE(slider->IsMoving());
  // While the finger is down the handle rests at the unrounded position, so the release has to
  // start a new glide to 1.5, the place of value 3.
  EXPECT_NEAR(HandleX(), 1.3f, 0.01f);
  pointer->Release(Screen({1.3f, 0, 0}));
  StepSeconds(1.5f);
  EXPECT_NEAR(HandleX(), 1.5f, slider->_epsilon);
  EXPECT_FLOAT_EQ(values.back(), 3.0f);
}

TEST_F(Slider2DTest, ADragGlidesTheHandleAfterTheFingerWithinTheTrack) {
  MakeSlider(false);
  const auto sound = SilentSound("Slide", 5.0f, true);
  slider->_sliderMoveSound = sound;
  pointer->Press(Screen({1.0f, 0, 0}));
  Step();
  EXPECT_EQ(Playing(sound), 1);
  // The handle follows with a lag and a speed limit, never jumping to the finger.
  Step();
  EXPECT_GT(HandleX(), 0.0f);
  EXPECT_LT(HandleX(), 1.0f);
  // The finger goes past the end of the track, where the target is limited to 5.
  pointer->MoveTo(Screen({8.0f, 0, 0}));
  StepSeconds(1.5f);
  EXPECT_NEAR(HandleX(), 5.0f, slider->_epsilon);
  EXPECT_FALSE(slider->IsMoving());
  // The sound ends when the handle comes to rest, though the finger is still down.
  EXPECT_EQ(Playing(sound), 0);
  ASSERT_FALSE(moves.empty());
  EXPECT_FLOAT_EQ(values.back(), slider->CalculateValue(moves.back()));
  // The handle may slow down but must not overshoot and come back, so the recorded positions never
  // decrease.
  for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_GE(moves[i], moves[i - 1]);
  pointer->Release(Screen({8.0f, 0, 0}));
  Step(3);
  EXPECT_NEAR(HandleX(), 5.0f, slider->_epsilon);
}

TEST_F(Slider2DTest, SetValuePutsTheHandleAtOnceAndReportsTheValueAsGiven) {
  struct Case {
    float value;
    float x;
  };
  for (const Case& c : std::vector<Case>{{4.0f, 2.0f}, {15.0f, 5.0f}, {-3.0f, 0.0f}}) {
    SCOPED_TRACE(c.value);
    MakeSlider();
    // Gives y and z values of their own to show that SetValue changes x alone.
    slider->_handle->SetPosition({0.0f, 1.0f, 2.0f});
    slider->SetValue(c.value);
    EXPECT_EQ(slider->HandlePosition(), Vector3(c.x, 1.0f, 2.0f));
    // The handle is limited to the track but the reported value isn't: 15 puts the handle at 5 and
    // is still reported as 15.
    EXPECT_EQ(values, std::vector<float>{c.value});
    EXPECT_EQ(moves, std::vector<float>{c.x});
    values.clear();
    moves.clear();
  }
}

TEST_F(Slider2DTest, SetValueEndsAGlideAndItsSound) {
  MakeSlider();
  const auto sound = SilentSound("Slide", 5.0f, true);
  slider->_sliderMoveSound = sound;
  pointer->Press(Screen({4.0f, 0, 0}));
  Step(2);
  ASSERT_TRUE(slider->IsMoving());
  slider->SetValue(2.0f);
  EXPECT_FALSE(slider->IsMoving());
  EXPECT_EQ(Playing(sound), 0);
  // Time passes with the finger still down; the handle must stay at 1, the place of value 2, and
  // not resume its way to 4.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(HandleX(), 1.0f);
  // The old target is gone: moving back there glides again.
  pointer->Release(Screen({4.0f, 0, 0}));
  Step();
  // The handle is already at x 1, so there is nothing to glide.
  slider->Move(1.0f);
  EXPECT_FALSE(slider->IsMoving());
  slider->Move(4.0f);
  EXPECT_TRUE(slider->IsMoving());
}

TEST_F(Slider2DTest, MoveGlidesAnywhereWithoutClampingOrSound) {
  MakeSlider(false);
  const auto sound = SilentSound("Slide", 5.0f, true);
  slider->_sliderMoveSound = sound;
  // Beyond the track's end at 5: the handle really goes to 7, while the reported value stays
  // limited to 10.
  slider->Move(7.0f);
  Step();
  EXPECT_EQ(Playing(sound), 0);
  StepSeconds(2.0f);
  EXPECT_NEAR(HandleX(), 7.0f, slider->_epsilon);
  EXPECT_FLOAT_EQ(values.back(), 10.0f);
}

TEST_F(Slider2DTest, TouchesWithoutACameraAreIgnored) {
  MakeSlider();
  // The last argument false makes an event without a camera, so its position can't be used and no
  // glide starts.
  slider->OnPointerDown(*Pointer({3.0f, 0, 0}, {}, false));
  slider->OnDrag(*Pointer({4.0f, 0, 0}, {}, false));
  EXPECT_FALSE(slider->IsMoving());
  // The first event with a camera gives it for good.
  slider->OnPointerDown(*Pointer({3.0f, 0, 0}));
  EXPECT_TRUE(slider->IsMoving());
  EXPECT_FLOAT_EQ(slider->TargetPositionX(), 3.0f);
  // Again without a camera, but the one kept from the earlier event is used, so the target follows
  // to 4.
  slider->OnDrag(*Pointer({4.0f, 0, 0}, {}, false));
  EXPECT_FLOAT_EQ(slider->TargetPositionX(), 4.0f);
}

}  // namespace slider2d_tests
}  // namespace Velmoor::App::Classroom::Testing
