// The star map's touch window: which finger movements become a click, a drag or a pinch, the
// thresholds in dp, the two-finger limit and the hand-over from a drag to a pinch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/rocket/map/ZorbitMapViewController.h"
#include "games/rocket/map/ZorbitMapViewInformer.h"
#include "platform/engine/InputSettings.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/games/rocket/map/MapFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Platform::Vector2;
using Platform::Vector3;
using Action = ZorbitMapViewInformer::ActionType;

// Feeds the view hand-made pointer events through OnPointerDown and OnPointerUp, with no event
// system between, and logs what the controller raises as text in events. Positions are in pixels,
// and here one dp is 2 px, so 20 dp is 40 px. OnDrag is counted and OnZoom keeps its latest ratio
// instead of being logged, so a test can compare the whole log exactly.
class MapGestureTest : public MapTest {
 protected:
  struct Finger {
    std::shared_ptr<Platform::PointerEventData> data;
  };

  void SetUp() override {
    MapTest::SetUp();
    view = CreateObject("MapView")->AddComponent<ZorbitMapViewInformer>();
    controller = ControllerFactory::Create<ZorbitMapViewController>(view);
    controller->Initialize();
    subscriptions.push_back(controller->OnDragStarted.Subscribe([this](Vector3 p) {
      events.push_back("drag start " + Vector2{p.x, p.y}.ToString());
    }));
    subscriptions.push_back(controller->OnDrag.Subscribe([this](Vector3) { ++drags; }));
    subscriptions.push_back(controller->OnDragFinished.Subscribe([this](Vector3 p) {
      events.push_back("drag finish " + Vector2{p.x, p.y}.ToString());
    }));
    subscriptions.push_back(
        controller->OnZoomStarted.Subscribe([this] { events.push_back("zoom start"); }));
    subscriptions.push_back(controller->OnZoom.Subscribe([this](float r) { ratio = r; }));
    subscriptions.push_back(
        controller->OnZoomFinished.Subscribe([this] { events.push_back("zoom finish"); }));
    subscriptions.push_back(controller->OnClicked.Subscribe(
        [this](Vector2 p) { events.push_back("click " + p.ToString()); }));
    Step();
  }

  // The press position and the current position start equal. Move changes the current one alone,
  // so the distance from the press stays measurable for as long as the finger is down.
  Finger Press(int id, Vector2 at) {
    Finger finger{
        std::make_shared<Platform::PointerEventData>(Platform::Ref<Platform::EventSystem>{})};
    finger.data->SetPointerId(id);
    finger.data->SetPosition(at);
    finger.data->SetPressPosition(at);
    view->OnPointerDown(*finger.data);
    return finger;
  }
  // Calls nothing on the view: the new position lies in the event data shared with it and takes
  // effect at the next Step.
  static void Move(const Finger& finger, Vector2 to) { finger.data->SetPosition(to); }
  void Release(const Finger& finger) { view->OnPointerUp(*finger.data); }

  Platform::Ref<ZorbitMapViewInformer> view;
  std::shared_ptr<ZorbitMapViewController> controller;
  std::vector<::Base::Subscription> subscriptions;
  std::vector<std::string> events;
  int drags = 0;
  float ratio = 0.0f;
};

// One press, one sideways move and one lift. expected is the complete log, so an empty list means
// neither a click nor a drag.
struct TapCase {
  const char* name;
  float movedDp;
  float heldSeconds;
  std::vector<std::string> expected;
};

// The first two cases lie on either side of the distance threshold, and the third stays still but
// outlasts the 0.2 s limit for a click.
TEST_F(MapGestureTest, AFingerLiftedIsAClickOnlyBelowTheThresholdAndWithinAFifthOfASecond) {
  const Vector2 press{500.0f, 800.0f};
  const std::vector<TapCase> cases = {
      {"19 dp in 0.1 s", 19.0f, 0.1f, {"click (538.00, 800.00)"}},
      {"21 dp in 0.1 s",
       21.0f,
       0.1f,
       {"drag start (542.00, 800.00)", "drag finish (542.00, 800.00)"}},
      {"still for 0.3 s", 0.0f, 0.3f, {}},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    const Finger finger = Press(0, press);
    // Two pixels per dp: 19 dp is 38 px and lifts at x = 538, while 21 dp is 42 px and starts a
    // drag at x = 542.
    Move(finger, press + Vector2{c.movedDp * 2.0f, 0.0f});
    // The time passes after the move and before the lift, so the view has frames in which to see
    // the finger in its new place while it is still down.
    StepSeconds(c.heldSeconds);
    Release(finger);
    Step();
    EXPECT_EQ(events, c.expected);
    // The next case uses the same view and the same pointer id, so no action and no pointer may be
    // left over.
    EXPECT_EQ(view->CurrentAction(), Action::NONE);
    EXPECT_TRUE(view->PointersOnMe().empty());
  }
}

