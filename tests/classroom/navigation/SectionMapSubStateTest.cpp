// The section map sub-state: what Start shows and points at, level taps (ready, missing bundles,
// locked), entering a level once, the bundles of a level and the effects on the way back.

#include <gtest/gtest.h>

#include "classroom/navigation/ClassroomMapMosselView.h"
#include "classroom/navigation/ClassroomSectionMapBlockView.h"
#include "classroom/navigation/ClassroomSectionMapSubState.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/classroom/navigation/SectionMapTestSupport.h"

namespace Velmoor::App::Classroom::Testing {
namespace MapSubStateCases {

using LevelType = ClassroomSectionMapBlockData::LevelType;
using Animation = ClassroomMapMosselView::Animation;

// Prepare sets out the templates and configuration, StartMap runs a sub-state on them, and its
// callbacks write into selected_ and backs_. A map given to Keep is stopped in TearDown; a test
// that stops and restarts maps by hand leaves Keep out for those.
class SectionMapSubStateTest : public SectionMapTest {
 protected:
  void Prepare(MarkerKind kind = MarkerKind::Plain) {
    MakeTemplates(kind);
    // A section made earlier by the test is kept. Tests that need other results or levels
    // therefore make theirs before they call Prepare.
    if (!section_) MakeDefaultSection();
    neighbours_->MapConfig = mapConfig_;
    config_->_mapViewPrefab = MakeMapViewTemplate();
    neighbours_->BlockId = "MathBlock1";
  }
  // The callbacks are set before Start because Start can itself tap a level in the first tutorial
  // step. They capture the fixture, which outlives the map.
  std::shared_ptr<ClassroomSectionMapSubState> StartMap() {
    auto map = std::make_shared<ClassroomSectionMapSubState>(neighbours_);
    map->OnLevelSelectedAction = [this](const std::shared_ptr<ClassroomLevelData>& level) {
      selected_.push_back(level->Id);
    };
    map->OnBackAction = [this] { ++backs_; };
    map->Start();
    return map;
  }
  ClassroomSectionMapView::LevelViewRef Marker(
      const std::shared_ptr<ClassroomSectionMapSubState>& map, const std::string& id) {
    return map->View()->GetLevelView(id);
  }
  void TearDown() override {
    // The maps are stopped before the base takes down the engine their views live in.
    for (const auto& map : maps_) map->Stop();
    SectionMapTest::TearDown();
  }
  std::shared_ptr<ClassroomSectionMapSubState> Keep(std::shared_ptr<ClassroomSectionMapSubState> map) {
    maps_.push_back(map);
    return map;
  }

