// The story player over the fixture's "Owl" story: pages narrated and turned, the fork's steps
// and choices with the skins they leave, pausing, paging back, resume points, narrations without
// clips, the end, and the overlay's home and next buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "games/bedtime_stories/story/StoryPageInformer.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "tests/games/bedtime_stories/BedtimeStoriesFixture.h"

namespace Velmoor::App::BedtimeStories::Testing {
namespace {

// Plays the story in small steps of game time and reads the outcome from the controller and its
// overlay. OpenOwl, or Prepare and Start where a test opens the story several times, has to come
// first. TurnTo reaches a page with next actions, whereas StepToPage lets the narrations and waits
// bring it up, so the choice between them decides whether timing is tested. Resume points sit in a
// static map of StoryController and outlast a single controller, which is why the test about them
// clears the map before each case. Time checks carry a tolerance of a few 0.05 s frames.
constexpr float kDt = 0.05f;

class StoryControllerTest : public BedtimeStoriesTest {
 protected:
  std::shared_ptr<StoryController> OpenOwl() {
    Prepare();
    state = Start();
    auto story = Open(*state, 1);
    // Not a fatal assertion, since those need a function that returns void; a null story is
    // reported here and returned.
    EXPECT_TRUE(story);
    return story;
  }
  // Turns pages with the next action until the page of that name shows.
  void TurnTo(StoryController& story, const std::string& page) {
    // Makes no turn if the page already shows. From Page1 the farthest page, End by way of Quiet
    // and Missing, is eight turns away, so ten are enough.
    for (int turns = 0; turns < 10 && story.CurrentPage()->Name() != page; ++turns) {
      story.OnNextPageAction();
      // Time for the turn to finish before the page's name is read again.
      StepSeconds(0.6f, kDt);
    }
    ASSERT_EQ(story.CurrentPage()->Name(), page);
  }
  float NarrationAt(const StoryController& story) const {
    const auto& source = story.Narration().Source();
    // Minus one stands for no running narration, so a check for at least 0 fails and a wait for a
    // later time goes on.
    return story.Narration().IsPlaying() && source ? source->Time() : -1.0f;
  }
  std::string LeftSkin(const StoryController& story) const {
    const auto& page = story.PageController()->Informer()->LeftPage();
    const auto skeleton = page->GetComponent<Platform::SkeletonAnimation>();
    const Platform::Skin* skin = skeleton->Skeleton()->Skin();
    // An empty name means that the skeleton has no skin set.
    return skin ? skin->Name() : std::string();
  }

