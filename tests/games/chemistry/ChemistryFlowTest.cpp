// The screen flow of the root screen against the recording table and laboratory: a catch from
// the table flow, the element panel, the laboratory and back, back from an experiment, the
// next-element control and its search, the teleport's replay and the learning plan's entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/games/chemistry/ChemistryFixture.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

using ChemistryFlowTest = ChemistryTest;
using Lines = std::vector<std::string>;

TEST_F(ChemistryFlowTest, ACatchShowsThePanelThenTheLaboratory) {
  Prepare();
  Start();
  // Drops the lines of the start itself, so the comparisons below begin at the catch.
  TakeJournal();
  MiniGame()->CommandFinish();
  EXPECT_EQ(TakeJournal(), (Lines{"MinigameFinished 29"}));
  EXPECT_TRUE(Record(Copper)->Complited);
  // The file is checked right after the catch, with no frame in between: completion must be on
  // disk before the panel ends and not wait for the laboratory.
  EXPECT_NE(LevelsFile().find("\"Complited\":true"), std::string::npos) << LevelsFile();
  EXPECT_TRUE(Root()->_showElementPanel->ActiveSelf());
  EXPECT_EQ(Root()->_showElementPanelName->Text(), "Copper");
  ASSERT_EQ(Root()->_showElementPanel->Transform()->ChildCount(), 2) << "name and emergence";

  ClickBack();  // no way back while the panel shows
  // The two waits bracket the panel's time: nothing yet at 3.4 s, the laboratory by 3.6 s. The
  // empty journal also proves that the back click above was ignored and not put off.
  Wait(3.4f);
  EXPECT_EQ(TakeJournal(), Lines{});
  Wait(0.2f);
  EXPECT_EQ(TakeJournal(), (Lines{"Lab Show 29", "ElementEntered 29", "EnterLaboratory 29"}));
  EXPECT_FALSE(Root()->_showElementPanel->ActiveSelf());
  EXPECT_FALSE(MiniGame());
  EXPECT_EQ(state->TimedLevelId(), Copper);
  EXPECT_EQ(CountLog("CommandShowLaboratory element=29"), 1);
  Wait(2.0f);
  ClickBack();
  EXPECT_EQ(PlaytimeEvents(), 1) << "the experiment and the laboratory are one visit";
}

TEST_F(ChemistryFlowTest, ACatchCompletesTheElementEvenWhenItWasCompletedBefore) {
  Prepare(Saved({Copper, Bromine}, false, -1));
  Start();
  // The table's command for elements not yet completed, used on a completed one to play its
  // experiment again as an ordinary visit. Unlike the teleport's replay, this catch counts as a
  // completion.
  Root()->CommandTableNotCompletedItemClicked(Level(Bromine));
  TakeJournal();
  int completions = 0;
  const auto counted = state->Controller()->LevelCompleted.Subscribe(
      [&completions](std::int32_t id) { completions += id == Bromine; });
  MiniGame()->CommandFinish();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TakeJournal(), (Lines{"MinigameFinished 35"}));
}

TEST_F(ChemistryFlowTest, BackFromTheLaboratoryLeavesTheElementTwice) {
  Prepare(Saved({Copper, Bromine}, true, Bromine));
  Start();
  TakeJournal();
  Wait(6.0f);
  ClickBack();
  // The exit is raised once before the laboratory hides and again after the table shows. Listeners
  // get both, yet the visit's time is reported once.
  EXPECT_EQ(TakeJournal(), (Lines{"ElementExited 35", "Lab Hide", "ExitLaboratory 35", "Table Init",
                                  "Table Show", "ElementExited 35"}));
  EXPECT_FALSE(StateData()->StartFromLaboratory);
  EXPECT_EQ(StateData()->LaboratoryElementId, -1);
  EXPECT_EQ(state->TimedLevelId(), -1);
  EXPECT_EQ(PlaytimeEvents(), 1) << "one timed event for the visit";
  EXPECT_TRUE(Root()->_closeButton->GameObject()->ActiveSelf());
  EXPECT_FALSE(Root()->_backButton->GameObject()->ActiveSelf());
}

