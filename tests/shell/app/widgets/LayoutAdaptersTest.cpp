/*
 * Runs the small layout components on screens and rectangles of chosen sizes and checks the
 * position, size, scale or active state they set. Most cases follow one pattern: set the
 * resolution, build an object, fill in the component's fields, let frames pass, compare. The
 * fields must be filled before those frames, since the components apply them on their own soon
 * after they start. The objects of earlier cases stay in the scene, so each case builds its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Screen.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/widgets/layout/GameObjectScaleActivator.h"
#include "shell/app/widgets/layout/GameObjectScreenRatioScaler.h"
#include "shell/app/widgets/layout/Scaler.h"
#include "shell/app/widgets/layout/ScreenRatioComponents.h"
#include "shell/app/widgets/layout/TabletComponents.h"
#include "shell/app/widgets/layout/UIBehaviorEventsHandler.h"
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

namespace Velmoor::App::Testing {
namespace {

// Adds nothing to the shared fixture and just gives these tests a suite of their own.
class LayoutAdaptersTest : public SharedWidgetsTest {};

TEST_F(LayoutAdaptersTest, TabletComponentsActOnlyOnScreensCloserToSquareThan151To90) {
  // The ratio is the long side over the short one, so 1536x2048 counts like 2048x1536, at 1.33.
  // The limit itself is outside: 1510 / 900 equals 151 / 90 exactly and is not a tablet.
  const struct {
    int width, height;
    bool tablet;
  } screens[] = {{2048, 1536, true}, {1536, 2048, true}, {1920, 1080, false}, {1510, 900, false}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    Platform::Screen::SetResolution(screen.width, screen.height, false);
    EXPECT_EQ(UiOrientationService::IsTablet(), screen.tablet);
    const Ref<RectTransform> rect = MakeRect("Panel", {}, {100, 50});
    // The component applies its position in the first frame, so both fields are set between adding
    // it and the step.
    const auto position = rect->GameObject()->AddComponent<TabletPositionComponent>();
    position->RectTransform = rect;
    position->Position = {7, 8};
    Step();
    EXPECT_EQ(rect->AnchoredPosition(), screen.tablet ? Vector2(7, 8) : Vector2(0, 0));
  }
}

TEST_F(LayoutAdaptersTest, TheTabletScalerSetsScaleAndSizeByItsMode) {
  // A tablet resolution, as the scaler would otherwise leave the panel alone.
  Platform::Screen::SetResolution(2048, 1536, false);
  using Mode = TabletScalerComponent::Mode;
  // Each panel starts at scale (2, 3, 4) and size (100, 50). A mode that touches the scale also
  // sets z to 1, even ScaleX, which keeps y at 3; the size modes leave the scale alone, z
  // included.
  const struct {
    Mode mode;
    Vector3 scale;
    Vector2 size;
  } cases[] = {{Mode::Scale, {0.5f, 0.5f, 1}, {100, 50}},
               {Mode::Size, {2, 3, 4}, {10, 20}},
               {Mode::ScaleAndSize, {0.5f, 0.5f, 1}, {10, 20}},
               {Mode::ScaleX, {0.5f, 3, 1}, {100, 50}},
               {Mode::ScaleY, {2, 0.5f, 1}, {100, 50}},
               {Mode::SizeX, {2, 3, 4}, {10, 50}},
               {Mode::SizeY, {2, 3, 4}, {100, 20}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const Ref<RectTransform> rect = MakeRect("Panel", {}, {100, 50});
    rect->SetLocalScale({2, 3, 4});
    const auto scaler = rect->GameObject()->AddComponent<TabletScalerComponent>();
    scaler->RectTransform = rect;
    scaler->CMode = c.mode;
    scaler->TabletScale = 0.5f;
    scaler->Size = {10, 20};
    Step();
    EXPECT_EQ(rect->LocalScale(), c.scale);
    EXPECT_EQ(rect->SizeDelta(), c.size);
  }
  // The same scaling for an object with a plain transform, which has no size to set.
  const auto plain = CreateObject("Plain");
  plain->Transform()->SetLocalScale({2, 3, 4});
  const auto transformScaler = plain->AddComponent<TabletTransformScalerComponent>();
  transformScaler->Transform = plain->Transform();
  transformScaler->CMode = TabletTransformScalerComponent::Mode::ScaleY;
  transformScaler->TabletScale = 0.5f;
  Step();
  EXPECT_EQ(plain->Transform()->LocalScale(), Vector3(2, 0.5f, 1)) << "z always 1";
}

TEST_F(LayoutAdaptersTest, TheScaleActivatorShowsTheFirstVariantWiderThanItsRectangle) {
  // The first variant whose limit exceeds width / height is shown. 1.60 is over 1.5 but under 2.0,
  // so the wide one wins; 1.40 is under 1.5 and picks the narrow one; 2.50 exceeds both limits and
  // leaves neither active.
  const struct {
    Vector2 size;
    std::vector<bool> active;
    const char* logged;
  } cases[] = {{{160, 100}, {false, true}, "160x100=1.60"},
               {{140, 100}, {true, false}, "140x100=1.40"},
               {{250, 100}, {false, false}, "250x100=2.50"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    const Ref<RectTransform> rect = MakeRect("Variants", {}, c.size);
    rect->GameObject()->SetActive(false);
    const auto narrow = CreateObject("Narrow", rect);
    const auto wide = CreateObject("Wide", rect);
    // The items are listed while the rectangle is inactive, so the component has them when it
    // starts.
    rect->GameObject()->AddComponent<GameObjectScaleActivator>()->SetItems(
        {{1.5f, narrow}, {2.0f, wide}});
    rect->GameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(narrow->ActiveSelf()) << "nothing before the end of the second frame";
    Step(2);
    EXPECT_EQ(narrow->ActiveSelf(), c.active[0]);
    EXPECT_EQ(wide->ActiveSelf(), c.active[1]);
    // The text differs from case to case, so a line logged by an earlier one cannot satisfy this
    // check.
    EXPECT_TRUE(ExpectLog(c.logged));
  }
}

TEST_F(LayoutAdaptersTest, TheScalerShrinksToFitItsParentAndNeverEnlarges) {
  // The factor is the smallest of 1, the allowed parent width over the child's width, and the
  // parent's height over the child's. 100x400 in 100x100 gives 100 / 400 = 0.25 on both axes;
  // 50x50 could grow to 2 but stays at 1; a width share of 0.5 leaves 50 for a child 100 wide.
  const struct {
    Vector2 child;
    float maxWidth;
    float expected;
  } cases[] = {{{200, 100}, 1.0f, 0.5f},
               {{50, 50}, 1.0f, 1.0f},
               {{100, 400}, 1.0f, 0.25f},
               {{100, 100}, 0.5f, 0.5f}};
  for (const auto& c : cases) {
    const Ref<RectTransform> parent = MakeRect("Parent", {}, {100, 100});
    const Ref<RectTransform> child = MakeRect("Child", parent, c.child);
    child->GameObject()->SetActive(false);
    Set(*child->GameObject()->AddComponent<Scaler>(), "_maxWidth", c.maxWidth);
    child->GameObject()->SetActive(true);
    Step(3);
    EXPECT_FLOAT_EQ(child->LocalScale().x, c.expected) << c.child.x << "x" << c.child.y;
    EXPECT_FLOAT_EQ(child->LocalScale().y, c.expected);
  }
}

TEST_F(LayoutAdaptersTest, TheRectChangerAppliesTheRangesHoldingTheShortToLongRatioOnce) {
  const Ref<RectTransform> rect = MakeRect("Panel", {}, {100, 50});
  rect->GameObject()->SetActive(false);
  const auto changer = rect->GameObject()->AddComponent<UIRectChangerComponent>();
  changer->RectTransform = rect;
  using Mode = UIRectChangerComponent::Mode;
  // The first range would change the size, and the untouched size below shows that it was passed
  // over.
  changer->Properties = {{0.0f, 0.5f, Mode::Size, {1, 1}}, {0.5f, 1.0f, Mode::Position, {30, 40}}};
  rect->GameObject()->SetActive(true);
  Step();
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(30, 40));  // 1080 / 1920 = 0.5625
  EXPECT_EQ(rect->SizeDelta(), Vector2(100, 50));
  EXPECT_TRUE(ExpectLog("CurrentRatio: 0.5625"));
  // The panel is moved away by hand so that a second application would show. The component
  // remembers which range it applied and skips it.
  rect->SetAnchoredPosition({0, 0});
  changer->UpdateParams();
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 0)) << "the same range again changes nothing";
}

TEST_F(LayoutAdaptersTest, ThePortraitPositionerUsesTheLastMatchingRangeInItsOrientation) {
  using Quarn::Service::ServiceContainer;
  const auto orientation = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                                 std::make_shared<UiOrientationService>());
  // The positioner compares its wanted orientation with this service, which stays at portrait
  // throughout, so the landscape case changes nothing.
  orientation->SetCurrentOrientation(UiOrientationService::Orientation::Portrait);
  const struct {
    int width, height;
    UiOrientationService::Orientation wanted;
    Vector2 expected;
  } cases[] = {{1080, 1920, UiOrientationService::Orientation::Portrait, {30, 40}},
               {1080, 1920, UiOrientationService::Orientation::Landscape, {0, 0}},
               {1536, 2048, UiOrientationService::Orientation::Portrait, {0, 0}},  // a tablet
               {900, 2000, UiOrientationService::Orientation::Portrait, {5, 5}}};
  for (const auto& c : cases) {
    Platform::Screen::SetResolution(c.width, c.height, false);
    const Ref<RectTransform> rect = MakeRect("Panel", {}, {100, 50});
    const auto positioner = rect->GameObject()->AddComponent<PortraitUIPositionChangerComponent>();
    positioner->RectTransform = rect;
    positioner->Orientation = c.wanted;
    positioner->DefaultPositions = {5, 5};
    // The ranges overlap: 1080 / 1920 = 0.5625 lies in both and the later one wins. 900 / 2000 =
    // 0.45 lies in neither and gets the default position, while the tablet gets not even that.
    positioner->Properties = {{0.5f, 0.6f, {10, 20}}, {0.55f, 0.7f, {30, 40}}};
    Step();
    EXPECT_EQ(rect->AnchoredPosition(), c.expected) << c.width << "x" << c.height;
  }
}

TEST_F(LayoutAdaptersTest, TheScreenRatioScalerKeepsTheApparentSize) {
  // The reference ratio is 1024 / 768 = 1.3333. For 1920x1080 the ratio is 1.7778, which gives
  // 1.7778 / 1.3333 = 1.3333 at match 0 and the inverse, 0.75, at match 1. Between them the blend
  // is linear: 0.5 gives 1.0417, where a logarithmic blend would give 1.
  const struct {
    int width, height;
    float match;
    float factor;
  } cases[] = {{1024, 768, 0.0f, 1.0f},
               {1920, 1080, 0.0f, 1.3333333f},
               {1920, 1080, 1.0f, 0.75f},
               {1920, 1080, 0.5f, 0.5f * 0.75f + 0.5f * 1.3333333f}};
  for (const auto& c : cases) {
    Platform::Screen::SetResolution(c.width, c.height, false);
    const auto object = CreateObject("World");
    object->SetActive(false);
    // A starting scale other than one shows that the factor multiplies the object's own scale and
    // does not replace it.
    object->Transform()->SetLocalScale({2, 2, 2});
    const auto scaler = object->AddComponent<GameObjectScreenRatioScaler>();
    Set(*scaler, "_matchWidthOrHeight", c.match);
    object->SetActive(true);
    Step(2);
    EXPECT_NEAR(scaler->Factor(), c.factor, 1e-5f);
    EXPECT_NEAR(object->Transform()->LocalScale().x, 2.0f * c.factor, 1e-5f);
    EXPECT_FLOAT_EQ(scaler->ReferenceRatio(), 1024.0f / 768.0f);
  }
}

TEST_F(LayoutAdaptersTest, TheEventsHandlerReportsSizeAndParentChanges) {
  const Ref<RectTransform> rect = MakeRect("Watched", {}, {100, 50});
  const auto handler = rect->GameObject()->AddComponent<UIBehaviorEventsHandler>();
  std::vector<std::string> log;
  handler->RectTransformDimensionsChangeEvent.AddListener([&] { log.push_back("size"); });
  handler->TransformParentChangedEvent.AddListener([&] { log.push_back("parent"); });
  // No frame runs from here to the checks, so both events must be raised within the calls
  // themselves.
  rect->SetSizeDelta({200, 50});
  rect->SetParent(MakeRect("Other", {}, {10, 10}), false);
  // The log is searched, not compared as a whole, so the test does not fix how often or in which
  // order the events come.
  EXPECT_NE(std::find(log.begin(), log.end(), "size"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "parent"), log.end());
}

}  // namespace
}  // namespace Velmoor::App::Testing