  // Set by OpenOwl or by the test itself, and needed to see the carousel return and to open the
  // story again.
  std::shared_ptr<BedtimeStoriesGameState> state;
};

TEST_F(StoryControllerTest, PagesNarrateAndTurnWhenTheirNarrationEnds) {
  const auto story = OpenOwl();
  EXPECT_EQ(story->CurrentPage()->Name(), "Page1");
  EXPECT_TRUE(ExpectLog("PageIndex: 0"));
  EXPECT_TRUE(ExpectLog("Page1 started"));
  EXPECT_EQ(story->CurrentSoundId(), "long");
  EXPECT_GE(NarrationAt(*story), 0.0f);
  EXPECT_FALSE(Overlay(*story)._prevButton->Interactable()) << "nothing before the first page";
  // The narration lasts 40 s; the other five leave room for the turn.
  ASSERT_TRUE(StepToPage(*story, "Page2", 45.0f));
  EXPECT_TRUE(ExpectLog("PageIndex: 1"));
  // The history holds the pages behind the current one: just Page1 at this point.
  EXPECT_EQ(story->History().size(), 1u);
}

TEST_F(StoryControllerTest, AForkAsksThenPresentsLeftAndRightThenWaits) {
  const auto story = OpenOwl();
  TurnTo(*story, "Fork1");
  // Both lists start with what is current when TurnTo returns and then grow on changes only, so a
  // step of 1 s gives one entry and not twenty.
  std::vector<ForkStatus> seen{story->ForkPageStatus()};
  std::vector<std::string> sounds{story->CurrentSoundId()};
  // The fifth status is the second Question, which ends the loop; the sound is sampled in the same
  // pass, so its "q" is still recorded.
  for (float t = 0.0f; t < 10.0f && seen.size() < 5; t += kDt) {
    StepSeconds(kDt, kDt);
    if (story->ForkPageStatus() != seen.back()) seen.push_back(story->ForkPageStatus());
    if (story->CurrentSoundId() != sounds.back()) sounds.push_back(story->CurrentSoundId());
  }
  // Waiting is not final: with no side chosen the fork returns to Question and asks again.
  EXPECT_EQ(seen,
            (std::vector<ForkStatus>{ForkStatus::Question, ForkStatus::Left, ForkStatus::Right,
                                     ForkStatus::Waiting, ForkStatus::Question}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"q", "l", "r", "", "q"}));
  EXPECT_FALSE(Overlay(*story)._nextButton->Interactable()) << "no side chosen yet";
}

TEST_F(StoryControllerTest, ChoicesAtRememberingForksSkinTheLaterPages) {
  const auto story = OpenOwl();
  TurnTo(*story, "Fork1");
  EXPECT_TRUE(Overlay(*story)._leftButton->GameObject()->ActiveSelf());
  story->OnLeftChooseSelectedAction();
  EXPECT_EQ(story->ForkPageStatus(), ForkStatus::Ending);
  // The left choice has already moved the fork to Ending, so this press must change nothing.
  story->OnRightChooseSelectedAction();
  // Recorded at the press, not when the closing line has ended.
  EXPECT_EQ(story->ForkChooses(), std::vector<std::string>{"a"}) << "one choice per fork";
  ASSERT_TRUE(StepToPage(*story, "Page4", 5.0f));
  EXPECT_TRUE(ExpectLog("SKIN_ID: a"));
  EXPECT_EQ(LeftSkin(*story), "a");

  // Fork2 does not remember: the skin stays.
  ASSERT_TRUE(StepToPage(*story, "Fork2", 3.0f));
  // The right side goes straight to End, past Quiet and Missing.
  story->OnRightChooseSelectedAction();
  ASSERT_TRUE(StepToPage(*story, "End", 5.0f));
  EXPECT_EQ(story->ForkChooses(), std::vector<std::string>{"a"});
  EXPECT_EQ(LeftSkin(*story), "a");

  // Paging back over Fork1 takes its choice away.
  story->OnPauseAction();
  // From End the way back is Fork2, Page4, Fork1: three turns, with one to spare. The pause keeps
  // the narrations from turning forward again.
  for (int turns = 0; turns < 4 && story->CurrentPage()->Name() != "Fork1"; ++turns) {
    story->OnPrevPageAction();
    StepSeconds(0.6f, kDt);
  }
  ASSERT_EQ(story->CurrentPage()->Name(), "Fork1");
  EXPECT_TRUE(story->ForkChooses().empty());
  // Indices count from 0, so Page1, Page2 and Page3 are 0 to 2 and Fork1 is 3.
  EXPECT_EQ(story->CurrentPageIndex(), 3);
}

TEST_F(StoryControllerTest, WhilePausedASideOnlyShakesThePauseButton) {
  const auto story = OpenOwl();
  TurnTo(*story, "Fork1");
  story->OnPauseAction();
  EXPECT_EQ(story->ForkPageStatus(), ForkStatus::Pause);
  EXPECT_TRUE(Overlay(*story)._unpauseButton->GameObject()->ActiveSelf());
  // Taken before the press, as the shake is seen only as a difference from this scale.
  const Platform::Vector3 scale = Overlay(*story)._pauseButton->Transform()->LocalScale();
  story->OnLeftChooseSelectedAction();
  // Short enough to catch the button in mid-shake.
  StepSeconds(0.2f, kDt);
  EXPECT_NE(Overlay(*story)._pauseButton->Transform()->LocalScale(), scale) << "shaking";
  EXPECT_EQ(story->ForkPageStatus(), ForkStatus::Pause);
  EXPECT_TRUE(story->ForkChooses().empty());
  EXPECT_FALSE(Overlay(*story)._nextButton->Interactable());
}

TEST_F(StoryControllerTest, PausingTheChoiceRunsItAgainOnResumeAndRecordsItOnce) {
  const auto story = OpenOwl();
  TurnTo(*story, "Fork1");
  story->OnLeftChooseSelectedAction();
  StepSeconds(1.5f, kDt);
  story->OnPauseAction();
  EXPECT_NEAR(story->PauseTime(), 1.5f, 0.1f);
  EXPECT_TRUE(Overlay(*story)._nextButton->Interactable()) << "a side was chosen";
  story->OnPauseAction();
  EXPECT_EQ(story->ForkPageStatus(), ForkStatus::Ending);
  // The wait after a choice is 2 s. Had it gone on from 1.5 s, it would be over after another 0.5
  // s; still Ending at 1.85 s shows that it began again from zero.
  StepSeconds(1.85f, kDt);
  EXPECT_EQ(story->ForkPageStatus(), ForkStatus::Ending) << "the whole 2 s again";
  // Brings the total since the resume to 2.15 s, just past the wait.
  StepSeconds(0.3f, kDt);
  EXPECT_EQ(story->ForkPageStatus(), ForkStatus::EndingSound);
  EXPECT_EQ(story->CurrentSoundId(), "lf");
  // Running the choice again must not add its skin a second time.
  EXPECT_EQ(story->ForkChooses(), std::vector<std::string>{"a"});
}

TEST_F(StoryControllerTest, APausedPageResumesTwoSecondsBeforeThePause) {
  const auto story = OpenOwl();
  StepSeconds(6.0f, kDt);
  story->OnPauseAction();
  EXPECT_NEAR(story->PauseTime(), 6.0f, 0.15f);
  EXPECT_TRUE(Overlay(*story)._prevButton->GameObject()->ActiveSelf());
  // Time spent paused must neither turn the page nor move the point to resume from.
  StepSeconds(3.0f, kDt);
  EXPECT_EQ(story->CurrentPage()->Name(), "Page1");
  story->OnPauseAction();
  // PauseTime keeps the true 6 s; the two seconds are taken off on resuming, which gives 4.
  EXPECT_NEAR(NarrationAt(*story), 4.0f, 0.15f);
}

TEST_F(StoryControllerTest, GoingHomeKeepsAResumePointForThisProcess) {
  struct Case {
    const char* name;
    const char* page;
    float seconds;
    bool kept;
    float resumedAt;
    bool paused;  // home is pressed a while after a pause there
  };
  // A kept point goes back 5 s on opening and another 2 s on resuming: 30 gives 25 and then 23, 12
  // gives 7 and then 5. On the first page 8 s is too early to be kept and 12 s is not.
  const Case cases[] = {
      {"the third page after 30 s", "Page3", 30.0f, true, 23.0f, false},
      {"the first page after 8 s", "Page1", 8.0f, false, 0.0f, false},
      {"the first page after 12 s", "Page1", 12.0f, true, 5.0f, false},
      {"the third page paused at 30 s", "Page3", 30.0f, true, 23.0f, true},
      {"the first page paused at 12 s", "Page1", 12.0f, true, 5.0f, true},
      {"the first page paused at 8 s", "Page1", 8.0f, false, 0.0f, true},
  };
  Prepare();
  state = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A point left over from an earlier case would open the story elsewhere than on Page1.
    StoryController::SavedStoriesProgress().clear();
    auto story = Open(*state, 1);
    ASSERT_TRUE(story);
    TurnTo(*story, c.page);
    // Stepped frame by frame to stop close to the wanted second; 2000 frames are 100 s, so a
    // narration that never gets there ends the loop and fails below.
    for (int frame = 0; frame < 2000 && NarrationAt(*story) < c.seconds; ++frame) Step(1, kDt);
    // The loop may overshoot by a frame, so later checks compare with the time reached and not
    // with the case's number.
    const float at = NarrationAt(*story);
    ASSERT_GE(at, c.seconds);
    if (c.paused) {
      story->OnPauseAction();
      // Home then comes 3 s after the pause, and the point must still be that of the pause.
      StepSeconds(3.0f, kDt);
    }
    story->OnHomeAction();
    ASSERT_TRUE(StepUntil([&] { return !state->Story() && state->MenuView(); }));
    EXPECT_EQ(StoryController::SavedStoriesProgress().contains(1), c.kept);

    story = Open(*state, 1);
    ASSERT_TRUE(story);
    EXPECT_EQ(story->CurrentPage()->Name(), c.kept ? c.page : "Page1");
    EXPECT_EQ(story->IsPaused(), c.kept);
    EXPECT_EQ(Overlay(*story)._restartGroup->ActiveSelf(), c.kept);
    if (c.kept) {
      EXPECT_NEAR(story->PauseTime(), at - 5.0f, 0.01f);
      // Shown again, the paused page keeps the point where it was, not 5 s earlier.
      ASSERT_TRUE(StoryController::SavedStoriesProgress().contains(1));
      EXPECT_NEAR(StoryController::SavedStoriesProgress().at(1).Time, at, 0.01f);
      Overlay(*story).PauseClicked();  // the restart group's "go on"
      // The wide tolerance takes in the overshoot of the loop above, as resumedAt is worked out
      // from the round seconds.
      EXPECT_NEAR(NarrationAt(*story), c.resumedAt, 0.7f);
      EXPECT_FALSE(Overlay(*story)._restartGroup->ActiveSelf());
    }
    // Leaving this way drops the point, unlike OnHomeAction above.
    story->OnForceHomeAction();
    ASSERT_TRUE(StepUntil([&] { return !state->Story() && state->MenuView(); }));
    EXPECT_FALSE(StoryController::SavedStoriesProgress().contains(1)) << "left for good";
  }
}

