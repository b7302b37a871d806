/*
 * Tests how slider and scrollbar turn pointer positions into values, and values into handle and
 * fill anchors. Both controls are 200 pixels wide from x 200, so on the slider a position x stands
 * for (x - 200) / 200. On the scrollbar the handle takes up part of the track, and the value
 * spreads over what is left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/controls/Slider.h"
#include "tests/platform/ui/controls/ControlsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// A 200 x 20 slider centred on (300, 300): x 200..400 on screen.
class SliderTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Ref<RectTransform> root = MakeRect("Slider", {300, 300}, {200, 20});
    Hittable(root);
    Ref<RectTransform> fillArea = Fill("Fill Area", root);
    fill = Fill("Fill", fillArea);
    Ref<RectTransform> handleArea = Fill("Handle Slide Area", root);
    handle = Fill("Handle", handleArea);
    handle->SetSizeDelta({20, 0});
    slider = root->GameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->OnValueChanged().AddListener([this](float v) { values.push_back(v); });
  }
  Ref<Slider> slider;
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  std::vector<float> values;
};

TEST_F(SliderTest, PressingBesideTheHandleJumpsAndDraggingFollows) {
  pointer->Press({250, 300});
  Step();
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  // 351 gives (351 - 200) / 200 = 0.755; the change in y has no effect on a horizontal slider.
  pointer->MoveTo({351, 305});  // no threshold: the first pixel moves it
  Step();
  pointer->MoveTo({450, 300});  // past the end: clamped
  Step();
  pointer->Release({450, 300});
  Step();
  EXPECT_THAT(values, ElementsAre(FloatEq(0.25f), FloatEq(0.755f), FloatEq(1.0f)));
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);
  EXPECT_FLOAT_EQ(handle->AnchorMin().x, 1.0f);
}

TEST_F(SliderTest, PressingOnTheHandleKeepsTheGrabOffset) {
  slider->SetValue(0.5f);  // handle centred at x 300
  values.clear();
  // The press lies 5 right of the handle's centre and leaves the value alone. That offset is kept:
  // with the pointer at 325 the centre goes to 320, which is 0.6.
  pointer->Press({305, 300});
  Step();
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  pointer->MoveTo({325, 300});
  Step();
  EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
}

TEST_F(SliderTest, ValuesClampRoundAndNormalize) {
  struct Case {
    float min, max;
    bool whole;
    float set;
    float value, normalized;
  };
  // With whole numbers 2.6 rounds to 3, and 3 of 0..10 is 0.3. When minimum and maximum are equal
  // the normalized value is 0, not the result of a division by zero.
  const Case cases[] = {
      {0, 1, false, 0.3f, 0.3f, 0.3f}, {0, 1, false, 7, 1, 1}, {0, 10, true, 2.6f, 3, 0.3f},
      {-10, 10, false, -15, -10, 0},   {5, 5, false, 9, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.value);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.normalized);
  }
}

TEST_F(SliderTest, DirectionsDriveTheAnchors) {
  slider->SetValue(0.25f);
  EXPECT_EQ(fill->AnchorMin(), Vector2(0, 0));
  EXPECT_EQ(fill->AnchorMax(), Vector2(0.25f, 1));
  // Changing direction keeps the value and moves the anchors at once: 0.25 from the right fills
  // 0.75..1.
  slider->SetDirection(Slider::Direction::RightToLeft);
  EXPECT_EQ(fill->AnchorMin(), Vector2(0.75f, 0));
  EXPECT_EQ(fill->AnchorMax(), Vector2(1, 1));
  EXPECT_EQ(handle->AnchorMin(), Vector2(0.75f, 0));
  slider->SetDirection(Slider::Direction::BottomToTop);
  EXPECT_EQ(fill->AnchorMax(), Vector2(1, 0.25f));
  EXPECT_EQ(handle->AnchorMax(), Vector2(1, 0.25f));
}

TEST_F(SliderTest, SettingWithoutNotifyRaisesNothing) {
  slider->SetValueWithoutNotify(0.4f);
  // The value already is 0.4, so even the notifying setter stays silent.
  slider->SetValue(0.4f);
  EXPECT_TRUE(values.empty());
  EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
}

class ScrollbarTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Ref<RectTransform> root = MakeRect("Scrollbar", {300, 300}, {200, 20});
    Hittable(root);
    Ref<RectTransform> area = Fill("Sliding Area", root);
    handle = Fill("Handle", area);
    bar = root->GameObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
  }
  Ref<Scrollbar> bar;
  Ref<RectTransform> handle;
};

TEST_F(ScrollbarTest, ValueAndSizePlaceTheHandle) {
  bar->SetSize(0.25f);
  bar->SetValue(0.5f);
  // The free track is 1 - 0.25 = 0.75; half of it starts the handle at 0.375, and its size ends it
  // at 0.625.
  EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.375f);
  EXPECT_FLOAT_EQ(handle->AnchorMax().x, 0.625f);
  bar->SetDirection(Scrollbar::Direction::RightToLeft);
  bar->SetValue(0.0f);
  EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.75f);
  EXPECT_FLOAT_EQ(handle->AnchorMax().x, 1.0f);
  bar->SetSize(3);
  EXPECT_FLOAT_EQ(bar->Size(), 1.0f);
}

TEST_F(ScrollbarTest, StepsSnapTheValue) {
  // Five steps mean the five values 0, 0.25, 0.5, 0.75 and 1, with gaps of 1 / (5 - 1); 0.3 snaps
  // to the nearest, 0.25.
  bar->SetNumberOfSteps(5);
  bar->SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
  EXPECT_FLOAT_EQ(bar->StepSize(), 0.25f);
}

TEST_F(ScrollbarTest, DraggingTheHandleMovesTheValue) {
  bar->SetSize(0.5f);  // handle 100 wide at x 200..300
  std::vector<float> values;
  bar->OnValueChanged().AddListener([&](float v) { values.push_back(v); });
  // The press is on the handle's centre and changes nothing. The free track is 100 pixels, so a
  // move of 50 gives 0.5, the one event expected.
  pointer->Press({250, 300});
  Step();
  pointer->MoveTo({300, 300});
  Step();
  pointer->Release({300, 300});
  Step();
  EXPECT_THAT(values, ElementsAre(FloatEq(0.5f)));
}

TEST_F(ScrollbarTest, HoldingBesideTheHandlePagesTowardsThePointer) {
  bar->SetSize(0.2f);  // handle 40 wide at x 200..240
  pointer->Press({390, 300});
  Step();  // one page at the press and one at the end of its frame
  EXPECT_FLOAT_EQ(bar->Value(), 0.4f);
  // Paging goes on in steps of 0.2 while the pointer is beyond the handle. At 0.8 the handle
  // covers x 328..368, still short of 390; at 1 it covers 360..400.
  Step(10);
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);  // reached the pointer; it stops there
  pointer->Release({390, 300});
  Step();
}

}  // namespace
}  // namespace Platform::Testing
