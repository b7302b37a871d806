// A running level: its activities one after the other, the count of successful ones turned into
// the result view's stars and the reported completion, an activity that cannot run, the back
// button, and the loading errors that send the child back to the map.

#include "edition/core/level/LevelMarwenState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenGameController.h"
#include "edition/core/MarwenGameState.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/SectionMarwenStateContext.h"
#include "edition/core/SelectLevelMarwenState.h"
#include "edition/core/data/MarwenLevelDataController.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/windows/MarwenLevelResultView.h"
#include "edition/core/windows/MarwenLevelWindow.h"
#include "edition/kit/MarwenVideoActivityState.h"
#include "edition/kit/MarwenVideoController.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "onboarding/video/VideoPlayerView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/graphics/Image.h"
#include "tests/edition/EditionFixture.h"
#include "tests/edition/level/LevelFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using Platform::Ref;

// The shipped edition, in its first section's map.
class LevelMarwenStateTest : public EditionTest {
 protected:
  // The shipped content has to be prepared before the app starts, and the section opened before a
  // test can start one of its levels. A fatal assertion here makes GoogleTest skip the test body,
  // so the tests can rely on the section being set.
  void SetUp() override {
    EditionTest::SetUp();
    PrepareShipped();
    Start();
    ASSERT_TRUE(Provider() && Provider()->MarwenDescription());
    section = Provider()->MarwenDescription()->Sections.at(0);
    Controller()->InvokeStartSection(section);
    Step();
    subscriptions.push_back(Provider()->Signals().LevelCompleted.Subscribe(
        [this](const SectionRef&, const LevelRef& level, const MarwenLevelCompleteResult& result) {
          completed.push_back({level, result});
        }));
    subscriptions.push_back(Provider()->Signals().LevelExited.Subscribe(
        [this](const SectionRef&, const LevelRef& level) { exited.push_back(level); }));
  }
  // The handlers capture this fixture and write to its vectors, so they are disconnected before
  // the base class takes the app down; otherwise events raised during shutdown could still be
  // recorded.
  void TearDown() override {
    for (Base::Subscription& subscription : subscriptions) subscription.Dispose();
    subscriptions.clear();
    EditionTest::TearDown();
  }

  // Null whenever the controller is in another state, such as the map after a level has ended.
  // Tests that dereference the result directly rely on a level running at that point.
  std::shared_ptr<LevelMarwenState> Level() const {
    return std::dynamic_pointer_cast<LevelMarwenState>(Controller()->CurrentState());
  }
  // The running activity state as S.
  template <class S>
  std::shared_ptr<S> Running() const {
    // Null covers three situations: no level is running, the level has no activity left, or the
    // running activity has a state of another type.
    const auto level = Level();
    return level ? std::dynamic_pointer_cast<S>(level->Context()->StateMachine().State()) : nullptr;
  }
  // The level is not added to the section's list; starting it needs just the reference. Every
  // level made here shares the id "test_level", which is also the key of its stored progress and
  // appears in the log lines.
  Ref<MarwenLevelDescription> TestLevel(std::vector<Ref<MarwenActivityDescription>> activities) {
    auto level = Platform::Object::CreateAsset<MarwenLevelDescription>();
    level->Id = "test_level";
    level->Activities = std::move(activities);
    return level;
  }
  static Ref<TestActivity> Activity(std::int32_t maxMistakes = 0) {
    auto activity = Platform::Object::CreateAsset<TestActivity>();
    activity->MaxMistakes = maxMistakes;
    return activity;
  }
  // Completes the running test activity with that many mistakes (its MaxMistakes being 0).
  void Complete(int mistakes) {
    // Mistakes are added before the completion is raised, because the level counts the activity
    // and moves on once it completes. The local shared pointer keeps the state alive meanwhile. A
    // failed assertion leaves only this helper, not the calling test.
    const auto state = Running<TestActivityState>();
    ASSERT_TRUE(state && state->controller);
    for (int i = 0; i < mistakes; ++i) state->controller->AddMistake();
    state->controller->InvokeCompleted();
    Step();
  }
  int FilledStars() const {
    const auto level = Level();
    // Returning -1 keeps "no result view" apart from a view that shows zero stars.
    if (!level || !level->ResultViewController()) return -1;
    int filled = 0;
    // The fill is animated, so callers wait before counting. The threshold of 0.99 accepts a star
    // whose fill ends a rounding error short of 1 and leaves out one that is still filling.
    for (const auto& star : level->ResultViewController()->Informer()->_stars)
      if (star && star->FillAmount() > 0.99f) ++filled;
    return filled;
  }