TEST_F(StoryControllerTest, PagesWithoutAClipWaitTwoSecondsAndGoOn) {
  const auto story = OpenOwl();
  TurnTo(*story, "Fork2");
  story->OnLeftChooseSelectedAction();
  // Up to 5 s for the 2 s wait after the choice, the 1 s closing line and the turn.
  ASSERT_TRUE(StepToPage(*story, "Quiet", 5.0f));
  // Just short of the 2 s that a page without narration waits; the next step allows one more
  // second for it to end.
  StepSeconds(1.8f, kDt);
  EXPECT_EQ(story->CurrentPage()->Name(), "Quiet");
  ASSERT_TRUE(StepToPage(*story, "Missing", 1.0f));
  EXPECT_TRUE(ExpectLog("Sound not found - nope"));
  ASSERT_TRUE(StepToPage(*story, "End", 3.0f)) << "the story goes on";
}

TEST_F(StoryControllerTest, StoppingCancelsAPendingWait) {
  const auto story = OpenOwl();
  TurnTo(*story, "Fork2");
  story->OnLeftChooseSelectedAction();
  ASSERT_TRUE(StepToPage(*story, "Quiet", 5.0f));
  EXPECT_TRUE(story->IsWaiting());
  // Quiet is inside its 2 s wait here, and stopping has to end that wait at once.
  story->Stop();
  EXPECT_FALSE(story->IsWaiting());
  // Longer than the wait, so one that survived would have started Missing by now.
  StepSeconds(3.0f, kDt);
  EXPECT_EQ(CountLog("Missing started"), 0);
}

