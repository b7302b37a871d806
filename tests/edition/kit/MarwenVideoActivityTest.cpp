// The video activity: the entry of the child's language (else English), the start at the end of
// the first frame with the server's address and the entry's subtitles, the level window shown
// while paused, one completion for the end or back, the music silenced while it runs, the
// connection window, and what an activity that cannot play still allows.

#include "edition/kit/MarwenVideoActivityState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "edition/kit/MarwenVideoController.h"
#include "onboarding/video/VideoPlayerView.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/content/video/VideoConfig.h"
#include "tests/edition/level/LevelFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using Item = MarwenVideoActivityLocalizedItem;

// Each test starts one activity in a level of its own and reads what it did from the recorded
// signals, the host's counters and the player view.
class MarwenVideoActivityTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // A folder of the test content serves as the server's address, so the player is not pointed at
    // a network.
    host->settings.videoUrl = (ContentDir() / "Server" / "Videos").string();
  }
  void TearDown() override {
    // The handlers write to this fixture, so they are removed before the context closes and
    // signals raised during closing are not recorded.
    for (Base::Subscription& subscription : subscriptions) subscription.Dispose();
    subscriptions.clear();
    // There is no context when a test never called Start, as in the look-up test, and it may
    // already be disposed.
    if (context && !context->IsDisposed()) context->Dispose();
    LevelTest::TearDown();
  }
  // The activity started in a level of its own; its completions and the window's pauses kept.
  void Start(Platform::Ref<MarwenVideoActivity> activity) {
    context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}));
    // Listening begins before the state is entered, because entering already raises signals: the
    // first ContentPaused value arrives during ChangeState.
    subscriptions.push_back(provider->Signals().ActivityCompleted.Subscribe(
        [this](const SectionRef&, const LevelRef&, const ActivityRef&,
               const MarwenActivityCompleteResult& result) { results.push_back(result); }));
    subscriptions.push_back(context->Signals().ContentPaused.Subscribe(
        [this](bool pause) { paused.push_back(pause); }));
    subscriptions.push_back(
        context->Signals().ActivityReadyToComplete.Subscribe([this] { ++ready; }));
    // The cast gives null when the factory returns another kind of state. The assertion then
    // leaves Start before an empty state is entered.
    state = std::dynamic_pointer_cast<MarwenVideoActivityState>(
        context->MarwenActivityStateFactory().CreateState(activity));
    ASSERT_TRUE(state);
    context->StateMachine().ChangeState(state);
  }
  // Valid only after Start has succeeded, since it goes through the state without a check.
  MarwenVideoController& Controller() { return *state->Controller(); }
  Video::VideoPlayerView& View() { return *Controller().PlayerView(); }

  std::shared_ptr<LevelMarwenStateContext> context;
  std::shared_ptr<MarwenVideoActivityState> state;
  std::vector<Base::Subscription> subscriptions;
  std::vector<MarwenActivityCompleteResult> results;
  std::vector<bool> paused;
  int ready = 0;
};

TEST_F(MarwenVideoActivityTest, TheEntryIsTheLanguagesOwnElseEnglish) {
  const Item russian{"Russian", "ru_Low.mp4", "ru_SD.mp4", "ru_HD.mp4", ""};
  const Item english = English();
  struct Case {
    const char* language;
    std::vector<Item> videos;
    const Item* expected;
  };
  // The first case lists English first, so the language's own entry must win by name and not by
  // position. German with only a Russian entry has neither its own language nor English to fall
  // back on, so nothing is found.
  const std::vector<Case> cases = {
      {"Russian", {english, russian}, &russian}, {"Russian", {english}, &english},
      {"English", {russian, english}, &english}, {"German", {russian}, nullptr},
      {"russian", {russian}, nullptr},  // the name must match exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const auto activity = MakeVideoActivity(c.videos);
    const Item* found = activity->GetForLanguage(c.language);
    if (!c.expected) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    // Compared by value, because the activity holds its own copies of the entries and the
    // addresses differ.
    EXPECT_EQ(*found, *c.expected);
  }
}

TEST_F(MarwenVideoActivityTest, TheVideoStartsAtTheEndOfTheFirstFrameWithItsSubtitles) {
  Start(MakeVideoActivity());
  ASSERT_TRUE(Controller().PlayerView());
  // These checks run before the first step: the music is silenced and the level window hidden at
  // once, while the video itself has not started and the activity is not ready.
  EXPECT_EQ(host->musicDisabled, 1);
  EXPECT_EQ(paused, std::vector<bool>{false}) << "the level window hides while the video plays";
  EXPECT_FALSE(Controller().VideoStarted());
  EXPECT_EQ(ready, 0);
  // The step carries the activity past the end of its first frame, which is what the start waits
  // for.
  Step();
  ASSERT_TRUE(Controller().VideoStarted());
  ASSERT_TRUE(View().Video());
  EXPECT_EQ(View().Video()->Qualities,
            (std::vector<std::string>{"episode1_Low.mp4", "episode1_SD.mp4", "episode1_HD.mp4"}));
  EXPECT_EQ(View().Video()->Type, Velmoor::App::VideoData::ItemType::Song);
  EXPECT_EQ(View().NewQuality(), Velmoor::App::VideoQuality::SD);
  // Either flag will do, since the load may or may not have finished within this one step.
  EXPECT_TRUE(View().SubtitlesLoading() || View().SubtitlesLoaded());
  EXPECT_EQ(ready, 1) << "the pass button may show";
}

