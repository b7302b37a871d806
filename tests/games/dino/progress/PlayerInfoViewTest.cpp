/*
 * Checks the level display: the label, the bar's fill and the developer line, and the queue of
 * actions that animates them. Init sets the shown state at once, while AppendAction queues
 * experience and level steps that a routine on the host plays one by one, calling an action's
 * callback when it ends. The tests advance engine time and compare the fill with the list of
 * finished callbacks, which also proves their order. Displayed experience is counted in
 * ten-thousandths of a point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "games/dino/DinoConfig.h"
#include "games/dino/progress/DinoPlayer.h"
#include "games/dino/progress/PlayerInfoView.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Dino::DisplayTesting {
namespace {

using Platform::Ref;

// The routine's owner in place of the game controller.
class DisplayHost final : public Platform::MonoBehaviour {};

// A panel with the level label, the bar and the developer line; thresholds 20 and 30. The app's
// types are registered (the level-up clones the label).
class PlayerInfoViewTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  // The children are created in the order label, bar, developer line, at indices 0 to 2; the
  // level-up test relies on this to find the label's copy at index 3.
  void SetUp() override {
    ShellAppTest::SetUp();
    config = Platform::ScriptableObject::CreateInstance<DinoConfig>();
    // Two thresholds make three levels: 20 points lead from level 0 to 1, 30 from 1 to 2, and
    // level 2 is the top with nothing left to fill.
    config->_playerLevels = {{20, DinoPlayerLevelAward::Dino}, {30, DinoPlayerLevelAward::Ball}};
    host = CreateWith<DisplayHost>("Controller");
    panel = CreateObject("Panel", {}, true);
    view = panel->AddComponent<PlayerInfoView>();
    view->PlayerLevelText =
        CreateObject("Level", panel->Transform(), true)->AddComponent<Platform::RichTextUI>();
    view->ProgressBarMask =
        CreateObject("Bar", panel->Transform(), true)->AddComponent<Platform::Image>();
    view->DebugText =
        CreateObject("Debug", panel->Transform(), true)->AddComponent<Platform::RichTextUI>();
  }

  // Can be called again within a test to restart from another state. The player is a local that
  // ends with this call, so later checks ask the view and not the player.
  void Init(std::int32_t level, std::int32_t experience) {
    DinoPlayer player;
    player.Level = level;
    player.Expirience = experience;
    view->Init(host, config, player);
  }
  float Fill() const { return view->ProgressBarMask->FillAmount(); }
  std::string Label() const { return view->PlayerLevelText->Text(); }
  std::string Debug() const { return view->DebugText->Text(); }
  // An experience step that counts its completion.
  std::shared_ptr<AddExperienceAction> Experience(std::int32_t amount) {
    // The callback writes to the shared list, so its entries tell both that a step ended and in
    // which order.
    auto action = std::make_shared<AddExperienceAction>(amount);
    action->Callback = [this, amount] { finished.push_back("exp " + std::to_string(amount)); };
    return action;
  }

  Ref<DinoConfig> config;
  Ref<DisplayHost> host;
  Ref<Platform::GameObject> panel;
  Ref<PlayerInfoView> view;
  std::vector<std::string> finished;
};

// Experience counts from the start of the current level: 10 of 20 is 0.5, and 20 of 30 on level 1
// is 0.67. At the top there is no threshold to divide by, so the bar stays empty even with 15
// points.
TEST_F(PlayerInfoViewTest, ShowsTheLevelPlusOneTheFillAndTheDeveloperLine) {
  struct Case {
    std::int32_t level, experience;
    std::string label;
    float fill;
    std::string debug;
  };
  const std::vector<Case> cases = {
      {0, 10, "1", 0.5f, "Level:0\r\n0.50"},        {1, 0, "2", 0.0f, "Level:1\r\n0.00"},
      {1, 20, "2", 2.0f / 3.0f, "Level:1\r\n0.67"}, {2, 0, "3", 0.0f, "Level:2[MAX!!]"},
      {2, 15, "3", 0.0f, "Level:2[MAX!!]"},
  };
  for (const Case& c : cases) {
    Init(c.level, c.experience);
    EXPECT_EQ(Label(), c.label) << c.level;
    EXPECT_NEAR(Fill(), c.fill, 1e-5f) << c.level << " " << c.experience;
    EXPECT_EQ(Debug(), c.debug);
  }
}

// 19 points fit under the threshold of 20. Another 5 would make 24, so the bar is held at 20 and
// the call returns false, the signal that it is full. The top level also returns false but leaves
// the value alone.
TEST_F(PlayerInfoViewTest, AddExperienceHoldsTheBarAtTheThresholdAndRefusesAtTheTop) {
  Init(0, 0);
  EXPECT_TRUE(view->AddExperience(19 * 10000));
  EXPECT_FALSE(view->AddExperience(5 * 10000));
  EXPECT_EQ(view->DisplayedExpirience(), 20 * 10000) << "held at exactly the threshold";
  Init(2, 0);
  EXPECT_FALSE(view->AddExperience(10000));
  EXPECT_EQ(view->DisplayedExpirience(), 0) << "nothing changes at the highest level";
}

// An award takes one second whatever its size: 10 points run at 10 per second, so half a second
// gives 5 / 20 = 0.25, give or take a frame. The end is checked tightly because the last frame
// must not overshoot.
TEST_F(PlayerInfoViewTest, AnAwardFillsAtItsOwnAmountPerSecond) {
  Init(0, 0);
  view->AppendAction(Experience(10));
  StepSeconds(0.5f);
  EXPECT_NEAR(Fill(), 0.25f, 0.02f) << "half of 10 of 20 after half a second";
  EXPECT_TRUE(finished.empty());
  StepSeconds(0.55f);
  EXPECT_NEAR(Fill(), 0.5f, 1e-5f);
  EXPECT_EQ(finished, std::vector<std::string>{"exp 10"});
}

// 15 points plus 10 would be 25, but the bar stops at 20. At 10 per second the missing 5 take half
// a second: 0.45 s is just short of it and 0.55 s just past. The callback still comes, so whatever
// waits for it goes on.
TEST_F(PlayerInfoViewTest, AnAwardStopsWhenTheBarIsFull) {
  Init(0, 15);
  view->AppendAction(Experience(10));
  StepSeconds(0.45f);
  EXPECT_LT(Fill(), 1.0f);
  EXPECT_TRUE(finished.empty());
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(Fill(), 1.0f) << "the 5 missing fill in half a second";
  EXPECT_EQ(finished, std::vector<std::string>{"exp 10"}) << "and the step ends there";
  EXPECT_EQ(view->DisplayedExpirience(), 20 * 10000);
}

// The first award ends at 4 / 20 = 0.2 before the second starts, which then runs at its own 6 per
// second up to 10 / 20 = 0.5. Played together, both would have finished within the first check.
TEST_F(PlayerInfoViewTest, QueuedAwardsPlayOneAfterTheOtherEachInItsOwnSecond) {
  Init(0, 0);
  view->AppendAction(Experience(4));
  view->AppendAction(Experience(6));
  StepSeconds(1.05f);
  EXPECT_EQ(finished, std::vector<std::string>{"exp 4"});
  EXPECT_NEAR(Fill(), 0.2f + 0.3f * 0.03f, 0.02f) << "the second has just begun";
  StepSeconds(1.0f);
  EXPECT_EQ(finished, (std::vector<std::string>{"exp 4", "exp 6"}));
  EXPECT_NEAR(Fill(), 0.5f, 1e-5f);
}

TEST_F(PlayerInfoViewTest, ALevelUpPlaysOnACopyOfTheLabelThenCountsUp) {
  Init(0, 20);
  auto levelUp = std::make_shared<AddLevelAction>();
  levelUp->Callback = [this] { finished.push_back("level"); };
  view->AppendAction(levelUp);
  view->AppendAction(Experience(3));
  Step(1);
  // The copy joins the panel after the three children of the fixture. The reference turns false
  // once the object is destroyed, which the loop's guard and the later check depend on.
  const Ref<Platform::Transform> copy = panel->Transform()->GetChild(3);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(view->PlayerLevelText->GameObject()->ActiveSelf()) << "the label waits hidden";
  float largest = 0.0f;
  for (int frame = 0; frame < 45; ++frame) {
    Step();
    if (copy) largest = std::max(largest, copy->LocalScale().x);
  }
  EXPECT_NEAR(largest, 3.0f, 0.02f) << "three times the label's scale half-way";
  // The number must not change while the copy is still playing; the label shows the new level only
  // when it comes back.
  EXPECT_EQ(Label(), "1");
  StepSeconds(0.3f);
  EXPECT_TRUE(view->PlayerLevelText->GameObject()->ActiveSelf());
  EXPECT_FALSE(copy) << "the copy is gone";
  EXPECT_EQ(finished, std::vector<std::string>{"level"});
  EXPECT_EQ(Label(), "2");
  EXPECT_EQ(view->DisplayedLevel(), 1);
  StepSeconds(1.05f);
  EXPECT_EQ(finished, (std::vector<std::string>{"level", "exp 3"}));
  // 3 / 30 = 0.1 proves that the bar was emptied and measures against the new level's threshold;
  // the old one would give 3 / 20 = 0.15.
  EXPECT_NEAR(Fill(), 0.1f, 1e-5f) << "the rest fills the new level";
}

// A hidden panel holds the queue (a level's award waits in its action's callback) and plays it
// once shown again; only a panel that is gone ends the display.
TEST_F(PlayerInfoViewTest, AHiddenPanelHoldsTheQueueUntilItShowsAgain) {
  // Only the panel is hidden. The routine belongs to the host, a separate object that stays
  // active, so it can wait and pick the queue up again. Each wait of 1.5 s is longer than the one
  // second an award needs.
  Init(0, 0);
  panel->SetActive(false);
  Step(2);
  view->AppendAction(Experience(10));
  StepSeconds(1.5f);
  EXPECT_TRUE(finished.empty()) << "nothing plays while hidden";
  EXPECT_EQ(view->QueuedActions(), 1u);
  panel->SetActive(true);
  StepSeconds(1.5f);
  EXPECT_EQ(finished, std::vector<std::string>{"exp 10"});
  EXPECT_EQ(view->QueuedActions(), 0u);

  // Unlike hiding, this cannot be undone. The steps let the destruction take effect before the
  // next award is queued, and the count staying at 1 shows that its callback never came.
  Platform::Object::Destroy(view->PlayerLevelText->GameObject());
  Step(2);
  view->AppendAction(Experience(5));
  StepSeconds(1.5f);
  EXPECT_EQ(finished.size(), 1u) << "a display without its label has ended";
}

}  // namespace
}  // namespace Velmoor::App::Dino::DisplayTesting
