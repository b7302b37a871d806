/*
 * Tests the scrolling of a tall content in a smaller view: by normalized position, velocity, drag,
 * wheel and scrollbar. All of these show in the content's anchored y, which is 0 at the top and
 * 800 at the bottom, the 1000 of content less the 200 of view. Where movement is compared frame by
 * frame, the test passes an explicit frame length.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Scrollbar.h"
#include "tests/platform/ui/controls/ControlsFixture.h"

namespace Platform::Testing {
namespace {

// A 200 x 200 view centred on (300, 300) with a 200 x 1000 content hanging from its top.
class ScrollRectTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Ref<RectTransform> view = MakeRect("Scroll View", {300, 300}, {200, 200});
    Hittable(view);
    content = CreateObject("Content", view, true)->Transform().As<RectTransform>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    // The anchors span the view's top edge, so a width delta of 0 means the full 200; only the
    // height is given outright.
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll = view->GameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Step();
  }
  float Y() const { return content->AnchoredPosition().y; }

  Ref<RectTransform> content;
  Ref<ScrollRect> scroll;
};

TEST_F(ScrollRectTest, NormalizedPositionsRunFromBottomToTop) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(Y(), 800.0f);
  // Normalized 1 is the top, so 0.25 lies at (1 - 0.25) * 800 = 600.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(Y(), 600.0f);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.25f);
  // A content that fits has nowhere to go: 0 when it sits at its place, 1 when above it.
  content->SetSizeDelta({0, 100});
  content->SetAnchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, InertiaDecaysByTheDecelerationRatePerSecond) {
  scroll->SetVerticalNormalizedPosition(0.5f);  // y 400, away from the edges
  // At this speed the glide covers about 135 units in all, so it ends well before the edge at 800
  // and no spring interferes.
  scroll->SetVelocity({0, 300});
  float expected = 300;
  float y = Y();
  for (int frame = 0; frame < 10; ++frame) {
    Step(1, 0.1f);
    // The velocity decays first and then moves the content: the first frame takes it from 300 to
    // about 245.6 and y from 400 to about 424.6.
    expected *= std::pow(0.135f, 0.1f);
    y += expected * 0.1f;
    EXPECT_NEAR(scroll->Velocity().y, expected, 1e-2f) << "frame " << frame;
    EXPECT_NEAR(Y(), y, 1e-2f) << "frame " << frame;
  }
  // Below one unit per second the glide stops.
  StepSeconds(5, 0.1f);
  // After the first second the speed is about 40.5; five more seconds take it far below 1, where
  // it becomes exactly zero.
  EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackInsideItsBounds) {
  content->SetAnchoredPosition({0, -120});  // pulled down past the top
  Step(1, 0.02f);
  EXPECT_GT(Y(), -120.0f);
  EXPECT_LT(Y(), 0.0f);
  float previous = Y();
  for (int frame = 0; frame < 60; ++frame) {
    Step(1, 0.02f);
    EXPECT_GE(Y(), previous - 1e-4f) << "it comes back without going back and forth";
    EXPECT_LE(Y(), 1e-3f) << "it does not overshoot the edge";
    previous = Y();
  }
  EXPECT_NEAR(Y(), 0.0f, 0.01f);
  EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, StopMovementEndsTheGlide) {
  scroll->SetVerticalNormalizedPosition(0.5f);
  scroll->SetVelocity({0, 500});
  Step(1, 0.1f);
  scroll->StopMovement();
  // Read after the stop, so even one more frame of glide would show as a difference.
  const float y = Y();
  Step(3, 0.1f);
  EXPECT_FLOAT_EQ(Y(), y);
  EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndLeavesAGlide) {
  // The drag begins once past the threshold, at 330: the content follows from there.
  pointer->Press({300, 300});
  Step();
  // Movement before the drag begins is not made up: from 330 to 390 the content moves 60, not 90.
  for (float y : {330.0f, 360.0f, 390.0f}) {
    pointer->MoveTo({300, y});
    Step();
  }
  EXPECT_NEAR(Y(), 60.0f, 1e-3f);
  EXPECT_GT(scroll->Velocity().y, 0.0f);
  pointer->Release({300, 390});
  Step(5);
  EXPECT_GT(Y(), 60.0f);
}

TEST_F(ScrollRectTest, MovementTypesAtTheEdge) {
  struct Case {
    ScrollRect::MovementType type;
    float low, high;  // where a drag 50 down past the top leaves the content
  };
  const Case cases[] = {
      {ScrollRect::MovementType::Unrestricted, -50, -50},
      {ScrollRect::MovementType::Clamped, 0, 0},
      {ScrollRect::MovementType::Elastic, -49, -1},  // rubber: part of the pull shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    scroll->SetMovementType(c.type);
    // Position and velocity are reset so that one movement type's result does not leak into the
    // next case.
    content->SetAnchoredPosition({0, 0});
    scroll->StopMovement();
    pointer->Press({300, 300});
    Step();
    // This move passes the threshold and starts the drag; the next one, from 250 to 200, is the 50
    // that counts.
    pointer->MoveTo({300, 250});
    Step();
    pointer->MoveTo({300, 200});
    Step();
    EXPECT_GE(Y(), c.low - 1e-3f);
    EXPECT_LE(Y(), c.high + 1e-3f);
    pointer->Release({300, 200});
    StepSeconds(2);
  }
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivity) {
  scroll->SetScrollSensitivity(10);
  scroll->SetVerticalNormalizedPosition(0.5f);
  pointer->MoveTo({300, 300});
  pointer->Scroll({0, -3});  // down on the wheel: the content moves up
  Step();
  // From 400, a scroll of 3 at sensitivity 10 adds 30.
  EXPECT_FLOAT_EQ(Y(), 430.0f);
}

TEST_F(ScrollRectTest, AScrollbarFollowsAndDrivesThePosition) {
  Ref<RectTransform> barRect = MakeRect("Scrollbar", {500, 300}, {20, 200});
  Ref<RectTransform> handle = Fill("Handle", Fill("Sliding Area", barRect));
  Ref<Scrollbar> bar = barRect->GameObject()->AddComponent<Scrollbar>();
  bar->SetHandleRect(handle);
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  scroll->SetVerticalScrollbar(bar);
  std::vector<Vector2> reported;
  scroll->OnValueChanged().AddListener([&](Vector2 v) { reported.push_back(v); });

  scroll->SetVerticalNormalizedPosition(0.25f);
  Step();
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
  // The bar's size is the visible share of the content: 200 / 1000 = 0.2.
  EXPECT_FLOAT_EQ(bar->Size(), 0.2f);
  // Stops the test before back() is called on an empty vector.
  ASSERT_FALSE(reported.empty());
  EXPECT_FLOAT_EQ(reported.back().y, 0.25f);

  // Driving the bar moves the content at once, without a frame step: value 1 is the top, y 0.
  bar->SetValue(1.0f);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
}

}  // namespace
}  // namespace Platform::Testing
