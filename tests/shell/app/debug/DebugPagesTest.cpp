// The debug menu's "Info" group, the A/B test pages and the account and test tools.
#include <gtest/gtest.h>

#include "framework/core/utilities/Clipboard.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/Time.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/DebugABTests.h"
#include "shell/app/debug/DebugFunvaleAccount.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/debug/DebugSummaryInfo.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/ABTest.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

using Rarerar::Account::ABTest;
using Rarerar::Account::ABTestSet;

// Runs with the debug buttons on and the entry scene loaded, and finds controls by the titles they
// show. Titles carry colour tags, so a lookup by exact title also checks the control's state.
class DebugPagesTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    // The switch is set after the base set-up and before the entry scene, because the scene makes
    // the permanent services, and the menu is fetched from them below.
    UseDebugButtons(true);
    LoadEntry();
    menu = Quarn::Service::IService::Get<DebugMenuController>();
  }
  // A computed title is made when the control shows, hides or is asked to.
  static std::string TitleOf(DebugControlBase& control) {
    control.UpdateTitle();
    return control.Text->Value();
  }
  // Returns the first control of the group whose fresh title equals the given one in full, tags
  // included. The result is null when no title matches, and also when the match is not a
  // DebugButtonController.
  std::shared_ptr<DebugButtonController> Button(const std::string& group, const std::string& title,
                                                bool header = false) {
    const auto& found = menu->Groups().at(group);
    for (const auto& control : header ? found->HeaderControls : found->Controls)
      if (TitleOf(*control) == title)
        return std::dynamic_pointer_cast<DebugButtonController>(control);
    return nullptr;
  }
  std::shared_ptr<DebugButtonController> ButtonStartingWith(const std::string& group,
                                                            const std::string& start) {
    for (const auto& control : menu->Groups().at(group)->Controls)
      if (TitleOf(*control).starts_with(start))
        return std::dynamic_pointer_cast<DebugButtonController>(control);
    return nullptr;
  }
  // Refreshes each title on the way, so the list is what the group would show now, in its order.
  std::vector<std::string> Titles(const std::string& group) {
    std::vector<std::string> titles;
    for (const auto& control : menu->Groups().at(group)->Controls)
      titles.push_back(TitleOf(*control));
    return titles;
  }

  std::shared_ptr<DebugMenuController> menu;
};

TEST_F(DebugPagesTest, InfoFirstShowsTheInfoTextAndAChosenButtonTurnsCyan) {
  menu->SwitchGroup(DebugSummaryInfoBase::DebugGroup);
  ASSERT_TRUE(menu->TextFunction());
  const std::string info = menu->TextFunction()();
  EXPECT_TRUE(info.starts_with("Version: ")) << info;
  EXPECT_NE(info.find("\nUserId: "), std::string::npos);
  EXPECT_NE(info.find("\nManifestBundlesUri:"), std::string::npos);
  EXPECT_NE(info.find("Branch: "), std::string::npos) << info;
  // Found by its plain title, which proves that it has no colour tag yet.
  auto abTests = Button("Info", "ABTests", true);
  ASSERT_TRUE(abTests) << "no header button is cyan before a click";

  Quarn::Service::IService::Get<FunvaleAccount>()->ABTestSelectedOptions().SetValue(
      std::make_shared<Rarerar::Account::ABTestOptionList>(
          Rarerar::Account::ABTestOptionList{{"MainMenuABTests", "TiledMenu"}}));
  abTests->HandleButtonClick();
  EXPECT_EQ(menu->TextFunction()(), "MainMenuABTests : TiledMenu\n");
  EXPECT_TRUE(Button("Info", "<color=cyan>ABTests</color>", true));

  menu->SwitchGroup("MainGroup");
  EXPECT_FALSE(menu->TextFunction()) << "hidden: no text";
  // Coming back restores the page chosen last, not the Info text that the first visit showed.
  menu->SwitchGroup(DebugSummaryInfoBase::DebugGroup);
  EXPECT_EQ(menu->TextFunction()(), "MainMenuABTests : TiledMenu\n") << "the choice is kept";
}

TEST_F(DebugPagesTest, CopyPutsThePlainTextOnTheClipboardAndNothingWithoutAText) {
  Quarn::Clipboard::SetText("before");
  auto copy = Button("Info", "Copy", true);
  ASSERT_TRUE(copy);
  // The menu has no text function yet, so the clipboard must keep its marker text.
  copy->HandleButtonClick();
  EXPECT_EQ(Quarn::Clipboard::Text(), "before");
  menu->SetTextFunction([] { return std::string("<b>Version: <color=#00FFFF>1.2</color></b>"); });
  copy->HandleButtonClick();
  EXPECT_EQ(Quarn::Clipboard::Text(), "Version: 1.2");
}

// A commit message and the two parts it is split into: info is the header up to and including the
// date line, text is the remainder.
struct CommitCase {
  std::string message;
  std::string info;
  std::string text;
};

