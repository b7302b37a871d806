/*
 * Drives the debug menu of the loaded entry scene through its service and checks what is on show
 * and what gets disposed. The menu keeps groups by name, a group holds buttons and subgroups, and
 * the current group decides which controls are active. Disposal runs downwards from menu to group
 * to controls, while a ContextDebugMenuGroup takes away only what it added itself. The tests keep
 * shared pointers to controls so that they can still be asked about their state after the menu has
 * let go of them.
 */
#include <gtest/gtest.h>

#include "platform/ui/text/RichTextUI.h"
#include "shell/app/Config.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/debug/DebugMenuHierarchy.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

class DebugMenuTest : public ShellAppTest {
 protected:
  // Debug buttons are allowed before the entry scene loads, so the panel is already visible when a
  // test begins; the service is fetched after the load.
  void SetUp() override {
    ShellAppTest::SetUp();
    UseDebugButtons(true);
    LoadEntry();
    menu = Quarn::Service::IService::Get<DebugMenuController>();
  }
  // Reads the control's own active flag, so the answer does not depend on whether its parents are
  // active.
  static bool Shown(const std::shared_ptr<DebugControlBase>& control) {
    return control->SceneObject()->ActiveSelf();
  }
  // The true argument includes inactive objects, which lets a test read the title of a hidden
  // button.
  static std::string Title(const std::shared_ptr<DebugControlBase>& control) {
    return control->SceneObject()->GetComponentInChildren<Platform::RichTextUI>(true)->Text();
  }
  // Calls the handler directly, without pointer input or a frame in between, so tests can check
  // the effect at once.
  static void Click(const std::shared_ptr<DebugButtonController>& button) {
    button->HandleButtonClick();
  }

  std::shared_ptr<DebugMenuController> menu;
};

TEST_F(DebugMenuTest, ThePanelShowsWhileThePredicateHoldsWithinASecond) {
  EXPECT_TRUE(menu->Visible());
  EXPECT_TRUE(menu->Hierarchy()->GameObject()->ActiveSelf());
  UseDebugButtons(false);
  // While the panel is shown the predicate is asked only about once a second, so 1.1 seconds is
  // enough to notice the change; a single frame might not be.
  StepSeconds(1.1f);
  EXPECT_FALSE(menu->Visible());
  EXPECT_TRUE(ExpectLog("IsVisible = False"));
  UseDebugButtons(true);
  Step();
  EXPECT_TRUE(menu->Visible()) << "asked every frame while hidden";
}

TEST_F(DebugMenuTest, GroupsOpenFromTheirButtonsAndASecondClickReturnsToMainGroup) {
  auto group = menu->AddGroup("Tools");
  auto main = menu->AddButton("MainGroup", "Always", {});
  auto tool = menu->AddButton("Tools", "Tool", {});
  EXPECT_TRUE(Shown(main));
  // Adding a group does not open it: MainGroup stays current until the group's button is clicked.
  EXPECT_FALSE(Shown(tool)) << "its group is not on show";
  EXPECT_EQ(Title(tool), "Tool");
  Click(group->GroupButton);
  EXPECT_EQ(menu->CurrentActiveGroupName(), "Tools");
  EXPECT_TRUE(Shown(tool));
  EXPECT_TRUE(Shown(main)) << "main-group buttons show whatever group is current";
  Click(group->GroupButton);
  EXPECT_EQ(menu->CurrentActiveGroupName(), "MainGroup");
  EXPECT_FALSE(Shown(tool));
}

TEST_F(DebugMenuTest, RemovingTheCurrentGroupShowsMainGroup) {
  auto group = menu->AddGroup("Tools");
  // Fetched before the removal, since the button is disposed along with its group and is checked
  // afterwards.
  auto opener = group->GroupButton;
  menu->SwitchGroup("Tools");
  menu->RemoveGroup("Tools");
  EXPECT_EQ(menu->CurrentActiveGroupName(), "MainGroup");
  EXPECT_TRUE(ExpectLog("Removed group Tools"));
  EXPECT_TRUE(opener->IsDisposed());
  // Adding to an unknown group throws, while switching to it or clearing it is tolerated. Callers
  // that may come late can use the latter two without a check.
  EXPECT_THROW(menu->AddButton("Tools", "Late", {}), Base::KeyNotFoundException);
  EXPECT_NO_THROW(menu->SwitchGroup("Tools"));
  EXPECT_NO_THROW(menu->ClearButtons("Tools"));
}

TEST_F(DebugMenuTest, ARemovedGroupDisposesAllItHeld) {
  auto group = menu->AddGroup("Tools");
  auto tool = menu->AddButton("Tools", "Tool", {});
  auto subgroup = menu->AddSubgroup("Tools", "More");
  // This overload takes the subgroup's name after the group's; the button belongs to "More" and
  // must go when the parent "Tools" is removed.
  auto inner = menu->AddButton("Tools", "More", "Inner", {}, false);
  menu->SwitchGroup("Tools");
  const auto panel = group->LayoutRoot;
  menu->RemoveGroup("Tools");
  Step();
  EXPECT_TRUE(group->IsDisposed());
  EXPECT_TRUE(subgroup->IsDisposed());
  EXPECT_TRUE(tool->IsDisposed());
  EXPECT_TRUE(inner->IsDisposed());
  EXPECT_TRUE(subgroup->GroupButton->IsDisposed()) << "its opener in the group's header";
  if (panel) {
    EXPECT_FALSE(panel) << "its panel is destroyed";
  }
  // Added again, the page is whole once more.
  auto again = menu->AddGroup("Tools");
  EXPECT_FALSE(again->IsDisposed());
  EXPECT_NO_THROW(menu->AddButton("Tools", "Tool", {}));
  // The menu no longer holds the removed group: its own end disposes nothing twice.
  menu->Dispose();
  // The menu's end also disposes groups that were never removed one by one, such as this second
  // "Tools".
  EXPECT_TRUE(again->IsDisposed());
  EXPECT_TRUE(ExpectNoErrors());
}

