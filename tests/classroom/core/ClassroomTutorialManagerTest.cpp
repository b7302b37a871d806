// The classroom service's tutorial manager: the "MathTutorial" activity put in front of a
// placement test, and the tutorial video an activity asks for, with its exits (the player's back,
// the end of the video, the screen's restart-from-video button, the level screen closing).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/activities/video/ClassroomVideoPlayer.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomTutorialManager.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/classroom/video/VideoLessonFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;

// An activity that asks for nothing and counts its restarts.
class TutorialVideoProbe final : public ClassroomActivityBase {
 public:
  ResultType CheckResult() override { return ResultType::Failed; }
};

class ClassroomTutorialManagerTest : public VideoLessonTest {
 protected:
  void SetUp() override {
    VideoLessonTest::SetUp();
    auto& registry = Base::Reflection::Registry::Global();
    // The registry is global and outlives a single test while SetUp runs before each one, so the
    // module is added only when it is not there yet.
    if (registry.FindModule("Tests.ClassroomTutorialVideo") == nullptr) {
      Base::Reflection::ModuleBuilder m = registry.AddModule(
          {.fullName = "Tests.ClassroomTutorialVideo", .references = {"Classroom_Game_Assembly"}});
      m.Class<TutorialVideoProbe>("Tests.ClassroomTutorialVideo.TutorialVideoProbe")
          .Base<ClassroomActivityBase>()
          .DefaultConstructor();
    }
    tutorial = service->Tutorial();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
    // manager without checking it again.
    ASSERT_TRUE(tutorial);
  }

  // An activity configuration holding descriptors of these names.
  void UseDescriptors(const std::vector<std::string>& names) {
    auto collector =
        Platform::ScriptableObject::CreateInstance<ClassroomActivitiesFolderCollector>();
    std::vector<Ref<ClassroomActivityDescriptor>> descriptors;
    for (const std::string& name : names) {
      auto descriptor = Platform::ScriptableObject::CreateInstance<ClassroomActivityDescriptor>();
      descriptor->SetName(name);
      descriptors.push_back(descriptor);
    }
    collector->SetItems(std::move(descriptors));
    auto config = Platform::ScriptableObject::CreateInstance<ClassroomActivityConfig>();
    config->_activitiesCollector = collector;
    service->SetActivityConfig(config);
  }
  // Completes the current step until the wanted one is reached. It only moves forward, so the
  // store has to stand at or before that step; a caller that may be past it resets the store
  // first.
  void StepTo(TutorialStep step) {
    const auto store = service->LocalData();
    while (store->TutorialStep() != step) store->CompleteStep(store->TutorialStep());
  }
  static std::shared_ptr<ClassroomLevelData> Level(const std::vector<std::string>& configs) {
    auto level = std::make_shared<ClassroomLevelData>();
    level->Id = "MathBlock1Level2";
    for (const std::string& config : configs) {
      ClassroomActivityData activity;
      // Taken before the activity is added, so the ids count from "1".
      activity.Id = std::to_string(level->Activities.size() + 1);
      activity.Config = config;
      level->Activities.push_back(activity);
    }
    return level;
  }
  // An activity of a level, shown on the level screen with these parameters.
  Ref<TutorialVideoProbe> ShowActivity(const Properties& properties) {
    // The level id and the activity id both turn up in the video's title: "Help video: level
    // MathBlock1Level1, activity 3".
    ClassroomActivityData data;
    data.Id = "3";
    data.LevelId = "MathBlock1Level1";
    data.Config = "MathMakeMathrackOneMoreOneLess";
    // The properties have to be in the data before Show, which is what hands them to the activity.
    for (const auto& [name, value] : properties) data.Properties.Set(name, value);
    auto activity = CreateWith<TutorialVideoProbe>("Activity");
    activity->Show(screen, {}, data);
    return activity;
  }
  // Puts one clip per quality under Tutorials and returns properties that hold the bare file
  // names. The folder is added when the video is played: "help_540.y4m" ends up as Root() +
  // "/Tutorials/help_540.y4m".
  Properties TutorialProperties() {
    for (const char* lines : {"360", "540", "720"})
      Clip(std::string("Tutorials/help_") + lines + ".y4m", 0.6);
    return {{"tutorialQuality360", "help_360.y4m"},
            {"tutorialQuality540", "help_540.y4m"},
            {"tutorialQuality720", "help_720.y4m"}};
  }

