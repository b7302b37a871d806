/*
 * Plays the child's part in the stairs lesson frame by frame and checks how numbered boxes are
 * dealt, placed and judged, how the mascot climbs or falls, and which hints follow a mistake.
 * SetUp builds the scene by hand and keeps in points the positions the mascot may touch. A typical
 * test calls Show, places boxes with Release and runs Accept, where Follow records landings and
 * animator states until the lesson's callback sets ended. ResetState comes after that and deals
 * the values anew, so boxes have to be looked up again through BoxWith.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/numbers/MathMoveNumbersActivity.h"
#include "classroom/activities/numbers/MathMoveNumbersDropPoint.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/numbers/ChoiceSetFixture.h"
#include "tests/classroom/activities/numbers/MathMoveNumbersFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Stairs = MathMoveNumbersActivity;
using ResultType = ClassroomActivityBase::ResultType;

constexpr const char* kStairsTask = "Stairs_Task";
constexpr const char* kStairsDone = "Stairs_Done";
constexpr int kStairsSteps = 5;
// Follow's point indices: the steps' stand points 0..4, then these.
constexpr int kStairsBox6 = 5;
constexpr int kStairsExample0 = 6;
constexpr int kStairsExample1 = 7;
constexpr int kStairsWin = 8;
constexpr int kStairsFloor = 9;

// The steps lie 2 apart and rise by 1, and step k wants the value k + 1. With k = 2 the step is at
// (4, 2), its stand point at (4, 2.5), and it wants a 3. Boxes are found by value, because a box's
// index says nothing about the number dealt to it.
class StairsTest : public MoveNumbersTest {
 protected:
  void SetUp() override {
    MoveNumbersTest::SetUp();
    root = CreateObject("Stairs lesson");
    // The root stays inactive while the lesson is wired and is switched on as the last act of
    // SetUp, so the references, drop points and boxes are in place before the lesson becomes
    // active.
    root->SetActive(false);
    lesson = root->AddComponent<Stairs>();
    lesson->_camera = camera;
    lesson->TaskExplanationPhrase = kStairsTask;
    lesson->CompletedPhrase = kStairsDone;
    mascot = Animated(CreateObject("Mossel", root->Transform()), kStairsMascotController, "Mossel");
    // This start is farther than Follow's 0.05 tolerance from each recorded point, so a mascot
    // that has not moved yet adds no landing.
    mascot->Transform()->SetPosition({-2.0f, 0.0f, 0.0f});
    lesson->_mossel = mascot;
    lesson->_helpHand = CreateObject("HelpHand");
    lesson->_helpHand->SetActive(false);
    lesson->_movingHelpHand = CreateObject("MovingHand");
    lesson->_movingHelpHand->SetActive(false);
    // Phrase names are read from the lesson's own fields, so what is registered here stays equal
    // to what the tests later compare with Speaking().
    Phrases({kStairsTask, kStairsDone, lesson->_letsPlaceNumbersInOrderAudioName,
             lesson->_lookAtNumbersOrderAudioName, lesson->_letsFindStepWithSameNumberAudioName,
             lesson->_andOneMoreAudioName});

    const auto templates = CreateObject("Templates");
    // An inactive parent keeps the template crystal out of the visible scene.
    templates->SetActive(false);
    const auto crystal = CreateObject("Crystal", templates->Transform());
    crystal->AddComponent<Platform::SpriteRenderer>();
    floor = Place("Floor", root->Transform(), {-3.0f, 0.5f, 0.0f});
    for (int k = 0; k < kStairsSteps; ++k) {
      const float x = 2.0f * static_cast<float>(k);
      const float y = static_cast<float>(k);
      const auto stepObject = CreateObject("Step" + std::to_string(k), root->Transform());
      stepObject->Transform()->SetPosition({x, y, 0.0f});
      stepObject->AddComponent<Platform::SpriteRenderer>();
      const auto step = stepObject->AddComponent<MathMoveNumbersDropPoint>();
      step->_value = k + 1;
      step->_crystalTemplate = crystal;
      step->_crystalStep = 0.3f;
      step->StandPoint = Place("StandPoint", stepObject->Transform(), {x, y + 0.5f, 0.0f});
      step->HelpNumber = CreateObject("HelpNumber", stepObject->Transform());
      step->CrystalsLayout = Place("Crystals", stepObject->Transform(), {x, y - 0.5f, 0.0f});
      step->FinishFallPoint = floor;
      lesson->_dropPoints.push_back(step);
      // Stored as a plain value: the entry does not follow the stand point if something moves it
      // later.
      points.push_back(step->StandPoint->Position());
      lesson->_dragBoxes.push_back(
          MakeBox("Box" + std::to_string(k), root->Transform(), {x, -4.0f, 0.0f}));
    }
    lesson->_box6 = Place("Box6", root->Transform(), {10.0f, 5.0f, 0.0f});
    // From here on the order of the pushes has to match the kStairs index constants: box 6,
    // example 0, example 1, win point, floor. A push added in between would shift the later
    // indices and make the expected landings name the wrong places.
    points.push_back(Place("StandPoint", lesson->_box6, {10.0f, 5.5f, 0.0f})->Position());
    CreateObject("HelpNumber", lesson->_box6)->SetActive(false);
    for (int j = 0; j < 2; ++j) {
      const float x = 12.0f + 2.0f * static_cast<float>(j);
      const auto example = Place("Example" + std::to_string(j), root->Transform(), {x, 4.0f, 0.0f});
      points.push_back(Place("StandPoint", example, {x, 4.5f, 0.0f})->Position());
      CreateObject("HelpNumber", example)->SetActive(false);
      lesson->_exampleBoxes.push_back(CreateWith<Platform::RichTextWorld>("Label", example));
    }
    lesson->_finishWinPoint = Place("Win", root->Transform(), {16.0f, 0.0f, 0.0f});
    points.push_back(lesson->_finishWinPoint->Position());
    points.push_back(floor->Position());
    lesson->_dragHandStart = Place("HandStart", root->Transform(), {0.0f, -4.0f, 0.0f});
    lesson->_dragHandTarget = Place("HandTarget", root->Transform(), {0.0f, 0.0f, 0.0f});
    root->SetActive(true);
  }

  void Show(std::vector<std::pair<std::string, std::string>> properties = {}) {
    lesson->Show(screen, {}, DataWith(std::move(properties)));
  }
  // Goes from value to choice index to box, since the boxes and the choice variants share one
  // index. It gives nullptr for a value that was not dealt, which LabelOf accepts but Drop does
  // not.
  Ref<Draggable> BoxWith(int value) const {
    const int index = lesson->Choice().GetChoiceIndexForValue(value);
    return index < 0 ? nullptr : lesson->_dragBoxes[static_cast<std::size_t>(index)];
  }
  // Order matters: a box from the shelf takes the lowest free step, so {2, 1, 3, 4, 5} puts 2 on
  // the bottom step and 1 on the next. The half second afterwards outlasts the 0.4 s a box needs
  // to travel.
  void Release(const std::vector<int>& values) {
    for (int v : values) Drop(BoxWith(v));
    StepSeconds(0.5f);
  }
  // The runner's accept: the climb to its end (true when it ended).
  bool Accept(float seconds = 30.0f) {
    // Old phrases are cut and the records emptied so that assertions see this climb alone. The
    // value of highest is kept, so a test that measures height has to reset it itself.
    ClassroomActivityBase::StopPlayingAllPhrases();
    ended = false;
    landings.clear();
    states.clear();
    lesson->UpdateResult([this] { ended = true; });
    return Follow(mascot, points, seconds, ended);
  }
  // A failed ASSERT_TRUE leaves just this helper, not the calling test, which carries on with its
  // next line; the callers therefore assert FailureCounter straight afterwards.
  void AcceptAndRestart() {
    ASSERT_TRUE(Accept());
    lesson->ResetState(ResultType::Passed);
  }
  bool HelpShown(int step) const {
    return lesson->_dropPoints[static_cast<std::size_t>(step)]->HelpNumber->ActiveSelf();
  }

  Ref<Platform::GameObject> root;
  Ref<Stairs> lesson;
  Ref<Platform::Animator> mascot;
  Ref<Platform::Transform> floor;
  std::vector<Vector3> points;
  // Follow takes this by reference, so the callback's write stops its loop before another frame is
  // stepped. As a member it also outlives the statement that handed out the callback.
  bool ended = false;
};

TEST_F(StairsTest, EachResetDealsTheStepNumbersAndStartDroppedNumbersStandOnTheirSteps) {
  for (const int dropped : {0, 2}) {
    SCOPED_TRACE(dropped);
    Show({{"number", "1"}, {"startDroppedNumbers", std::to_string(dropped)}});
    EXPECT_EQ(lesson->StartDroppedNumbers(), dropped);
    // A multiset keeps duplicates, so a value dealt twice fails the comparison even when all five
    // numbers occur.
    std::multiset<int> values(lesson->Choice().ChoiceVariants.begin(),
                              lesson->Choice().ChoiceVariants.end());
    EXPECT_EQ(values, (std::multiset<int>{1, 2, 3, 4, 5}));
    for (int v = 1; v <= kStairsSteps; ++v) {
      const auto box = BoxWith(v);
      EXPECT_EQ(LabelOf(box), std::to_string(v));
      const int point = lesson->Choice().GetDropPointIndexFromChoiceIndex(
          lesson->Choice().GetChoiceIndexForValue(v));
      // With dropped = 2, the values 1 and 2 must already lie on drop points 0 and 1, while 3 to 5
      // report -1, meaning no step. Three steps are still empty then, which is why the result
      // below is Failed.
      if (v - 1 < dropped) {
        EXPECT_EQ(point, v - 1);
        EXPECT_TRUE(NearPosition(
            box->Transform()->Position(),
            lesson->_dropPoints[static_cast<std::size_t>(v - 1)]->Transform()->Position()));
      } else {
        EXPECT_EQ(point, -1);
      }
    }
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
    EXPECT_EQ(lesson->_dropPoints[2]->Crystals.size(), 3u) << "one crystal per unit";
    EXPECT_FALSE(lesson->_dropPoints[2]->CrystalsLayout->GameObject()->ActiveSelf());
    StepSeconds(kMoveNumbersPhraseSeconds);
  }

  // Boxes the child placed go home in 0.4 s at the next reset, unless they start on a step.
  Release({3, 4, 5});
  // The boxes themselves are remembered, not their values: the reset deals anew, and afterwards
  // BoxWith(3) may return a different box.
  std::vector<Ref<Draggable>> placed = {BoxWith(3), BoxWith(4), BoxWith(5)};
  lesson->ResetState(ResultType::Passed);
  StepSeconds(0.2f);
  // Finds the box's index by searching the lesson's list and reads the shelf position stored under
  // it. The box must be in that list, or the index would run past the end. Shelf positions are
  // compared with local positions.
  const auto shelfOf = [this](const Ref<Draggable>& box) {
    const auto& boxes = lesson->_dragBoxes;
    const auto i =
        static_cast<std::size_t>(std::find(boxes.begin(), boxes.end(), box) - boxes.begin());
    return lesson->Choice().InitialPositions[i];
  };
  int travelling = 0;
  for (const auto& box : placed) {
    const int value = lesson->Choice().ChoiceVariants[static_cast<std::size_t>(
        std::find(lesson->_dragBoxes.begin(), lesson->_dragBoxes.end(), box) -
        lesson->_dragBoxes.begin())];
    // After the reset this box may have been dealt 1 or 2, and those start on steps instead of
    // going home. At most two of the three boxes can be in that position, so at least one must be
    // travelling.
    if (value <= 2) continue;
    ++travelling;
    EXPECT_FALSE(NearPosition(box->Transform()->LocalPosition(), shelfOf(box)))
        << "still on its way";
  }
  EXPECT_GE(travelling, 1);
  // Together with the 0.2 s above this makes 0.45 s, just past the 0.4 s trip.
  StepSeconds(0.25f);
  for (const auto& box : placed) {
    if (lesson->Choice().GetDropPointIndexFromChoiceIndex(
            static_cast<int>(std::find(lesson->_dragBoxes.begin(), lesson->_dragBoxes.end(), box) -
                             lesson->_dragBoxes.begin())) >= 0)
      continue;
    EXPECT_TRUE(NearPosition(box->Transform()->LocalPosition(), shelfOf(box)));
  }
}

TEST_F(StairsTest, AReleasedBoxTakesTheLowestFreeStepAndABoxTakenOffAStepGoesHome) {
  Show({{"number", "1"}});
  Release({2, 1, 3, 4, 5});
  EXPECT_EQ(lesson->Choice().GetValueInDropPoint(0), 2) << "the first release takes the bottom";
  EXPECT_EQ(lesson->Choice().GetValueInDropPoint(1), 1);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);

  const auto two = BoxWith(2);
  // The shelf position is read before the drop and stays valid, since no reset happens in between.
  const Vector3 shelf =
      lesson->Choice()
          .InitialPositions[static_cast<std::size_t>(lesson->Choice().GetChoiceIndexForValue(2))];
  Drop(two);
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->Choice().GetValueInDropPoint(0), -1);
  EXPECT_TRUE(NearPosition(two->Transform()->LocalPosition(), shelf));
  // Box 1 is still on the second step, so this first drop merely sends it home. Dropped again, it
  // takes the free bottom step, and 2 then takes the one above, which completes the order.
  Drop(BoxWith(1));
  StepSeconds(0.5f);
  Drop(BoxWith(1));
  Drop(BoxWith(2));
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

TEST_F(StairsTest, TheSuccessClimbCrossesEveryBoxThenTheExamplesDownAndSpeaksTheSuccess) {
  Show({{"number", "1"}});
  Release({1, 2, 3, 4, 5});
  std::vector<std::string> heard;
  ended = false;
  ClassroomActivityBase::StopPlayingAllPhrases();
  lesson->UpdateResult([this] { ended = true; });
  // Follow runs for a single frame at a time (1/60 s times 60 gives one frame) so that the phrase
  // can be sampled between frames. Its records add up across calls. Equal neighbours in heard are
  // merged, because a phrase lasts many frames. The limit is 1800 frames, or 30 s.
  for (int f = 0; f < 60 * 30 && !ended; ++f) {
    const std::string now = Speaking();
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    Follow(mascot, points, 1.0f / 60.0f, ended);
  }
  ASSERT_TRUE(ended);
  // After box 6 the examples are crossed from the far one back, Example1 before Example0, which
  // matches the spoken 2 and then 1 below.
  EXPECT_EQ(landings, (std::vector<int>{0, 1, 2, 3, 4, kStairsBox6, kStairsExample1,
                                        kStairsExample0, kStairsWin}));
  for (int k = 0; k < kStairsSteps; ++k) EXPECT_TRUE(HelpShown(k)) << k;
  EXPECT_TRUE(lesson->_box6->Find("HelpNumber")->GameObject()->ActiveSelf());
  EXPECT_EQ(heard, (std::vector<std::string>{
                       MoveNumbersNumber(1), MoveNumbersNumber(2), MoveNumbersNumber(3),
                       MoveNumbersNumber(4), MoveNumbersNumber(5), MoveNumbersNumber(6),
                       MoveNumbersNumber(2), MoveNumbersNumber(1), kStairsDone}));
  EXPECT_NE(std::find(states.begin(), states.end(), "Win_end"), states.end());
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(StairsTest, AWrongStepMakesTheMascotFallDownTheStairs) {
  struct Case {
    const char* name;
    std::vector<int> releases;
    bool finishFallPoint;
    std::vector<int> landings;
  };
  // Traced for "fourth": 5 lies on step index 3, so the mascot climbs 0, 1, 2, 3, drops one step
  // to 2, jumps two to 0, and the next jump leaves the stairs for the floor. In "third" it goes
  // from 2 to 1, and two further down is already below the bottom step.
  const std::vector<Case> cases = {
      // One hop from the bottom step to the floor.
      {"bottom", {2, 1, 3, 4, 5}, true, {0, kStairsFloor}},
      // A hop down one step, then two steps a jump, then the floor.
      // An empty top step.
      {"top", {1, 2, 3, 4}, true, {0, 1, 2, 3, 4, 3, 1, kStairsFloor}},
      {"fourth", {1, 2, 3, 5, 4}, true, {0, 1, 2, 3, 2, 0, kStairsFloor}},
      {"third", {1, 2, 4, 3, 5}, true, {0, 1, 2, 1, kStairsFloor}},
      {"in place", {2, 1, 3, 4, 5}, false, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scene, so the fall point is set on the steps again for each of them.
    // Without one the mascot falls where it stands, and the landings end at the wrong step.
    for (const auto& step : lesson->_dropPoints)
      step->FinishFallPoint = c.finishFallPoint ? floor : nullptr;
    Show({{"number", "1"}});
    Release(c.releases);
    ASSERT_EQ(lesson->CheckResult(), ResultType::Failed);
    ASSERT_TRUE(Accept());
    EXPECT_EQ(landings, c.landings);
    EXPECT_NE(std::find(states.begin(), states.end(), "Fall_end"), states.end());
    // The controller loops Fall_move while this flag is set, and from Idle it would start falling
    // again, so a finished fall has to have cleared it.
    EXPECT_FALSE(mascot->GetBool("Fall"));
    EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
    lesson->ResetState(ResultType::Passed);
    EXPECT_TRUE(NearPosition(mascot->Transform()->Position(), lesson->StartPoint()))
        << "a reset brings the mascot back";
    // Two failures in a row start the guided help, as the scripted test below shows. Clearing the
    // counter keeps one case from leading the next into it.
    lesson->FailureCounter = 0;
    StepSeconds(1.0f);
  }
}

TEST_F(StairsTest, AFallFromTheBottomStepIsALowHopAndShowsNoHelpNumber) {
  Show({{"number", "1"}});
  Release({2, 1, 3, 4, 5});
  ended = false;
  lesson->UpdateResult([this] { ended = true; });
  for (int f = 0; f < 60 * 5 && !mascot->GetBool("Fall"); ++f) Step();
  ASSERT_TRUE(mascot->GetBool("Fall"));
  // Forgets heights seen earlier, so that the maximum covers just the part from the start of the
  // fall.
  highest = -1e9f;
  ASSERT_TRUE(Follow(mascot, points, 10.0f, ended));
  // The floor is as high as the bottom step's stand point.
  EXPECT_LE(highest, points[0].y + 0.3f + 0.01f) << "power 0.3";
  // The stand point is at 0.5, so the peak should be near 0.8 and must lie above 0.75 and at most
  // at 0.81. The lower bound is looser because frames 1/60 s apart can miss the exact top of the
  // arc.
  EXPECT_GT(highest, points[0].y + 0.25f);
  EXPECT_FALSE(HelpShown(0)) << "a wrong step gets no help number";
}

TEST_F(StairsTest, AScriptedChildThroughTheHintsAndTheTutorial) {
  Show({{"number", "1"}});
  // The tutorial: the shelf boxes glow, then the steps, then the hand moves every 5 s.
  const auto boxSprite = lesson->_dragBoxes[0]->GetComponent<Platform::SpriteRenderer>();
  const auto stepSprite = lesson->_dropPoints[0]->GetComponent<Platform::SpriteRenderer>();
  float boxAlpha = 1.0f;
  float stepAlpha = 1.0f;
  // The glow comes and goes, so the lowest alpha over 8 s is kept instead of testing one chosen
  // moment.
  for (int f = 0; f < 60 * 8; ++f) {
    Step();
    boxAlpha = std::min(boxAlpha, boxSprite->Color().a);
    stepAlpha = std::min(stepAlpha, stepSprite->Color().a);
  }
  EXPECT_LT(boxAlpha, 0.5f);
  EXPECT_LT(stepAlpha, 0.2f);
  StepSeconds(4.0f);
  // SetUp creates MovingHand without a parent, so finding it under the root also shows that it was
  // placed inside the lesson.
  const auto hand = root->Transform()->Find("MovingHand");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->GameObject()->ActiveSelf());
  Tap();
  // Longer than the 5 s between hand moves: a tutorial still running would have shown the hand
  // again.
  StepSeconds(7.0f);
  EXPECT_FALSE(hand->GameObject()->ActiveSelf()) << "a tap ends the tutorial";

  // The first mistake.
  Release({2, 1, 3, 4, 5});
  AcceptAndRestart();
  ASSERT_EQ(lesson->FailureCounter, 1);
  bool hinted = false;
  for (int f = 0; f < 60 && !hinted; ++f, Step())
    hinted = Speaking() == lesson->_letsPlaceNumbersInOrderAudioName;
  EXPECT_TRUE(hinted);
  StepSeconds(kMoveNumbersPhraseSeconds + 0.1f);

  // The second: crystals counted step by step; the child puts each right box when let.
  Release({5, 4, 3, 2, 1});
  AcceptAndRestart();
  ASSERT_EQ(lesson->FailureCounter, 2);
  std::vector<std::string> heard;
  int taps = 0;
  bool rewound = false;
  std::string before;
  // Each frame samples the phrase, then acts for the child, then steps. The loop ends when the
  // phrase inviting the child to solve it alone is heard, or after 90 s without it.
  for (int frame = 0; frame < 60 * 90 && !rewound; ++frame) {
    const std::string now = Speaking();
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    if (now == config->NowTryToSolveItYourselfAudioName()) rewound = true;
    if (lesson->IsWorkingOnMistakes && !ScreenLocked()) {
      // Puts at most one box per frame, for the lowest step that is not right yet. The steps below
      // it are filled, so once it is empty, the rule of the lowest free step takes the box there.
      for (int k = 0; k < kStairsSteps; ++k) {
        if (lesson->Choice().GetValueInDropPoint(k) == k + 1) continue;
        Drop(BoxWith(k + 1));
        break;
      }
    } else if (lesson->IsWorkingOnMistakes && now == lesson->_letsFindStepWithSameNumberAudioName &&
               before != now) {
      // The prompt began behind the locked screen: it waits for a tap.
      Tap();
      ++taps;
    }
    // Remembering the previous frame's phrase makes the tap happen once, when the prompt starts,
    // and not on each frame it lasts.
    before = now;
    Step();
  }
  ASSERT_TRUE(rewound);
  EXPECT_EQ(taps, 2) << "from the fourth step on the prompt waits for a tap";
  const std::string& find = lesson->_letsFindStepWithSameNumberAudioName;
  const std::string& more = lesson->_andOneMoreAudioName;
  const auto n = [](int v) { return MoveNumbersNumber(v); };
  // A round names its number, asks for the box, counts from 1 up to that number and announces one
  // more. For step 2 that gives 2, find, 1, 2, more. The fifth round has no recount: its prompt is
  // followed directly by the invitation to try alone.
  EXPECT_EQ(heard, (std::vector<std::string>{lesson->_lookAtNumbersOrderAudioName,
                                             n(1),
                                             find,
                                             n(1),
                                             more,
                                             n(2),
                                             find,
                                             n(1),
                                             n(2),
                                             more,
                                             n(3),
                                             find,
                                             n(1),
                                             n(2),
                                             n(3),
                                             more,
                                             n(4),
                                             find,
                                             n(1),
                                             n(2),
                                             n(3),
                                             n(4),
                                             more,
                                             n(5),
                                             find,
                                             config->NowTryToSolveItYourselfAudioName()}));
  for (const auto& box : lesson->_dragBoxes)
    EXPECT_FALSE(box->Enabled()) << "each confirmed box stays";
  // The rewind gives the boxes back to the child within these 8 s, and the checks below expect a
  // fresh unsolved deal with the crystals hidden.
  StepSeconds(8.0f);
  for (const auto& box : lesson->_dragBoxes) EXPECT_TRUE(box->Enabled());
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the rewind dealt anew";
  EXPECT_FALSE(lesson->_dropPoints[4]->CrystalsLayout->GameObject()->ActiveSelf());

  // The child then gets it right.
  StepSeconds(kMoveNumbersPhraseSeconds);
  Release({1, 2, 3, 4, 5});
  ASSERT_TRUE(Accept());
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
}

TEST_F(StairsTest, AControllerWithoutTheNamedStatesEndsTheClimbsLogged) {
  // Only "Idle": the jumps do not wait, and "Idle" never left is given up at the limit.
  Recontrol(mascot, kBareMascotController);
  Show({{"number", "1"}});
  Release({1, 2, 3, 4, 5});
  ASSERT_TRUE(Accept(30.0f));
  EXPECT_GE(CountLog("has no state Jump_move"), 1);
  EXPECT_GE(CountLog("stays in its state Idle"), 1);
  lesson->ResetState(ResultType::Passed);
  Release({2, 1, 3, 4, 5});
  ASSERT_TRUE(Accept(30.0f));
  EXPECT_GE(CountLog("has no state Fall_start"), 1);
}

TEST_F(StairsTest, WithoutAMascotTheClimbsEndAtOnce) {
  // Just the lesson's reference is cleared. The tests' own mascot still exists, so these climbs
  // are watched through ended rather than through Accept.
  lesson->_mossel = nullptr;
  Show({{"number", "1"}});
  Release({1, 2, 3, 4, 5});
  ended = false;
  lesson->UpdateResult([this] { ended = true; });
  // The successful climb may take a little over a second to report its end, whereas the failed one
  // below has to report within a single frame.
  StepSeconds(1.1f);
  EXPECT_TRUE(ended);
  lesson->ResetState(ResultType::Passed);
  Release({2, 1, 3, 4, 5});
  ended = false;
  lesson->UpdateResult([this] { ended = true; });
  Step();
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
