// The game screen's candy slots: level candies wait for the level-complete window and pop in
// 0.05 s apart, a candy without a free slot waits, and candies during the present window wait
// for it to close. The present window's timing, and the tip to drag the scene when the watched
// object is off screen.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/safari/flow/SafariGameScreen.h"
#include "games/safari/flow/SafariLevelEvents.h"
#include "games/safari/kit/BaseInterfaceManager.h"
#include "games/safari/kit/InterfaceArgs.h"
#include "games/safari/kit/InterfaceManager.h"
#include "games/safari/world/SafariLocationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/testing/SetField.h"
#include "platform/ui/graphics/Image.h"
#include "tests/games/safari/flow/FlowFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

// Offers the screen in two roles. The candy and tip tests call screen_ directly, while
// ShowScreenWithPresentWindow uses it as a template, so there the live screen is the returned
// clone and screen_ must not be checked in its place.
class SafariGameScreenTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // A slot template: its candy image as a child.
    const Platform::Ref<Platform::GameObject> slot = CreateObject("CandyItem", {}, true);
    slot->AddComponent<Platform::Image>();
    const Platform::Ref<Platform::GameObject> candy =
        CreateObject("Candy", slot->Transform(), true);
    const auto image = candy->AddComponent<Platform::Image>();
    const auto item = slot->AddComponent<CandyItem>();
    item->candy = image;
    item->colorSpeed = 0.2f;
    screen_ = CreateObject("GameView", {}, true)->AddComponent<SafariGameScreen>();
    screen_->candyItemPrefab = item;
    // The screen's own rectangle serves as the container for the slots.
    screen_->candyItemsContainer = screen_->GameObject()->GetComponent<Platform::RectTransform>();
  }

  static EventsManagerArgsPtr LevelCandy() {
    auto candy = std::make_shared<CandyRewardedEventArgs>();
    candy->levelReward = true;
    return candy;
  }

  // One flag per slot in slot order, so a test sees which slots are filled and not merely how
  // many.
  std::vector<bool> Filled() const {
    std::vector<bool> filled;
    for (const auto& item : screen_->CandyItems()) filled.push_back(item->slotted());
    return filled;
  }

  // The UI manager with the screen as its "GameView" template (the shown screen is a clone) and
  // the present window's template.
  Platform::Ref<SafariGameScreen> ShowScreenWithPresentWindow() {
    manager_ = CreateObject("UI", {}, true)->AddComponent<InterfaceManager>();
    const auto overlay =
        CreateObject("Overlay", manager_->Transform(), true)->AddComponent<Platform::Image>();
    overlay->SetEnabled(false);
    Platform::Testing::SetField(manager_, "overlay", overlay);
    const Platform::Ref<Platform::GameObject> window = CreateObject("RewardWindow", {}, true);
    const auto present = window->AddComponent<RewardWindow>();
    present->gift =
        CreateObject("Gift", window->Transform(), true)->AddComponent<Platform::Image>();
    templates_["UI/Screens/GameView.prefab"] = screen_->GameObject();
    templates_["UI/Windows/RewardWindow.prefab"] = window;
    // The loader captures this fixture and reads templates_ at each call. A path that is not in
    // the map gives an empty reference.
    BaseInterfaceManager::SetTemplateLoader([this](const std::string& path) {
      const auto found = templates_.find(path);
      return found == templates_.end() ? Platform::Ref<Platform::GameObject>() : found->second;
    });
    manager_->ShowScreen("GameView", nullptr);
    Step();
    return SafariGameScreen::Current();
  }

  void TearDown() override {
    // The loader is set through a static call and points into this fixture, so it has to go before
    // the fixture does.
    BaseInterfaceManager::SetTemplateLoader(nullptr);
    FlowTest::TearDown();
  }

  Platform::Ref<SafariGameScreen> screen_;
  Platform::Ref<InterfaceManager> manager_;
  std::map<std::string, Platform::Ref<Platform::GameObject>> templates_;
};

