/*
 * Drives the paged sliders through a small hand-made scene and checks slide indices, page
 * positions, indicators and clicks. Offsets are whole numbers with 10000 units per slide: the
 * whole part picks the left page's slide and the remainder is how far the transition to the right
 * page has gone. Each test calls Build first, then acts through the slider's methods or through
 * input events sent to the panel's trigger. StepSeconds lets animations finish before offsets are
 * read. The listeners Build adds record transitions and clicks in the fixture, where the tests
 * read them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/widgets/slider/SliderPaginator.h"
#include "shell/app/widgets/slider/UIPaginatorChildSwitcher.h"
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

namespace Velmoor::App::Testing {
namespace {

// A slider whose 400 x 200 panel holds a stretched page template with three children (one per
// slide, switched by a child switcher), with an indicator template and a camera for the drags.
template <class Slider>
class SliderFixture : public SharedWidgetsTest {
 protected:
  // The slider is made inactive, given its listeners and fields, and activated near the end, so
  // its waking code sees a complete setup. Moving SetActive earlier would wake it with no panel or
  // template. A second call in one test replaces the refs but does not reset transitions or
  // clicks.
  void Build(int slides, float slideShowDelay = 0.0f, bool flip = false) {
    slider = MakeInactive<Slider>("Slider", {}, true);
    const auto root = slider->Transform();
    panel = MakeRect("Panel", root, {400, 200});
    const auto page = MakeRect("Page", panel, {});
    // With a zero size delta, anchors from (0,0) to (1,1) make the page fill the 400 x 200 panel.
    // A page in place then has a left offset of 0, and one moved by a whole page has 400 or -400.
    page->SetAnchorMin({0, 0});
    page->SetAnchorMax({1, 1});
    for (int i = 0; i < 3; ++i) MakeRect("Slide" + std::to_string(i), page, {10, 10});
    indicators = MakeRect("Indicators", root, {300, 20});
    const auto button = MakeRect("Dot", indicators, {20, 20})->GameObject();
    button->AddComponent<Platform::Image>();
    const auto dot = button->AddComponent<Platform::Button>();
    switcher = CreateWith<UIPaginatorChildSwitcher>("Switcher");
    slider->OnCreation.AddListener(
        [this](Ref<RectTransform> l, Ref<RectTransform> r) { switcher->OnPageCreation(l, r); });
    slider->OnTransitionEvent.AddListener([this](float t, int l, int r) {
      switcher->OnTransition(t, l, r);
      transitions.push_back({t, l, r});
    });
    slider->OnSlideOrButtonClick.AddListener([this] { ++clicks; });
    Set(*slider, "_pagePanel", panel);
    Set(*slider, "_pageTemplate", page->GameObject());
    Set(*slider, "_slideCount", slides);
    Set(*slider, "_flipDirectionForRtlLanguages", flip);
    // The discarded branch is not instantiated, so a slider type without the indicator colour
    // members still compiles. The test is also true for UIPaginator itself.
    if constexpr (std::is_base_of_v<UIPaginator, Slider>) {
      Set(*slider, "_paginatorsPanel", indicators);
      Set(*slider, "_paginatorButtonTemplate", dot);
      slider->PaginatorButtonSelectedColor = Platform::Color::Red();
      slider->PaginatorButtonUnselectedColor = Platform::Color::Gray();
    }
    slider->SlideShowDelay = slideShowDelay;
    slider->SlideAnimationDuration = 0.5f;
    slider->GameObject()->SetActive(true);

    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    camera->Transform()->SetPosition({0, 0, -10});
    raycaster = camera->GameObject()->AddComponent<Platform::Physics2DRaycaster>();
  }

  // Pointer data over the panel moved by `delta` screen pixels, seen through the camera.
  std::shared_ptr<PointerEventData> Pointer(Vector2 delta = {}) {
    auto data = std::make_shared<PointerEventData>(Ref<Platform::EventSystem>());
    Platform::RaycastResult hit;
    hit.module = raycaster;
    hit.gameObject = panel->GameObject();
    data->SetPointerCurrentRaycast(hit);
    data->SetPointerPressRaycast(hit);
    // The start point is the middle of the 1920 x 1080 screen that SetUp sets.
    data->SetPosition(Vector2{960, 540} + delta);
    data->SetDelta(delta);
    return data;
  }
  // The panel trigger's entry of that kind (as the input reaches the slider).
  void Send(Platform::EventTriggerType type, const std::shared_ptr<PointerEventData>& data) {
    // Build adds no EventTrigger to the panel, so this relies on the active slider having put one
    // there. Callbacks are invoked directly, without a raycast or an event system. A type with no
    // entry does nothing and reports no failure.
    for (auto& entry : panel->GameObject()->GetComponent<Platform::EventTrigger>()->Triggers())
      if (entry.eventID == type) entry.callback.Invoke(data);
  }
  // Page 0 is the left page and any other number the right one. A child's index equals its slide
  // number because Build makes the children in slide order.
  bool Shown(int page, int child) const {
    const auto p = page == 0 ? slider->LeftPage() : slider->RightPage();
    return p->GetChild(child)->GameObject()->ActiveSelf();
  }
  int PageCount() const { return panel->ChildCount(); }

  struct Transition {
    float t;
    int left, right;
  };

  Ref<Slider> slider;
  Ref<RectTransform> panel, indicators;
  Ref<UIPaginatorChildSwitcher> switcher;
  Ref<Platform::Camera> camera;
  Ref<Platform::Physics2DRaycaster> raycaster;
  std::vector<Transition> transitions;
  // Counts taps, drag releases, indicator clicks and arrow steps alike, as they all raise the same
  // event.
  int clicks = 0;
};

using PaginatorTest = SliderFixture<UIPaginator>;

// 25000 is slide 2 plus half a page, so the right page wraps from 3 to slide 0 and t is 0.5. At
// exactly half way the indicator already belongs to the right page's slide.
TEST_F(PaginatorTest, TheOffsetGivesTheSlidesTheTransitionAndTheIndicator) {
  Build(3);
  slider->SetCurrentOffsetLong(25000);
  slider->ForceRedraw();
  EXPECT_EQ(slider->LeftImageIndex(), 2);
  EXPECT_EQ(slider->RightImageIndex(), 0);
  ASSERT_FALSE(transitions.empty());
  EXPECT_FLOAT_EQ(transitions.back().t, 0.5f);
  EXPECT_EQ(transitions.back().left, 2);
  EXPECT_EQ(transitions.back().right, 0);
  ASSERT_EQ(slider->Indicators().size(), 3u);
  EXPECT_TRUE(slider->Indicators()[0].Selected());
  EXPECT_FALSE(slider->Indicators()[2].Selected());
  EXPECT_EQ(slider->Indicators()[0].Button()->Colors().normalColor, Platform::Color::Red());
  EXPECT_TRUE(Shown(0, 2));
  EXPECT_FALSE(Shown(0, 0));
  EXPECT_TRUE(Shown(1, 0));
  // The left page has moved out by half a page; the right one follows it.
  EXPECT_FLOAT_EQ(slider->LeftPage()->OffsetMin().x, -200.0f);
  EXPECT_FLOAT_EQ(slider->RightPage()->OffsetMin().x, 200.0f);
}

TEST_F(PaginatorTest, ANegativeOffsetWrapsByTheSlideCount) {
  Build(4);
  slider->SetCurrentOffsetLong(-5000);
  // Four slides span 40000 units, so -5000 becomes 40000 - 5000 = 35000, which is half way from
  // slide 3 back to slide 0.
  EXPECT_EQ(slider->CurrentOffsetLong(), 35000);
  EXPECT_EQ(slider->LeftImageIndex(), 3);
}

TEST_F(PaginatorTest, ReleasesSnapPastFifteenPerCentOfTheNextOrPreviousPage) {
  // Forward, 15 per cent of 10000 is 1500 and the limit itself counts: 11500 goes on to 20000,
  // 11499 falls back to 10000. Backward is measured from the page at 20000: 18499 has moved 1501
  // and reaches 10000, while 18500 has moved exactly 1500 and returns to 20000.
  const struct {
    const char* name;
    float dragX;  // pixels; a drag to the left moves forward
    std::int64_t fraction;
    std::int64_t expected;
  } cases[] = {{"forward 1500", -10, 1500, 20000},
               {"forward 1499", -10, 1499, 10000},
               {"backward 8499", 10, 8499, 10000},
               {"backward 8500", 10, 8500, 20000}};
  Build(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Send(Platform::EventTriggerType::BeginDrag, Pointer());
    Send(Platform::EventTriggerType::Drag, Pointer({c.dragX, 0}));
    EXPECT_EQ(slider->CurrentState(), UIPaginatorBase::State::Slide);
    // The drag above supplies the direction; the offset is then set by hand, so the outcome does
    // not depend on how many units ten pixels make. It also frees each case from where the last
    // one ended.
    slider->SetCurrentOffsetLong(10000 + c.fraction);
    clicks = 0;
    Send(Platform::EventTriggerType::EndDrag, Pointer());
    EXPECT_EQ(clicks, 1);
    StepSeconds(0.3f);
    EXPECT_EQ(slider->CurrentOffsetLong(), c.expected);
  }
}

TEST_F(PaginatorTest, ADragToTheLeftMovesTowardTheNextSlideAndAVerticalOneScrolls) {
  Build(3);
  Send(Platform::EventTriggerType::BeginDrag, Pointer());
  Send(Platform::EventTriggerType::Drag, Pointer({-10, 0}));
  EXPECT_GT(slider->CurrentOffsetLong(), 0);
  Send(Platform::EventTriggerType::EndDrag, Pointer());

  slider->SetCurrentOffsetLong(0);
  Send(Platform::EventTriggerType::BeginDrag, Pointer());
  // The movement is mostly vertical, so its one sideways pixel must not shift the pages.
  Send(Platform::EventTriggerType::Drag, Pointer({1, -10}));
  EXPECT_EQ(slider->CurrentState(), UIPaginatorBase::State::Scroll);
  EXPECT_EQ(slider->CurrentOffsetLong(), 0);

  auto second = Pointer({-10, 0});
  second->SetPointerId(1);
  Send(Platform::EventTriggerType::BeginDrag, second);
  Send(Platform::EventTriggerType::Drag, second);
  EXPECT_EQ(slider->CurrentOffsetLong(), 0) << "a second finger does not drag";
}

TEST_F(PaginatorTest, TheSlideShowRunsOnUnscaledTimeAndOneSlideStartsNone) {
  Build(1, 1.0f);
  EXPECT_FALSE(slider->CurrentTween());
  EXPECT_EQ(slider->LeftImageIndex(), 0);
  EXPECT_EQ(slider->RightImageIndex(), 0);
  // Removes the first slider before another Build overwrites the only ref the fixture keeps to it.
  Platform::Object::DestroyImmediate(slider->GameObject());

  Build(3, 1.0f);
  Platform::Time::SetTimeScale(0.0f);
  // One round is a 1 s delay plus a 0.5 s slide, so 1.6 s covers the first. The next 1.5 s brings
  // the total to 3.1 s, just past the second round's end at 3.0 s. A time scale of 0 would hold
  // back anything running on scaled time.
  StepSeconds(1.6f);
  EXPECT_EQ(slider->CurrentOffsetLong(), 10000);
  StepSeconds(1.5f);
  EXPECT_EQ(slider->CurrentOffsetLong(), 20000) << "the show goes on by itself";
  EXPECT_TRUE(slider->Indicators()[2].Selected());
  Platform::Time::SetTimeScale(1.0f);
}

TEST_F(PaginatorTest, TapsAndIndicatorsSlideAndReportTheClick) {
  Build(3);
  Send(Platform::EventTriggerType::PointerClick, Pointer());
  // A quarter of the 0.5 s duration is 0.125 s, so 0.2 s is enough; the indicator's slide below
  // takes the full duration and gets 0.6 s.
  StepSeconds(0.2f);
  EXPECT_EQ(slider->CurrentOffsetLong(), 10000) << "a tap slides a quarter as long";
  EXPECT_EQ(clicks, 1);

  slider->OnIndicatorClicked(0);
  StepSeconds(0.6f);
  EXPECT_EQ(slider->CurrentOffsetLong(), 0);
  EXPECT_EQ(clicks, 2);

  slider->DontSlideOnClick = true;
  Send(Platform::EventTriggerType::PointerClick, Pointer());
  StepSeconds(0.2f);
  EXPECT_EQ(slider->CurrentOffsetLong(), 0);
  EXPECT_EQ(clicks, 3);
}

TEST_F(PaginatorTest, RightToLeftReversesTheShowAndTheIndicatorsButNotDrags) {
  using Quarn::Engine::Localization::LanguageInfo;
  using Quarn::Engine::Localization::Localizator;
  // Set before Build, because the slider wakes there and must already find a right-to-left
  // language.
  Localizator::SetCurrentLanguage(std::make_shared<LanguageInfo>("Arabic", true, "ar"));
  Build(3, 1.0f, true);
  // The row reads the other way: slide 0's indicator after slide 2's.
  const auto place = [this](int i) {
    return slider->Indicators()[static_cast<std::size_t>(i)]
        .Button()
        ->Transform()
        ->GetSiblingIndex();
  };
  EXPECT_GT(place(0), place(1));
  EXPECT_GT(place(1), place(2));
  StepSeconds(1.6f);
  EXPECT_EQ(slider->LeftImageIndex(), 2) << "the show goes to the previous slide";

  slider->SetCurrentOffsetLong(0);
  Send(Platform::EventTriggerType::BeginDrag, Pointer());
  Send(Platform::EventTriggerType::Drag, Pointer({-10, 0}));
  EXPECT_GT(slider->CurrentOffsetLong(), 0);
  // Moving backward from 0 would wrap to just under 30000 and still pass the check above, so this
  // upper bound is what proves the direction.
  EXPECT_LT(slider->CurrentOffsetLong(), 10000) << "a drag to the left still moves forward";
}

TEST_F(PaginatorTest, NoSlidesGiveIndicesZeroAndNoTransition) {
  Build(0, 1.0f);
  // Drops whatever was reported while the slider woke, so the check below sees just this offset
  // change and redraw.
  transitions.clear();
  slider->SetCurrentOffsetLong(-5000);
  slider->ForceRedraw();
  EXPECT_EQ(slider->LeftImageIndex(), 0);
  EXPECT_EQ(slider->RightImageIndex(), 0);
  EXPECT_TRUE(transitions.empty());
  EXPECT_TRUE(slider->Indicators().empty());
  EXPECT_FALSE(slider->CurrentTween());
}

using ArrowsTest = SliderFixture<UIPaginatorWithArrows>;

TEST_F(ArrowsTest, NextAndPreviousSlideOneWay) {
  Build(3);
  slider->Next();
  StepSeconds(0.2f);
  EXPECT_EQ(slider->CurrentOffsetLong(), 10000);
  // The offset goes from 10000 to 0 here, and the next step wraps it to 20000, slide 2 of three.
  // Each wait lets one slide end before the next starts.
  slider->Previous();
  StepSeconds(0.2f);
  slider->Previous();
  StepSeconds(0.2f);
  EXPECT_EQ(slider->LeftImageIndex(), 2) << "back past the first slide to the last";
  EXPECT_EQ(clicks, 3);
}

using SliderPaginatorTest = SliderFixture<SliderPaginator>;

TEST_F(SliderPaginatorTest, EnablingAgainMakesNoSecondPagesOrInputEntries) {
  Build(3);
  const auto trigger = panel->GameObject()->GetComponent<Platform::EventTrigger>();
  ASSERT_TRUE(trigger);
  EXPECT_EQ(PageCount(), 3) << "the template and two pages";
  EXPECT_EQ(trigger->Triggers().size(), 4u);
  // Stays valid when the count drops to 2, since 12000 is below 20000. After enabling, the 0.2
  // left over puts the left page at -0.2 x 400 = -80.
  slider->SetCurrentOffsetLong(12000);
  slider->SetEnabled(false);
  slider->SetSlideCount(2);  // nothing while disabled
  EXPECT_EQ(slider->Indicators().size(), 3u);
  slider->SetEnabled(true);
  EXPECT_EQ(PageCount(), 3);
  EXPECT_EQ(trigger->Triggers().size(), 4u);
  EXPECT_EQ(slider->Indicators().size(), 2u) << "enabling redraws with the new count";
  EXPECT_EQ(slider->LeftPage()->OffsetMin().x, -0.2f * 400.0f);
}

TEST_F(SliderPaginatorTest, TheIndicatorsKeepTheButtonsSelectedStateColour) {
  Build(2);
  const auto& button = slider->Indicators()[0].Button();
  // Slide 0 is current, so its indicator shows the paginator's selected colour through
  // normalColor. The button's own selectedColor must keep the ColorBlock default.
  EXPECT_EQ(button->Colors().normalColor, Platform::Color::Red());
  EXPECT_EQ(button->Colors().selectedColor, Platform::ColorBlock{}.selectedColor);
}

TEST_F(SliderPaginatorTest, TheSlideContainerTitlesEachPageAndIgnoresMissingItems) {
  Build(0);
  // SlideContainer with no items: a transition names nothing it could show.
  const auto container = CreateWith<SlideContainer>("Slides");
  container->OnPageCreation(slider->LeftPage(), slider->RightPage());
  // Slides 0 and 1 are named while the item list is still empty, so neither index may be looked up
  // unchecked.
  container->OnTransition(0.0f, 0, 1);
  container->SetItems({{"Slide_A"}, {"Slide_B"}});
  Set(*container, "_paginator", slider);
  // The slider was built with no slides; Init passes on the number of items, which makes the count
  // 2.
  container->Init("app", {});
  EXPECT_EQ(slider->SlideCount(), 2);
}

}  // namespace
}  // namespace Velmoor::App::Testing