  std::vector<std::string> selected_;
  int backs_ = 0;
  std::vector<std::shared_ptr<ClassroomSectionMapSubState>> maps_;
};

TEST_F(SectionMapSubStateTest, StartShowsTheCurrentBlockAndOpensTheTitledWindow) {
  Prepare();
  const auto map = Keep(StartMap());
  EXPECT_EQ(map->SubStateType(), SubStateType::SectionMap);
  EXPECT_EQ(neighbours_->Actualized, 1);
  EXPECT_EQ(neighbours_->NotificationsCleared, 1);
  ASSERT_TRUE(map->View());
  EXPECT_EQ(map->View()->Blocks().size(), 1u);
  EXPECT_EQ(neighbours_->WindowsOpened, 1);
  EXPECT_EQ(map->ViewController(), neighbours_->Controller);
  // The mascot stands on the last available level (the first one, which has no predecessor).
  EXPECT_EQ(map->MosselPosition(), Marker(map, "MathBlock1Level1"));
  EXPECT_NEAR(map->View()->MapCamera->Transform()->Position().x,
              Marker(map, "MathBlock1Level1")->Transform()->Position().x, 1e-4f);
  // Its bundles start downloading at once.
  EXPECT_EQ(neighbours_->ForcedDownloads,
            (std::vector<std::string>{"bananas", "math-common", "common"}));
  // A download by itself must not lead into a level: after three seconds without a tap nothing is
  // selected.
  StepSeconds(3.0f);
  EXPECT_TRUE(selected_.empty());

  // The close button goes back to the list, with the classroom's button sound.
  neighbours_->Controller->Informer()->OnCloseButtonClicked();
  EXPECT_EQ(backs_, 1);
  // Going back lets go of the window's controller, which was the neighbours' own a moment before.
  EXPECT_FALSE(map->ViewController());
  EXPECT_EQ(neighbours_->Sounds, std::vector<std::string>{"button_ui"});
}

TEST_F(SectionMapSubStateTest, InTheFirstTutorialStepTheMapTapsTheFirstLevelItself) {
  Prepare();
  // The bundles are present before Start, so the tap made by the map goes straight on to entering,
  // with no download in between.
  CacheLevelBundles();
  neighbours_->Step = TutorialStep::ShowIslandAndFirstVideo;
  const auto map = Keep(StartMap());
  // True right after Start with no frame passed: the map taps the level during Start itself, which
  // is also why no hand is needed.
  EXPECT_TRUE(map->IsEnteringLevel());
  EXPECT_FALSE(map->View()->TutorHandHierarchy->ActiveSelf());
  StepSeconds(2.0f);
  EXPECT_EQ(selected_, std::vector<std::string>{"MathBlock1Level1"});
  // The last played level is kept in static members, so the next sub-state can compare with it.
  // The -1 says that the level had no result when it was entered.
  EXPECT_EQ(ClassroomSectionMapSubState::LastPlayedLevelId(), "MathBlock1Level1");
  EXPECT_EQ(ClassroomSectionMapSubState::LastPlayedLevelResult(), -1);
  EXPECT_EQ(neighbours_->LastPlayed, Level("MathBlock1Level1"));
  EXPECT_EQ(neighbours_->NewsShown, std::vector<std::string>{"MathSection/MathBlock1"});
  // The lock states were remembered for the opening effects.
  EXPECT_EQ(Level("MathBlock1Level2")->LevelWasLocked, true);
  EXPECT_EQ(Level("MathBlock1Level1")->LevelWasLocked, false);
}

TEST_F(SectionMapSubStateTest, AtTheSecondTutorialStepTheHandPointsAtLevelTwoAndNothingStarts) {
  Prepare();
  CacheLevelBundles();
  // The result 60 on level 1 is what opens level 2.
  Level("MathBlock1Level1")->Result = 60;
  neighbours_->Step = TutorialStep::ShowNextLevelAndPreactivity;
  // The news name level 3, but the hand ends up on level 2: the tutorial step goes before the
  // news.
  neighbours_->NewLevel = "MathBlock1Level3";
  const auto map = Keep(StartMap());
  StepSeconds(3.0f);
  EXPECT_TRUE(selected_.empty());
  EXPECT_TRUE(map->View()->TutorHandHierarchy->ActiveSelf());
  EXPECT_EQ(map->View()->TutorialHandLevel(), Marker(map, "MathBlock1Level2"));
  EXPECT_EQ(neighbours_->Pushes, std::vector<std::string>{"MathSection"});
  // The view ends on the mascot's level: the one before the last available.
  EXPECT_EQ(map->MosselPosition(), Marker(map, "MathBlock1Level1"));
}

TEST_F(SectionMapSubStateTest, ANewLevelFromTheNewsGetsTheHand) {
  Prepare();
  neighbours_->NewLevel = "MathBlock1Level1";
  const auto map = Keep(StartMap());
  EXPECT_EQ(map->View()->TutorialHandLevel(), Marker(map, "MathBlock1Level1"));
  // An id that is not on the map gives no hand and no push, and the start goes on as usual.
  neighbours_->NewLevel = "NoSuchLevel";
  // The first start left its own push in the list, which would hide whether the second one added
  // any.
  neighbours_->Pushes.clear();
  const auto second = Keep(StartMap());
  EXPECT_FALSE(second->View()->TutorialHandLevel());
  EXPECT_TRUE(neighbours_->Pushes.empty());
}

TEST_F(SectionMapSubStateTest, MissingBundlesDownloadAndTheFirstTutorialLevelIsTappedWhenDone) {
  Prepare();
  neighbours_->Step = TutorialStep::ShowIslandAndFirstVideo;
  const auto map = Keep(StartMap());
  const auto first = Marker(map, "MathBlock1Level1");
  EXPECT_FALSE(map->IsEnteringLevel());
  EXPECT_TRUE(Level("MathBlock1Level1")->DownloadingInProgress);
  EXPECT_TRUE(first->IsPollingDownload());
  // The tap of the map and the download started once only.
  EXPECT_EQ(neighbours_->ForcedDownloads.size(), 3u);
  // Polls run during this time but the bundles are still missing, so the level has to stay closed.
  StepSeconds(2.5f);
  EXPECT_TRUE(selected_.empty());
  CacheLevelBundles();
  // One second is enough for the next poll, which finds the bundles, ends the download and lets
  // the map tap the level again by itself.
  StepSeconds(1.0f);
  EXPECT_FALSE(Level("MathBlock1Level1")->DownloadingInProgress);
  EXPECT_TRUE(map->IsEnteringLevel());
  StepSeconds(2.0f);
  EXPECT_EQ(selected_, std::vector<std::string>{"MathBlock1Level1"});
}

TEST_F(SectionMapSubStateTest, MissingBundlesWithoutConnectionShowTheCheckConnectionWindow) {
  Prepare();
  const auto map = Keep(StartMap());
  // The connection is cut after Start, so it is this tap and not the opening of the map that meets
  // the missing network.
  neighbours_->Connection = false;
  map->LevelClickAction(Marker(map, "MathBlock1Level1"));
  EXPECT_EQ(neighbours_->CheckConnectionWindows, 1);
  neighbours_->Connection = true;
  map->LevelClickAction(Marker(map, "MathBlock1Level1"));
  // With the connection back, the tap opens no second window, and as the bundles are still missing
  // it enters no level either.
  EXPECT_EQ(neighbours_->CheckConnectionWindows, 1);
  StepSeconds(2.0f);
  EXPECT_TRUE(selected_.empty());
}

TEST_F(SectionMapSubStateTest, ASecondTapWhileEnteringIsIgnoredSoOnlyOneLevelStarts) {
  // Level 1 has a result and level 2 has none, so both can be entered and neither tap is refused
  // for being locked.
  MakeDefaultSection(50, -1);
  Prepare();
  CacheLevelBundles();
  const auto map = Keep(StartMap());
  // No frame passes between the three taps, so the second and third meet a map that is already
  // entering. The first one wins, and the mascot stays at its level.
  map->LevelClickAction(Marker(map, "MathBlock1Level2"));
  map->LevelClickAction(Marker(map, "MathBlock1Level1"));
  map->LevelClickAction(Marker(map, "MathBlock1Level2"));
  StepSeconds(2.0f);
  EXPECT_EQ(selected_, std::vector<std::string>{"MathBlock1Level2"});
  EXPECT_EQ(map->MosselPosition(), Marker(map, "MathBlock1Level2"));
  // Once the level started, taps count again.
  map->LevelClickAction(Marker(map, "MathBlock1Level1"));
  StepSeconds(2.0f);
  EXPECT_EQ(selected_, (std::vector<std::string>{"MathBlock1Level2", "MathBlock1Level1"}));
}

TEST_F(SectionMapSubStateTest, ALockedLevelNearTheMascotOnlyPlaysItsLockedAnimation) {
  // Each level names the one it waits for. A names itself and is open; Near waits for A and Far
  // for Near, and with no results both are locked. Near is placed 0.5 from A and Far 6 from it, on
  // either side of the distance at which the map has to move.
  MakeSection({{"MathBlock1",
                {"T10"},
                {{"A", "A", 2.0f}, {"Near", "A", 2.5f}, {"Far", "Near", 8.0f}}}});
  Prepare(MarkerKind::Totem);
  const auto map = Keep(StartMap());
  const auto& view = map->View();
  const float cameraX = view->MapCamera->Transform()->Position().x;
  const auto near = Marker(map, "Near").As<ClassroomSectionMapTotemLevelView>();
  map->LevelClickAction(near);
  // Near is in reach, so its locked animation plays within the tap, without a focus and with the
  // mascot standing still.
  EXPECT_TRUE(near->TotemAnimator->GetBool("Tap"));
  EXPECT_FALSE(view->IsFocusing());
  EXPECT_EQ(view->Mossel->CurrentAnimation(), Animation::Idle);

  const auto far = Marker(map, "Far").As<ClassroomSectionMapTotemLevelView>();
  map->LevelClickAction(far);
  EXPECT_EQ(view->Mossel->CurrentAnimation(), Animation::Run);
  EXPECT_TRUE(view->IsFocusing());
  // For a far level the animation is held back until the camera has arrived; played now it would
  // be over before anyone saw it.
  EXPECT_FALSE(far->TotemAnimator->GetBool("Tap"));
  StepSeconds(2.0f);
  EXPECT_GT(view->MapCamera->Transform()->Position().x, cameraX);
  EXPECT_EQ(view->Mossel->CurrentAnimation(), Animation::Idle);
  EXPECT_FLOAT_EQ(view->Mossel->Transform()->LocalScale().x, 1.0f);
  EXPECT_TRUE(far->TotemAnimator->GetBool("Tap"));
  EXPECT_TRUE(selected_.empty());
}

TEST_F(SectionMapSubStateTest, ALevelsBundlesAreOrderedWithoutRepeats) {
  Prepare();
  // This map is never started: the bundle list is worked out from the descriptors alone and needs
  // no view.
  const auto map = std::make_shared<ClassroomSectionMapSubState>(neighbours_);
  neighbours_->Descriptors["Counting"] = {"", {"counting", "common"}};
  ClassroomLevelData level;
  level.Activities = {{"1", "L", "Counting", {}}, {"2", "L", "Video", {}}, {"3", "L", "Bananas", {}}};
  // A bundle keeps the place where it first appears. Counting gives "counting" and "common", Video
  // gives none, and Bananas adds "bananas" and "math-common"; its "common" is already there and is
  // left out.
  EXPECT_EQ(map->GetLevelBundles(level),
            (std::vector<std::string>{"counting", "common", "bananas", "math-common"}));
  level.Activities = {{"2", "L", "Video", {}}};
  EXPECT_TRUE(map->GetLevelBundles(level).empty());
  // A level without bundles counts as ready and gets no checker.
  const auto mapStarted = Keep(StartMap());
  const auto first = Marker(mapStarted, "MathBlock1Level1");
  first->Data()->Activities = level.Activities;
  // The checker is cleared first, because Start may have given the level one for its former
  // activities.
  first->Data()->DownloadBundlesChecker = nullptr;
  mapStarted->LevelClickAction(first);
  EXPECT_FALSE(first->Data()->DownloadBundlesChecker);
  StepSeconds(2.0f);
  EXPECT_EQ(selected_, std::vector<std::string>{"MathBlock1Level1"});
}

TEST_F(SectionMapSubStateTest, BackFromALevelOpensUnlockedLevelsAndShowsMoreStarsEveryTime) {
  MakeDefaultSection(40, -1);
  Prepare(MarkerKind::Totem);
  CacheLevelBundles();
  // Not given to Keep, since this test stops every map it starts.
  auto map = StartMap();
  // Entering the level remembers its result of 40, against which the new one is compared on the
  // way back.
  map->LevelClickAction(Marker(map, "MathBlock1Level1"));
  StepSeconds(2.0f);
  ASSERT_EQ(selected_, std::vector<std::string>{"MathBlock1Level1"});
  map->Stop();
  // The level raised its result from 40 to 80, and level 2 has a result now, which opens the exam.
  Level("MathBlock1Level1")->Result = 80;
  Level("MathBlock1Level2")->Result = 70;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    map = StartMap();
    const auto first = Marker(map, "MathBlock1Level1").As<ClassroomSectionMapTotemLevelView>();
    EXPECT_EQ(first->TotemAnimator->GetInteger("Stars_count"), 2);
    // Expected on both visits: the remembered 40 is not replaced by coming back, so 80 still
    // counts as more stars the second time. The opening of the exam, by contrast, is used up by
    // the first visit.
    EXPECT_TRUE(first->TotemAnimator->GetBool("StarsShowAnimated"));
    const auto exam = Marker(map, "MathBlock1Level3").As<ClassroomSectionMapTotemLevelView>();
    // Opened once: the first visit back plays it, then it is consumed.
    EXPECT_EQ(exam->TotemAnimator->GetInteger("Status"),
              visit == 0 ? 6 : static_cast<int>(ClassroomSectionMapLevelBaseView::StateType::ReadyToPlay));
    EXPECT_EQ(Level("MathBlock1Level3")->LevelWasLocked, false);
    map->Stop();
    // One frame passes between stopping a map and starting the next.
    Step();
  }
  EXPECT_TRUE(neighbours_->Phrases.empty());
}

TEST_F(SectionMapSubStateTest, AnExamFinishedShortOfFullMarksWarnsInsteadOfStars) {
  // Both earlier levels have the result 50, which opens the exam so that it can be entered.
  MakeDefaultSection(50, 50);
  Prepare(MarkerKind::Totem);
  CacheLevelBundles();
  // The fade's callback is now held in PendingFade instead of running at once, so the test can
  // look at the map before and after the cover goes.
  neighbours_->FadeAtOnce = false;
  auto map = StartMap();
  map->LevelClickAction(Marker(map, "MathBlock1Level3"));
  StepSeconds(2.0f);
  ASSERT_EQ(selected_, std::vector<std::string>{"MathBlock1Level3"});
  map->Stop();
  Level("MathBlock1Level3")->Result = 90;
  Level("MathBlock1Level3")->LevelWasCompleted = true;
  map = Keep(StartMap());
  const auto exam = Marker(map, "MathBlock1Level3").As<ClassroomSectionMapTotemLevelView>();
  // The effects wait for the window's cover to fade out.
  EXPECT_FALSE(exam->TotemAnimator->GetBool("Glow"));
  ASSERT_TRUE(neighbours_->PendingFade);
  // Running the held callback stands for the end of the fade and sets off the effects within the
  // call.
  neighbours_->PendingFade();
  EXPECT_EQ(neighbours_->Phrases, std::vector<std::string>{"Classroom_BlockIsNotOpened"});
  EXPECT_TRUE(exam->TotemAnimator->GetBool("Glow"));
  // The result rose to 90, which would otherwise show more stars; for an exam short of full marks
  // the glow and the phrase take their place.
  EXPECT_FALSE(exam->TotemAnimator->GetBool("StarsShowAnimated"));
}

}  // namespace MapSubStateCases
}  // namespace Velmoor::App::Classroom::Testing