  SectionRef section;
  std::vector<Base::Subscription> subscriptions;
  std::vector<std::pair<LevelRef, MarwenLevelCompleteResult>> completed;
  std::vector<LevelRef> exited;
};

TEST_F(LevelMarwenStateTest, AShippedLevelPlaysItsVideosAndReportsItsCompletion) {
  const LevelRef level = section->Levels.at(0);
  Controller()->InvokeStartLevel(section, level);
  Step();
  ASSERT_TRUE(Level());
  ASSERT_TRUE(Level()->LevelWindowController()) << "the level window opens before the activity";
  const auto video = Running<MarwenVideoActivityState>();
  ASSERT_TRUE(video);
  // The activity state exists after the first step, but its video is checked after one more, once
  // the controller has had a frame to start playback.
  Step();
  ASSERT_TRUE(video->Controller()->VideoStarted());
  // Going back from the player ends the video activity and still counts it as successful. One
  // activity out of one gives the share 1.0 and the count 1 expected below.
  video->Controller()->PlayerView()->BackClicked();
  Step();
  ASSERT_TRUE(Level()->ResultViewController()) << "the result after the last activity";
  EXPECT_FALSE(Level()->Context()->StateMachine().State()) << "the last activity is gone";
  // Nothing presses the next button here, so the completion can only come from the view's own
  // delay. That delay is shorter than this wait, yet longer than the two seconds after which the
  // stars test still finds its view open.
  Wait(3.5f);
  ASSERT_EQ(completed.size(), 1u) << "the view moves on by itself";
  EXPECT_EQ(completed[0].first, level);
  EXPECT_EQ(completed[0].second, (MarwenLevelCompleteResult{1.0f, 1}));
  EXPECT_TRUE(Logged("Level completed " + section->Id + "." + level->Id));
  const auto map = std::dynamic_pointer_cast<SelectLevelMarwenState>(Controller()->CurrentState());
  ASSERT_TRUE(map);
  // The map is handed the level just played so that it can focus on it again.
  EXPECT_EQ(map->FocusLevel(), level);
  EXPECT_TRUE((*state->Storage())[level->Id]->Complited);
}

