/*
 * Checks the two bindings that tie a list of selectable elements to a control: a drop-down whose
 * integer value is a bit mask of the selected options, and a toggle group with one toggle for each
 * item view. Both fixtures share a Choices source, and the tests change either the flags or the
 * control and check that the other side follows. Choices added before Build test the first fill,
 * while later additions and replacements test how list changes are handled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/binding/lists/DropDownListBinding.h"
#include "framework/binding/lists/ToggleGroupListBinding.h"
#include "platform/ui/controls/RichTextDropdown.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "tests/framework/binding/lists/ListTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Lists::DropDownListBinding;
using Lists::ToggleGroupListBinding;
using Platform::Ref;
using Sources::SelectableBindit;

class SelectionListTest : public ListTest {
 protected:
  void SetUp() override {
    // Registration comes first, so the reflected types are known before a Choices is created.
    ListTest::SetUp();
    choices = Base::Bindit::Create<Choices>();
  }
  // Name and flag are set before the element joins the list, so a binding that already follows the
  // list sees finished values when the element arrives.
  std::shared_ptr<SelectableBindit> Choice(const std::string& name, bool selected) {
    auto choice = Base::Bindit::Create<SelectableBindit>();
    choice->Name->SetValue(name);
    choice->IsSelected->SetValue(selected);
    choices->Items->Add(choice);
    return choice;
  }
  // Reads the flags from the elements in list order and not from the control, so it shows what was
  // really written back.
  std::vector<bool> Flags() const {
    std::vector<bool> flags;
    for (const auto& choice : *choices->Items) flags.push_back(choice->IsSelected->Value());
    return flags;
  }

  std::shared_ptr<Choices> choices;
};

// ---- drop-down ----

class DropDownListTest : public SelectionListTest {
 protected:
  Ref<DropDownListBinding> Build() {
    Ref<Platform::GameObject> object = CreateObject("DropDown", {}, true);
    dropdown = object->AddComponent<Platform::RichTextDropdown>();
    // With multi-select on, the value is a mask with one bit for each option.
    dropdown->SetMultiSelect(true);
    view = CreateWith<Base::DynamicContextBehaviour>("View");
    view->SetTarget(choices);
    // TwoWay is needed for the tests that set the drop-down and expect the flags to follow.
    return AddBinding<DropDownListBinding>(object, "Items", view, Base::BindingMode::TwoWay);
  }
  std::vector<std::string> Options() const {
    std::vector<std::string> texts;
    for (const auto& option : dropdown->Options()) texts.push_back(option.text);
    return texts;
  }

  Ref<Platform::RichTextDropdown> dropdown;
  Ref<Base::DynamicContextBehaviour> view;
};

TEST_F(DropDownListTest, FlagsBecomeTheMaskAndTheMaskBecomesTheFlags) {
  Choice("a", false);
  Choice("b", true);
  auto c = Choice("c", true);
  Build();
  EXPECT_EQ(Options(), (std::vector<std::string>{"a", "b", "c"}));
  // "b" is bit 1 and "c" is bit 2, so the mask is 2 + 4 = 6.
  EXPECT_EQ(dropdown->Value(), 6);

  // The mask 1 holds only bit 0, so "a" goes on while "b" and "c" go off.
  dropdown->SetValue(1);
  EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false}));
  c->IsSelected->SetValue(true);
  // Bit 0 is still set from before and "c" adds bit 2: 1 + 4 = 5.
  EXPECT_EQ(dropdown->Value(), 5);
  c->IsSelected->SetValue(false);
  EXPECT_EQ(dropdown->Value(), 1);
}

TEST_F(DropDownListTest, LaterElementsTakePartAndElement32SharesBit0) {
  Choice("a", false);
  Build();
  // These elements arrive after Build. Only the one at index 5 is selected, which gives the mask
  // 32.
  for (int i = 1; i < 6; ++i) Choice("e" + std::to_string(i), i == 5);
  EXPECT_EQ(Options().size(), 6u);
  EXPECT_EQ(dropdown->Value(), 1 << 5);
  // Brings the list to 33 elements, so that index 32 exists.
  for (int i = 6; i < 33; ++i) Choice("e" + std::to_string(i), false);
  choices->Items->GetByIndex(5)->IsSelected->SetValue(false);
  // The bit number wraps within 32 bits, 32 modulo 32 being 0, so this element sets bit 0 and the
  // mask becomes 1.
  choices->Items->GetByIndex(32)->IsSelected->SetValue(true);
  EXPECT_EQ(dropdown->Value(), 1);
  // Element 0 shares that bit but keeps its own flag off, so a mask change that starts from an
  // element is not written back to the others.
  EXPECT_FALSE(choices->Items->GetByIndex(0)->IsSelected->Value());
}

TEST_F(DropDownListTest, AnElementThatLeftTheListNoLongerTouchesTheMask) {
  auto gone = Choice("a", false);
  Choice("b", true);
  Build();
  auto kept = Base::Bindit::Create<SelectableBindit>();
  kept->Name->SetValue("k");
  // Replaces the whole list. The bit of "b" goes with it, and the unselected "k" leaves the mask
  // at 0.
  choices->Items->Set({kept});
  EXPECT_EQ(dropdown->Value(), 0);
  // The old element is still alive through this pointer, so a leftover subscription would show up
  // as a set bit.
  gone->IsSelected->SetValue(true);
  EXPECT_EQ(dropdown->Value(), 0);
}

TEST_F(DropDownListTest, ARemovedElementIsNoLongerFollowed) {
  auto a = Choice("a", false);
  Choice("b", false);
  Build();
  // "b" moves to index 0, so if "a" were still followed, its flag would set the bit that now
  // belongs to "b".
  choices->Items->RemoveAt(0);
  a->IsSelected->SetValue(true);
  EXPECT_EQ(dropdown->Value(), 0);
}

// ---- toggle group ----

class ToggleGroupListTest : public SelectionListTest {
 protected:
  // The callback runs after MakeListView has created the template and before the binding wakes, so
  // the toggle and the group are in place when item views are made. Allowing switch-off lets the
  // group have no toggle on, which a list without a selected element needs.
  Ref<ToggleGroupListBinding> Build() {
    return MakeListView<ToggleGroupListBinding>(choices, "Items", [&](ToggleGroupListBinding& b) {
      itemTemplate->AddComponent<Platform::Toggle>();
      b.GameObject()->AddComponent<Platform::ToggleGroup>()->SetAllowSwitchOff(true);
    });
  }
  static Ref<Platform::Toggle> ToggleOf(const ToggleGroupListBinding& binding, int i) {
    return binding.Items()[static_cast<std::size_t>(i)]->GetComponent<Platform::Toggle>();
  }
};

TEST_F(ToggleGroupListTest, TogglesAndFlagsFollowEachOtherInOneGroup) {
  Choice("a", false);
  Choice("b", true);
  Choice("c", false);
  Ref<ToggleGroupListBinding> binding = Build();
  EXPECT_TRUE(ToggleOf(*binding, 1)->IsOn());
  EXPECT_EQ(ToggleOf(*binding, 0)->Group(), binding->GetComponent<Platform::ToggleGroup>());

  // The group allows one toggle on at a time, so turning on "c" turns off "b", and both changes
  // reach the flags.
  ToggleOf(*binding, 2)->SetIsOn(true);
  EXPECT_EQ(Flags(), (std::vector<bool>{false, false, true}));
  // The other direction: the flag of "a" turns its toggle on, the group turns "c" off, and the
  // flag of "c" follows.
  choices->Items->GetByIndex(0)->IsSelected->SetValue(true);
  EXPECT_TRUE(ToggleOf(*binding, 0)->IsOn());
  EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false}));
}

TEST_F(ToggleGroupListTest, AnAddedSelectedElementShowsItsToggleOn) {
  Choice("a", false);
  Ref<ToggleGroupListBinding> binding = Build();
  // Added after Build, so its new view has to take over the flag without any later change to it.
  Choice("b", true);
  // An ASSERT, because the next lines index into the items and must not run if a view is missing.
  ASSERT_EQ(binding->Items().size(), 2u);
  EXPECT_TRUE(ToggleOf(*binding, 1)->IsOn());
  EXPECT_FALSE(ToggleOf(*binding, 0)->IsOn());
}

TEST_F(ToggleGroupListTest, AResetUpdatesTheTogglesOfTheNewViews) {
  Choice("a", false);
  Ref<ToggleGroupListBinding> binding = Build();
  auto picked = Base::Bindit::Create<SelectableBindit>();
  picked->IsSelected->SetValue(true);
  // The old list had one element, so index 1 exists only among the new views, and its toggle has
  // to show the flag set before the reset.
  choices->Items->Set({Base::Bindit::Create<SelectableBindit>(), picked});
  ASSERT_EQ(binding->Items().size(), 2u);
  EXPECT_TRUE(ToggleOf(*binding, 1)->IsOn());
}

}  // namespace
}  // namespace UIBinding::Tests
