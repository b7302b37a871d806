// The game screen's candy slots: level candies wait for the level-complete window and pop in
// 0.05 s apart, a candy without a free slot waits, and candies during the present window wait
// for it to close.

#include <gtest/gtest.h>

#include <vector>

#include "games/safari/flow/SafariGameScreen.h"
#include "games/safari/flow/SafariLevelEvents.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "tests/games/safari/flow/FlowFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

class SafariGameScreenTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // A slot template: its candy image as a child.
    const Platform::Ref<Platform::GameObject> slot = CreateObject("CandyItem", {}, true);
    slot->AddComponent<Platform::Image>();
    const Platform::Ref<Platform::GameObject> candy = CreateObject("Candy", slot->Transform(), true);
    const auto image = candy->AddComponent<Platform::Image>();
    const auto item = slot->AddComponent<CandyItem>();
    item->candy = image;
    item->colorSpeed = 0.2f;
    screen_ = CreateObject("GameView", {}, true)->AddComponent<SafariGameScreen>();
    screen_->candyItemPrefab = item;
    screen_->candyItemsContainer = screen_->GameObject()->GetComponent<Platform::RectTransform>();
  }

  static EventsManagerArgsPtr LevelCandy() {
    auto candy = std::make_shared<CandyRewardedEventArgs>();
    candy->levelReward = true;
    return candy;
  }

  std::vector<bool> Filled() const {
    std::vector<bool> filled;
    for (const auto& item : screen_->CandyItems()) filled.push_back(item->slotted());
    return filled;
  }

  Platform::Ref<SafariGameScreen> screen_;
};

TEST_F(SafariGameScreenTest, LevelCandiesOfOneInstantAreSpacedAndPopInAfterTheWindow) {
  screen_->SetSlotsCount(5);
  for (int i = 0; i < 3; ++i) screen_->OnCandyRewarded({}, LevelCandy());
  const std::vector<float>& waiting = screen_->AwardsOnLevelCompleteClose();
  ASSERT_EQ(waiting.size(), 3u);
  EXPECT_NEAR(waiting[0], 0.05f, 1e-5f);
  EXPECT_NEAR(waiting[1], 0.10f, 1e-5f);
  EXPECT_NEAR(waiting[2], 0.15f, 1e-5f);
  EXPECT_EQ(Filled(), (std::vector<bool>{false, false, false, false, false}));

  screen_->AnimateAfterLevelComplete();
  EXPECT_TRUE(screen_->AwardsOnLevelCompleteClose().empty());
  StepSeconds(0.07f);
  EXPECT_EQ(Filled(), (std::vector<bool>{true, false, false, false, false}));
  StepSeconds(0.1f);
  EXPECT_EQ(Filled(), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(SafariGameScreenTest, ALevelCandyWithoutAFreeSlotWaitsForTheNextSlots) {
  screen_->SetSlotsCount(2);
  screen_->SetActiveCount(2);
  screen_->OnCandyRewarded({}, LevelCandy());
  screen_->AnimateAfterLevelComplete();
  EXPECT_EQ(screen_->AwardsOnLevelCompleteClose().size(), 1u);
  // The present's close resets the slots: then it pops in.
  screen_->SetSlotsCount(3);
  screen_->AnimateAfterLevelComplete();
  EXPECT_TRUE(screen_->AwardsOnLevelCompleteClose().empty());
  StepSeconds(0.3f);
  EXPECT_EQ(Filled(), (std::vector<bool>{true, false, false}));
}

TEST_F(SafariGameScreenTest, TheFilledCountNeverExceedsTheSlots) {
  screen_->SetSlotsCount(3);
  screen_->SetActiveCount(7);
  EXPECT_EQ(Filled(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(screen_->firstEmptyCandyIndex(), -1);
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
