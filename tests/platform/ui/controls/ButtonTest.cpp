/*
 * Drives a button through scripted pointer and key input and checks its click count, its
 * interactable state and its tint. Each test gets a fresh fixture, whose listener counts clicks
 * from zero. Input reaches the button through the hit box made in SetUp, or through the event
 * system's selection for the key press. Tests with a canvas group put it on a new parent of the
 * button.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "tests/platform/ui/controls/ControlsFixture.h"

namespace Platform::Testing {
namespace {

class ButtonTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    rect = MakeRect("Button", {300, 300}, {200, 100});
    // The hit box copies the rect's corners once, so the rect must have its size and position by
    // now. Centre (300, 300) and size 200 x 100 give x 200 to 400 and y 250 to 350.
    Hittable(rect);
    image = rect->GameObject()->AddComponent<Image>();
    button = rect->GameObject()->AddComponent<Button>();
    button->OnClick().AddListener([this] { ++clicks; });
  }
  Color Tint() { return image->CanvasRenderer()->GetColor(); }
  // A panel above the button with a group that is not interactable.
  Ref<CanvasGroup> NonInteractableGroupAbove() {
    Ref<GameObject> panel = CreateObject("Panel", {}, true);
    rect->SetParent(panel->Transform());
    Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    return group;
  }

  Ref<RectTransform> rect;
  Ref<Image> image;
  Ref<Button> button;
  int clicks = 0;
};

TEST_F(ButtonTest, ATapClicksOnce) {
  TapAt({300, 300});
  // Other tests read the count straight after TapAt, so these extra frames are there to expose a
  // second click.
  Step(5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->TargetGraphic(), image);
}

TEST_F(ButtonTest, OnlyTheLeftButtonClicks) {
  pointer->Tap({300, 300}, -2);
  // Without these frames the count could be zero merely because the tap had not been processed
  // yet.
  Step(3);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ANonInteractableButtonOrGroupDoesNotClick) {
  button->SetInteractable(false);
  TapAt({300, 300});
  EXPECT_EQ(clicks, 0);
  // Switched back on so that the group alone decides the next checks.
  button->SetInteractable(true);

  Ref<CanvasGroup> group = NonInteractableGroupAbove();
  EXPECT_FALSE(button->IsInteractable());
  TapAt({300, 300});
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  EXPECT_TRUE(button->IsInteractable());
  TapAt({300, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AGroupSwitchedOffOrDestroyedNoLongerCounts) {
  Ref<CanvasGroup> group = NonInteractableGroupAbove();
  ASSERT_FALSE(button->IsInteractable());
  group->SetEnabled(false);
  EXPECT_TRUE(button->IsInteractable());
  TapAt({300, 300});
  EXPECT_EQ(clicks, 1);
  // The group has to block again first, or the check after Destroy would pass without the
  // destruction having any effect.
  group->SetEnabled(true);
  EXPECT_FALSE(button->IsInteractable());

  Object::Destroy(group);
  Step();
  EXPECT_TRUE(button->IsInteractable());
  TapAt({300, 300});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TheColourTintFollowsTheState) {
  const ColorBlock colors = button->Colors();
  Step();
  EXPECT_EQ(Tint(), colors.normalColor);
  pointer->MoveTo({300, 300});
  // The colours are compared exactly, so each change gets 0.2 seconds to reach its final value.
  StepSeconds(0.2f);
  EXPECT_EQ(Tint(), colors.highlightedColor);
  pointer->Press({300, 300});
  StepSeconds(0.2f);
  EXPECT_EQ(Tint(), colors.pressedColor);
  pointer->Release({300, 300});
  StepSeconds(0.2f);
  // The pointer still rests on the button after the release, so the tint returns to highlighted,
  // not normal.
  EXPECT_EQ(Tint(), colors.highlightedColor);
  button->SetInteractable(false);
  StepSeconds(0.2f);
  EXPECT_EQ(Tint(), colors.disabledColor);
}

TEST_F(ButtonTest, SubmitClicksTheSelectedButton) {
  system->SetSelectedGameObject(button->GameObject());
  pointer->PressKey(KeyCode::Return);
  Step(3);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Platform::Testing
