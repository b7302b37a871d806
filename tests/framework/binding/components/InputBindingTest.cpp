/*
 * Checks bindings for input widgets, where data runs both ways: a property change updates the
 * control, and a change made on the control is written back to the property. Tests play the user
 * by calling setters such as SetIsOn, SetValue or SetText on the widget, or by moving a scripted
 * pointer, and then read the shared values object. Several of them count notifications, because a
 * two-way link can easily echo a change or register a listener twice. Index-driven controls, such
 * as toggle groups, drop-downs and the scroll snapper, are checked for how an index maps to a
 * child and what happens outside the range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/binding/components/DropDownEnumBinding.h"
#include "framework/binding/components/HoverBoolBinding.h"
#include "framework/binding/components/PropertySetterCallbacks.h"
#include "framework/binding/components/RichTextInputFieldBinding.h"
#include "framework/binding/components/ScrollViewElementSnapIndexChoiceNumericBinding.h"
#include "framework/binding/components/SliderBinding.h"
#include "framework/binding/components/TextBinding.h"
#include "framework/binding/components/ToggleBinding.h"
#include "framework/binding/components/ToggleGroupIntBinding.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/RichTextDropdown.h"
#include "platform/ui/controls/RichTextInputField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/framework/binding/components/ComponentTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::BindingMode;
using Platform::Ref;
using Platform::Toggle;

class InputBindingTest : public ComponentTest {};

TEST_F(InputBindingTest, AToggleShowsAndWritesItsBoolAndWarnsWithoutOne) {
  Ref<Toggle> toggle = Widget<Toggle>();
  std::vector<bool> reported;
  auto binding = Bind<Components::ToggleBinding>("Flag", toggle->GameObject());
  binding->OnToggleChanged().AddListener([&](bool on) { reported.push_back(on); });
  values->Flag->SetValue(true);
  EXPECT_TRUE(toggle->IsOn());
  toggle->SetIsOn(false);
  EXPECT_FALSE(values->Flag->Value());
  // The listener hears both directions: true came from the property and false from the toggle.
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));

  Ref<Toggle> unbound = Widget<Toggle>();
  Bind<Components::ToggleBinding>("Missing", unbound->GameObject());
  // The missing property is reported when the toggle is used. The expected text has two spaces
  // after the name, and the match depends on them.
  unbound->SetIsOn(true);
  EXPECT_TRUE(ExpectLog("Property Missing  is not found!"));
}

TEST_F(InputBindingTest, AValueToggleIsOnForItsValueAndWritesItOnlyWhenSwitchedOn) {
  Ref<Toggle> toggle = Widget<Toggle>();
  int invoked = 0;
  // The toggle stands for the value 2: it is on exactly while Count equals 2.
  auto binding = Bind<Components::ToggleIntBinding>(
      "Count", [](Components::ToggleIntBinding& b) { b.SetValue(2); }, toggle->GameObject());
  binding->OnToggleChanged().AddListener([&](bool) { ++invoked; });
  // Repeated disabling and enabling would stack up listeners if the binding subscribed on enable
  // without unsubscribing on disable. The single call expected further down proves that it does
  // not.
  for (int i = 0; i < 3; ++i) {
    binding->SetEnabled(false);
    binding->SetEnabled(true);
  }
  values->Count->SetValue(2);
  EXPECT_TRUE(toggle->IsOn());
  values->Count->SetValue(3);
  // Being switched off by the property must not write anything back, or Count would lose the 3 it
  // has just received.
  EXPECT_FALSE(toggle->IsOn());
  // The changes driven by Count may have called the listener already, so the counter restarts to
  // measure the click alone.
  invoked = 0;
  toggle->SetIsOn(true);  // one click
  EXPECT_EQ(values->Count->Value(), 2);
  EXPECT_EQ(invoked, 1);
  values->Count->SetValue(5);
  // Switching off writes nothing, since an off toggle knows only the value it stands for and not
  // what should replace it. Count keeps its 5.
  toggle->SetIsOn(false);
  EXPECT_EQ(values->Count->Value(), 5);
}

// Builds a toggle group for the tests of index mapping. Only the toggles that belong to the group
// are kept in members, so positions in States() are positions within the group and not among the
// children.
class ToggleGroupIntTest : public InputBindingTest {
 protected:
  // A group on "Group" with `members` toggles in it, after `outsiders` toggles that are not.
  void Build(int outsiders, int members) {
    Ref<Platform::GameObject> object = CreateObject("Group", view->Transform(), true);
    group = object->AddComponent<Platform::ToggleGroup>();
    // With this set, the group accepts having no toggle on, so none is forced on while the
    // children are being added.
    group->SetAllowSwitchOff(true);
    for (int i = 0; i < outsiders + members; ++i) {
      Ref<Toggle> toggle =
          CreateObject("T" + std::to_string(i), object->Transform(), true)->AddComponent<Toggle>();
      // Outsiders are created first and so come before the members in child order. They share the
      // parent but never join the group.
      if (i >= outsiders) {
        toggle->SetGroup(group);
        // The parameter hides the field of the same name, hence the explicit this.
        this->members.push_back(toggle);
      }
    }
    // The binding is attached last, when the toggles already exist and have their group.
    Bind<Components::ToggleGroupIntBinding>("Count", object);
  }
  std::vector<bool> States() const {
    std::vector<bool> states;
    for (const Ref<Toggle>& toggle : members) states.push_back(toggle->IsOn());
    return states;
  }
  Ref<Platform::ToggleGroup> group;
  std::vector<Ref<Toggle>> members;
};

TEST_F(ToggleGroupIntTest, TheIndexPicksTheMemberAndTheUserWritesItsPosition) {
  Build(0, 3);
  values->Count->SetValue(1);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  // The user's choice is written as a position, so the third member gives 2.
  members[2]->SetIsOn(true);
  EXPECT_EQ(values->Count->Value(), 2);
}

TEST_F(ToggleGroupIntTest, AToggleOutsideTheGroupShiftsTheShownIndexButNotTheWrittenOne) {
  Build(1, 3);
  values->Count->SetValue(1);
  // Showing counts every toggle under the object. The children are T0 (the outsider), T1, T2 and
  // T3, so index 1 lands on T1, which is the first member.
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  // The first member is already on, so another one is switched on first. Only then is switching
  // the first member on again a real change that gets written.
  members[1]->SetIsOn(true);
  members[0]->SetIsOn(true);
  // Writing counts group members only, so T1 is written as 0 although the same toggle was shown
  // for index 1. Code that relies on a round trip must keep outsiders out of the object.
  EXPECT_EQ(values->Count->Value(), 0);
}

TEST_F(InputBindingTest, ASliderWritesEachDragOnceAndFollowsTheProperty) {
  Ref<Platform::Slider> slider = Widget<Platform::Slider>();
  std::vector<float> reported;
  auto binding = Bind<Components::SliderBinding>("Amount", slider->GameObject());
  binding->OnSliderChanged().AddListener([&](float v) { reported.push_back(v); });
  int changes = 0;
  values->Amount->OnValueChanged.Subscribe([&](Base::Property<>&) { ++changes; });
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(values->Amount->Value(), 0.25f);
  // One drag gives one notification. The property's own change must not travel back through the
  // slider and be written a second time.
  EXPECT_EQ(changes, 1);
  values->Amount->SetValue(0.75f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  // Only the first report is pinned, which is the drag. The test makes no claim about whether the
  // property-driven move to 0.75 is reported too.
  EXPECT_EQ(reported.front(), 0.25f);
}

TEST_F(InputBindingTest, TextShowsInALabelOrAnInputFieldThatWritesBack) {
  Ref<Platform::Label> label = Widget<Platform::Label>();
  // The same component serves a label and an input field and picks its way of writing from what it
  // finds on the object. Here Count is 0 and the format adds the brackets.
  Bind<Components::TextBinding>(
      "Count", [](auto& b) { b.SetFormat("[{0}]"); }, label->GameObject());
  EXPECT_EQ(label->Text(), "[0]");

  Ref<Platform::InputField> field = Widget<Platform::InputField>();
  Bind<Components::TextBinding>("Caption", field->GameObject());
  EXPECT_EQ(field->Text(), "cap");
  field->SetText("typed");
  EXPECT_EQ(values->Caption->Value(), "typed");
}

TEST_F(InputBindingTest, ARichTextFieldParsesWhatIsTypedAndLogsWhatDoesNot) {
  Ref<Platform::RichTextInputField> field = Widget<Platform::RichTextInputField>();
  values->Count->SetValue(5);
  Bind<Components::RichTextInputFieldBinding>("Count", field->GameObject());
  EXPECT_EQ(field->Text(), "5");
  field->SetText("12");
  EXPECT_EQ(values->Count->Value(), 12);
  field->SetText("twelve");
  // Text that does not parse leaves the property at its last good value and logs an error.
  EXPECT_EQ(values->Count->Value(), 12);
  EXPECT_TRUE(ExpectLog("Can not convert to property 12 type! Error", Platform::LogType::Error));

  Bind<Components::RichTextInputFieldCharacterLimitBinding>("Count", field->GameObject());
  // Count still holds the 12 typed earlier, and this second binding on the same field uses it as
  // the character limit.
  EXPECT_EQ(field->CharacterLimit(), 12);
  Bind<Components::RichTextInputFieldReadonlyBinding>(
      "Flag", [](auto& b) { b.SetInvert(true); }, field->GameObject());
  // Flag is false here, so the inverted binding makes the field read-only.
  EXPECT_TRUE(field->ReadOnly());
}

TEST_F(InputBindingTest, AnEnumerationDropDownListsTheValuesAndSelectsByValueOrPosition) {
  Ref<Platform::RichTextDropdown> plain = Widget<Platform::RichTextDropdown>();
  values->Choice->SetValue(Kind::Two);
  Bind<Components::DropDownEnumBinding>("Choice", plain->GameObject(), BindingMode::TwoWay);
  ASSERT_EQ(plain->Options().size(), 3u);
  EXPECT_EQ(plain->Options()[1].text, "One");
  // For a plain enumeration, Two is selected at index 2, and choosing index 1 writes One.
  EXPECT_EQ(plain->Value(), 2);
  plain->SetValue(1);
  EXPECT_EQ(values->Choice->Value(), Kind::One);

  Ref<Platform::RichTextDropdown> flags = Widget<Platform::RichTextDropdown>();
  values->Bits->SetValue(Mask::C);
  auto binding =
      Bind<Components::DropDownEnumBinding>("Bits", flags->GameObject(), BindingMode::TwoWay);
  // The binding recognises a flags enumeration by itself. It then selects by position in the
  // option list, not by the numeric value of the flag.
  EXPECT_TRUE(binding->IsFlagged());
  EXPECT_EQ(flags->Value(), 3);  // None, A, B, C
  flags->SetValue(2);
  EXPECT_EQ(values->Bits->Value(), Mask::B);
}

TEST_F(InputBindingTest, HoverIsWrittenOncePerCrossing) {
  // The scripted pointer replaces the real mouse, so the crossings happen at known steps.
  auto pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);
  Ref<Platform::GameObject> area = CreateObject("Area", {}, true);
  area->Transform().As<Platform::RectTransform>()->SetSizeDelta({100, 100});
  area->Transform()->SetPosition({500, 500, 0});
  Bind<Components::HoverBoolBinding>("Flag", area);
  int changes = 0;
  values->Flag->OnValueChanged.Subscribe([&](Base::Property<>&) { ++changes; });
  // The pointer starts well outside the area, so the first crossing is a real entry.
  pointer->MoveTo({10, 10});
  Step(2);
  pointer->MoveTo({500, 500});
  Step(2);
  EXPECT_TRUE(values->Flag->Value());
  // This point is still inside the 100 x 100 area around (500, 500), so moving there must not
  // write again.
  pointer->MoveTo({510, 490});
  Step(2);
  pointer->MoveTo({900, 900});
  Step(2);
  EXPECT_FALSE(values->Flag->Value());
  // Four moves give two writes, one for entering and one for leaving.
  EXPECT_EQ(changes, 2);
  // The input source is static and outlives the test, so it is reset to keep later tests off this
  // pointer. The checks above are EXPECTs, so a failed one still reaches this line.
  Platform::Input::SetSource(nullptr);
}

TEST_F(InputBindingTest, ASnapIndexCentresTheChildItNamesClampedToTheChildren) {
  Ref<Platform::GameObject> object = CreateObject("Scroll", view->Transform(), true);
  Ref<Platform::ScrollRect> scroll = object->AddComponent<Platform::ScrollRect>();
  Ref<Platform::GameObject> content = CreateObject("Content", object->Transform(), true);
  scroll->SetContent(content->Transform().As<Platform::RectTransform>());
  std::vector<Ref<Platform::Transform>> children;
  for (int i = 0; i < 4; ++i) {
    children.push_back(
        CreateObject("E" + std::to_string(i), content->Transform(), true)->Transform());
  }
  // The snapper is in place before the binding is attached, since the binding works through it.
  auto snapper = object->AddComponent<Quarn::Engine::UI::ScrollViewElementSnapper>();
  values->Count->SetValue(10);
  // Immediate snapping lets the centred child be checked right away, with no steps for an
  // animation.
  Bind<Components::ScrollViewElementSnapIndexChoiceNumericBinding>(
      "Count", [](auto& b) { b.SetIsImmediate(true); }, object);
  // There are four children, so the valid indices are 0 to 3: 10 is clamped to 3, and the later -2
  // to 0.
  EXPECT_EQ(snapper->CenteredItem(), children[3]);
  values->Count->SetValue(-2);
  EXPECT_EQ(snapper->CenteredItem(), children[0]);
}

TEST_F(InputBindingTest, PropertySetterCallbacksSetIntsByName) {
  Ref<Platform::GameObject> object = CreateObject("Buttons", view->Transform());
  // The callbacks find properties by name through this context, so it is given its target before
  // any call.
  object->AddComponent<Base::DynamicContextBehaviour>()->SetTarget(values);
  auto callbacks = object->AddComponent<Components::PropertySetterCallbacks>();
  callbacks->SetPropertyInt("Count", 7);
  // A name without a property has no effect on Count, and neither does the call below that passes
  // no value. The 7 from the first call survives both.
  callbacks->SetPropertyInt("Nothing", 8);
  callbacks->SetPropertyInt("Count");
  EXPECT_EQ(values->Count->Value(), 7);
}

}  // namespace
}  // namespace UIBinding::Tests