TEST_F(ChemistryFlowTest, BackFromAnExperimentGoesToTheTable) {
  Prepare();
  Start();
  // Taken before the click, as MiniGame() would be empty afterwards. The reference turns false
  // when the object is destroyed, and the extra frame gives that time to happen.
  const auto miniGame = MiniGame();
  TakeJournal();
  ClickBack();
  Step();
  EXPECT_FALSE(miniGame);
  EXPECT_EQ(TakeJournal(),
            (Lines{"MinigameFinished 29", "Table Init", "Table Show", "ElementExited 29"}));
  EXPECT_FALSE(Record(Copper)->Complited);
}

TEST_F(ChemistryFlowTest, TheNextElementIsTheFirstNotCompletedAfterTheCurrentOne) {
  // Table order: copper 29, bromine 35, gold 79, sodium 11.
  struct Case {
    std::vector<std::int32_t> completed;
    std::int32_t current;
    std::int32_t next;
  };
  // From bromine with copper and gold done, the search passes gold and finds sodium. From sodium
  // with all done there is nothing after it, so it wraps round to copper.
  const std::vector<Case> cases = {
      {{Copper}, Copper, Bromine},
      {{Copper, Bromine}, Copper, Gold},
      {{Copper, Gold}, Bromine, Sodium},
      {{Gold, Sodium}, Gold, Copper},  // only elements before it: the first of those
      {{Copper, Bromine, Gold, Sodium}, Gold, Sodium},  // all done: the one after it
      {{Copper, Bromine, Gold, Sodium}, Sodium, Copper},
      {{}, Sodium, Copper},
  };
  for (const Case& c : cases) {
    Prepare();
    // Each case starts without saves, and its completions are then set through the controller, so
    // the list above is all that the search can see.
    Start(true);
    for (const std::int32_t id : {Copper, Bromine, Gold, Sodium})
      if (std::find(c.completed.begin(), c.completed.end(), id) != c.completed.end())
        state->Controller()->SetElementCompleted(id);
    const auto next = Root()->GetNextElement(Level(c.current));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ID(), c.next) << "from " << c.current;
    // Every round gets a fresh game, so completions do not leak into the next case. SetUp follows
    // at once because the framework runs its own TearDown after the last round. The other loops in
    // this file do the same.
    TearDown();
    SetUp();
  }
}

TEST_F(ChemistryFlowTest, TheNextElementControlOpensTheNextExperimentOnTheDevice) {
  // From copper's laboratory to bromine, whose bundle is shipped.
  Prepare(Saved({Copper}, true, Copper));
  Start();
  TakeJournal();
  Root()->OnNextElementInLabPressed();
  // Straight from laboratory to experiment, with no table lines in between. The saved laboratory
  // id is already 35 although bromine's laboratory has not been opened.
  EXPECT_EQ(TakeJournal(), (Lines{"ElementExited 29", "Lab Hide", "MinigameStarted 35"}));
  EXPECT_EQ(state->TimedLevelId(), Bromine);
  ASSERT_TRUE(MiniGame());
  EXPECT_EQ(MiniGame()->GameObject()->Name(), "Bromine");
  EXPECT_EQ(StateData()->LaboratoryElementId, Bromine);
}

