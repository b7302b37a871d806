/*
 * Drives a carousel and a swipe surface and checks where each ends up. The carousel tests lay out
 * items with Build, move the content by hand, by a drag, by a click or by the next and previous
 * calls, and let frames pass until the glide is over before they read index and positions. The
 * swipe tests take the longer way: a scripted pointer feeds the input module, and the controller
 * either reports a direction to a receiver or lets the click through. Both fixtures wire their
 * objects up while these are inactive and activate them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Builder.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/widgets/carousel/SwipeController.h"
#include "shell/app/widgets/carousel/UICarousel.h"
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

namespace Velmoor::App::Testing {
namespace {

// A carousel with the default sizes (items 1800 wide, 100 apart), its content and n items,
// each with an "Active" child.
class CarouselTest : public SharedWidgetsTest {
 protected:
  // Each reference is set before its owner is activated, so the start-up callbacks find it in
  // place. Items are added once the carousel is active, and the order of adding gives their index.
  void Build(int count) {
    carousel = MakeInactive<UICarousel>("Carousel", {}, true);
    content = MakeRect("Content", carousel->Transform(), {1800, 1000});
    carousel->SetContent(content);
    carousel->GameObject()->SetActive(true);
    for (int i = 0; i < count; ++i) {
      const auto item = MakeInactive<UICarouselItemBase>("Card", content, true);
      const auto active = MakeRect("Active", item->Transform(), {10, 10})->GameObject();
      Set(*item, "_active", active);
      item->GameObject()->SetActive(true);
      carousel->AddItem(item);
    }
    Step();  // Start
  }
  // The position is relative to the content, so an item's distance from the middle is X(item) plus
  // the content's own x.
  float X(int item) const { return Item(item)->RectTransform()->AnchoredPosition().x; }
  float Scale(int item) const { return Item(item)->RectTransform()->LocalScale().x; }
  const Ref<UICarouselItemBase>& Item(int item) const {
    return carousel->Elements()[static_cast<std::size_t>(item)];
  }
  void SetContentX(float x) { content->SetAnchoredPosition({x, 0}); }
  // A drag that moved the content by `dx`, ended by a release.
  void Drag(float dx) {
    PointerEventData data({});
    data.SetPointerId(0);
    // No pointer movement scrolls the content here, so the helper shifts it itself, between the
    // begin and the drag call. Shifted before OnBeginDrag, the content would show no movement
    // between press and release.
    carousel->OnBeginDrag(data);
    SetContentX(content->AnchoredPosition().x + dx);
    carousel->OnDrag(data);
    carousel->OnEndDrag(data);
  }

  Ref<UICarousel> carousel;
  Ref<RectTransform> content;
};

TEST_F(CarouselTest, FourItemsGiveTheStepsCentreAndSize) {
  Build(4);
  // The step is 1800 + 100. Four items span three steps, 3 * 1900 = 5700, the centre is half of
  // that, and the wrap distance takes in a fourth step: 4 * 1900 = 7600.
  EXPECT_FLOAT_EQ(carousel->Step(), 1900.0f);
  EXPECT_FLOAT_EQ(carousel->Center(), 2850.0f);
  EXPECT_FLOAT_EQ(carousel->Size(), 5700.0f);
  EXPECT_EQ(carousel->PositionStep(), Vector2(7600, 0));
  EXPECT_FLOAT_EQ(X(3), 5700.0f);
  EXPECT_EQ(Item(2)->GameObject()->Name(), "Item#2");
  EXPECT_EQ(Item(2)->Index(), 2);
}

TEST_F(CarouselTest, TheMiddleItemIsLargestAndItemsWrapAroundTheMiddle) {
  Build(4);
  carousel->UpdateButtons();
  EXPECT_EQ(carousel->CurrentIndex(), 0);
  EXPECT_TRUE(Item(0)->GameObject()->Transform()->GetChild(0)->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(Scale(0), 1.1f);
  EXPECT_FLOAT_EQ(Scale(1), 1.0f);
  EXPECT_FLOAT_EQ(X(3), 5700.0f - 7600.0f) << "the last item wrapped to the left of the first";

  // Scale falls from 1.1 in the middle to 1.0 at one item width, 1800. Item 0 is now 900 away, so
  // 1.1 - 0.1 * 900 / 1800 = 1.05; item 1 is at 1900 - 900 = 1000; item 2 is at 2900, past the
  // width, and stays at 1.0.
  SetContentX(-900);
  carousel->Moving(true);
  EXPECT_FLOAT_EQ(Scale(0), 1.05f) << "900 from the middle";
  EXPECT_FLOAT_EQ(Scale(1), 1.1f - 0.1f * 1000.0f / 1800.0f);
  EXPECT_FLOAT_EQ(Scale(2), 1.0f) << "more than an item away";
}

TEST_F(CarouselTest, ThreeItemsBelowTheMinimumNeitherWrapNorScale) {
  Build(3);
  // This is more than two steps, yet with three items the content is not pulled back, item 0 keeps
  // its place and item 1 its scale.
  SetContentX(-5000);
  carousel->Moving(false);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -5000.0f);
  EXPECT_FLOAT_EQ(X(0), 0.0f);
  EXPECT_FLOAT_EQ(Scale(1), 1.0f);
}

TEST_F(CarouselTest, ShortDragsMoveOneItemAndLongOnesGlideToTheNearest) {
  // Under one step of 1900 the sign of the drag decides: 300 to the right goes back from item 0 to
  // item 3, although item 0 is still the nearest. No movement counts as a step forward. Longer
  // drags take the nearest item: at -2500 item 1 is 600 off and item 2 1300; at -5000 item 3 is
  // 700 off and item 2 1200.
  const struct {
    const char* name;
    float dx;
    int expected;
  } cases[] = {{"1899 to the left", -1899, 1},
               {"a little to the right", 300, 3},
               {"no movement", 0, 1},
               {"2500 to the left", -2500, 1},
               {"5000 to the left", -5000, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build(4);
    // Until this call item 3 lies at 5700; afterwards it is wrapped to -1900, beside item 0, where
    // a drag to the right finds it.
    carousel->UpdateButtons();
    Drag(c.dx);
    StepSeconds(1.0f);
    EXPECT_FALSE(carousel->IsGliding());
    EXPECT_EQ(carousel->CurrentIndex(), c.expected);
    // An item is centred when the content's x cancels its own.
    EXPECT_NEAR(content->AnchoredPosition().x, -X(c.expected), 1e-3f);
    EXPECT_TRUE(
        Item(c.expected)->GameObject()->Transform()->GetChild(0)->GameObject()->ActiveSelf());
    Platform::Object::DestroyImmediate(carousel->GameObject());
  }
}

TEST_F(CarouselTest, RightToLeftLaysItemsOutToTheLeftAndCountsDragsTheOtherWay) {
  // The language has to be set before Build, since the item positions are laid out there.
  Quarn::Engine::Localization::Localizator::SetCurrentLanguage(
      std::make_shared<Quarn::Engine::Localization::LanguageInfo>("Arabic", true, "ar"));
  Build(4);
  EXPECT_FLOAT_EQ(X(1), -1900.0f);
  carousel->UpdateButtons();
  // The same sign of drag leads to item 1 in a left-to-right layout; here it leads back to item 3.
  Drag(-300);
  StepSeconds(1.0f);
  EXPECT_EQ(carousel->CurrentIndex(), 3);
}

TEST_F(CarouselTest, AnItemsClickGlidesToItAndMoveNextWraps) {
  Build(4);
  carousel->UpdateButtons();
  Item(2)->OnItemClicked();
  StepSeconds(1.0f);
  EXPECT_EQ(carousel->CurrentIndex(), 2);
  // From item 2 a move by 3 passes the last item and lands on item 0, not on the 1 that (2 + 3)
  // modulo 4 would give.
  carousel->MoveNext(3);
  StepSeconds(1.0f);
  EXPECT_EQ(carousel->CurrentIndex(), 0);
  carousel->MovePrevious();
  StepSeconds(1.0f);
  EXPECT_EQ(carousel->CurrentIndex(), 3);
}

TEST_F(CarouselTest, AnEmptyCarouselHasNoIndexAndMovesNowhere) {
  Build(0);
  EXPECT_EQ(carousel->CurrentIndex(), -1);
  EXPECT_FALSE(carousel->FindCentralVideoButton());
  carousel->MoveNext();
  carousel->MovePrevious();
  carousel->UpdateButtons();
  Drag(-500);
  Step();
  EXPECT_FALSE(carousel->IsGliding());
}

// Swipes are turned over to the receiver on Target.
class Receiver : public Platform::MonoBehaviour, public ISwiper {
 public:
  void OnSwipe(SwipeController::Direction direction) override { swipes.push_back(direction); }
  std::vector<SwipeController::Direction> swipes;
};

// A full-screen swipe surface on a canvas over a button, with the event system and a scripted
// pointer.
class SwipeTest : public SharedWidgetsTest {
 protected:
  static void SetUpTestSuite() {
    SharedWidgetsTest::SetUpTestSuite();
    auto& registry = Base::Reflection::Registry::Global();
    // The registry is global to the process, so a repeated run of the suite must not add the type
    // a second time.
    if (registry.FindType("Velmoor.Tests.Receiver") != nullptr) return;
    auto m = registry.AddModule({.fullName = "Velmoor.Tests.Swipe"});
    m.Class<Receiver>("Velmoor.Tests.Receiver")
        .Base<Platform::MonoBehaviour>()
        .Interface<ISwiper>()
        .DefaultConstructor();
  }
  void SetUp() override {
    SharedWidgetsTest::SetUp();
    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(pointer);
    const auto system = CreateObject("EventSystem");
    system->AddComponent<Platform::EventSystem>();
    system->AddComponent<Platform::StandaloneInputModule>();
    const auto canvas = CreateObject("Canvas", {}, true)->AddComponent<Platform::Canvas>();
    canvas->GameObject()->AddComponent<Platform::GraphicRaycaster>();
    const auto buttonRect = MakeRect("Button", canvas->Transform(), {400, 400});
    buttonRect->GameObject()->AddComponent<Platform::Image>();
    button = buttonRect->GameObject()->AddComponent<Platform::Button>();
    button->OnClick().AddListener([this] { ++clicked; });
    // The surface is created after the button under the same canvas, so it is drawn over it and
    // meets the pointer first. It stays inactive until the swipe target is set.
    const auto surface = MakeRect("Surface", canvas->Transform(), {1920, 1080});
    surface->GameObject()->SetActive(false);
    surface->GameObject()->AddComponent<Platform::Image>();
    swipe = surface->GameObject()->AddComponent<SwipeController>();
    receiver = CreateWith<Receiver>("Receiver");
    swipe->Target = receiver->GameObject();
    surface->GameObject()->SetActive(true);
    Step(2);
  }
  void TearDown() override {
    Platform::Input::SetSource(nullptr);
    SharedWidgetsTest::TearDown();
  }
  // Press, move and release get frames of their own, because the input module samples the pointer
  // once a frame and would otherwise miss the stages in between.
  void Stroke(Vector2 from, Vector2 to) {
    pointer->Press(from);
    Step();
    pointer->MoveTo(to);
    Step();
    pointer->Release(to);
    Step(2);
  }

  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  Ref<Platform::Button> button;
  Ref<SwipeController> swipe;
  Ref<Receiver> receiver;
  int clicked = 0;
};

TEST_F(SwipeTest, AStrokeOfThreePerCentUpIsUpAndHalfAPerCentLetsTheClickThrough) {
  // The stroke is 0.03 * 1080 = 32.4 pixels long and counts as a swipe; the later one of 5.4
  // pixels does not.
  Stroke({960, 540}, {960, 540 + 0.03f * 1080});
  EXPECT_EQ(receiver->swipes,
            (std::vector<SwipeController::Direction>{SwipeController::Direction::Up}));
  EXPECT_EQ(clicked, 0);

  Stroke({960, 540}, {960, 540 + 0.005f * 1080});
  EXPECT_EQ(receiver->swipes.size(), 1u);
  EXPECT_EQ(swipe->LastDirection(), SwipeController::Direction::None);
  EXPECT_EQ(clicked, 1) << "the click reached the button under the surface";
}

TEST_F(SwipeTest, TheMainAxisAndTheSignGiveTheDirection) {
  using D = SwipeController::Direction;
  // The vector is start minus end, so a positive y means the pointer went down and a positive x
  // that it went left. The longer axis is the one measured: 19 on x is too short, 20 is enough.
  const struct {
    Vector2 d;  // start minus end
    D expected;
  } cases[] = {{{0, 30}, D::Down}, {{0, -30}, D::Up},   {{30, 0}, D::Left},  {{-30, 0}, D::Right},
               {{5, 10}, D::None}, {{19, 18}, D::None}, {{20, 19}, D::Left}, {{0, 0}, D::None}};
  for (const auto& c : cases)
    EXPECT_EQ(swipe->GetSwipeDirection(c.d), c.expected) << c.d.x << "," << c.d.y;
}

}  // namespace
}  // namespace Velmoor::App::Testing
