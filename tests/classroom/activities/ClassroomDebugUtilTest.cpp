// The activity pages of the debug menu: words and tags of activity names, the block buttons, the
// block page with its tag filter, and the level page that hands out a filled activity record.
// The pages live in the app's real debug menu.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/activities/base/ClassroomDebugUtil.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/ui/controls/Button.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Quarn::LogUtil;
using Util = ClassroomDebugUtil;
using Strings = std::vector<std::string>;

// Expected titles are compared as whole strings with this colour worked into them, so it has to
// equal the menu's own yellow exactly.
const Platform::Color kDebugYellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);

TEST(ClassroomDebugUtilWords, NamesSplitAtCaseAndLetterBoundariesWithoutMath) {
  struct Case {
    std::string name;
    Strings words;
  };
  // "Math" is taken out wherever it stands before the name is split: "MakeMathrack" becomes
  // "Makerack", a single word because no capital is left inside. A run of capitals ends before the
  // one that starts a new word, so "HTMLParser" gives "HTML" and "Parser". Digits and the
  // underscore form words of their own, and a name of nothing but "Math" gives none.
  for (const Case& c : std::vector<Case>{
           {"MathMakeMathrackOneMoreOneLess", {"Makerack", "One", "More", "One", "Less"}},
           {"MathNumberGatesAB2", {"Number", "Gates", "AB", "2"}},
           {"MathHTMLParser", {"HTML", "Parser"}},
           {"Math2Dice", {"2", "Dice"}},
           {"ChooseTrays_Biggest", {"Choose", "Trays", "_", "Biggest"}},
           {"MathPreassesmentMakeNumberWall", {"Preassesment", "Make", "Number", "Wall"}},
           {"Math", {}},
           {"", {}},
       })
    EXPECT_EQ(Util::SplitWords(c.name), c.words) << c.name;
}

TEST(ClassroomDebugUtilWords, LongNamesGetASmallerTitle) {
  struct Case {
    std::size_t length;
    std::optional<int> size;
  };
  // Up to 30 characters there is no size of its own. Beyond that the sizes fit 1500 divided by the
  // length, rounded down: 1500 / 31 gives 48, 1500 / 45 gives 33 and 1500 / 100 gives 15.
  for (const Case& c : std::vector<Case>{
           {10, std::nullopt}, {30, std::nullopt}, {31, 48}, {45, 33}, {60, 25}, {100, 15}})
    EXPECT_EQ(Util::TitleTextSize(std::string(c.length, 'a')), c.size) << c.length;
}

TEST(ClassroomDebugUtilWords, TagColoursTakeFixedWordColoursElseTheListInTurn) {
  Strings tags{"A", "More", "B"};
  // Makes 12 tags, with T0 at index 3 and T8 at index 11. "More" takes no turn, so from index 2 on
  // the turn is the index less one: index 9 gets colour 8, and indexes 10 and 11, with turns 9 and
  // 10, stay at colour 8.
  for (int i = 0; i < 9; ++i) tags.push_back("T" + std::to_string(i));
  const std::vector<Platform::Color> colors = Util::TagColors(tags);
  // Stops the test before the indexing below could run past a shorter list.
  ASSERT_EQ(colors.size(), tags.size());
  EXPECT_EQ(colors[0], Util::DebugColors[0]);
  EXPECT_EQ(colors[1], Platform::Color(0.2f, 1.0f, 0.6f, 1.0f)) << "More keeps its own colour";
  EXPECT_EQ(colors[2], Util::DebugColors[1]) << "a fixed colour uses no turn";
  EXPECT_EQ(colors[9], Util::DebugColors[8]);
  EXPECT_EQ(colors[10], Util::DebugColors[8]) << "the last colour repeats";
  EXPECT_EQ(colors[11], Util::DebugColors[8]);
}