class CommitLineTest : public ::testing::TestWithParam<CommitCase> {};

TEST_P(CommitLineTest, TheHeaderEndsWithTheDateLine) {
  const CommitCase c = GetParam();
  const auto item = DebugSummaryInfoBase::CreateCommitLine({Base::DateTime(), c.message},
                                                           Platform::Color(), std::nullopt);
  EXPECT_EQ(item->Info->Value(), c.info);
  EXPECT_EQ(item->Message->Value(), c.text);
}

// The trailing space is part of the length and stays in the header.
const std::string kDate = "Date:   Mon Dec 28 01:50:00 2026 +0000 ";  // 39 characters

// In the first case a line break is put before Author, and the text starts with the break that
// follows the date line. With no date, or a date line that is too short, the header is empty and
// the whole message becomes the text.
INSTANTIATE_TEST_SUITE_P(
    Messages, CommitLineTest,
    ::testing::Values(CommitCase{"commit abc Author: A <a@x>\n" + kDate + "\nFix the bar",
                                 "commit abc \nAuthor: A <a@x>\n" + kDate, "\nFix the bar"},
                      CommitCase{"no date here", "", "no date here"},
                      CommitCase{"Date: short", "", "Date: short"}));

ABTestSet MakeSet(std::string name, std::vector<ABTest> tests) {
  ABTestSet set;
  set.TestSetName = std::move(name);
  set.Tests = std::move(tests);
  return set;
}

// When the later arguments are left out, a test has no default option, a chance of 0 and no
// countries. The country code Debug marks a test for the debug page.
ABTest MakeTest(std::vector<std::string> options, std::string defaultOption = {}, int chance = 0,
                std::vector<std::string> countries = {}) {
  ABTest test;
  test.TestOptions = std::move(options);
  test.DefaultOption = std::move(defaultOption);
  test.DefaultOptionChance = chance;
  test.CountryCodes = std::move(countries);
  return test;
}

TEST(DebugABTestsOptions, DefaultsComeFirstOnceAndDebugTestsOnlyOnTheirPage) {
  const ABTestSet set =
      MakeSet("Menu", {MakeTest({"A", "B"}, "B", 50), MakeTest({"C", "A"}),
                       MakeTest({"X", "Y"}, "X", 100, {"Debug"}), MakeTest({"Z"}, "Q", 0)});
  // B leads as the first test's default. The rest follow in test order without repeats: A, then C,
  // then Z. X and Y are left out as debug options, and so is Q, a default with chance 0 that its
  // test does not list.
  EXPECT_EQ(DebugABTests::Options(set), (std::vector<std::string>{"B", "A", "C", "Z"}));
  EXPECT_EQ(DebugABTests::DebugOptions(set), (std::vector<std::string>{"X", "Y"}));
  EXPECT_TRUE(DebugABTests::DebugOptions(MakeSet("None", {MakeTest({"A"})})).empty());
}

TEST_F(DebugPagesTest, TheABPagesWithoutStoredSettingsListNoSetsAndSaySo) {
  std::vector<std::string> added;
  // Held here: a page replaces the buttons, the clicked one among them.
  std::vector<std::shared_ptr<DebugButtonController>> buttons;
  // The page code adds its entries through this callback, one title and action at a time, so the
  // test can record them and make real buttons.
  DebugABTests::CreateABTestDebugGroup(
      [&](const std::string& title, Base::Action<> action) {
        added.push_back(title);
        buttons.push_back(menu->AddButton("Reset", title, [action](DebugButtonController&) {
          // Running the action may replace this button and its handler, so it is run from a copy
          // on the stack, not from the captured one.
          const Base::Action<> run = action;
          run();
        }));
        return buttons.back();
      },
      {});
  ASSERT_EQ(added.size(), 4u);
  EXPECT_EQ(added[1], "Reset");
  Button("Reset", "Reset")->HandleButtonClick();
  EXPECT_TRUE(ExpectLog("No server settings are stored yet", Platform::LogType::Error));
  // Two controls in all show that the page replaced the four buttons instead of adding to them.
  EXPECT_EQ(Titles("Reset").size(), 2u) << "back and reset-all only";
}