TEST_F(LevelMarwenStateTest, TheShareOfSuccessfulActivitiesGivesTheStars) {
  struct Case {
    std::vector<int> mistakes;  // per activity; any mistake fails it
    std::int32_t successful;
    int stars;
  };
  // The cases close in on the limits between star counts. Two stars are given at 0.5 but not at
  // 0.33, and three at 0.8 but not at 0.67. The exact half shows that the lower limit for two
  // stars is inclusive.
  const std::vector<Case> cases = {
      {{0, 0, 1}, 2, 2},        // 66 %
      {{0, 0, 0, 0}, 4, 3},     // 100 %
      {{0, 1, 1}, 1, 1},        // 33 %
      {{0, 0, 1, 1}, 2, 2},     // exactly half
      {{0, 0, 0, 0, 1}, 4, 3},  // 80 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.successful);
    // The subscription lives as long as the fixture, so results of the previous case have to go
    // before this one can expect exactly one.
    completed.clear();
    std::vector<Ref<MarwenActivityDescription>> activities;
    for (std::size_t i = 0; i < c.mistakes.size(); ++i) activities.push_back(Activity());
    const auto level = TestLevel(activities);
    Controller()->InvokeStartLevel(section, level);
    Step();
    for (std::size_t i = 0; i < c.mistakes.size(); ++i) {
      // Checking the index before each completion shows that a failed activity moves the level on
      // just as a successful one does.
      ASSERT_EQ(Level()->CurrentActivityIndex(), static_cast<std::int32_t>(i));
      Complete(c.mistakes[i]);
    }
    // Long enough for the stars to finish filling, but short enough that the view has not yet
    // moved on by itself.
    Wait(2.0f);
    EXPECT_EQ(FilledStars(), c.stars);
    ASSERT_TRUE(Level()->ResultViewController());
    Level()->ResultViewController()->CommandNext();
    Step();
    ASSERT_EQ(completed.size(), 1u);
    const auto count = static_cast<float>(c.mistakes.size());
    EXPECT_EQ(completed[0].second.ActivitiesCompleted, c.successful);
    // Compared with a float tolerance because shares such as 2/3 have no exact binary value.
    EXPECT_FLOAT_EQ(completed[0].second.Percentage, static_cast<float>(c.successful) / count);
    // Together with the earlier two seconds this exceeds the view's automatic delay. If closing
    // the view left its timer running, a second completion would arrive here.
    Wait(3.0f);
    EXPECT_EQ(completed.size(), 1u) << "the automatic step does not follow a closed view";
  }
}

TEST_F(LevelMarwenStateTest, AnActivityThatCannotRunCountsAsUnsuccessfulAndTheLevelGoesOn) {
  auto broken = Activity();
  broken->Broken = true;
  // The first two activities fail at different points: the factory has no state for the unknown
  // type, while the broken one gets a state whose start throws. Both are passed over within a
  // single step, so the first activity that really runs has index 2.
  const auto level =
      TestLevel({Platform::Object::CreateAsset<UnknownActivity>(), broken, Activity()});
  Controller()->InvokeStartLevel(section, level);
  Step();
  EXPECT_TRUE(Logged("Activity 0 of level test_level cannot run: Unknown marwen activity type"));
  EXPECT_TRUE(Logged("Activity 1 of level test_level cannot run: a broken activity"));
  ASSERT_EQ(Level()->CurrentActivityIndex(), 2);
  Complete(0);
  ASSERT_TRUE(Level()->ResultViewController());
  Level()->ResultViewController()->CommandNext();
  Step();
  ASSERT_EQ(completed.size(), 1u);
  // The two failures still belong to the level but add nothing to the count, leaving one success
  // out of three.
  EXPECT_EQ(completed[0].second.ActivitiesCompleted, 1);
}

TEST_F(LevelMarwenStateTest, BackDuringTheThirdActivityLeavesTheLevelUncompleted) {
  const auto level = TestLevel({Activity(), Activity(), Activity()});
  Controller()->InvokeStartLevel(section, level);
  Step();
  // One success and one failure come first, so the level holds partial progress when it is left,
  // and that must not be reported as a completion.
  Complete(0);
  Complete(1);
  const auto third = Running<TestActivityState>();
  ASSERT_TRUE(third);
  // A weak pointer is used so the test does not keep the context alive itself. Once the level is
  // left, the context may be destroyed or merely disposed, and the check below accepts either.
  const std::weak_ptr<LevelMarwenStateContext> context = Level()->Context();
  Level()->Context()->Signals().InvokeBackButtonClicked();
  Step();
  EXPECT_TRUE(third->IsDisposed());
  EXPECT_TRUE(context.expired() || context.lock()->IsDisposed());
  EXPECT_EQ(exited, std::vector<LevelRef>{level});
  EXPECT_TRUE(completed.empty());
  EXPECT_FALSE((*state->Storage())[level->Id]->Complited);
  EXPECT_TRUE(std::dynamic_pointer_cast<SelectLevelMarwenState>(Controller()->CurrentState()));
}