// Runs the pages in a loaded shell, so clicks go through real buttons. It keeps the newest page,
// how many pages were handed over, how often the exit ran and the records given out.
class ClassroomDebugUtilTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    // The debug buttons are switched on before the entry loads, and the menu service is asked for
    // only after that.
    UseDebugButtons(true);
    LoadEntry();
    menu = Quarn::Service::IService::Get<DebugMenuController>();
  }
  void TearDown() override {
    // The page sits in the app's menu, so it is disposed and released while the app still stands,
    // before the base class takes it down.
    if (page) page->Dispose();
    page.reset();
    ShellAppTest::TearDown();
  }

  // Levels come as maps, so a level's properties are added in the order of their keys, not as
  // written in the test. A property that must come last is pushed on afterwards.
  static Util::Descriptor Descriptor(const std::string& name, std::int32_t block = 0,
                                     std::vector<std::map<std::string, std::string>> levels = {}) {
    auto descriptor = Platform::ScriptableObject::CreateInstance<ClassroomActivityDescriptor>();
    descriptor->SetName(name);
    descriptor->_debugBlockIndex = block;
    for (const auto& level : levels) {
      DebugLevelDescriptor debugLevel;
      for (const auto& [key, value] : level) {
        StringProperty property;
        property._name = key;
        property._value = value;
        debugLevel._debugStringProperties.push_back(property);
      }
      descriptor->_debugLevels.push_back(debugLevel);
    }
    return descriptor;
  }
  static Util::Descriptors Descriptors(const Strings& names) {
    Util::Descriptors descriptors;
    for (const std::string& name : names) descriptors.push_back(Descriptor(name));
    return descriptors;
  }

  // The callbacks a caller gives: it keeps the newest page and disposes the one before.
  Util::GroupCreated OnGroupCreated() {
    return [this](const std::shared_ptr<ContextDebugMenuGroup>& created) {
      // A page handed over twice must not be disposed while it stays in use, hence the comparison.
      // Disposing the older one leaves a single page under the group's name.
      if (page && page != created) page->Dispose();
      page = created;
      // Counts the pages handed over, which lets a test tell a new page from one that merely
      // refreshed its controls.
      ++pages;
    };
  }
  Util::ActivityClicked OnClicked() {
    return [this](const ClassroomActivityData& data) { clicked.push_back(data); };
  }

  static std::string TitleOf(DebugControlBase& control) {
    // The text is brought up to date first; otherwise a title that depends on state, such as a
    // chosen tag, could be read as it was before.
    control.UpdateTitle();
    return control.Text->Value();
  }
  Strings Titles(bool header = false) const {
    Strings titles;
    const auto found = menu->Groups().find(Util::GroupName);
    // No group under that name gives an empty list and not a failure, so this may be called before
    // any page exists.
    if (found == menu->Groups().end()) return titles;
    for (const auto& control : header ? found->second->HeaderControls : found->second->Controls)
      titles.push_back(TitleOf(*control));
    return titles;
  }
  // Through the button on the panel, as a tap: a page replaced from its own button is gone
  // before the click returns.
  void Click(const std::string& title, bool header = false) {
    const auto& group = *menu->Groups().at(Util::GroupName);
    // Declared outside the loop so the click can happen after it. The click may replace the page
    // and with it the controls being walked through, so nothing of the group is touched once the
    // button is pressed.
    Platform::Ref<Platform::Button> button;
    for (const auto& control : header ? group.HeaderControls : group.Controls) {
      // The first control with this exact title is taken, colour marks and brackets included.
      if (TitleOf(*control) != title) continue;
      ASSERT_TRUE(control->SceneObject());
      button = control->SceneObject()->GetComponentInChildren<Platform::Button>(true);
      break;
    }
    ASSERT_TRUE(button) << "no button " << title;
    button->OnClick().Invoke();
  }
  // Takes the number shown on screen, which is the block's index plus one: the page of index 0 has
  // the exit Exit(1).
  static std::string Exit(std::int32_t block) {
    return "< " + LogUtil::Red("exit") + " " +
           LogUtil::Colored("Block#" + std::to_string(block), kDebugYellow);
  }

  std::shared_ptr<DebugMenuController> menu;
  std::shared_ptr<ContextDebugMenuGroup> page;
  int pages = 0;
  int exits = 0;
  std::vector<ClassroomActivityData> clicked;
};

TEST_F(ClassroomDebugUtilTest, DescriptorsGroupByBlockInTheirOrder) {
  const auto a = Descriptor("A", 2);
  const auto b = Descriptor("B", 0);
  const auto c = Descriptor("C", 2);
  // Blocks 2, 0, 2 give two entries and none for the unused block 1. A and C keep their order
  // although B stands between them.
  const Util::ActivitiesByBlocks blocks = Util::GetActivitiesByBlocks({a, b, c});
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks.at(0), (Util::Descriptors{b}));
  EXPECT_EQ(blocks.at(2), (Util::Descriptors{a, c}));
}

TEST_F(ClassroomDebugUtilTest, BlockButtonsOpenTheBlockPageWhoseExitGoesBack) {
  auto main = std::make_shared<ContextDebugMenuGroup>(Util::GroupName);
  // Kept as the current page, so that OnGroupCreated disposes it when the block page takes its
  // place, or TearDown does if that never happens.
  page = main;
  Util::AddBlockButtons(*main,
                        {{2, Descriptors({"MathDiceRoll"})}, {0, Descriptors({"MathCountBeads"})}},
                        OnGroupCreated(), OnClicked(), [this] { ++exits; });
  // The blocks are given as 2 and 0 but listed by rising index, each shown one higher.
  EXPECT_EQ(Titles(), (Strings{"Block 1", "Block 3"}));
  EXPECT_NE(menu->CurrentActiveGroupName(), Util::GroupName) << "the caller shows its page";

  // Block 3 is index 2, whose only activity is "MathDiceRoll"; its title is made of the split
  // words joined by blanks.
  Click("Block 3");
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(menu->CurrentActiveGroupName(), Util::GroupName);
  EXPECT_EQ(Titles(), (Strings{Exit(3), "Dice Roll"}));
  EXPECT_TRUE(Titles(true).empty()) << "no word is shared by three activities";
  Click(Exit(3));
  EXPECT_EQ(exits, 1);
}