TEST_F(MarwenVideoActivityTest, AnEntryWithoutSubtitlesLoadsNone) {
  Start(MakeVideoActivity({English("")}));
  Step();
  ASSERT_TRUE(Controller().VideoStarted());
  // Both flags must be false: a load that was started but had not finished would fail here too.
  EXPECT_FALSE(View().SubtitlesLoading() || View().SubtitlesLoaded());
}

TEST_F(MarwenVideoActivityTest, PausingShowsTheLevelWindowAndPlayingHidesIt) {
  Start(MakeVideoActivity());
  Step();
  // The view's signal is raised directly, so only the controller's answer to it is tested. The
  // first false in the expected list comes from Start.
  View().OnPauseChanged.Raise(true);
  View().OnPauseChanged.Raise(false);
  EXPECT_EQ(paused, (std::vector<bool>{false, true, false}));
}

TEST_F(MarwenVideoActivityTest, TheEndOrBackCompletesOnceAndSuccessfully) {
  Start(MakeVideoActivity());
  Step();
  View().BackClicked();
  // The second press must be ignored, otherwise the level would receive two results for one
  // activity.
  View().BackClicked();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (MarwenActivityCompleteResult{true, 0}));
}

TEST_F(MarwenVideoActivityTest, EndingTheActivityRestoresTheMusicAndShowsTheLevelWindow) {
  Start(MakeVideoActivity());
  Step();
  // Taken before the stop, because View() reaches the object through the state's controller.
  const Platform::Ref<Platform::GameObject> view = View().GameObject();
  context->StateMachine().Stop();
  EXPECT_EQ(host->musicRestored, 1);
  EXPECT_EQ(paused.back(), true) << "the window comes back for what follows";
  // Destruction is given a frame to take effect before the reference is checked.
  Step();
  EXPECT_FALSE(view) << "the player view goes with the activity";
}

TEST_F(MarwenVideoActivityTest, DisposedBeforeTheFrameEndsTheVideoNeverStarts) {
  Start(MakeVideoActivity());
  // Holding the controller keeps it alive after its state has ended, so that it can still be asked
  // whether the video started.
  const std::shared_ptr<MarwenVideoController> controller = state->Controller();
  // No step has run since Start, so the activity ends before the first frame does. The two steps
  // below give a leftover start time to show itself.
  context->StateMachine().Stop();
  Step(2);
  EXPECT_FALSE(controller->VideoStarted());
  // The music was silenced on entry, so it must come back even though nothing was played.
  EXPECT_EQ(host->musicRestored, 1);
}

TEST_F(MarwenVideoActivityTest, WithNoEntryToPlayTheLevelWindowStaysSoTheChildCanLeave) {
  // The child's language is English here and the only entry is German, so neither the language nor
  // the fallback finds a video.
  Start(MakeVideoActivity({Item{"German", "de_Low.mp4", "de_SD.mp4", "de_HD.mp4", ""}}));
  Step();
  EXPECT_FALSE(Controller().VideoStarted());
  EXPECT_TRUE(Logged("Video activity video_1 has no video for English"));
  EXPECT_EQ(paused.back(), true);
  // Without a video there is no end to wait for, so the pass button is the way out and must still
  // give one result.
  context->Signals().InvokePassButtonClicked();
  EXPECT_EQ(results.size(), 1u) << "the pass button still completes it";
}

TEST_F(MarwenVideoActivityTest, ALostConnectionOpensTheCheckWindowUntilItReturns) {
  Start(MakeVideoActivity());
  Step();
  const auto windows = [] {
    return Platform::Object::FindObjectsOfType<Velmoor::App::ConfirmWindowInformer>().size();
  };
  // Windows are counted against this number, so others that happen to be open do not disturb the
  // test.
  const std::size_t before = windows();
  Controller().ConnectionAvailabilityChangedHandler(false);
  Step();
  EXPECT_EQ(windows(), before + 1);
  Controller().ConnectionAvailabilityChangedHandler(true);
  // Two steps let the closed window be removed before the count, where opening one needed a single
  // step.
  Step(2);
  EXPECT_EQ(windows(), before);
  Controller().ConnectionAvailabilityChangedHandler(false);
  Step();
  // One more than at the start, not two: the first window is gone and the second loss is not
  // swallowed by it.
  EXPECT_EQ(windows(), before + 1) << "a second loss opens a new one";
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