TEST_F(LevelMarwenStateTest, ThePassButtonShowsWhenTheActivityIsReadyAndHidesForTheNext) {
  const auto level = TestLevel({Activity(), Activity()});
  Controller()->InvokeStartLevel(section, level);
  Step();
  // The button belongs to the level window, which stays open from one activity to the next, so
  // this one reference serves for the whole test.
  const auto pass = Level()->LevelWindowController()->Informer()->PassButton;
  ASSERT_TRUE(pass);
  EXPECT_FALSE(pass->GameObject()->ActiveSelf());
  // No step follows, so the ready signal must reach the window and show the button within this
  // very call.
  Running<TestActivityState>()->controller->InvokeReadyToComplete();
  EXPECT_TRUE(pass->GameObject()->ActiveSelf());
  // A pass click ends the current activity. The step then lets the next one start, and that start
  // is what hides the button again.
  Level()->Context()->Signals().InvokePassButtonClicked();
  Step();
  EXPECT_EQ(Level()->CurrentActivityIndex(), 1);
  EXPECT_FALSE(pass->GameObject()->ActiveSelf()) << "hidden as the next activity starts";
}

// ---- loading, over a host whose packs can fail --------------------------------------------------

using LevelMarwenStateLoadingTest = LevelTest;

TEST_F(LevelMarwenStateLoadingTest, AFailedLevelOrSectionDownloadIsALevelLoadingError) {
  const auto activity = Platform::Object::CreateAsset<TestActivity>();
  activity->Bundles.emplace_back("Assets/AssetBundles/level-bundle.asset");
  const auto level = MakeLevel({activity});
  const auto section = MakeSection({level});
  struct Case {
    const char* what;
    bool fromTheMap;  // the section's packs are loaded already
    std::string failing;
    bool loadingError;
  };
  const std::vector<Case> cases = {
      {"the level pack", true, "level-bundle", true},
      {"the section pack, opened from outside the map", false, "section-bundle", true},
      {"the level pack, opened from outside the map", false, "level-bundle", true},
      {"nothing", false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host->failing = {c.failing};
    // The provider is shared by all cases and a level opened from outside leaves its section
    // context there. Clearing it makes each case begin with no section loaded.
    provider->SetSectionContext(nullptr);
    if (c.fromTheMap)
      provider->SetSectionContext(std::make_shared<SectionMarwenStateContext>(section, provider));
    std::vector<LevelRef> errors;
    Base::Subscription listening = provider->Signals().LevelLoadingError.Subscribe(
        [&](const SectionRef&, const LevelRef& failed) { errors.push_back(failed); });
    // The state is started by hand without a game controller, so the provider's signals are the
    // only place where a loading error can be seen.
    auto state = std::make_shared<LevelMarwenState>(section, level);
    state->Start();
    Step();
    // The error names the level even when it was the section's pack that failed, and it is raised
    // once per attempt.
    EXPECT_EQ(errors, c.loadingError ? std::vector<LevelRef>{level} : std::vector<LevelRef>{});
    ASSERT_TRUE(provider->SectionContext()) << "opened from outside, the level loads its section";
    EXPECT_EQ(provider->SectionContext()->SectionDescription(), section);
    // No window prefab was put in the common pack, so a successful load also covers a missing
    // window: it is logged, and the activity starts regardless.
    if (!c.loadingError) {
      EXPECT_TRUE(Logged("The level window is missing"));
      EXPECT_TRUE(
          std::dynamic_pointer_cast<TestActivityState>(state->Context()->StateMachine().State()))
          << "the activities run without the window";
    }
    state->Dispose();
    // The handler writes to a vector local to this iteration, so it must be disconnected before
    // the next case begins.
    listening.Dispose();
  }
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
