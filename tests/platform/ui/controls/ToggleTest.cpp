/*
 * Tests single toggles and the rule a group lays over them: one toggle on at a time and, unless
 * switching off is allowed, not none. A helper places the toggles in a row, so tests tap them by
 * position in the order they were made. Change events go to one list as name and state, which also
 * shows their order. A group first applies its rule when it starts, hence the frame step after the
 * setup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "tests/platform/ui/controls/ControlsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

class ToggleTest : public ControlsTest {
 protected:
  Ref<Toggle> MakeToggle(std::string name, Ref<ToggleGroup> group, bool on = false) {
    // Centres lie at x 100, 200, 300 and so on with a width of 80, so neighbours do not overlap.
    Ref<RectTransform> rect = MakeRect(name, {100.0f + 100.0f * count_++, 100}, {80, 80});
    Hittable(rect);
    Ref<Toggle> toggle = rect->GameObject()->AddComponent<Toggle>();
    // The initial state is set silently and before the listener is attached, so it is not recorded
    // as a change.
    toggle->SetIsOnWithoutNotify(on);
    toggle->SetGroup(group);
    toggle->OnValueChanged().AddListener(
        [this, name](bool v) { changes.push_back(name + (v ? " on" : " off")); });
    return toggle;
  }
  static std::vector<bool> States(std::initializer_list<Ref<Toggle>> toggles) {
    std::vector<bool> states;
    for (const auto& t : toggles) states.push_back(t->IsOn());
    return states;
  }
  std::vector<std::string> changes;
  int count_ = 0;
};

TEST_F(ToggleTest, AClickFlipsTheToggle) {
  Ref<Toggle> toggle = MakeToggle("A", {});
  TapAt({100, 100});
  EXPECT_TRUE(toggle->IsOn());
  TapAt({100, 100});
  EXPECT_FALSE(toggle->IsOn());
  toggle->SetInteractable(false);
  TapAt({100, 100});
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_THAT(changes, ElementsAre("A on", "A off"));
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndWillNotLetTheLastGo) {
  Ref<ToggleGroup> group = CreateWith<ToggleGroup>("Group");
  Ref<Toggle> a = MakeToggle("A", group);
  Ref<Toggle> b = MakeToggle("B", group);
  Ref<Toggle> c = MakeToggle("C", group);
  Step();  // the group starts: its first toggle goes on
  EXPECT_EQ(States({a, b, c}), (std::vector<bool>{true, false, false}));
  changes.clear();

  TapAt({200, 100});  // B
  EXPECT_EQ(States({a, b, c}), (std::vector<bool>{false, true, false}));
  // The group switches the old toggle off before the new one reports itself on.
  EXPECT_THAT(changes, ElementsAre("A off", "B on"));
  changes.clear();

  TapAt({200, 100});  // B again: it is the only one on and stays on
  EXPECT_TRUE(b->IsOn());
  EXPECT_THAT(group->ActiveToggles(), ElementsAre(b));
  EXPECT_EQ(group->GetFirstActiveToggle(), b);
}

TEST_F(ToggleTest, WithSwitchOffAllowedEveryToggleCanGoOff) {
  Ref<ToggleGroup> group = CreateWith<ToggleGroup>("Group");
  group->SetAllowSwitchOff(true);
  Ref<Toggle> a = MakeToggle("A", group);
  MakeToggle("B", group);
  Step();
  EXPECT_FALSE(group->AnyTogglesOn());
  a->SetIsOn(true);
  a->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_THAT(changes, ElementsAre("A on", "A off"));
}

TEST_F(ToggleTest, SetAllTogglesOffIgnoresTheSwitchOffRule) {
  Ref<ToggleGroup> group = CreateWith<ToggleGroup>("Group");
  Ref<Toggle> a = MakeToggle("A", group);
  // B is on before the group starts, so the group keeps it instead of turning on its first toggle.
  Ref<Toggle> b = MakeToggle("B", group, true);
  Step();
  EXPECT_EQ(States({a, b}), (std::vector<bool>{false, true}));
  changes.clear();
  // The false argument suppresses the events. The switch-off rule must still read false
  // afterwards: the call goes round it once and does not loosen the group.
  group->SetAllTogglesOff(false);
  EXPECT_EQ(States({a, b}), (std::vector<bool>{false, false}));
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(group->AllowSwitchOff());
}

TEST_F(ToggleTest, SeveralTogglesOnWhenTheGroupComesBackKeepOnlyTheFirst) {
  Ref<ToggleGroup> group = CreateWith<ToggleGroup>("Group");
  Ref<Toggle> a = MakeToggle("A", group);
  Ref<Toggle> b = MakeToggle("B", group);
  Ref<Toggle> c = MakeToggle("C", group);
  group->SetEnabled(false);  // a disabled group does not interfere
  for (const auto& t : {a, b, c}) t->SetIsOnWithoutNotify(true);
  // Enabling the group applies the rule at once, without a frame step, and the first toggle wins.
  group->SetEnabled(true);
  EXPECT_EQ(States({a, b, c}), (std::vector<bool>{true, false, false}));
}

TEST_F(ToggleTest, DisabledTogglesLeaveTheGroupAndComeBackOnEnable) {
  Ref<ToggleGroup> group = CreateWith<ToggleGroup>("Group");
  Ref<Toggle> a = MakeToggle("A", group, true);
  Ref<Toggle> b = MakeToggle("B", group);
  b->SetEnabled(false);
  EXPECT_THAT(group->Toggles(), ElementsAre(a));
  // Only the membership ends: the toggle still knows its group, so enabling it is enough to join
  // again.
  EXPECT_EQ(b->Group(), group);
  b->SetEnabled(true);
  EXPECT_THAT(group->Toggles(), ElementsAre(a, b));
}

TEST_F(ToggleTest, TheCheckMarkFadesWithTheState) {
  Ref<Toggle> toggle = MakeToggle("A", {}, true);
  Ref<Image> check = CreateObject("Check", toggle->Transform(), true)->AddComponent<Image>();
  toggle->SetGraphic(check);
  Step();
  EXPECT_FLOAT_EQ(check->CanvasRenderer()->GetAlpha(), 1.0f);
  toggle->SetIsOn(false);
  // After 0.05 s the alpha must lie strictly between the ends, and 0.1 s later it must be 0, so
  // the fade may take 0.15 s at most.
  Step(1, 0.05f);
  const float midway = check->CanvasRenderer()->GetAlpha();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f);
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(check->CanvasRenderer()->GetAlpha(), 0.0f);
  // Without a transition the alpha jumps with the state, so no step comes before the check.
  toggle->SetToggleTransition(Toggle::ToggleTransition::None);
  toggle->SetIsOn(true);
  EXPECT_FLOAT_EQ(check->CanvasRenderer()->GetAlpha(), 1.0f);
}

TEST_F(ToggleTest, NotifyingAToggleOutsideTheGroupIsAnError) {
  Ref<ToggleGroup> group = CreateWith<ToggleGroup>("Group");
  Ref<Toggle> loner = MakeToggle("Loner", {});
  // Only a member may report to a group, and this toggle was made without one.
  EXPECT_THROW(group->NotifyToggleOn(loner), Base::ArgumentException);
}

}  // namespace
}  // namespace Platform::Testing