TEST_F(ChemistryFlowTest, TheReplayReturnsToTheLaboratoryWithoutACompletion) {
  struct Case {
    bool catchIt;
    Lines end;
  };
  // The two endings differ in order: a catch raises MinigameFinished before the laboratory
  // refreshes its button, a back click the other way round.
  for (const Case& c : {Case{true, {"MinigameFinished 35", "Lab UpdateNextButton"}},
                        Case{false, {"Lab UpdateNextButton", "MinigameFinished 35"}}}) {
    SCOPED_TRACE(c.catchIt ? "caught" : "back");
    Prepare(Saved({Copper, Bromine}, true, Bromine));
    Start();
    TakeJournal();
    int ended = 0;
    Root()->CommandShowMiniGame(Bromine, [&ended] { ++ended; });
    // There is no "Lab Hide" here: the laboratory stays open beneath the replay and just stops its
    // story.
    EXPECT_EQ(TakeJournal(), (Lines{"Lab StopStoryPlay", "MinigameStarted 35"}));
    int completions = 0;
    const auto counted = state->Controller()->LevelCompleted.Subscribe(
        [&completions](std::int32_t) { ++completions; });
    if (c.catchIt) {
      MiniGame()->CommandFinish();
      ClickBack();  // the back button waits for the fade
    } else {
      ClickBack();
    }
    Wait(2.0f);
    EXPECT_EQ(completions, 0);
    // One call even in the caught case, where a back click follows while the experiment is still
    // fading.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(MiniGame());
    EXPECT_EQ(TakeJournal(), c.end);
    EXPECT_EQ(state->TimedLevelId(), Bromine) << "still in the element";
    ClickBack();  // now the laboratory's way out
    // A single ElementExited this time, at the end; leaving without a replay, in the test above,
    // raises it at the start as well.
    EXPECT_EQ(TakeJournal(), (Lines{"Lab Hide", "ExitLaboratory 35", "Table Init", "Table Show",
                                    "ElementExited 35"}));
    TearDown();
    SetUp();
  }
}

TEST_F(ChemistryFlowTest, TheLearningPlanHearsACatchOrABackOnce) {
  struct Case {
    bool catchIt;
    Lines journal;
  };
  // Both endings leave the same lines, so the plan learns the outcome from the callback's flag
  // alone.
  const Lines journal = {"Table Hide", "MinigameStarted 35", "MinigameFinished 35"};
  for (const Case& c : {Case{true, journal}, Case{false, journal}}) {
    SCOPED_TRACE(c.catchIt ? "caught" : "left");
    Prepare();
    Start(true);
    TakeJournal();
    std::vector<bool> heard;
    state->StartMiniGame(Level(Bromine), [&heard](bool caught) { heard.push_back(caught); });
    const auto miniGame = MiniGame();
    ASSERT_TRUE(miniGame);
    // Two finishes and then a back click: the first decides the answer, and the later ones must
    // not produce a second call.
    if (c.catchIt) {
      miniGame->CommandFinish();
      miniGame->CommandFinish();
    }
    ClickBack();
    // Longer than the 3.6 s within which an ordinary catch opens the laboratory, so a panel
    // started by mistake would have left its "Lab Show" in the journal.
    Wait(4.0f);
    EXPECT_EQ(heard, std::vector<bool>{c.catchIt});
    EXPECT_EQ(TakeJournal(), c.journal) << "no panel, no table";
    EXPECT_FALSE(Root()->_showElementPanel->ActiveSelf());
    EXPECT_FALSE(Record(Bromine)->Complited) << "the plan takes over";
    TearDown();
    SetUp();
  }
}

TEST_F(ChemistryFlowTest, LeavingTheGameFadesTheThemeAndGoesToTheMenu) {
  Prepare(Saved({Copper}, false, -1));
  Start();
  // Time for the theme to come up to 0.8, the default volume in the fixture's descriptor.
  Wait(1.0f);
  TakeJournal();
  const auto theme = Root()->_chemThemeAudioSource;
  EXPECT_FLOAT_EQ(theme->Volume(), 0.8f);
  Root()->OnExitGameClicked();
  // A second press while the game is already leaving must be ignored, so a single ExitGameInvoked
  // is expected.
  Root()->OnExitGameClicked();
  EXPECT_EQ(TakeJournal(), (Lines{"ExitGameInvoked"}));
  Wait(1.0f);
  EXPECT_TRUE(MenuIsNext());
  // The source was fetched before the exit; its reference is false now because the scene it
  // belonged to is gone.
  EXPECT_FALSE(theme);
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
