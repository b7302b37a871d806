// The star rule, the result view after a level (stars, mascot, message, moving on once) and the
// level window over its activities (pass button, pause, the HUD switch), on the shipped
// templates.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/windows/LevelProgressHelper.h"
#include "edition/core/windows/MarwenLevelResultView.h"
#include "edition/core/windows/MarwenLevelWindow.h"
#include "edition/core/windows/MarwenUiDebugFlags.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/graphics/Image.h"
#include "tests/edition/windows/WindowsFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

// Star counts are checked as a plain function, the two windows as live clones of their templates:
// each fixture gives the clone's informer to a controller and counts the callbacks, so a step
// taken twice shows up as a wrong count. The result view is driven by simulated time, the level
// window by signals and clicks. The table fits one star below 50 percent, two from 50 and three
// from 80, so 79 of 100 gives two and 80 of 100 three. A total of zero must still give one star.
TEST(LevelProgressHelper, StarsFollowTheTruncatedShareOfSuccessfulActivities) {
  struct Case {
    int completed, total, stars;
  };
  const std::vector<Case> cases = {
      {0, 0, 1}, {1, 2, 2},    {4, 5, 3},    {3, 4, 2},    {2, 5, 1}, {0, 5, 1},
      {5, 5, 3}, {79, 100, 2}, {80, 100, 3}, {49, 100, 1}, {2, 3, 2}, {1, 3, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelProgressHelper::GetStars(c.completed, c.total), c.stars)
        << c.completed << " of " << c.total;
}

class MarwenResultViewTest : public MarwenWindowsTest {
 protected:
  // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
  void Open(int stars) {
    const auto view =
        Shipped("marwen-math-numbers", "Sections/math_numbers/LevelResultView.prefab");
    ASSERT_TRUE(view);
    informer = Platform::Object::Instantiate(view)->GetComponent<MarwenLevelResultViewInformer>();
    ASSERT_TRUE(informer);
    controller = std::make_shared<MarwenLevelResultViewController>(informer);
    controller->Initialize();
    // Set before Init starts the timed part, so that no step onward can go uncounted.
    controller->NextAction = [this] { ++movedOn; };
    controller->Init(stars);
  }
  std::vector<float> Fills() const {
    std::vector<float> fills;
    for (const auto& star : informer->_stars) fills.push_back(star->FillAmount());
    return fills;
  }

  Platform::Ref<MarwenLevelResultViewInformer> informer;
  std::shared_ptr<MarwenLevelResultViewController> controller;
  int movedOn = 0;
};

TEST_F(MarwenResultViewTest, OneStarShowsTheLoseSideAndFillsOnlyTheFirstStar) {
  Open(1);
  EXPECT_TRUE(informer->_loseObj->ActiveSelf());
  EXPECT_FALSE(informer->_winObj->ActiveSelf());
  // The text key follows the star count less one: index 0 here for one star, index 2 in the test
  // with three.
  EXPECT_EQ(informer->_text->Key(), informer->_textsKeys.at(0));
  EXPECT_TRUE(informer->_audioSource->IsPlaying()) << "the win sound plays for every result";
  // Two seconds would be enough for all three stars, whose fills would end at 1.5 s, so the zeros
  // below mean that the other two are never filled, not that they are still waiting.
  StepSeconds(2.0f);
  const auto fills = Fills();
  EXPECT_NEAR(fills[0], 1.0f, 1e-5f);
  EXPECT_EQ(fills[1], 0.0f);
  EXPECT_EQ(fills[2], 0.0f);
  EXPECT_EQ(CountLog("has no animation"), 0) << "the mascot has Stars_one";
}

TEST_F(MarwenResultViewTest, ThreeStarsFillOneAfterAnotherAndTheViewMovesOnAfterThreeSeconds) {
  Open(3);
  EXPECT_TRUE(informer->_winObj->ActiveSelf());
  EXPECT_FALSE(informer->_loseObj->ActiveSelf());
  EXPECT_EQ(informer->_text->Key(), informer->_textsKeys.at(2));
  // Each star starts 0.5 s after the one before and takes 0.5 s.
  StepSeconds(0.25f);
  auto fills = Fills();
  EXPECT_GT(fills[0], 0.0f);
  EXPECT_EQ(fills[1], 0.0f);
  StepSeconds(0.5f);
  fills = Fills();
  EXPECT_EQ(fills[0], 1.0f);
  EXPECT_GT(fills[1], 0.0f);
  EXPECT_EQ(fills[2], 0.0f);
  StepSeconds(0.5f);
  EXPECT_GT(Fills()[2], 0.0f);
  // This brings the clock to 2.85 s: the last star was full at 1.5 s, and the view still has to
  // wait.
  StepSeconds(1.6f);
  for (const float fill : Fills()) EXPECT_NEAR(fill, 1.0f, 1e-5f);
  EXPECT_EQ(movedOn, 0) << "not before 3 s";
  // At 3.15 s the deadline has passed. The further 3 s below show that the timer does not repeat.
  StepSeconds(0.3f);
  EXPECT_EQ(movedOn, 1);
  StepSeconds(3.0f);
  EXPECT_EQ(movedOn, 1);
  EXPECT_EQ(CountLog("has no animation"), 0) << "the mascot has Stars_two_and_more";
}

// Both the press and the timer lead to NextAction, and whichever comes first must shut out the
// other. The second press checks that a press also shuts out another press, and the last wait runs
// to 4 s, past the automatic step.
TEST_F(MarwenResultViewTest, NextBeforeTheTimeMovesOnOnce) {
  Open(2);
  StepSeconds(1.0f);
  informer->OnNextButtonPressedHandler();
  informer->OnNextButtonPressedHandler();
  EXPECT_EQ(movedOn, 1);
  StepSeconds(3.0f);
  EXPECT_EQ(movedOn, 1) << "the automatic step does not follow a press";
}

TEST_F(MarwenResultViewTest, ADestroyedViewNeitherMovesOnNorFillsItsStars) {
  Open(3);
  StepSeconds(0.2f);
  // Closed while the first star is filling and the timer is pending. The fixture still holds the
  // controller, so work left running would have something to call; the 4 s below outlast both the
  // fills and the timer.
  controller->Close();
  Step();
  EXPECT_FALSE(informer);
  StepSeconds(4.0f);
  EXPECT_EQ(movedOn, 0);
}

class MarwenLevelWindowTest : public MarwenWindowsTest {
 protected:
  void Open() {
    const auto view = Shipped("marwen-common", "Prefabs/UI/MarwenLevelWindow.prefab");
    ASSERT_TRUE(view);
    informer = Platform::Object::Instantiate(view)->GetComponent<MarwenLevelWindowInformer>();
    ASSERT_TRUE(informer);
    window = std::make_shared<MarwenLevelWindowController>(informer);
    window->Initialize();
    // The second overload connects the window to the signals, with 2 as its activity count. The
    // last test shows that a count of zero leaves it unconnected.
    window->Initialize(signals, 2);
    subscriptions.push_back(signals.BackButtonClicked.Subscribe([this] { ++backs; }));
    subscriptions.push_back(signals.PassButtonClicked.Subscribe([this] { ++passes; }));
  }
  bool PassShown() const { return informer->PassButton->GameObject()->ActiveSelf(); }
  bool BackShown() const { return informer->BackButton->GameObject()->ActiveSelf(); }

  // Declared first and so destroyed last: the window and the subscriptions, which both use these
  // signals, go before them.
  LevelMarwenStateSignals signals;
  Platform::Ref<MarwenLevelWindowInformer> informer;
  std::shared_ptr<MarwenLevelWindowController> window;
  std::vector<Base::Subscription> subscriptions;
  int backs = 0, passes = 0;
};

TEST_F(MarwenLevelWindowTest, ThePassButtonShowsOnlyWhenTheActivityCanBeCompleted) {
  Open();
  // Starting an activity hides the pass button, and readiness shows it. The second start below
  // repeats this after a pass, when the button was visible.
  signals.InvokeActivityStarted();
  EXPECT_FALSE(PassShown());
  signals.InvokeActivityReadyToComplete();
  EXPECT_TRUE(PassShown());
  informer->PassButton->OnClick().Invoke();
  informer->BackButton->OnClick().Invoke();
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(backs, 1);
  signals.InvokeActivityStarted();
  EXPECT_FALSE(PassShown()) << "hidden again for the next activity";
}

TEST_F(MarwenLevelWindowTest, TheWindowIsThereExactlyWhileTheContentIsPaused) {
  Open();
  signals.InvokeContentPaused(false);
  EXPECT_FALSE(informer->GameObject()->ActiveSelf());
  signals.InvokeContentPaused(true);
  EXPECT_TRUE(informer->GameObject()->ActiveSelf());
  EXPECT_TRUE(BackShown());
  signals.InvokeContentPaused(false);
  EXPECT_FALSE(informer->GameObject()->ActiveSelf());
}

TEST_F(MarwenLevelWindowTest, WithTheHudDisabledNeitherButtonEverShows) {
  // Must be set before Open, since the back button is already expected to be hidden when Open
  // returns.
  MarwenUiDebugFlags::DisableHud = true;
  Open();
  EXPECT_FALSE(BackShown());
  signals.InvokeActivityReadyToComplete();
  EXPECT_FALSE(PassShown());
}

TEST_F(MarwenLevelWindowTest, ClosingDropsTheSignalsAndAZeroCountBindsNothing) {
  Open();
  window->Close();
  // Raised before the Step that completes the destruction, so the handlers must have been dropped
  // by Close itself, not by the object going away.
  signals.InvokeActivityReadyToComplete();
  signals.InvokeContentPaused(true);
  Step();
  EXPECT_FALSE(informer) << "closed and destroyed";

  const auto view = Shipped("marwen-common", "Prefabs/UI/MarwenLevelWindow.prefab");
  const auto other = Platform::Object::Instantiate(view)->GetComponent<MarwenLevelWindowInformer>();
  auto unbound = std::make_shared<MarwenLevelWindowController>(other);
  // With a count of zero the pause signal must not hide the window, and its back button must not
  // raise BackButtonClicked. The fixture's own subscription is still counting, so a bound button
  // would make backs 1.
  unbound->Initialize(signals, 0);
  signals.InvokeContentPaused(false);
  EXPECT_TRUE(other->GameObject()->ActiveSelf());
  other->BackButton->OnClick().Invoke();
  EXPECT_EQ(backs, 0);
  unbound->Close();
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