TEST_F(StoryControllerTest, TheEndShowsItsGroupAndHomeReportsCompleted) {
  const auto story = OpenOwl();
  TurnTo(*story, "End");
  ASSERT_TRUE(StepUntil([&] { return story->EndReached(); }));
  EXPECT_TRUE(Overlay(*story)._endGroup->ActiveSelf());
  EXPECT_FALSE(Overlay(*story)._normalGroup->ActiveSelf());
  std::vector<bool> exits;
  const auto subscription =
      story->Exited().Subscribe([&](bool completed) { exits.push_back(completed); });
  // Called on the controller directly, which skips the overlay's second tap; the exit is reported
  // within the call, with true for completed.
  story->OnHomeAction();
  EXPECT_EQ(exits, std::vector<bool>{true});
  EXPECT_FALSE(StoryController::SavedStoriesProgress().contains(1))
      << "a story heard to its end opens at its start again";
  ASSERT_TRUE(StepUntil([&] { return !state->Story() && state->MenuView(); }));
  const auto again = Open(*state, 1);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->CurrentPage()->Name(), "Page1");
  EXPECT_FALSE(again->IsPaused());
}

TEST_F(StoryControllerTest, TheBackgroundPlaysOnUnderTheNarrationAndComesBackAfterAPause) {
  const auto story = OpenOwl();
  StepSeconds(2.0f, kDt);
  EXPECT_GE(NarrationAt(*story), 0.0f);
  EXPECT_TRUE(story->BackgroundSound().IsPlaying()) << "the narration leaves it playing";
  story->OnPauseAction();
  // A second is enough for the fade to end, so both sounds are really silent when checked.
  StepSeconds(1.0f, kDt);
  EXPECT_FALSE(story->BackgroundSound().IsPlaying()) << "a pause silences both";
  story->OnPauseAction();
  StepSeconds(1.0f, kDt);
  EXPECT_GE(NarrationAt(*story), 0.0f);
  EXPECT_TRUE(story->BackgroundSound().IsPlaying());
  // A quick pause and resume: the pause's fade must not stop the background it restarted.
  story->OnPauseAction();
  // Resumes while the fade of the pause is still running.
  StepSeconds(0.1f, kDt);
  story->OnPauseAction();
  StepSeconds(1.0f, kDt);
  EXPECT_TRUE(story->BackgroundSound().IsPlaying());
  // The turn replaces the narration, and the background has to play on across it.
  ASSERT_TRUE(StepToPage(*story, "Page2", 45.0f));
  StepSeconds(1.0f, kDt);
  EXPECT_TRUE(story->BackgroundSound().IsPlaying());
}

TEST_F(StoryControllerTest, HomeNeedsASecondTapWithinTwoSeconds) {
  const auto story = OpenOwl();
  int exits = 0;
  const auto subscription = story->Exited().Subscribe([&](bool) { ++exits; });
  BedtimeStoriesViewInformer& overlay = Overlay(*story);
  overlay.HomeClicked();
  EXPECT_TRUE(overlay.IsInQuitState());
  // Just over the two-second limit, so the next tap counts as a first one again.
  StepSeconds(2.1f, kDt);
  EXPECT_FALSE(overlay.IsInQuitState()) << "the first tap is forgotten";
  overlay.HomeClicked();
  // Still inside the limit, so the tap after it is the second and leaves at once, without a frame
  // in between.
  StepSeconds(1.5f, kDt);
  EXPECT_EQ(exits, 0);
  overlay.HomeClicked();
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace Velmoor::App::BedtimeStories::Testing
