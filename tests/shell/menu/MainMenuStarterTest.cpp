// The menu's start-up queue: its tasks in order, one a frame at most, the rule that a window
// shown makes the later ones stand aside, the default age and the learning plan once per run.

#include <gtest/gtest.h>

#include "shell/menu/MainMenuStarter.h"
#include "shell/menu/MenuStateContext.h"
#include "tests/shell/menu/MenuTest.h"

namespace Velmoor::App::MainMenu::Testing {
namespace {

// Drives a MainMenuStarter over the fixture's fake neighbours frame by frame and reads back which
// of them it called, and when. Start fills in the context and the completion callback before it
// sets the queue going, RunToEnd steps until the queue reports its end, and the tests compare the
// recorded calls. Each Start makes a new context, while the neighbours, account and completion
// count stay with the fixture, so a test that starts twice carries them over.
class MainMenuStarterTest : public MenuTest {
 protected:
  std::shared_ptr<MainMenuStarter> Start() {
    context_ = std::make_shared<MenuStateContext>();
    // The UI is built through the context, not by a neighbour, so the call is put on the same list
    // by hand, with -1 for a frame that is not known.
    context_->CreateUiAndFadeOut = [this] { neighbours_->Calls.emplace_back("CreateUI", -1); };
    auto starter = std::make_shared<MainMenuStarter>(context_, neighbours_);
    starter->OnCompleted = [this] { ++completed_; };
    starter->Start();
    return starter;
  }
  void RunToEnd(const std::shared_ptr<MainMenuStarter>& starter) {
    // The limit of 60 frames keeps a stuck queue from hanging the test. Running out is not
    // reported here, so a caller that cares checks IsCompleted itself.
    for (int frame = 0; frame < 60 && !starter->IsCompleted(); ++frame) Step();
  }
  std::shared_ptr<MenuStateContext> context_;
  int completed_ = 0;
};

TEST_F(MainMenuStarterTest, TasksRunInOrderEachInALaterFrame) {
  auto starter = Start();
  EXPECT_TRUE(neighbours_->Calls.empty()) << "Start returns at once";
  RunToEnd(starter);
  ASSERT_TRUE(starter->IsCompleted());
  EXPECT_EQ(completed_, 1);
  EXPECT_EQ(neighbours_->Names(),
            (std::vector<std::string>{"Tutorial", "CreateUI", "TouchPoint", "Install", "Push",
                                      "NewVersion", "Login", "RateUs"}));
  int previous = -1;
  for (const auto& [name, frame] : neighbours_->Calls) {
    // CreateUI carries -1 and would fail the comparison after any real frame, so it is passed over
    // and previous keeps the frame of the task before it.
    if (frame < 0) continue;
    EXPECT_GT(frame, previous) << name << " ran in the same frame as the task before it";
    previous = frame;
  }
}

// The expected list includes the task that showed the window. CreateUI is in each list, since a
// window shown by the tutorial does not stop the menu from being built.
struct PassCase {
  const char* name;
  bool tutorial, popup, touchPoint, push;
  std::vector<std::string> expected;
};

TEST_F(MainMenuStarterTest, AWindowShownMakesTheLaterOnesStandAside) {
  const std::vector<PassCase> cases = {
      {"tutorial", true, false, false, false, {"Tutorial", "CreateUI"}},
      {"popup", false, true, false, false, {"Tutorial", "CreateUI"}},
      {"touch point", false, false, true, false, {"Tutorial", "CreateUI", "TouchPoint"}},
      {"push",
       false,
       false,
       false,
       true,
       {"Tutorial", "CreateUI", "TouchPoint", "Install", "Push"}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    *neighbours_ = FakeNeighbours{};
    neighbours_->Tutorial = c.tutorial;
    neighbours_->TouchPoint = c.touchPoint;
    neighbours_->Push = c.push;
    // Pending actions live outside the neighbours, so resetting those does not drop a popup
    // scheduled by an earlier case.
    actions_->Clear();
    if (c.popup) actions_->ScheduleAction("open_popup", "custdev");
    auto starter = Start();
    RunToEnd(starter);
    EXPECT_TRUE(starter->IsCompleted());
    EXPECT_EQ(neighbours_->Names(), c.expected);
    starter->Dispose();
  }
}

TEST_F(MainMenuStarterTest, AMissingAgeBecomesFourAndAStoredOneStays) {
  RunToEnd(Start());
  EXPECT_EQ(account_->ChildAgeSetted().Value(), 4.0f);
  account_->ChildAgeSetted().SetValue(6.0f);
  RunToEnd(Start());
  EXPECT_EQ(account_->ChildAgeSetted().Value(), 6.0f);
}

TEST_F(MainMenuStarterTest, TheLearningPlanOpensOnTheFirstLaunchOncePerRun) {
  neighbours_->Install = true;
  SetOption("MainMenuABTests", "Train_3{3,5,18}LearningPlan");
  SetOption("LearningPlanAutoEnter", "AutoEnter_Enabled");
  RunToEnd(Start());
  EXPECT_EQ(neighbours_->LearningPlanEntered, 1);
  // Install is still true here, so only what the first visit left behind can hold the count at 1.
  RunToEnd(Start());
  EXPECT_EQ(neighbours_->LearningPlanEntered, 1) << "a second visit in the same run";
}

TEST_F(MainMenuStarterTest, ASkillsWindowThatCannotOpenOrIsClosedEndsItsTask) {
  skills_->LastShowedProgressBarTaskAmount().SetValue(-2);  // anything below the current count
  neighbours_->SkillsWindowOpens = false;
  auto starter = Start();
  RunToEnd(starter);
  EXPECT_TRUE(neighbours_->Called("Skills"));
  EXPECT_TRUE(starter->IsCompleted());

  *neighbours_ = FakeNeighbours{};
  skills_->LastShowedProgressBarTaskAmount().SetValue(-2);
  starter = Start();
  for (int frame = 0; frame < 40 && !neighbours_->SkillsWindow; ++frame) Step();
  // The loop above also ends after 40 frames without a window, and the Close below needs one.
  ASSERT_TRUE(neighbours_->SkillsWindow);
  Step(5);
  EXPECT_FALSE(starter->IsCompleted()) << "it waits while the window is open";
  neighbours_->SkillsWindow->Close();
  RunToEnd(starter);
  EXPECT_TRUE(starter->IsCompleted());
  EXPECT_TRUE(neighbours_->Called("TouchPoint")) << "the skills window does not set the pass";
}

TEST_F(MainMenuStarterTest, ADisposedStarterBuildsNothingMore) {
  auto starter = Start();
  // Disposed before a single frame has passed. The zero count below shows that disposal is not
  // reported as completion.
  starter->Dispose();
  Step(30);
  EXPECT_FALSE(neighbours_->Called("CreateUI"));
  EXPECT_EQ(completed_, 0);
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
