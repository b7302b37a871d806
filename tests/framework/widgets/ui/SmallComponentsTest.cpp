/*
 * Drives small UI components through simulated frames and checks what they write to rects, layout
 * elements, scroll positions, toggles and renderers. A component that needs its references at
 * activation is put on an inactive object, given its private fields by name through Set, and then
 * activated. Step then runs the frames in which it does its work, so an expectation placed before
 * the Step would see the old values. ToggleLimitTest adds a fixture that builds a row of toggles
 * under one limit and keeps its own list of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/ui/ButtonWithEvents.h"
#include "framework/widgets/ui/CanvasRendererAlphaSynchronizer.h"
#include "framework/widgets/ui/LayoutElementAspectRelative.h"
#include "framework/widgets/ui/PinToSafeArea.h"
#include "framework/widgets/ui/ProgressBarVertical.h"
#include "framework/widgets/ui/ScrollRectScript.h"
#include "framework/widgets/ui/ToggleKnobTransition.h"
#include "framework/widgets/ui/ToggleLimit.h"
#include "platform/engine/Screen.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Quarn::Engine::UI {
namespace {

using Platform::RectTransform;
using Platform::Ref;
using Platform::Vector2;

class SmallComponentsTest : public WidgetsTests::WidgetsTest {};

TEST_F(SmallComponentsTest, TheSafeAreaMarginsScaleByTheRectsWidthPerScreenPixel) {
  Platform::Screen::SetResolution(1080, 1920, false);
  // The rect is given as x, y, width and height: 960 × 1760 at (80, 100). That leaves margins of
  // 80 on the left, 100 at the bottom, 40 on the right and 60 at the top.
  Platform::Screen::SetSafeArea(Platform::Rect(80, 100, 1080 - 80 - 40, 1920 - 100 - 60));
  Ref<RectTransform> rect = MakeRect("Safe", {}, {1920, 3413});
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({1920, 3413});  // no parent: the size delta is its size
  rect->GameObject()->AddComponent<PinToSafeArea>();
  Step();
  // One factor, taken from the widths, scales the vertical margins too: the bottom margin of 100
  // becomes about 177.8. The right and top offsets are negative because they point inwards from
  // the upper anchor.
  const float f = 1920.0f / 1080.0f;
  EXPECT_FLOAT_EQ(rect->OffsetMin().x, 80.0f * f);
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 100.0f * f);
  EXPECT_NEAR(rect->OffsetMax().x, -40.0f * f, 1e-3f);
  EXPECT_NEAR(rect->OffsetMax().y, -60.0f * f, 1e-3f);
}

TEST_F(SmallComponentsTest, TheAspectElementFollowsItsParentAndWritesOnlyOnChanges) {
  Ref<RectTransform> parent = MakeRect("Parent", {}, {400, 200});
  Ref<RectTransform> child = MakeRect("Child", parent, {10, 10});
  // Inactive until the layout element, the fitter and the settings are all in place, so that the
  // aspect component first runs with its full setup.
  child->GameObject()->SetActive(false);
  Ref<Platform::LayoutElement> element =
      child->GameObject()->AddComponent<Platform::LayoutElement>();
  Ref<Platform::ContentSizeFitter> fitter =
      child->GameObject()->AddComponent<Platform::ContentSizeFitter>();
  fitter->SetHorizontalFit(Platform::ContentSizeFitter::FitMode::PreferredSize);
  Ref<LayoutElementAspectRelative> aspect =
      child->GameObject()->AddComponent<LayoutElementAspectRelative>();
  aspect->X = true;
  aspect->SetUpdatePreferred(true);
  aspect->SetAspectRatio(0.5f);
  child->GameObject()->SetActive(true);
  Step();
  // The width is the parent's 400 × 0.5 = 200, and the height its 200 × 0.5 = 100. The horizontal
  // fit set above is released to Unconstrained.
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 200.0f);
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 100.0f);
  EXPECT_EQ(fitter->HorizontalFit(), Platform::ContentSizeFitter::FitMode::Unconstrained);
  EXPECT_FLOAT_EQ(element->MinWidth(), -1.0f) << "minimum sizes not asked for";

  // A foreign value serves as a probe: a component that wrote on every frame would put 200 back.
  // Resizing the parent is a change, so 600 × 0.5 = 300 is written over the probe.
  element->SetPreferredWidth(5);
  Step();
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 5.0f) << "nothing changed: nothing written";
  parent->SetSizeDelta({600, 200});
  Step();
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 300.0f);
}

TEST_F(SmallComponentsTest, ScrollButtonsServeOneDirectionUntilTheRelease) {
  auto pointer = std::make_shared<Platform::ScriptedPointerInput>();
  // The input source is static and outlives the test, so the last line sets it back to null.
  // Otherwise later tests would go on reading this scripted pointer.
  Platform::Input::SetSource(pointer);
  Ref<RectTransform> view = MakeRect("View", {}, {100, 100});
  Ref<Platform::ScrollRect> scroll = view->GameObject()->AddComponent<Platform::ScrollRect>();
  scroll->SetContent(MakeRect("Content", view, {400, 400}));
  scroll->SetMovementType(Platform::ScrollRect::MovementType::Unrestricted);
  Ref<ScrollRectScript> script = view->GameObject()->AddComponent<ScrollRectScript>();
  Step();
  scroll->SetNormalizedPosition({0.5f, 0.5f});

  Ref<ScrollButton> up = CreateWith<ScrollButton>("Up");
  up->scrollRectScript = script;
  // Despite its name this field holds a side, not a flag. Top makes the button raise the vertical
  // position.
  up->isDownButton = Side::Top;
  Platform::PointerEventData data({});
  up->OnPointerDown(data);
  Step(10);
  // Ten frames move the position from 0.5 to 0.6, which is 0.01 a frame.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.6f, 1e-4f);
  // The button was pressed by a direct call, so the scripted pointer has not been down yet.
  // Pressing it for one frame and then letting go gives the script the release that ends the
  // scrolling, wherever the pointer is.
  pointer->Press({5, 5});
  Step();
  pointer->Release({5, 5});
  Step(3);
  const float stopped = scroll->VerticalNormalizedPosition();
  Step(5);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), stopped);

  script->ButtonRightIsPressed();
  Step(10);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.6f, 1e-4f);
  // The vertical position must not move while scrolling right, which shows that the release
  // cleared the earlier direction.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), stopped);
  Platform::Input::SetSource(nullptr);
}

class ToggleLimitTest : public WidgetsTests::WidgetsTest {
 protected:
  // Makes count toggles with the first on of them switched on. The states are set without
  // notification and under an inactive root, so the limit meets them as an existing state and not
  // as a series of changes. The limit value itself stays at its default, which the tests take to
  // be three. Call it once per test, since toggles are appended.
  void Build(int count, int on) {
    Ref<Platform::GameObject> root = CreateObject("Goals", {}, true);
    root->SetActive(false);
    limit = root->AddComponent<ToggleLimit>();
    for (int i = 0; i < count; ++i) {
      Ref<Platform::Toggle> toggle = CreateObject("T" + std::to_string(i), root->Transform(), true)
                                         ->AddComponent<Platform::Toggle>();
      toggle->SetIsOnWithoutNotify(i < on);
      toggles.push_back(toggle);
    }
    root->SetActive(true);
    Step();  // started: attached
  }
  // Reads the fixture's own list, so toggles that the limit no longer manages are reported too.
  std::vector<bool> Interactable() const {
    std::vector<bool> flags;
    for (const auto& t : toggles) flags.push_back(t->Interactable());
    return flags;
  }
  Ref<ToggleLimit> limit;
  // In creation order and never shortened, unlike limit->Toggles(), which loses entries in
  // ValidateState.
  std::vector<Ref<Platform::Toggle>> toggles;
};

TEST_F(ToggleLimitTest, AtTheLimitTheOtherTogglesCannotBeSwitchedOn) {
  Build(5, 2);
  // The third toggle reaches the limit. Toggles that are on stay interactive so that they can be
  // switched off again, and only those that are off are locked. Going back to two unlocks all
  // five.
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, true, false, false}));
  toggles[1]->SetIsOn(false);
  EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, true, true, true}));
}

TEST_F(ToggleLimitTest, FourOnAtValidationDropsTheLastManagedToggle) {
  Build(4, 4);
  // Four are on with room for three, so the last one is switched off and also leaves the managed
  // list. From then on nothing re-enables it, even when the count drops below the limit.
  limit->ValidateState();
  EXPECT_FALSE(toggles[3]->IsOn());
  EXPECT_EQ(limit->Toggles().size(), 3u);
  EXPECT_EQ(limit->Toggles().back(), toggles[2]);
  toggles[2]->SetIsOn(false);  // below the limit: all managed toggles interactive
  EXPECT_TRUE(toggles[2]->Interactable());
  EXPECT_FALSE(toggles[3]->Interactable()) << "no longer managed";
}

TEST_F(ToggleLimitTest, FiveOnWithLimitThreeSwitchesTheLastTwoOff) {
  Build(5, 5);
  // Two over the limit: the surplus is taken from the end, so toggles 3 and 4 go off and the first
  // three keep their state and their place in the list.
  limit->ValidateState();
  EXPECT_EQ((std::vector<bool>{toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn(),
                               toggles[3]->IsOn(), toggles[4]->IsOn()}),
            (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(limit->Toggles().size(), 3u);
}

TEST_F(SmallComponentsTest, TheKnobSlidesAndTheBackgroundTakesTheStatesColour) {
  Ref<Platform::GameObject> root = CreateObject("Switch", {}, true);
  root->SetActive(false);
  Ref<Platform::Toggle> toggle = root->AddComponent<Platform::Toggle>();
  Ref<RectTransform> knob = MakeRect("Knob", root->Transform(), {10, 10});
  Ref<Platform::Image> background =
      MakeWith<Platform::Image>("Background", root->Transform(), {20, 10});
  Ref<Platform::Image> onImage = MakeWith<Platform::Image>("On", root->Transform(), {5, 5});
  Ref<ToggleKnobTransition> knobTransition = root->AddComponent<ToggleKnobTransition>();
  Set(*knobTransition, "_knob", knob);
  Set(*knobTransition, "_image", background);
  Set(*knobTransition, "_turnOnImage", onImage);
  Set(*knobTransition, "_toggledPosition", Vector2(30, 0));
  Set(*knobTransition, "_unToggledPosition", Vector2(-30, 0));
  Set(*knobTransition, "_toggledColor", Platform::Color::Green());
  Set(*knobTransition, "_unToggledColor", Platform::Color::Red());
  // Set without notification, so the knob can learn of the on state only when the root is enabled.
  toggle->SetIsOnWithoutNotify(true);
  root->SetActive(true);  // enabling shows the current state
  // Leaves the transition time to finish, since the checks expect the end position and colours,
  // not values on the way.
  StepSeconds(0.4f);
  EXPECT_EQ(knob->LocalPosition(), Platform::Vector3(30, 0, 0));
  EXPECT_EQ(background->Color(), Platform::Color::Green());
  EXPECT_FLOAT_EQ(onImage->Color().a, 1.0f);
  // Called directly while the toggle itself stays on: the argument alone decides which state is
  // shown. The on image is faded through its alpha, and its other channels are left as they were.
  knobTransition->OnToggled(false);
  StepSeconds(0.4f);
  EXPECT_EQ(knob->LocalPosition(), Platform::Vector3(-30, 0, 0));
  EXPECT_EQ(background->Color(), Platform::Color::Red());
  EXPECT_FLOAT_EQ(onImage->Color().a, 0.0f);
  EXPECT_FLOAT_EQ(onImage->Color().r, 1.0f) << "its colour kept";
}

TEST_F(SmallComponentsTest, ProgressBarsSizeTheirMasks) {
  Ref<RectTransform> bar = MakeRect("Bar", {}, {400, 300});
  bar->GameObject()->SetActive(false);
  Ref<RectTransform> mask = MakeRect("Mask", bar, {400, 300});
  Ref<ProgressBarVertical> vertical = bar->GameObject()->AddComponent<ProgressBarVertical>();
  Set(*vertical, "_barMaskTransform", mask);
  Set(*vertical, "_fillAmountStart", 100.0f);
  bar->GameObject()->SetActive(true);
  vertical->FillAmount = 0.5f;
  Step();
  // The start amount is the height at zero fill, and the rest grows with the fill: 100 + 0.5 ×
  // (300 − 100) = 200. The width keeps its 400.
  EXPECT_EQ(mask->SizeDelta(), Vector2(400, 200));

  Ref<RectTransform> other = MakeRect("Other", {}, {400, 30});
  Ref<RectTransform> otherMask = MakeRect("Mask", other, {400, 30});
  other->GameObject()->SetActive(false);
  Ref<ProgressBarWithAnimatedTexture> animated =
      other->GameObject()->AddComponent<ProgressBarWithAnimatedTexture>();
  Set(*animated, "_barMaskTransform", otherMask);
  other->GameObject()->SetActive(true);
  animated->FillAmount = 0.25f;
  Step();
  // This bar grows sideways and has no start amount set: 0.25 × 400 = 100, with the height
  // unchanged.
  EXPECT_EQ(otherMask->SizeDelta(), Vector2(100, 30));
}

TEST_F(SmallComponentsTest, TheAlphaFollowsTheSourceAtTheEndOfEveryFrame) {
  Ref<Platform::CanvasRenderer> source = CreateWith<Platform::CanvasRenderer>("Source");
  Ref<Platform::CanvasRenderer> target = CreateWith<Platform::CanvasRenderer>("Target");
  Ref<Platform::GameObject> object = CreateObject("Sync");
  object->SetActive(false);
  Ref<CanvasRendererAlphaSynchronizer> sync =
      object->AddComponent<CanvasRendererAlphaSynchronizer>();
  Set(*sync, "_sourceCanvasRenderer", source);
  Set(*sync, "_targetCanvasRenderer", target);
  object->SetActive(true);
  // Changed after activation and copied within the same step. The second value shows that the copy
  // is repeated and not made just once on enabling.
  source->SetAlpha(0.25f);
  Step();
  EXPECT_FLOAT_EQ(target->GetAlpha(), 0.25f);
  source->SetAlpha(0.75f);
  Step();
  EXPECT_FLOAT_EQ(target->GetAlpha(), 0.75f);
}

TEST_F(SmallComponentsTest, AButtonWithEventsRaisesItsEnterEventBeforeTheButtonsOwn) {
  Ref<RectTransform> rect = MakeRect("Button", {}, {10, 10});
  Ref<Platform::Image> image = rect->GameObject()->AddComponent<Platform::Image>();
  Ref<ButtonWithEvents> button = rect->GameObject()->AddComponent<ButtonWithEvents>();
  Platform::ColorBlock colors = button->Colors();
  // Without a fade the highlight reaches the renderer inside the call itself, so the test can read
  // it without running a frame.
  colors.fadeDuration = 0.0f;
  colors.highlightedColor = Platform::Color::Red();
  button->SetColors(colors);
  // Reads the renderer's colour, because the button's tint goes there and not into the image's own
  // colour.
  auto tint = [&] { return image->CanvasRenderer()->GetColor(); };
  std::vector<std::string> log;
  // Runs inside OnPointerEnter, so the check in its body sees the tint as it is before the
  // button's own handling. The locals it captures by reference outlive that call.
  button->OnPointerEnterEvent().AddListener([&](std::shared_ptr<Platform::PointerEventData> data) {
    log.push_back("enter " + std::to_string(data->PointerId()));
    EXPECT_NE(tint(), Platform::Color::Red()) << "the button's own handling comes after";
  });
  auto data = std::make_shared<Platform::PointerEventData>(Ref<Platform::EventSystem>());
  data->SetPointerId(0);
  button->OnPointerEnter(*data);
  EXPECT_EQ(log, std::vector<std::string>{"enter 0"});
  EXPECT_EQ(tint(), Platform::Color::Red());
}

}  // namespace
}  // namespace Quarn::Engine::UI