TEST_F(SafariGameScreenTest, LevelCandiesOfOneInstantAreSpacedAndPopInAfterTheWindow) {
  screen_->SetSlotsCount(5);
  // All three arrive with no time between them, so each is placed 0.05 s after the one before:
  // 0.05, 0.10 and 0.15. They are held in the waiting list and no slot fills yet.
  for (int i = 0; i < 3; ++i) screen_->OnCandyRewarded({}, LevelCandy());
  const std::vector<float>& waiting = screen_->AwardsOnLevelCompleteClose();
  ASSERT_EQ(waiting.size(), 3u);
  EXPECT_NEAR(waiting[0], 0.05f, 1e-5f);
  EXPECT_NEAR(waiting[1], 0.10f, 1e-5f);
  EXPECT_NEAR(waiting[2], 0.15f, 1e-5f);
  EXPECT_EQ(Filled(), (std::vector<bool>{false, false, false, false, false}));

  // Starts the waiting candies and empties the list. After 0.07 s just the first delay, 0.05, has
  // passed; after 0.17 s in total all three have.
  screen_->AnimateAfterLevelComplete();
  EXPECT_TRUE(screen_->AwardsOnLevelCompleteClose().empty());
  StepSeconds(0.07f);
  EXPECT_EQ(Filled(), (std::vector<bool>{true, false, false, false, false}));
  StepSeconds(0.1f);
  EXPECT_EQ(Filled(), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(SafariGameScreenTest, ALevelCandyWithoutAFreeSlotWaitsForTheNextSlots) {
  screen_->SetSlotsCount(2);
  // Both slots are taken, so the candy finds none free and AnimateAfterLevelComplete leaves it in
  // the list.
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
  // With 7 cut down to the 3 slots there is no empty one left, and -1 stands for that.
  EXPECT_EQ(screen_->firstEmptyCandyIndex(), -1);
}

TEST_F(SafariGameScreenTest, ThePresentWindowFliesTheSlotsInTurnThenReportsAndFadesAway) {
  // Slots away from the camera's point, so that each candy's flight shows.
  screen_->candyItemPrefab->Transform()->SetLocalPosition({300.0f, 0.0f, 0.0f});
  // The shown screen takes its slot count from the rewards, 4 for set "0" in place of the
  // fixture's 5, so this must come before the screen is shown.
  config_->rewards = {{0, 4}, {1, 8}};
  const Platform::Ref<SafariGameScreen> shown = ShowScreenWithPresentWindow();
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->CandyItems().size(), 4u);
  shown->SetActiveCount(4);
  // Recording starts before the window opens, because a recorder gets nothing that was fired
  // before it subscribed.
  const auto& completed = Record(GlobalEvents::RewardAnimComplete);
  const auto& hides = Record(GlobalEvents::HideWindow);
  EventsManager::FireEvent(shown, std::make_shared<ShowWindowArgs>("RewardWindow"));
  ASSERT_TRUE(manager_->CurrentWindow().As<RewardWindow>());

  // Which candies have left their slots.
  const auto flying = [&] {
    // A candy counts as moved once its local x is more than one unit left of its place in the
    // slot. The small margin keeps a resting candy from counting.
    std::vector<bool> moved;
    for (const auto& item : shown->CandyItems())
      moved.push_back(item->candy->Transform()->LocalPosition().x < -1.0f);
    return moved;
  };
  // The candies leave 0.2 s apart, at about 0, 0.2, 0.4 and 0.6 s. Each check lies midway between
  // two starts, so the length of a frame does not change the result.
  const struct {
    float until;
    std::vector<bool> moved;
  } flights[] = {{0.1f, {true, false, false, false}},
                 {0.3f, {true, true, false, false}},
                 {0.5f, {true, true, true, false}},
                 {0.7f, {true, true, true, true}}};
  float now = 0.0f;
  for (const auto& flight : flights) {
    // until is measured from the opening of the window, so each step covers just the rest of the
    // way to it.
    StepSeconds(flight.until - now);
    now = flight.until;
    EXPECT_EQ(flying(), flight.moved) << "at " << now << " s";
  }
  // 4 slots × 0.2 s, then one more second; the gift's 2 s fade starts then.
  StepSeconds(1.75f - now);
  EXPECT_TRUE(completed.empty());
  StepSeconds(0.1f);
  EXPECT_EQ(completed.size(), 1u);
  // The fade runs from 1.8 s to 3.8 s. At 3.75 s the window has not asked to be hidden, at 3.85 s
  // it has done so once, and the report has not been repeated.
  StepSeconds(1.9f);
  EXPECT_TRUE(hides.empty());
  StepSeconds(0.1f);
  EXPECT_EQ(hides.size(), 1u);
  EXPECT_EQ(completed.size(), 1u);
}

// The tip names the direction of the drag, opposite to the edge: an object off the left edge asks
// for a drag to the right. The tip itself sits at the edge where the object left.
struct TipCase {
  const char* name;
  float offX;  // where the watched object goes
  ScreenDragTipState shownState;
  Platform::Vector2 anchor;
  float anchoredX;
};

TEST_F(SafariGameScreenTest, TheDragTipShowsAfterFiveSecondsOffAnEdgeAndGoesSoonAfterTheReturn) {
  const Platform::Ref<SafariLocationController> location =
      CreateWith<SafariLocationController>("Location");
  const Platform::Ref<Platform::Camera> camera = CreateWith<Platform::Camera>("GameCamera");
  camera->SetOrthographic(true);
  // Half the height is 5 and the aspect is 2, so half the width is 10. With the camera at x = 3
  // the view spans x from -7 to 13: -100 and 100 are outside it, and 3 is its middle.
  camera->SetOrthographicSize(5.0f);
  camera->SetAspect(2.0f);
  camera->Transform()->SetPosition({3.0f, 0.0f, -10.0f});
  Platform::Testing::SetField(location, "GameCamera", camera);
  const Platform::Ref<Platform::GameObject> tip = CreateObject("ScreenDragHint", {}, true);
  // The test looks this child up by name in the shown tip, so the name must match the one passed
  // to Find.
  CreateObject("Safari_dragHint", tip->Transform());
  Platform::Testing::SetField(config_, "_screenDragHint", tip);
  const Platform::Ref<Platform::GameObject> train = CreateObject("Train");
  screen_->SetDragScreenHint(train->Transform());

  // The anchor is on the object's edge at mid-height, and the offset of 40 points inward: positive
  // from the left, negative from the right.
  const TipCase cases[] = {
      {"off the left edge", -100.0f, ScreenDragTipState::RightDragShowing, {0.0f, 0.5f}, 40.0f},
      {"off the right edge", 100.0f, ScreenDragTipState::LeftDragShowing, {1.0f, 0.5f}, -40.0f}};
  for (const TipCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Off for 4 s, back, off again for 4 s: the wait started again, no tip.
    train->Transform()->SetPosition({c.offX, 0.0f, 0.0f});
    StepSeconds(4.0f);
    train->Transform()->SetPosition({3.0f, 0.0f, 0.0f});
    // One frame with the object in view is needed for the screen to notice its return. Without it
    // the two waits would add up to 8 s and the tip would already show.
    Step();
    train->Transform()->SetPosition({c.offX, 0.0f, 0.0f});
    StepSeconds(4.0f);
    EXPECT_EQ(screen_->TipState(), ScreenDragTipState::WaitingShow);
    EXPECT_FALSE(screen_->DragScreenTip());

    // 4 + 1.1 is 5.1 s in the second absence, just past the five-second wait.
    StepSeconds(1.1f);
    const Platform::Ref<Platform::GameObject> shownTip = screen_->DragScreenTip();
    ASSERT_TRUE(shownTip);
    EXPECT_EQ(screen_->TipState(), c.shownState);
    const auto rect = shownTip->GetComponent<Platform::RectTransform>();
    EXPECT_EQ(rect->AnchorMin(), c.anchor);
    EXPECT_EQ(rect->AnchoredPosition(), Platform::Vector2(c.anchoredX, 0.0f));
    // The hand at the middle of the view (DragTipViewportX 0.5 from either edge).
    EXPECT_NEAR(shownTip->Transform()->Find("Safari_dragHint")->Position().x, 3.0f, 1e-4f);

    train->Transform()->SetPosition({3.0f, 0.0f, 0.0f});
    // The tip outlasts the return for a while: it is still there after 0.5 s and gone after 0.7 s.
    StepSeconds(0.5f);
    EXPECT_TRUE(screen_->DragScreenTip());
    EXPECT_EQ(screen_->TipState(), ScreenDragTipState::WaitingHide);
    StepSeconds(0.2f);
    EXPECT_FALSE(screen_->DragScreenTip());
    // The next case runs on the same screen and needs this clean state for its own wait to start
    // from zero.
    EXPECT_EQ(screen_->TipState(), ScreenDragTipState::None);
  }
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
