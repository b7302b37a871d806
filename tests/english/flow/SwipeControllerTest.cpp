// The English swipe surface over a view that records what reaches it: strokes of one per cent of
// the screen side or more are swipes for the target; shorter ones are taps whose press, release
// and click all reach the view beneath.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/flow/SwipeController.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Direction = SwipeController::Direction;
using Platform::Ref;
using Platform::Vector2;

// Scripted pointer strokes are played through the event system on a canvas holding a small view
// and, over it, a full-screen surface with the swipe controller. What gets through to the view is
// logged as strings by one component, and the directions sent to the controller's target are
// logged by another. The fixture builds this scene anew for a test, and Stroke then drives a
// press, a move and a release through it frame by frame. One test compares the two logs after
// strokes just below and just above the limit; the other skips the pointer and asks the controller
// directly for the direction of given deltas.
class Beneath final : public Platform::MonoBehaviour,
                      public Platform::IPointerDownHandler,
                      public Platform::IPointerUpHandler,
                      public Platform::IPointerClickHandler {
 public:
  void OnPointerDown(Platform::PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(Platform::PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(Platform::PointerEventData&) override { events.push_back("click"); }
  std::vector<std::string> events;
};

// Stands in for the swipe's target. It logs directions in order of arrival, so an empty list
// proves that a stroke was not taken as a swipe.
class Receiver final : public Platform::MonoBehaviour, public SwipeController::ISwiper {
 public:
  void OnSwipe(Direction direction) override { swipes.push_back(direction); }
  std::vector<Direction> swipes;
};

class SwipeControllerTest : public Platform::Testing::EngineTest {
 protected:
  // The component types are registered once, before a test adds them to an object.
  static void SetUpTestSuite() {
    auto& registry = Base::Reflection::Registry::Global();
    RegisterWordvaleGameTypes(registry);
    // The registry is global and outlives the suite, so a second run in the same process finds the
    // types there and must not add them again. Looking up Beneath is enough, as both classes are
    // registered together.
    if (registry.FindType("Velmoor.Tests.EnglishSwipe.Beneath") != nullptr) return;
    auto m = registry.AddModule({.fullName = "Velmoor.Tests.EnglishSwipe"});
    m.Class<Beneath>("Velmoor.Tests.EnglishSwipe.Beneath")
        .Base<Platform::MonoBehaviour>()
        .Interface<Platform::IPointerDownHandler>()
        .Interface<Platform::IPointerUpHandler>()
        .Interface<Platform::IPointerClickHandler>()
        .DefaultConstructor();
    m.Class<Receiver>("Velmoor.Tests.EnglishSwipe.Receiver")
        .Base<Platform::MonoBehaviour>()
        .Interface<SwipeController::ISwiper>()
        .DefaultConstructor();
  }
  void SetUp() override {
    EngineTest::SetUp();
    // The limits follow from this size: one per cent is 19.2 pixels across and 10.8 pixels up or
    // down. The numbers in both tests depend on it.
    Platform::Screen::SetResolution(1920, 1080, false);
    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(pointer);
    const auto system = CreateObject("EventSystem");
    system->AddComponent<Platform::EventSystem>();
    system->AddComponent<Platform::StandaloneInputModule>();
    const auto canvas = CreateObject("Canvas", {}, true)->AddComponent<Platform::Canvas>();
    canvas->GameObject()->AddComponent<Platform::GraphicRaycaster>();
    const auto view = Rect("View", canvas->Transform(), {600, 600});
    view->GameObject()->AddComponent<Platform::Image>();
    beneath = view->GameObject()->AddComponent<Beneath>();
    // Created after the view under the same canvas, the surface is the later sibling and so lies
    // in front of it. It covers the whole screen, so a stroke meets it first.
    const auto surface = Rect("Surface", canvas->Transform(), {1920, 1080});
    // The surface stays inactive while the controller is added and its Target set, so the
    // controller first becomes active with its Target in place.
    surface->GameObject()->SetActive(false);
    surface->GameObject()->AddComponent<Platform::Image>();
    swipe = surface->GameObject()->AddComponent<SwipeController>();
    receiver = CreateWith<Receiver>("Receiver");
    swipe->Target = receiver->GameObject();
    surface->GameObject()->SetActive(true);
    Step(2);
  }
  void TearDown() override {
    // The input source is static state, so it is cleared here; otherwise the next user of Input
    // would still read this test's pointer.
    Platform::Input::SetSource(nullptr);
    EngineTest::TearDown();
  }
  Ref<Platform::RectTransform> Rect(std::string name, const Ref<Platform::Transform>& parent,
                                    Vector2 size) {
    auto rect =
        CreateObject(std::move(name), parent, true)->Transform().As<Platform::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }
  // Press, move and release are stepped separately, so that they are seen in different frames and
  // not merged into one. The points are in screen pixels, and the release happens where the move
  // ended.
  void Stroke(Vector2 from, Vector2 to) {
    pointer->Press(from);
    Step();
    pointer->MoveTo(to);
    Step();
    pointer->Release(to);
    Step(2);
  }

  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  Ref<Beneath> beneath;
  Ref<SwipeController> swipe;
  Ref<Receiver> receiver;
};

TEST_F(SwipeControllerTest, NineteenPixelsAcrossATenEightyScreenIsATapTwentyASwipe) {
  Stroke({960, 540}, {979, 540});
  EXPECT_TRUE(receiver->swipes.empty());
  EXPECT_EQ(beneath->events, (std::vector<std::string>{"down", "up", "click"}))
      << "a tap reaches the view beneath whole";

  // Without this the first stroke's three events would still be in the log. The receiver needs no
  // clearing, since its list was just found empty.
  beneath->events.clear();
  Stroke({960, 540}, {980, 540});
  EXPECT_EQ(receiver->swipes, std::vector<Direction>{Direction::Right});
  // The press has already been passed on by the time the movement shows the stroke to be a swipe,
  // so "down" stays in the log.
  EXPECT_EQ(beneath->events, std::vector<std::string>{"down"})
      << "a swipe keeps its release and click from the view beneath";
}

// The delta is start minus end, so its sign is opposite to the movement: the stroke from 960 to
// 980 gives -20 and means Right. Each axis has its own limit, which is why 11 counts vertically
// while 19 does not horizontally. On a tie, as with 30 and 30, the horizontal axis decides.
TEST_F(SwipeControllerTest, TheMainAxisAndTheSignOfStartMinusEndGiveTheDirection) {
  const struct {
    Vector2 delta;
    Direction expected;
  } cases[] = {
      {{20, 0}, Direction::Left},  {{-20, 0}, Direction::Right},   {{0, 11}, Direction::Down},
      {{0, -11}, Direction::Up},   {{0, 10.5f}, Direction::None},  {{19, 0}, Direction::None},
      {{30, 30}, Direction::Left}, {{-30, -30}, Direction::Right}, {{5, 0}, Direction::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(swipe->GetSwipeDirection(c.delta), c.expected) << c.delta.x << "," << c.delta.y;
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