TEST_F(DebugPagesTest, AnOverriddenSetIsRedAndCannotBeOpened) {
  auto settings = std::make_shared<ServerSettings>();
  ABTest forced = MakeTest({"A", "B"});
  forced.OverrideTestOption = "B";
  settings->TestSettings = {MakeSet("Forced", {forced}), MakeSet("Free", {MakeTest({"A", "B"})})};
  Quarn::Service::IService::Get<FunvaleAccount>()->ServerSettingsSetting().SetValue(settings);
  std::vector<std::string> added;
  std::vector<Base::Action<>> actions;
  DebugABTests::CreateABTestDebugGroup(
      [&](const std::string& title, Base::Action<> action) {
        added.push_back(title);
        actions.push_back(action);
        return nullptr;
      },
      {});
  actions[2]();  // "Set"
  // Four entries came from the first page and three from this one: one entry, then the two sets at
  // indexes 5 and 6 in their stored order.
  ASSERT_EQ(added.size(), 7u);
  EXPECT_EQ(added[5], "<color=#FF0000>Forced</color>");
  EXPECT_EQ(added[6], "<color=#00FF00>Free</color>");
  actions[5]();
  EXPECT_EQ(added.size(), 7u) << "an overridden set opens no page";
  actions[6]();
  // Options are numbered from 0, so B, the second of A and B, shows 1.
  EXPECT_EQ(added.back(), "<b><color=#0000FF>1</color></b>-B");
}

TEST(DebugFunvaleAccountTimeScale, GameSpeedCyclesOneTwoFiveAQuarterOne) {
  float scale = 1.0f;
  std::vector<float> seen;
  // Each result is fed back in, so five steps go through the whole cycle and one past it.
  for (int i = 0; i < 5; ++i) seen.push_back(scale = DebugFunvaleAccount::NextTimeScale(scale));
  EXPECT_EQ(seen, (std::vector<float>{2.0f, 5.0f, 0.25f, 1.0f, 2.0f}));
}

TEST_F(DebugPagesTest, TheSpeedButtonsTitleFollowsEachClick) {
  auto speed = ButtonStartingWith("Test", "Time:x");
  ASSERT_TRUE(speed) << ::testing::PrintToString(Titles("Test"));
  EXPECT_NE(speed->Text->Value().find(">1.0<"), std::string::npos) << speed->Text->Value();
  speed->HandleButtonClick();
  EXPECT_EQ(Platform::Time::TimeScale(), 2.0f);
  // Read without TitleOf, so the click itself must have refreshed the title.
  EXPECT_NE(speed->Text->Value().find(">2.0<"), std::string::npos) << speed->Text->Value();
  Platform::Time::SetTimeScale(1.0f);
  // The pitch is the process's, not the engine's: later tests in this process hear it.
  Quarn::Sound::SoundUtil::SetGlobalPitch(1.0f);
}

TEST_F(DebugPagesTest, LeavingATestSubmenuDropsWhatOthersPutInTheTestGroup) {
  menu->AddButton("Test", "Other owner's", {});
  // Counted before the submenu opens, because the way back rebuilds the tools and adds to the
  // Reset group too.
  const std::size_t before = Titles("Reset").size();
  auto submenu = Button("Test", "<b><color=yellow>Test</color></b>");
  ASSERT_TRUE(submenu) << ::testing::PrintToString(Titles("Test"));
  submenu->HandleButtonClick();
  EXPECT_EQ(Titles("Test"), (std::vector<std::string>{"<b><color=yellow><</color></b>", "R:Crash",
                                                      "R:ThrowNonFatal"}));
  // Going back fills the Test group again with the tools' own buttons, so one that somebody else
  // added is not put back.
  Button("Test", "<b><color=yellow><</color></b>")->HandleButtonClick();
  const auto titles = Titles("Test");
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Other owner's"), 0);
  EXPECT_EQ(Titles("Reset").size(), before + 1) << "another Vibration button per rebuild";
}

TEST_F(DebugPagesTest, CancelInTheDeleteUserWindowChangesNothing) {
  const auto account = Quarn::Service::IService::Get<FunvaleAccount>();
  // A value the test can recognise afterwards: still German means that cancelling left this
  // setting alone.
  account->GameLanguage().SetValue(std::string("German"));
  Button("Test", "<b><color=purple>DELETE USER</color></b>")->HandleButtonClick();
  Step();
  auto informer = Platform::Object::FindObjectOfType<ConfirmWindowInformer>();
  ASSERT_TRUE(informer);
  // Cancelling only raises an event in the window, so it is the tool's own handler that closes it.
  // The view then goes at the end of the frame, hence the Step before the check.
  informer->Controller()->CommandCancel();
  Step();
  EXPECT_FALSE(Platform::Object::FindObjectOfType<ConfirmWindowInformer>());
  EXPECT_EQ(account->GameLanguage().Value(), "German");
}

TEST_F(DebugPagesTest, AContentsResetTitleShowsWhetherItHasASave) {
  const auto contents = DebugFunvaleAccount::GetGameContents<AppContentBase>();
  ASSERT_FALSE(contents.empty());
  Button("Reset", "<b><color=yellow>Content</color></b>")->HandleButtonClick();
  // The lookup compares whole titles, so it finds the button only while nothing is added to the
  // id's name.
  const std::string plain(GameContentIds::Name(contents[0]->ID()));
  EXPECT_TRUE(Button("Reset", plain)) << "no save: the plain id";
}

}  // namespace
}  // namespace Velmoor::App::Testing