TEST_F(MapGestureTest, ADragStartsWhereTheThresholdWasCrossedAndFollowsItsFingerEachFrame) {
  const Finger finger = Press(3, {100.0f, 100.0f});
  Move(finger, {130.0f, 100.0f});  // 15 dp
  Step();
  EXPECT_EQ(view->CurrentAction(), Action::NONE);
  // The start is reported at the finger's position in this frame, x = 150, and not at the press or
  // at x = 140, where 20 dp would be reached.
  Move(finger, {150.0f, 100.0f});  // 25 dp
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"drag start (150.00, 100.00)"});
  EXPECT_EQ(view->DragGesturePointerId(), 3);
  // The finger rests during these three frames, yet OnDrag comes in each. The total of 3 also
  // shows that the frame of the drag start raised none.
  Step(3);
  EXPECT_EQ(drags, 3);
}

TEST_F(MapGestureTest, ASecondFingerTurnsTheDragIntoAPinchWithoutADragFinish) {
  const Finger a = Press(0, {100.0f, 100.0f});
  Move(a, {160.0f, 100.0f});
  Step();
  const Finger b = Press(1, {360.0f, 100.0f});  // 100 dp from a
  Step();
  // The log is compared whole, so a drag finish between the two entries would fail here.
  EXPECT_EQ(events, (std::vector<std::string>{"drag start (160.00, 100.00)", "zoom start"}));
  EXPECT_EQ(view->CurrentAction(), Action::ZOOM);
  // Finger a stands at x = 160, so the gap grows from 200 px to 400 px and the ratio is 400 / 200
  // = 2.
  Move(b, {560.0f, 100.0f});  // 200 dp from a
  Step();
  EXPECT_FLOAT_EQ(ratio, 2.0f);
  // Finger b stays down, 100 dp from its own press, but the step that ends the pinch does not
  // start a drag with it.
  Release(a);
  Step();
  EXPECT_EQ(events.back(), "zoom finish");
  EXPECT_EQ(view->CurrentAction(), Action::NONE);
}

TEST_F(MapGestureTest, AfterAPinchTheRemainingFingerDragsOnlyPastTheThresholdFromItsOwnPress) {
  const Finger a = Press(0, {100.0f, 100.0f});
  const Finger b = Press(1, {500.0f, 100.0f});
  Step();
  Move(b, {520.0f, 100.0f});  // 10 dp from its press
  Step();
  Release(a);
  Step();
  ASSERT_EQ(events, (std::vector<std::string>{"zoom start", "zoom finish"}));
  // One more frame with b resting 10 dp from its press: the end of the pinch alone must not turn
  // it into a drag.
  Step();
  EXPECT_EQ(view->CurrentAction(), Action::NONE);
  // 42 px from the press at 500 is 21 dp, but from 520, where b was when the pinch ended, it is
  // just 11 dp. The drag that follows shows that the distance counts from the press.
  Move(b, {542.0f, 100.0f});  // 21 dp
  Step();
  EXPECT_EQ(events.back(), "drag start (542.00, 100.00)");
  Release(b);
  // No Step comes before this check: the drag finish is raised inside the release itself.
  EXPECT_EQ(events.back(), "drag finish (542.00, 100.00)");
}

TEST_F(MapGestureTest, AThirdFingerIsIgnoredAndAPressAgainReplacesItsEntry) {
  const Finger a = Press(0, {100.0f, 100.0f});
  const Finger b = Press(1, {300.0f, 100.0f});
  const Finger c = Press(2, {500.0f, 100.0f});
  ASSERT_EQ(view->PointersOnMe().size(), 2u);
  EXPECT_EQ(view->PointersOnMe()[1].Id, 1);
  Release(c);  // never held: nothing changes
  EXPECT_EQ(view->PointersOnMe().size(), 2u);
  // Id 0 is pressed again without a release. Its old entry goes and the new one is added at the
  // end, so the order becomes 1, 0 and the count stays at two.
  Press(0, {120.0f, 100.0f});
  ASSERT_EQ(view->PointersOnMe().size(), 2u);
  EXPECT_EQ(view->PointersOnMe()[0].Id, 1);
  EXPECT_EQ(view->PointersOnMe()[1].Id, 0);
}

