// Where the chemistry game opens: copper's experiment on a first start, the saved laboratory when
// its element is completed and on the device, the table otherwise and under the learning plan;
// and what a missing scene, root screen or experiment gives instead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/games/chemistry/ChemistryFixture.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

using ChemistryStartTest = ChemistryTest;

// Checks which screen the game opens on by comparing the whole journal of calls, so an extra,
// missing or misplaced entry fails. A test picks the saves and the bundles with Prepare, calls
// Start, and then looks at the journal, the buttons, the log or the save files. Copper comes
// first: until it is completed, a normal start goes to its experiment. After that the saved
// laboratory opens if its element passes each condition, and otherwise the table does.
TEST_F(ChemistryStartTest, TheFirstScreenFollowsTheSaves) {
  struct Case {
    const char* what;
    ChemistryFiles files;
    std::vector<std::string> opening;
  };
  const std::vector<std::string> table = {"Lab Init", "Table Init", "Table Show"};
  // Two cases show the order of the conditions. With bromine completed and saved as the open
  // laboratory but copper missing, the game still starts "MinigameStarted 29". With copper and
  // gold completed and gold saved, it falls back to the table, because gold's bundle is not on the
  // device.
  const std::vector<Case> cases = {
      {"no saves: copper's experiment", {}, {"Lab Init", "MinigameStarted 29"}},
      {"copper not completed, whatever the record says",
       Saved({Bromine}, true, Bromine),
       {"Lab Init", "MinigameStarted 29"}},
      {"inside a completed element that is on the device",
       Saved({Copper, Bromine}, true, Bromine),
       {"Lab Init", "Lab Show 35", "ElementEntered 35", "EnterLaboratory 35"}},
      {"inside copper, whose experiment comes with the game",
       Saved({Copper}, true, Copper),
       {"Lab Init", "Lab Show 29", "ElementEntered 29", "EnterLaboratory 29"}},
      {"inside a completed element whose bundle is not on the device",
       Saved({Copper, Gold}, true, Gold), table},
      {"inside an element not completed", Saved({Copper}, true, Bromine), table},
      {"last seen in the table", Saved({Copper, Bromine}, false, Bromine), table},
      {"an element that is not in the game", Saved({Copper}, true, 5), table},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare(c.files);
    Start();
    EXPECT_EQ(TakeJournal(), c.opening);
    // Run by hand between cases; the last SetUp is matched by the test framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(ChemistryStartTest, AFirstStartFliesCopperInAndRemembersTheElement) {
  Prepare();
  Start();
  const auto miniGame = MiniGame();
  ASSERT_TRUE(miniGame);
  EXPECT_EQ(miniGame->GameObject()->Name(), "Copper");
  EXPECT_EQ(miniGame->ChemistryCamera, Root()->_chemistryCamera);
  EXPECT_EQ(miniGame->Transform()->Parent(), Root()->Transform());
  // Inside an element the back button replaces the close button; on the table it is the other way
  // round.
  EXPECT_FALSE(Root()->_closeButton->GameObject()->ActiveSelf());
  EXPECT_TRUE(Root()->_backButton->GameObject()->ActiveSelf());
  EXPECT_EQ(state->TimedLevelId(), Copper);
  EXPECT_TRUE(StateData()->StartFromLaboratory);
  EXPECT_EQ(StateData()->LaboratoryElementId, Copper);
  // Read from the file as well as from memory, so the entry is known to be written and not just
  // held.
  EXPECT_NE(StateFile().find("\"LaboratoryElementId\":29"), std::string::npos) << StateFile();
}

TEST_F(ChemistryStartTest, TheLearningPlanStartsOnTheTable) {
  Prepare();
  // There are no saves here, which would otherwise open copper's experiment, so the argument has
  // to override the first-start rule.
  Start(true);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Lab Init", "Table Init", "Table Show"}));
  EXPECT_FALSE(MiniGame());
  EXPECT_TRUE(Root()->_closeButton->GameObject()->ActiveSelf());
  EXPECT_FALSE(Root()->_backButton->GameObject()->ActiveSelf());
  EXPECT_FALSE(Root()->_chemistryCamera->Enabled());
}

TEST_F(ChemistryStartTest, AMissingSceneGoesBackToTheMenuAndKeepsTheSaves) {
  struct Case {
    const char* what;
    ChemistryBundles bundles;
  };
  const ChemistryFiles saved = Saved({Copper, Bromine}, true, Bromine);
  // Each case takes away one part and leaves the other bundle settings at their defaults.
  for (const Case& c : {Case{"no scene", {.scene = false}},
                        Case{"a scene without its root screen", {.rootScreen = false}}}) {
    SCOPED_TRACE(c.what);
    Prepare(saved, c.bundles);
    Start();
    Wait(1.0f);
    EXPECT_TRUE(MenuIsNext());
    EXPECT_EQ(CountLog("The chemistry game's scene"), 1);
    // Compared as whole text: a failed start must not rewrite the saved laboratory or the
    // completed elements.
    EXPECT_EQ(StateFile(), *saved.state);
    EXPECT_EQ(LevelsFile(), *saved.levels);
    TearDown();
    SetUp();
  }
}

TEST_F(ChemistryStartTest, CopperWithoutItsExperimentShowsTheTable) {
  Prepare({}, {.copperExperiment = false});
  Start();
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Lab Init", "Table Init", "Table Show"}));
  EXPECT_EQ(CountLog("Element 29 has no experiment"), 1);
  // The failed experiment must not leave a visit being timed or a record that claims copper was
  // entered.
  EXPECT_EQ(state->TimedLevelId(), -1);
  EXPECT_FALSE(content->HasSavedData()) << "nothing was entered";
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