  std::shared_ptr<ClassroomTutorialManager> tutorial;
};

TEST_F(ClassroomTutorialManagerTest, ThePlacementTestGetsTheTutorialActivityInFrontOnlyOnce) {
  struct Case {
    const char* name;
    TutorialStep step;
    const char* firstConfig;
    bool descriptor;
    bool inserted;
  };
  // An insertion needs three things together: a tutorial that is not over, a placement test as the
  // first activity, and a descriptor for the tutorial activity. The first two rows meet all of
  // them at different steps, and each of the last three breaks exactly one.
  const Case cases[] = {
      {"first step", TutorialStep::ShowIslandAndFirstVideo, "MathPreassesmentAmountDigit", true,
       true},
      {"second step", TutorialStep::ShowNextLevelAndPreactivity, "MathPreassesmentColoring", true,
       true},
      {"tutorial over", TutorialStep::Completed, "MathPreassesmentColoring", true, false},
      {"no placement test first", TutorialStep::ShowNextLevelAndPreactivity,
       "MathMakeMathrackOneMoreOneLess", true, false},
      {"no tutorial descriptor", TutorialStep::ShowNextLevelAndPreactivity,
       "MathPreassesmentColoring", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store keeps its step from one case to the next, and StepTo cannot go back: the fourth
    // case needs the second step right after the third has left the tutorial completed.
    service->LocalData()->Reset();
    StepTo(c.step);
    // The first activity has its descriptor in every case, so only the one for "MathTutorial"
    // varies.
    UseDescriptors(c.descriptor ? std::vector<std::string>{"MathTutorial", c.firstConfig}
                                : std::vector<std::string>{c.firstConfig});
    const auto level = Level({c.firstConfig, "Video"});
    tutorial->InsertTutorialLevelIfNeeded(level);
    ASSERT_EQ(level->Activities.size(), c.inserted ? 3u : 2u);
    if (!c.inserted) continue;
    const ClassroomActivityData& inserted = level->Activities.front();
    EXPECT_EQ(inserted.Config, "MathTutorial");
    // The level's own id, "MathBlock1Level2", with "Tutorial" appended.
    EXPECT_EQ(inserted.LevelId, "MathBlock1Level2Tutorial");
    EXPECT_TRUE(inserted.Id.empty());
    EXPECT_TRUE(inserted.Properties.empty());
    EXPECT_EQ(level->Activities[1].Config, c.firstConfig);
    tutorial->InsertTutorialLevelIfNeeded(level);
    EXPECT_EQ(level->Activities.size(), 3u) << "the tutorial activity is first now";
  }
  // A level without activities has no first one to look at, and a null level has nothing at all;
  // both have to be passed over quietly.
  tutorial->InsertTutorialLevelIfNeeded(Level({}));
  tutorial->InsertTutorialLevelIfNeeded(nullptr);
  EXPECT_EQ(CountLog("not found"), 0) << "a missing tutorial descriptor is no error";
}

TEST_F(ClassroomTutorialManagerTest, TheTutorialVideoPlaysTheActivitysOwnVideoWithItsTitle) {
  using Quarn::Engine::Localization::Localizator;
  // The title is compared as English text, so the language has to be loaded before the video is
  // asked for.
  Localizator::Initialize("English");
  Localizator::LoadLanguage(Localizator::CurrentLanguage());
  const auto activity = ShowActivity(TutorialProperties());
  // The music is switched on first, so that the -80 below comes from the video and not from music
  // that was already off.
  Quarn::Sound::SoundPlayer::Instance()->SetMusicEnabled(true);
  service->OnPlayTutorialVideo(activity);

  // ShowActivity did not set this property; playing the tutorial video writes the title into the
  // activity's own data.
  const std::string* title = activity->Data().Properties.Find("tutorialTitleKey");
  ASSERT_TRUE(title);
  EXPECT_EQ(*title, "Help video: level MathBlock1Level1, activity 3");
  EXPECT_EQ(MusicDecibels(), -80.0f);
  // Checked before the video reaches its playing state: the lesson is hidden and the buttons are
  // swapped as soon as the video is asked for.
  EXPECT_FALSE(ContentShown());
  EXPECT_TRUE(screenView->_restartInTutorialVideoButton->ActiveSelf());
  EXPECT_FALSE(screenView->_acceptButton->ActiveSelf());
  ASSERT_TRUE(WaitForState(States::Play));
  // All three qualities are offered and the 540 clip is the one picked here.
  EXPECT_EQ(View()->VideoUrl(), Root() + "/Tutorials/help_540.y4m");
  EXPECT_EQ(View()->Video()->TitleKey, *title);
  EXPECT_TRUE(View()->_upperTitle->ActiveSelf()) << "the title outlives the video's start";
  EXPECT_EQ(View()->_upperTitleText->Text(), *title);
}

TEST_F(ClassroomTutorialManagerTest, EveryExitOfTheTutorialVideoRestartsTheActivity) {
  struct Case {
    const char* name;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"the back button", [this] { View()->BackClicked(); }},
      {"the restart-from-video button", [this] { screen->CommandRestartFromVideo(); }},
      {"the end of the video", [this] { StepUntil([&] { return restarts > 0; }, 5); }},
  };
  for (const bool soundOn : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (soundOn ? ", sound on" : ", sound off"));
      // The last exit waits until restarts is above zero, so a count left over from the previous
      // case would end its wait at once.
      restarts = 0;
      // The log is cleared for each case, so the single "Ended VideoTutorial" line belongs to this
      // exit alone.
      ClearLog();
      account->IsSoundEnabled().SetValue(soundOn);
      const auto activity = ShowActivity(TutorialProperties());
      service->OnPlayTutorialVideo(activity);
      ASSERT_TRUE(WaitForState(States::Play));
      c.leave();
      EXPECT_EQ(restarts, 1);
      EXPECT_EQ(CountLog("Ended VideoTutorial"), 1);
      // Leaving the video gives the music back only as far as the sound setting allows: 0 with the
      // sound on, still -80 with it off.
      EXPECT_EQ(MusicDecibels(), soundOn ? 0.0f : -80.0f);
      EXPECT_TRUE(ContentShown());
      EXPECT_FALSE(View()->GameObject()->ActiveSelf());
      EXPECT_FALSE(tutorial->VideoPlayer());
      // Nothing is left to end.
      screen->CommandRestartFromVideo();
      EXPECT_EQ(restarts, 1);
      // The next case shows its own activity on the same screen, so this one is removed and a
      // frame is run first.
      activity->CloseAndDestroy();
      Step();
    }
}