// A pinch ratio is measured against the starting gap, and a gap of zero would leave nothing to
// divide by.
TEST_F(MapGestureTest, FingersOnOnePointDoNotStartAPinch) {
  Press(0, {100.0f, 100.0f});
  Press(1, {100.0f, 100.0f});
  Step();
  EXPECT_EQ(view->CurrentAction(), Action::NONE);
  EXPECT_TRUE(events.empty());
}

TEST_F(MapGestureTest, TheCloseButtonRaisesCloseBeforeTheWindowCloses) {
  bool closedFirst = false;
  // The handler notes whether the controller was still open when the event came. If the event
  // never came, closedFirst would stay false and the test would fail.
  subscriptions.push_back(controller->OnCloseClicked.Subscribe(
      [this, &closedFirst] { closedFirst = !controller->IsClosed(); }));
  view->OnCloseButtonClicked();
  EXPECT_TRUE(closedFirst);
  EXPECT_TRUE(controller->IsClosed());
}

// The window as the app has it: a full-screen image on an overlay canvas, fingers from the input
// source through the event system.
class MapWindowTouchTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    const auto events = CreateObject("EventSystem");
    events->AddComponent<Platform::EventSystem>();
    events->AddComponent<Platform::StandaloneInputModule>();
    Platform::Input::SetSource(fingers);
    const auto canvas = CreateObject("Canvas", {}, true);
    canvas->AddComponent<Platform::Canvas>();
    canvas->AddComponent<Platform::GraphicRaycaster>();
    const auto window = CreateObject("MapView", canvas->Transform(), true);
    const auto rect = window->Transform().As<Platform::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the window over the whole canvas, so
    // touches at any point of the screen can land on it.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    window->AddComponent<Platform::Image>();
    view = window->AddComponent<ZorbitMapViewInformer>();
    map = MakeMapController();
    map->Init(MakeMapTemplate({MakeLevel(1, true, false)}, 0), 5);
    map->InitView({}, view);
    Step();
  }
  void TearDown() override {
    // The input source is set through a static call and would otherwise outlast this test, so it
    // is taken out before the engine goes down.
    Platform::Input::SetSource(nullptr);
    MapTest::TearDown();
  }

  std::shared_ptr<Platform::ScriptedPointerInput> fingers =
      std::make_shared<Platform::ScriptedPointerInput>(false, true);
  Platform::Ref<ZorbitMapViewInformer> view;
  std::shared_ptr<ZorbitMapController> map;
};

TEST_F(MapWindowTouchTest, OneFingerDragsTheMapAndTwoPinchIt) {
  ASSERT_TRUE(Platform::Input::MultiTouchEnabled());
  fingers->Press({540.0f, 960.0f}, 0);
  Step();
  for (int i = 1; i <= 10; ++i) {
    // Ten moves of 20 px to the left bring the finger from x = 540 to x = 340, 100 dp in all.
    // After two moves it is exactly 20 dp out, which is not yet past the threshold.
    fingers->MoveTo({540.0f - 20.0f * static_cast<float>(i), 960.0f}, 0);
    Step();
  }
  EXPECT_EQ(view->CurrentAction(), ZorbitMapViewInformer::ActionType::DRAG);
  // 10 dp a frame: the drag starts 30 dp out, the first frame past the threshold, and follows
  // the remaining 70 dp at 100 dp a unit.
  EXPECT_NEAR(camera->PointCameraLooksAt().x, 0.7f, 1e-3f);
  fingers->Press({340.0f, 760.0f}, 1);  // 100 dp below the first finger
  Step(2);
  EXPECT_EQ(view->CurrentAction(), ZorbitMapViewInformer::ActionType::ZOOM);
  // The first finger rests at y = 960, so the gap goes from 200 px to 400 px.
  fingers->MoveTo({340.0f, 560.0f}, 1);  // twice as far
  Step(2);
  EXPECT_NEAR(camera->ZoomFactor(), 5.0f, 1e-3f);
  fingers->Release(1);
  fingers->Release(0);
  Step(2);
  EXPECT_EQ(view->CurrentAction(), ZorbitMapViewInformer::ActionType::NONE);
  EXPECT_TRUE(view->PointersOnMe().empty());
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