TEST_F(ClassroomDebugUtilTest, WordsOfMoreThanTwoActivitiesBecomeTagsThatFilterByAnyWord) {
  const Util::Descriptors activities = Descriptors(
      {"MathCountApples", "MathSortApples", "MathCountPears", "MathSortPears", "MathCountPlums",
       "MathSortPlums", "MathDrawLine", "MathOneStepOneMore", "MathOneLess"});
  Util::CreateActivityBlockButtons(OnGroupCreated(), activities, 0, OnClicked(), {});
  // Count and Sort are held by three activities each, Count first; Apples only by two; One by
  // two, though three times.
  const std::string count = LogUtil::Colored("Count", Util::DebugColors[0]);
  const std::string sort = LogUtil::Colored("Sort", Util::DebugColors[1]);
  EXPECT_EQ(Titles(true), (Strings{count, sort}));
  // A word counts once per activity: "One" stands twice in "MathOneStepOneMore" and once in
  // "MathOneLess", which makes two activities and so no tag. BlockWords belongs to the utility
  // itself, not to a page, and was filled by the call above.
  EXPECT_EQ(Util::BlockWords.Find("One")->size(), 2u);
  const Strings all{
      Exit(1),          count + " Apples", sort + " Apples", count + " Pears",    sort + " Pears",
      count + " Plums", sort + " Plums",   "Draw Line",      "One Step One More", "One Less"};
  EXPECT_EQ(Titles(), all);

  Click(count, true);
  // Brackets mark a chosen tag. They are part of its title, so switching it off again needs the
  // title with brackets.
  EXPECT_EQ(Titles(true), (Strings{"[" + count + "]", sort}));
  EXPECT_EQ(Titles(), (Strings{Exit(1), count + " Apples", count + " Pears", count + " Plums"}));
  Click(sort, true);
  // With both tags on, the six activities that hold either word stay in their original order and
  // are not grouped by tag. The exit is never filtered out.
  EXPECT_EQ(Titles(), (Strings{Exit(1), count + " Apples", sort + " Apples", count + " Pears",
                               sort + " Pears", count + " Plums", sort + " Plums"}))
      << "either word";
  Click("[" + count + "]", true);
  Click("[" + sort + "]", true);
  // With no tag left on, the filter lets everything through again, including activities that hold
  // no tag.
  EXPECT_EQ(Titles(), all);
  EXPECT_EQ(pages, 1) << "filtering keeps the page";
}

TEST_F(ClassroomDebugUtilTest, TheLevelPageHandsOutTheSampleParametersAndReturnsToTheBlock) {
  const auto bananas =
      Descriptor("MathMakeMathrackOneMoreOneLess", 0, {{{"number", "3"}}, {{"number", "2"}}});
  // Only the second level gets this parameter, so the two level buttons differ in their parameters
  // as well as in their number.
  bananas->_debugLevels[1]._debugStringProperties.push_back(StringProperty{{"oneLess", "true"}});
  Util::CreateActivityBlockButtons(OnGroupCreated(), {bananas}, 0, OnClicked(), {});
  Click("Makerack One More One Less");
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(menu->CurrentActiveGroupName(), Util::GroupName);
  // The level page's exit names the activity in full, with "Math", unlike the block page's exit,
  // which names the block.
  const std::string exit =
      "< exit " + LogUtil::Colored("MathMakeMathrackOneMoreOneLess", {0.3f, 0.5f, 1.0f, 1.0f});
  EXPECT_EQ(
      Titles(),
      (Strings{exit, LogUtil::Green("Level:0") + " number:" + LogUtil::Colored("3", kDebugYellow),
               LogUtil::Green("Level:1") + " number:" + LogUtil::Colored("2", kDebugYellow) +
                   " oneLess:" + LogUtil::Colored("true", kDebugYellow)}));

  Click(LogUtil::Green("Level:1") + " number:" + LogUtil::Colored("2", kDebugYellow) +
        " oneLess:" + LogUtil::Colored("true", kDebugYellow));
  ASSERT_EQ(clicked.size(), 1u);
  // The record carries the descriptor's full name, not the shortened title on the button, since
  // that name is what a look-up in the config goes by.
  EXPECT_EQ(clicked[0].Config, "MathMakeMathrackOneMoreOneLess");
  EXPECT_EQ(clicked[0].Id, "");
  // The expected set comes from FillProperties for level 1, so whatever it adds to the level's own
  // parameters must be in the record too.
  ClassroomActivityProperties expected;
  bananas->FillProperties(expected, 1);
  EXPECT_EQ(clicked[0].Properties, expected);
  // Find gives a null pointer for a missing key; the empty string then makes the check fail
  // instead of crashing the run.
  EXPECT_EQ(clicked[0].Properties.Find("oneLess") ? *clicked[0].Properties.Find("oneLess") : "",
            "true");

  Click(exit);
  // Going back builds the block page anew: the first page was the block's, the second the levels'
  // and this is the third.
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(Titles(), (Strings{Exit(1), "Makerack One More One Less"})) << "the block page again";
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
