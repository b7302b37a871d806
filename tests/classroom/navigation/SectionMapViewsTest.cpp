// The section map's block and marker views: layout of tiles and markers, the road, the plain
// marker's styles and the totem's stars, effects, disabled look and download polling.

#include <gtest/gtest.h>

#include <cmath>

#include "classroom/navigation/ClassroomSectionMapBlockView.h"
#include "classroom/navigation/ClassroomSectionMapItemView.h"
#include "classroom/navigation/ClassroomSectionMapLevelView.h"
#include "classroom/navigation/ClassroomSectionMapTotemLevelView.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/classroom/navigation/SectionMapTestSupport.h"

namespace Velmoor::App::Classroom::Testing {
namespace MapViewsCases {

using LevelType = ClassroomSectionMapBlockData::LevelType;
using Style = ClassroomSectionMapLevelView::StyleType;
using State = ClassroomSectionMapLevelBaseView::StateType;

// Shared base of the tests below. Templates must exist before a block is built, so a test calls
// MakeTemplates with the marker kind it needs and then LoadBlock, or runs LoadBlock's steps itself
// when it has to change the level data before the markers read it.
class SectionMapViews : public SectionMapTest {
 protected:
  // Makes a section of this one block, clones the block template and loads the clone: graphics
  // from the map's configuration first, then the section's data. Taps on markers end up as level
  // ids in clicks_.
  Platform::Ref<ClassroomSectionMapBlockView> LoadBlock(const TestBlock& block) {
    MakeSection({block});
    const auto view = Platform::Object::Instantiate(blockTemplate_);
    view->Transform()->SetParent(nullptr, false);
    view->Init({}, [this](const ClassroomSectionMapBlockView::LevelViewRef& level) {
      clicks_.push_back(level->Id);
    });
    view->LoadGraphics(*mapData_->Blocks[0], mapConfig_);
    view->LoadData(section_->Blocks[0]);
    return view;
  }
  // Finds a marker by its level id and casts it to T, which has to match the kind given to
  // MakeTemplates.
  template <class T>
  Platform::Ref<T> Marker(const Platform::Ref<ClassroomSectionMapBlockView>& block,
                          const std::string& id) {
    return block->GetLevel(id).template As<T>();
  }
};

// An id without a tile, here "Missing", is skipped and leaves no gap: four ids give three tiles,
// and T5 starts where T10 ends.
TEST_F(SectionMapViews, TilesFollowEachOtherByTheirWidths) {
  MakeTemplates(MarkerKind::Plain);
  const auto block = LoadBlock({"MathBlock1", {"T10", "Missing", "T5", "T8"}, {}});
  ASSERT_EQ(block->Tiles().size(), 3u);
  EXPECT_FLOAT_EQ(block->Tiles()[0]->Transform()->LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(block->Tiles()[1]->Transform()->LocalPosition().x, 10.23f);
  EXPECT_FLOAT_EQ(block->Tiles()[2]->Transform()->LocalPosition().x, 15.23f);
  // The width is the sum of the tiles': 10.23 + 5 + 8 = 23.23, so T8, which starts at 15.23, ends
  // exactly at the block's edge.
  EXPECT_FLOAT_EQ(block->Width(), 23.23f);
  // A tile view made without a template already has a width, the same 10.23 that T10 takes up
  // above.
  EXPECT_EQ(ClassroomSectionMapTileView().Width, 10.23f);
}

TEST_F(SectionMapViews, TheRoadLinksMarkersByTheirPreviousIds) {
  MakeTemplates(MarkerKind::Plain);
  // A names itself, B names nobody known, C and D both name A: D, the later, is A's next.
  const auto block = LoadBlock({"MathBlock1",
                                {"T10"},
                                {{"A", "A", 1.0f}, {"B", "Nobody", 2.0f}, {"C", "A", 3.0f},
                                 {"D", "A", 4.0f}}});
  const auto a = block->GetLevel("A"), b = block->GetLevel("B"), c = block->GetLevel("C"),
             d = block->GetLevel("D");
  // Naming oneself and naming an unknown id both leave the previous link empty, so a road may have
  // more than one marker without a predecessor.
  EXPECT_FALSE(a->PreviousLevel);
  EXPECT_FALSE(b->PreviousLevel);
  // The links are not symmetrical: C leads back to A, but A leads on to D. A walk forward from A
  // therefore misses C.
  EXPECT_EQ(c->PreviousLevel, a);
  EXPECT_EQ(d->PreviousLevel, a);
  EXPECT_EQ(a->NextLevel, d);
  EXPECT_EQ(block->FirstLevel, a);
  // B is the earliest marker in the list that no other marker names as its previous, and it counts
  // as the last level although D stands later in the list and further along the road.
  EXPECT_EQ(block->LastLevel, b);
  // Later markers draw over earlier ones; each is named by its level.
  EXPECT_EQ(a->Renderer->SortingOrder(), 10);
  // The order is 10 plus the marker's place in the list: A at 0 gets 10, D at 3 gets 13.
  EXPECT_EQ(d->Renderer->SortingOrder(), 13);
  EXPECT_EQ(d->GameObject()->Name(), "D");
  EXPECT_FLOAT_EQ(d->Transform()->LocalPosition().x, 4.0f);
}

// One row of the style table: the level's state going in, the look expected of the marker coming
// out.
struct StyleCase {
  // Becomes the suffix of the test's name, so it must be unique and hold nothing but letters,
  // digits and underscores, as gtest demands.
  const char* name;
  LevelType type;
  // Percent reached; -1 stands for a level never played, which differs from a played level with 0.
  std::int32_t result;
  bool locked;
  bool comingSoon;
  // The one style whose back may be active; the backs of the others must be off.
  Style back;
  // True when the style shows IconCompleted in place of Icon; the two are never expected together.
  bool completedIcon;
};

class PlainMarkerStyles : public SectionMapViews,
                          public ::testing::WithParamInterface<StyleCase> {};

// Goes through the marker's whole style list, not just the current style, so a style left switched
// on by mistake also fails the test.
TEST_P(PlainMarkerStyles, ShowTheStyleOfTheLevelsState) {
  const StyleCase& c = GetParam();
  MakeTemplates(MarkerKind::Plain);
  MakeSection({{"MathBlock1", {"T10"}, {{"L", "L", 1.0f, c.type, c.result}}}});
  // The flags go straight into the level's data after MakeSection and before LoadData, since the
  // marker chooses its style while loading. LoadBlock would load too early for that.
  const auto data = Level("L");
  data->Locked = c.locked;
  data->ComingSoon = c.comingSoon;
  const auto block = Platform::Object::Instantiate(blockTemplate_);
  block->LoadGraphics(*mapData_->Blocks[0], mapConfig_);
  block->LoadData(section_->Blocks[0]);
  const auto marker = block->GetLevel("L").As<ClassroomSectionMapLevelView>();
  // Asserted rather than expected because the next line reads through the style.
  ASSERT_TRUE(marker->CurrentStyle());
  EXPECT_EQ(marker->CurrentStyle()->Type, c.back);
  for (const auto& style : marker->Styles) {
    EXPECT_EQ(style.Back->ActiveSelf(), style.Type == c.back) << static_cast<int>(style.Type);
    EXPECT_EQ(style.Icon->ActiveSelf(), style.Type == c.back && !c.completedIcon);
    EXPECT_EQ(style.IconCompleted->ActiveSelf(), style.Type == c.back && c.completedIcon);
  }
  // A star's fill is its x scale. A lock or "coming soon" empties it whatever the result:
  // LockedExam has 40 and shows the completed icon, yet its first star stays at zero.
  const float filled = marker->Stars[0]->LocalScale().x;
  EXPECT_EQ(filled > 0.0f, c.result > 0 && !c.locked && !c.comingSoon);
}

// Two rows settle which state wins. ComingSoonExam is also locked, and coming soon takes
// precedence; LockedExam has been played, and keeps the completed icon on the disabled exam style.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainMarkerStyles,
    ::testing::Values(
        StyleCase{"NeverPlayedTask", LevelType::Required, -1, false, false, Style::Task, false},
        StyleCase{"PlayedTask", LevelType::Required, 50, false, false, Style::Task, true},
        StyleCase{"OpenExam", LevelType::Exam, -1, false, false, Style::Exam, false},
        StyleCase{"LockedTask", LevelType::Required, -1, true, false, Style::Disabled, false},
        StyleCase{"LockedExam", LevelType::Exam, 40, true, false, Style::Exam_Disabled, true},
        StyleCase{"ComingSoonExam", LevelType::Exam, -1, true, true, Style::Exam_CommingSoon,
                  false},
        StyleCase{"Placement", LevelType::Preassesment, -1, false, false, Style::Preassesment,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// With three stars a share is 33.3 %, and a star counts once its share is fully reached: 33 gives
// 0 and 34 gives 1, 67 gives 2, and the third needs the full 100. The -1 of an unplayed level
// counts as none.
TEST_F(SectionMapViews, TotemStarsCountByEqualShares) {
  MakeTemplates(MarkerKind::Totem);
  const auto& totem = *markerTemplate_.As<ClassroomSectionMapTotemLevelView>();
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {33, 0}, {34, 1},
                                       {67, 2}, {99, 2}, {100, 3}};
  for (const auto& [percent, stars] : cases) EXPECT_EQ(totem.GetStarsCount(percent), stars) << percent;
}

// TurnOnStarsEffect takes the result from before the last play and compares its whole stars with
// those of the level's present result.
TEST_F(SectionMapViews, TotemPlaysTheStarsShowOnlyForMoreWholeStars) {
  MakeTemplates(MarkerKind::Totem);
  const auto block = LoadBlock({"MathBlock1",
                                {"T10"},
                                {{"Task", "Task", 1.0f, LevelType::Required, 80},
                                 {"Exam", "Task", 2.0f, LevelType::Exam, 80},
                                 {"Placement", "Exam", 3.0f, LevelType::Preassesment, 80}}});
  const auto task = Marker<ClassroomSectionMapTotemLevelView>(block, "Task");
  // 10 % is no whole star and 80 % is two, so the show starts and the animator is given the new
  // count, 2.
  task->TurnOnStarsEffect(80 - 70);  // 10 % → 80 %
  EXPECT_TRUE(task->TotemAnimator->GetBool("StarsShowAnimated"));
  EXPECT_EQ(task->TotemAnimator->GetInteger("Stars_count"), 2);
  // The flag stays set until the animation reports its end; firing the event by hand stands in for
  // the animator reaching that point.
  FireReactors(task->TotemAnimator, "StarsShowEnded");
  EXPECT_FALSE(task->TotemAnimator->GetBool("StarsShowAnimated"));

  // Reset by hand so that the 2 read below can come only from the second call, which goes from one
  // star (40 %) to two (80 %).
  task->TotemAnimator->SetInteger("Stars_count", 0);
  task->TurnOnStarsEffect(40);
  EXPECT_EQ(task->TotemAnimator->GetInteger("Stars_count"), 2);

  // From 80 % to 90 % the result improves but the whole stars stay at two. Both parameters are
  // cleared first, so any write by the call would show.
  task->TotemAnimator->SetInteger("Stars_count", 0);
  task->TotemAnimator->SetBool("StarsShowAnimated", false);
  Level("Task")->Result = 90;
  task->TurnOnStarsEffect(80);
  EXPECT_EQ(task->TotemAnimator->GetInteger("Stars_count"), 0);
  EXPECT_FALSE(task->TotemAnimator->GetBool("StarsShowAnimated"));

  // Exams and placements rise from 0 to 80 % here, which would be two more stars for a task, and
  // still play no show.
  for (const char* id : {"Exam", "Placement"}) {
    const auto marker = Marker<ClassroomSectionMapTotemLevelView>(block, id);
    marker->TurnOnStarsEffect(0);
    EXPECT_FALSE(marker->TotemAnimator->GetBool("StarsShowAnimated")) << id;
  }
}

TEST_F(SectionMapViews, TotemSkinsAndStatesFollowTheLevel) {
  MakeTemplates(MarkerKind::Totem);
  const auto block = LoadBlock({"MathBlock1",
                                {"T10"},
                                {{"Video", "Video", 1.0f, LevelType::Required, -1,
                                  ClassroomLevelIcon::Video},
                                 {"Done", "Video", 2.0f, LevelType::Required, 50},
                                 {"Exam", "Done", 3.0f, LevelType::Exam}}});
  const auto video = Marker<ClassroomSectionMapTotemLevelView>(block, "Video");
  // The skin follows the icon for the video task, while the exam below gets its skin from its
  // type; the plain task has skin 1.
  EXPECT_EQ(video->TotemAnimator->GetInteger("Skin"), 3);
  EXPECT_EQ(video->TotemAnimator->GetInteger("Status"), static_cast<int>(State::ReadyToPlay));
  const auto done = Marker<ClassroomSectionMapTotemLevelView>(block, "Done");
  EXPECT_EQ(done->TotemAnimator->GetInteger("Skin"), 1);
  EXPECT_EQ(done->TotemAnimator->GetInteger("Status"), static_cast<int>(State::Completed));
  EXPECT_TRUE(done->Stars[0]->GameObject()->ActiveSelf());
  // 50 % of three stars is 1.5, so the first mask is full and the third empty. The second, partly
  // filled, is not checked.
  EXPECT_FLOAT_EQ(done->StarsMasks[0]->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(done->StarsMasks[2]->LocalScale().x, 0.0f);
  const auto exam = Marker<ClassroomSectionMapTotemLevelView>(block, "Exam");
  EXPECT_EQ(exam->TotemAnimator->GetInteger("Skin"), 7);
  EXPECT_FALSE(exam->Stars[0]->GameObject()->ActiveSelf());
}

// Follows one marker through its whole cycle: locked by the level before it, given the disabled
// material, then opened and given back its own.
TEST_F(SectionMapViews, ALockedTotemTurnsDisabledAFrameLaterAndBackWhenItOpens) {
  MakeTemplates(MarkerKind::Totem);
  const auto block =
      LoadBlock({"MathBlock1", {"T10"}, {{"A", "A", 1.0f}, {"B", "A", 2.0f}}});
  const auto b = Marker<ClassroomSectionMapTotemLevelView>(block, "B");
  // The totem's own material is the key under which the renderer looks up an override; no override
  // means that the totem is drawn with its own look.
  const auto& own = b->TotemMaterials[0];
  // Locked by its never-played predecessor.
  section_->Blocks[0]->UpdateState(true);
  // UpdateState changes the level's data, not the marker, so B is loaded again to take over the
  // lock.
  b->LoadData(Level("B"));
  EXPECT_EQ(b->TotemAnimator->GetInteger("Status"), static_cast<int>(State::Blocked));
  EXPECT_TRUE(b->TotemAnimator->GetBool("NoMove"));
  // The status changes at once but the material does not; the override shows up after the frames
  // stepped below. A check without stepping would still see the old look.
  EXPECT_FALSE(b->TotemMecanim->MaterialOverride(own));
  Step(2);
  EXPECT_EQ(b->TotemMecanim->MaterialOverride(own), b->Skins[0].DisableMaterials[0]);

  // Opened on return from A: the opening effect, then the ready look at "UnlockedCompleted".
  Level("A")->Result = 50;
  Level("B")->LevelWasLocked = false;
  section_->Blocks[0]->UpdateState(true);
  // No LoadData this time: the effect itself takes the marker out of its blocked state, first to
  // Unlocking and, when the animation reports its end, to ReadyToPlay.
  b->TurnOnOpenEffect();
  EXPECT_EQ(b->TotemAnimator->GetInteger("Status"), static_cast<int>(State::Unlocking));
  FireReactors(b->TotemAnimator, "UnlockedCompleted");
  EXPECT_EQ(b->TotemAnimator->GetInteger("Status"), static_cast<int>(State::ReadyToPlay));
  EXPECT_FALSE(b->TotemMecanim->MaterialOverride(own));
  EXPECT_FALSE(b->TotemAnimator->GetBool("NoMove"));
}

// The glow is for exams; the same call on a task leaves the flag unset.
TEST_F(SectionMapViews, AnExamGlowsForThreeSecondsWhenNotComplete) {
  MakeTemplates(MarkerKind::Totem);
  const auto block = LoadBlock({"MathBlock1",
                                {"T10"},
                                {{"Task", "Task", 1.0f}, {"Exam", "Task", 2.0f, LevelType::Exam}}});
  const auto task = Marker<ClassroomSectionMapTotemLevelView>(block, "Task");
  task->TurnOnNotCompleteEffect();
  EXPECT_FALSE(task->TotemAnimator->GetBool("Glow"));
  const auto exam = Marker<ClassroomSectionMapTotemLevelView>(block, "Exam");
  exam->TurnOnNotCompleteEffect();
  EXPECT_TRUE(exam->TotemAnimator->GetBool("Glow"));
  // The two steps bracket the limit: at 2.9 s the glow is still on, at 3.1 s it is off.
  StepSeconds(2.9f);
  EXPECT_TRUE(exam->TotemAnimator->GetBool("Glow"));
  StepSeconds(0.2f);
  EXPECT_FALSE(exam->TotemAnimator->GetBool("Glow"));
}

// The callback waits for the animation: not called on the start, called once when "TapEnded"
// fires.
TEST_F(SectionMapViews, LockedAnimationAnswersAtTheTapEnd) {
  MakeTemplates(MarkerKind::Totem);
  const auto block = LoadBlock({"MathBlock1", {"T10"}, {{"A", "A", 1.0f}}});
  const auto a = Marker<ClassroomSectionMapTotemLevelView>(block, "A");
  int ended = 0;
  a->PlayLockedAnimation([&ended] { ++ended; });
  EXPECT_EQ(ended, 0);
  FireReactors(a->TotemAnimator, "TapEnded");
  EXPECT_EQ(ended, 1);
}

// Both kinds get the same level, already downloading when it is loaded. The plain marker picks the
// polling up again, the totem shows neither progress nor the Downloading status.
TEST_F(SectionMapViews, APlainMarkerResumesPollingADownloadInProgressButATotemDoesNot) {
  for (const MarkerKind kind : {MarkerKind::Plain, MarkerKind::Totem}) {
    SCOPED_TRACE(kind == MarkerKind::Plain ? "plain" : "totem");
    MakeTemplates(kind);
    MakeSection({{"MathBlock1", {"T10"}, {{"A", "A", 1.0f}}}});
    const auto data = Level("A");
    data->DownloadingInProgress = true;
    // The poll asks this function for the state of the bundles, so the test decides when the
    // download ends by filling CachedBundles.
    data->DownloadBundlesChecker = [this] { return neighbours_->GetBundlesState({"bananas"}); };
    const auto block = Platform::Object::Instantiate(blockTemplate_);
    block->LoadGraphics(*mapData_->Blocks[0], mapConfig_);
    block->LoadData(section_->Blocks[0]);
    const auto marker = block->GetLevel("A");
    const bool plain = kind == MarkerKind::Plain;
    EXPECT_EQ(marker->IsPollingDownload(), plain);
    if (plain) {
      const auto view = marker.As<ClassroomSectionMapLevelView>();
      EXPECT_TRUE(view->DownloadProgress->ActiveSelf());
      // Styles is indexed by the enum's value, which holds as long as the template lists its
      // styles in the enum's order.
      EXPECT_TRUE(view->Styles[static_cast<int>(Style::Downloading)].Back->ActiveSelf());
      // Finished: the flag clears, the level's own look comes back, polling stops.
      neighbours_->CachedBundles = {"bananas"};
      // Long enough for a poll to run after the bundle was cached; that poll notices the end and
      // clears the flag.
      StepSeconds(1.1f);
      EXPECT_FALSE(data->DownloadingInProgress);
      EXPECT_FALSE(view->DownloadProgress->ActiveSelf());
      EXPECT_TRUE(view->Styles[static_cast<int>(Style::Task)].Back->ActiveSelf());
      EXPECT_FALSE(marker->IsPollingDownload());
    } else {
      const auto totem = marker.As<ClassroomSectionMapTotemLevelView>();
      EXPECT_FALSE(totem->DownloadProgress->ActiveSelf());
      EXPECT_NE(totem->TotemAnimator->GetInteger("Status"), static_cast<int>(State::Downloading));
    }
    // Without this the totem's pass would find the bundle cached from the start and prove nothing
    // about a download in progress.
    neighbours_->CachedBundles.clear();
    Platform::Object::Destroy(block->GameObject());
    Platform::Object::Destroy(templates_);
    // The next pass calls MakeTemplates again and needs a fresh parent in place of the destroyed
    // one.
    templates_ = CreateObject("Templates");
    Step();
  }
}

// The map's configuration still lists "Ghost", so LoadGraphics makes its marker, but LoadData
// finds no level to give it.
TEST_F(SectionMapViews, AMarkerPassesTapsAndIgnoresThemWithoutALevel) {
  MakeTemplates(MarkerKind::Plain);
  MakeSection({{"MathBlock1", {"T10"}, {{"A", "A", 1.0f}, {"Ghost", "A", 2.0f}}}});
  // The block data lacks "Ghost".
  section_->Blocks[0]->Levels.pop_back();
  const auto block = Platform::Object::Instantiate(blockTemplate_);
  block->Init({}, [this](const ClassroomSectionMapBlockView::LevelViewRef& level) {
    clicks_.push_back(level->Id);
  });
  block->LoadGraphics(*mapData_->Blocks[0], mapConfig_);
  block->LoadData(section_->Blocks[0]);
  const auto ghost = block->GetLevel("Ghost");
  EXPECT_FALSE(ghost->Data());
  Platform::PointerEventData tap{Platform::Ref<Platform::EventSystem>{}};
  block->GetLevel("A")->OnPointerClick(tap);
  ghost->OnPointerClick(tap);
  // Two taps, one click: the marker without data passes nothing on.
  EXPECT_EQ(clicks_, std::vector<std::string>{"A"});
  EXPECT_TRUE(ExpectLog("OnPointerClick A"));
}

}  // namespace MapViewsCases
}  // namespace Velmoor::App::Classroom::Testing