// A service disposed after the menu (the app's language buttons) removes its group at its end:
// the menu's end took the group with it, so nothing is disposed twice.
TEST_F(DebugMenuTest, AGroupRemovedAfterTheMenusEndIsGoneAlready) {
  auto group = menu->AddGroup("Lang");
  menu->Dispose();
  // The menu drops the group from its list as well as disposing it, so a lookup by name after the
  // end finds nothing.
  EXPECT_TRUE(group->IsDisposed());
  EXPECT_EQ(menu->Groups().count("Lang"), 0u);
  if (menu->Groups().count("Lang")) menu->RemoveGroup("Lang");
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DebugMenuTest, SubgroupsKeepTheParentsHeaderAndReplaceEachOther) {
  menu->AddGroup("Info");
  // The final true puts the button into the group's header, which stays on show while a subgroup
  // is open. "Own" is added without it and is hidden as soon as "Commits" opens.
  auto header = menu->AddButton("Info", "Copy", {}, true);
  auto own = menu->AddButton("Info", "Own", {});
  auto commits = menu->AddSubgroup("Info", "Commits");
  auto asana = menu->AddSubgroup("Info", "Asana");
  // Asking again for an existing subgroup returns the same object, so its buttons are kept.
  EXPECT_EQ(menu->AddSubgroup("Info", "Commits"), commits) << "no second one";
  auto inCommits = menu->AddButton("Info", "Commits", "Line", {}, false);
  auto inAsana = menu->AddButton("Info", "Asana", "Ticket", {}, false);
  menu->SwitchGroup("Info");
  Click(commits->GroupButton);
  EXPECT_TRUE(Shown(header));
  EXPECT_FALSE(Shown(own));
  EXPECT_TRUE(Shown(inCommits));
  // The opener of the current subgroup is marked by a colour tag around its title; opening a
  // sibling restores the plain title and hides the first one's buttons.
  EXPECT_EQ(Title(commits->GroupButton), "<color=#00FFFF>Commits</color>");
  Click(asana->GroupButton);
  EXPECT_FALSE(Shown(inCommits));
  EXPECT_TRUE(Shown(inAsana));
  EXPECT_EQ(Title(commits->GroupButton), "Commits");
}

TEST_F(DebugMenuTest, WithATextFunctionATopLevelGroupHidesBothButtonAreas) {
  menu->AddGroup("Info");
  // Set before the group is opened: SwitchGroup then puts the function's text into the text panel
  // and turns both grids off, with no frame needed.
  menu->SetTextFunction([] { return "summary"; });
  menu->SwitchGroup("Info");
  const auto& hierarchy = menu->Hierarchy();
  EXPECT_FALSE(hierarchy->FlexibleGrid->ActiveSelf());
  EXPECT_FALSE(hierarchy->FixedGrid->ActiveSelf());
  EXPECT_TRUE(hierarchy->TextPanel->ActiveSelf());
  EXPECT_EQ(hierarchy->TextPanelText->Text(), "summary");
}

TEST_F(DebugMenuTest, AContextGroupComesWithItsFirstButtonAndGoesWithItsOwner) {
  auto group = std::make_shared<ContextDebugMenuGroup>("Puzzle");
  // Constructing the handle leaves the menu untouched; the group is created by the first
  // AddButton.
  EXPECT_EQ(menu->Groups().count("Puzzle"), 0u);
  int clicks = 0;
  auto button = group->AddButton(
      "Skip", [&] { ++clicks; }, false, 20);
  ASSERT_EQ(menu->Groups().count("Puzzle"), 1u);
  Click(button);
  EXPECT_EQ(clicks, 1);
  // Clearing disposes the buttons, and Dispose then removes the group, which this handle had
  // created.
  group->ClearButtons();
  EXPECT_TRUE(button->IsDisposed());
  group->Dispose();
  EXPECT_EQ(menu->Groups().count("Puzzle"), 0u);
}

TEST_F(DebugMenuTest, AContextGroupJoinsASharedGroupWithoutWipingIt) {
  menu->AddGroup("Reset");
  auto own = menu->AddButton("Reset", "R: Own", {});
  auto group = std::make_shared<ContextDebugMenuGroup>("Reset");
  // "Reset" already exists, so the handle joins it and the group holds two controls, the menu's
  // own and this one. As the handle did not create the group, its Dispose takes only its own
  // button.
  auto added = group->AddButton(
      "R: Theirs", [] {}, false, 20);
  EXPECT_FALSE(own->IsDisposed()) << "the group was not made again";
  EXPECT_EQ(menu->Groups().at("Reset")->Controls.size(), 2u);
  group->Dispose();
  EXPECT_TRUE(added->IsDisposed());
  ASSERT_EQ(menu->Groups().count("Reset"), 1u) << "not the handle's to remove";
  EXPECT_FALSE(own->IsDisposed());
}

TEST_F(DebugMenuTest, TheConsoleLabelCountsErrorsAndWarnings) {
  EXPECT_EQ(menu->CounterText(), "");
  Platform::Debug::LogError("bad");
  Platform::Debug::LogWarning("odd");
  // Errors come first, each count in its own colour and with no separator. With both counts at
  // zero the text is empty, not "Er:0".
  EXPECT_EQ(menu->CounterText(), "<color=#FF0000>Er:1</color><color=#F24C1A>Wr:1</color>");
  menu->ResetLogCounters();
  EXPECT_EQ(menu->CounterText(), "");
}

}  // namespace
}  // namespace Velmoor::App::Testing