TEST_F(ClassroomTutorialManagerTest, LeavingTheLevelDuringTheTutorialVideoGivesTheMusicBack) {
  account->IsSoundEnabled().SetValue(true);
  const auto activity = ShowActivity(TutorialProperties());
  service->OnPlayTutorialVideo(activity);
  ASSERT_TRUE(WaitForState(States::Play));
  EXPECT_EQ(MusicDecibels(), -80.0f);
  // The screen closes while the video is still playing. This has to end the video once and restore
  // the music, as the other exits do, but without a restart.
  screen->Close();
  EXPECT_EQ(MusicDecibels(), 0.0f);
  EXPECT_EQ(CountLog("Ended VideoTutorial"), 1);
  EXPECT_EQ(restarts, 0) << "no activity to start over";
  EXPECT_FALSE(tutorial->VideoPlayer());
}

TEST_F(ClassroomTutorialManagerTest, ATutorialWithoutItsVideoShowsTheScreenAndItsRestartLeaves) {
  // Without the quality properties there is no video to play, so the lesson stays visible. The
  // tutorial still counts as begun: its restart button is shown, and pressing it ends the tutorial
  // and restarts the activity once.
  const auto activity = ShowActivity({});
  service->OnPlayTutorialVideo(activity);
  Step(3);
  EXPECT_TRUE(ContentShown());
  EXPECT_FALSE(View()->Video());
  EXPECT_TRUE(screenView->_restartInTutorialVideoButton->ActiveSelf());
  screen->CommandRestartFromVideo();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(CountLog("Ended VideoTutorial"), 1);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
