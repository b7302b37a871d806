// The summative plate base: its looping number drum, the drop and give-back choreographies, the
// judgement and its result details, played by a scripted child on a drum built in code.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/Any.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/level/ExamLevelAnalyzerBase.h"
#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Transform.h"
#include "tests/classroom/activities/summative/SummativeDrumFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace summative_block1_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;

// The drum runs from 10 down to 1, and the lesson counts values by index: number = 10 - index, so
// index 0 is 10, index 7 is 3 and index 9 is 1. The helpers below convert both ways with this
// constant.
constexpr int kValues = 10;

class SummativeBlock1Test : public SummativeDrumTest {
 protected:
  // Stores the new lesson in the member that the helpers below read, so a test that shows several
  // plates destroys each one itself before the next.
  Ref<MathSummativeBlock1Activity> ShowPlate(const Properties& properties = {{"number", "3"}},
                                             int tiles = 5) {
    lesson = MakeLesson<MathSummativeBlock1Activity>("Summative lesson", tiles);
    ShowLesson(*lesson, properties);
    return lesson;
  }
  // "D3" drops tile 3 on the plate, "F3" lets it go far off, "N3" taps it, "U" and "W" tap the
  // up and down arrows, "T" taps the plate.
  void Play(const std::string& actions) {
    std::istringstream words(actions);
    std::string action;
    while (words >> action) {
      SCOPED_TRACE(action);
      // The digits are a tile index, not the number on the tile: on a fresh drum "D3" drops the
      // tile that shows 1. One-letter actions leave -1, which their cases do not use.
      const int tile = action.size() > 1 ? std::stoi(action.substr(1)) : -1;
      switch (action[0]) {
        case 'D': DropOnPlate(tile); break;
        case 'F': DropFarOff(tile); break;
        case 'N':
          lesson->Numbers()[static_cast<std::size_t>(tile)]->ButtonClickHandler();
          Settle();
          break;
        case 'U': ArrowUp(); break;
        case 'W': ArrowDown(); break;
        case 'T': TapPlate(); break;
        // FAIL returns from Play alone; the calling test goes on with the failure recorded.
        default: FAIL() << "unknown action " << action;
      }
    }
  }
  // Walking the tiles on screen from the bottom the value index rises by one, skipping exactly
  // the taken value; no tile shows it; every tile sits at its slot, shown, inside the mask.
  ::testing::AssertionResult DrumIsWhole() const {
    const std::vector<int> reading = ScreenReading();
    const int taken = lesson->SelectedIndex();
    for (std::size_t i = 0; i < reading.size(); ++i) {
      const int index = kValues - reading[i];
      if (index == taken) return ::testing::AssertionFailure() << "a tile shows the taken value";
      if (i + 1 == reading.size()) break;
      const int next = kValues - reading[i + 1];
      // With 2 taken, index 8, the reading 4 3 1 10 9 has the indexes 6 7 9 0 1. The step from 7
      // to 9 must be 2 because 8 is gone, and the step from 9 to 0 is 1 modulo 10. With nothing
      // taken the value is -1, which no remainder here equals, so the expected step is 1
      // throughout.
      const int expected = (index + 1) % kValues == taken ? 2 : 1;
      // Adding kValues keeps the left side from going negative, as a C++ remainder takes the sign
      // of the dividend: 0 - 9 would give -9 and not 1.
      if ((next - index + kValues) % kValues != expected)
        return ::testing::AssertionFailure() << "tiles " << reading[i] << " and " << reading[i + 1]
                                             << " with " << taken << " taken";
    }
    for (std::size_t j = 0; j < lesson->Numbers().size(); ++j) {
      const auto& number = lesson->Numbers()[j];
      if (!number->GameObject()->ActiveInHierarchy())
        return ::testing::AssertionFailure() << "tile " << j << " is hidden";
      if (Platform::Vector3::Distance(lesson->DraggableObjects()[j]->Transform()->LocalPosition(),
                                      {}) > 1e-3f)
        return ::testing::AssertionFailure() << "tile " << j << " is off its slot";
    }
    if (BlockShown()) return ::testing::AssertionFailure() << "the blocker is still shown";
    return ::testing::AssertionSuccess();
  }
  bool Enabled(const Ref<Platform::Animator>& animator) const {
    return animator->GetBool(MathSummativeBlock1Activity::EnabledParameter);
  }
  // Gives -1 when nothing is taken, the value PlateNumber gives for an empty plate, so the two can
  // be compared directly.
  int TakenNumber() const {
    return lesson->SelectedIndex() < 0 ? -1 : kValues - lesson->SelectedIndex();
  }

  Ref<MathSummativeBlock1Activity> lesson;
};

TEST_F(SummativeBlock1Test, EveryResetShowsTheDrumFromTenDownWithTileTwoCentredAndNothingTaken) {
  // "maxNumber" has no say: the drum always holds 10 .. 1.
  ShowPlate({{"number", "3"}, {"maxNumber", "5"}});
  EXPECT_EQ(TileNumbers(), (std::vector<int>{4, 3, 2, 1, 10}));
  EXPECT_EQ(ScreenReading(), (std::vector<int>{4, 3, 2, 1, 10}));
  EXPECT_EQ(lesson->CenteredChildIndex(), 2);
  EXPECT_EQ(CentredTile(), 2);
  EXPECT_EQ(lesson->MaxNumber(), 10);
  EXPECT_EQ(PlateNumber(), -1);
  EXPECT_EQ(lesson->SelectedIndex(), -1);
  EXPECT_TRUE(Enabled(lesson->_plateAnimator));
  EXPECT_TRUE(Enabled(lesson->_arrowUpAnimator));
  EXPECT_TRUE(Enabled(lesson->_arrowDownAnimator));
  EXPECT_FALSE(BlockShown());

  // Tapping just the up arrow ends the animations of both arrows. The taps also scroll the drum
  // away from its first position, so the reset has something to put back.
  Play("D2 U U");
  EXPECT_FALSE(Enabled(lesson->_plateAnimator)) << "the first drop ends the plate's animation";
  EXPECT_FALSE(Enabled(lesson->_arrowUpAnimator)) << "the first arrow tap ends the arrows'";
  EXPECT_FALSE(Enabled(lesson->_arrowDownAnimator));
  const auto slots = drum.layout->Children();

  lesson->ResetState(ResultType::Passed);
  EXPECT_EQ(TileNumbers(), (std::vector<int>{4, 3, 2, 1, 10}));
  EXPECT_EQ(ScreenReading(), (std::vector<int>{4, 3, 2, 1, 10})) << "the tiles back in place";
  EXPECT_EQ(drum.layout->Children(), slots) << "the same tiles, not new ones";
  EXPECT_EQ(lesson->CenteredChildIndex(), 2);
  EXPECT_EQ(PlateNumber(), -1);
  EXPECT_EQ(lesson->SelectedIndex(), -1);
  EXPECT_TRUE(Enabled(lesson->_plateAnimator));
  EXPECT_TRUE(Enabled(lesson->_arrowUpAnimator));
  EXPECT_TRUE(DrumIsWhole());
}

// Each row plays from a fresh drum; the last action is the row's case. Tiles are listed by tile
// index; with nothing scrolled tile 2 is the centre C.
TEST_F(SummativeBlock1Test, DropsAndTapsFollowTheChoreographyTables) {
  struct Case {
    const char* row;
    const char* actions;
    std::vector<int> tiles;
    int plate;
    int taken;
    int centre;
  };
  // Row "D2": tile 2 shows 2, so the plate takes it, and tiles 2, 3 and 4 change from 2, 1, 10 to
  // 1, 10, 9. Row "D2 U U" goes on from 4 3 1 10 9: the two lowest tiles, 0 and 1, wrap to the top
  // and become 8 and 7, so the screen reads 1 10 9 8 7 with tile 4 in the middle.
  const std::vector<Case> cases = {
      {"C+1 on an empty plate", "D3", {4, 3, 2, 10, 9}, 1, 1, 2},
      {"C+1, new = old+2", "D1 D3", {4, 3, 2, 10, 9}, 1, 1, 2},
      {"C+1, new = old+3", "D1 D1 D3", {4, 3, 2, 10, 9}, 1, 1, 2},
      {"C+1, any other", "D1 D1 D0 D3", {4, 3, 2, 10, 9}, 1, 1, 2},
      {"C on an empty plate", "D2", {4, 3, 1, 10, 9}, 2, 2, 2},
      {"C, new = old-2", "D3 D3 D2", {4, 3, 1, 10, 9}, 2, 2, 2},
      {"C, new = old+2", "D1 D1 D2", {4, 3, 1, 10, 9}, 2, 2, 2},
      {"C, any other", "D1 D1 D0 D2", {4, 3, 1, 10, 9}, 2, 2, 2},
      {"C-1 on an empty plate", "D1", {5, 4, 2, 1, 10}, 3, 3, 2},
      {"C-1, new = old-2", "D3 D1", {5, 4, 2, 1, 10}, 3, 3, 2},
      {"C-1, new = old-3", "D3 D3 D1", {5, 4, 2, 1, 10}, 3, 3, 2},
      {"C-1, any other", "D1 D1 D0 D1", {5, 4, 2, 1, 10}, 3, 3, 2},
      {"a neighbour of the plate's value, back", "D1 D1", {5, 3, 2, 1, 10}, 4, 4, 2},
      {"a neighbour of the plate's value, forward", "D2 D2", {4, 3, 2, 10, 9}, 1, 1, 2},
      {"tap, item = old+1", "D1 T", {4, 3, 2, 1, 10}, -1, -1, 2},
      {"tap, item = old-1", "D3 T", {4, 3, 2, 1, 10}, -1, -1, 2},
      {"tap, item = old+2", "D1 D1 T", {4, 3, 2, 1, 10}, -1, -1, 2},
      {"tap, item = old-2", "D3 D3 T", {4, 3, 2, 1, 10}, -1, -1, 2},
      {"tap, any other", "D1 D1 D0 T", {4, 3, 2, 1, 10}, -1, -1, 2},
      {"tap on an empty plate", "T", {4, 3, 2, 1, 10}, -1, -1, 2},
      {"released off the plate", "F2", {4, 3, 2, 1, 10}, -1, -1, 2},
      {"scrolled up over the taken value", "D2 U U", {8, 7, 1, 10, 9}, 2, 2, 4},
      {"scrolled down over the taken value", "D2 W W W", {4, 3, 7, 6, 5}, 2, 2, 4},
      {"scrolled both ways", "D1 U U W W W", {5, 4, 2, 1, 6}, 3, 3, 1},
      {"a tile tapped comes to the centre", "D2 N4", {8, 7, 1, 10, 9}, 2, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ShowPlate();
    Play(c.actions);
    EXPECT_EQ(TileNumbers(), c.tiles);
    EXPECT_EQ(PlateNumber(), c.plate);
    EXPECT_EQ(TakenNumber(), c.taken);
    EXPECT_EQ(lesson->CenteredChildIndex(), c.centre);
    EXPECT_EQ(CentredTile(), c.centre);
    EXPECT_TRUE(DrumIsWhole());
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

// The centre dropped on an empty plate: the centre and the next tile slide in by one value
// (from the neighbour's place), the tile after them changes at once.
TEST_F(SummativeBlock1Test, TheCentreAndTheNextTileSlideWhileTheTileAfterThemJumps) {
  ShowPlate();
  const auto& dropped = lesson->DraggableObjects()[2];
  // The drag is made by hand here, as the checks fall in the middle of the movement. The loop then
  // steps until tile 2 moves and gives up after 120 rounds, so a drop that starts nothing fails at
  // the assertion and does not hang.
  dropped->CallBeginDrag(::Base::DateTime::Now());
  dropped->Transform()->SetPosition({kPlateX, 0.0f, 0.0f});
  dropped->CallEndDrag(::Base::DateTime::Now());
  for (int i = 0; i < 120 && !lesson->IsTileMoving(2); ++i) Step();
  ASSERT_TRUE(lesson->IsTileMoving(2)) << "the drop routine runs";
  const auto offset = [&](int tile) {
    return lesson->DraggableObjects()[static_cast<std::size_t>(tile)]->Transform()->LocalPosition().y;
  };
  // Local y is a tile's distance from its own slot. Tiles 2 and 3 start above theirs and slide
  // down to 0, while tiles 1 and 4 must already be at 0.
  EXPECT_GT(offset(2), 0.5f) << "coming from the next tile's place";
  EXPECT_GT(offset(3), 0.5f);
  EXPECT_FLOAT_EQ(offset(4), 0.0f);
  EXPECT_FLOAT_EQ(offset(1), 0.0f);
  // The numbers are final while the tiles still slide: tile 2 has gone from 2 to 1, tile 3 from 1
  // to 10 and tile 4 from 10 to 9.
  EXPECT_EQ(TileNumbers(), (std::vector<int>{4, 3, 1, 10, 9}));
  EXPECT_TRUE(BlockShown());
  Settle();
  EXPECT_TRUE(DrumIsWhole());
}

TEST_F(SummativeBlock1Test, ATileDroppedTwoPlacesOffTheCentreOnAnEmptyPlateIsRefused) {
  ShowPlate({{"number", "4"}});
  // Tile 0 shows 4, the target itself, two places from the centre. The refusal leaves the plate
  // empty, so the answer fails although the right number was dragged there.
  Play("D0");
  EXPECT_EQ(PlateNumber(), -1) << "the plate shows no number that was not taken";
  EXPECT_EQ(TileNumbers(), (std::vector<int>{4, 3, 2, 1, 10})) << "the tile keeps its number";
  EXPECT_EQ(lesson->SelectedIndex(), -1) << "nothing is taken";
  EXPECT_TRUE(DrumIsWhole());
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the refused target is no answer";
}

// Showing the dropped number would take the plate's number off both plate and drum: it is kept.
TEST_F(SummativeBlock1Test, ATileDroppedFarOffTheCentreLeavesATakenNumberOnThePlate) {
  for (const char* actions : {"D1 D0", "D3 D4"}) {
    SCOPED_TRACE(actions);
    ShowPlate();
    Play(actions);
    // The second character names the first tile dropped: on a fresh drum tile 1 shows 3 and tile 3
    // shows 1. The second drop, of 5 or of 9, must leave that number on the plate.
    const int plate = actions[1] == '1' ? 3 : 1;
    EXPECT_EQ(PlateNumber(), plate);
    EXPECT_EQ(TakenNumber(), plate);
    EXPECT_TRUE(DrumIsWhole());
    Play("T");
    EXPECT_EQ(PlateNumber(), -1);
    const std::vector<int> tiles = TileNumbers();
    // Exactly one copy: 0 would mean the number was lost, 2 that it was put back twice.
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), plate), 1)
        << "the number went back to the drum";
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

// The choreographies name the tiles up to two places from the centre; a longer drum renumbers
// the rest by the rule.
TEST_F(SummativeBlock1Test, TheDrumStaysWholeUnderRandomScrollsDropsAndTaps) {
  for (const int tiles : {5, 7}) {
  SCOPED_TRACE(tiles);
  ShowPlate({{"number", "3"}}, tiles);
  if (tiles == 7) {
    // Two more tiles lengthen the drum by one on each side of the same centre: tile 3 now shows 2,
    // as tile 2 does with five tiles.
    EXPECT_EQ(ScreenReading(), (std::vector<int>{5, 4, 3, 2, 1, 10, 9}));
    EXPECT_EQ(lesson->CenteredChildIndex(), 3);
  }
  // The fixed seed repeats the same play on each run with one standard library; the distributions
  // may give another sequence under a different one. Both drum sizes start from the same seed.
  std::mt19937 random(56);
  std::uniform_int_distribution<int> pick(0, 6);
  std::uniform_int_distribution<int> tile(0, tiles - 1);
  std::uniform_real_distribution<float> swipe(-3.0f, 3.0f);
  for (int step = 0; step < 150; ++step) {
    std::string action;
    // Of the seven equally likely outcomes a drop on the plate has two, and 6 falls to the
    // default, a swipe.
    switch (pick(random)) {
      case 0:
      case 1: action = "D" + std::to_string(tile(random)); break;
      case 2: action = "F" + std::to_string(tile(random)); break;
      case 3: action = "T"; break;
      case 4: action = random() % 2 ? "U" : "W"; break;
      case 5: action = "N" + std::to_string(tile(random)); break;
      default: {
        const float dy = swipe(random);
        SCOPED_TRACE(dy);
        Swipe(dy);
        ASSERT_TRUE(DrumIsWhole()) << "after a swipe at step " << step;
        // Goes straight to the next step of the loop, as a swipe has no action word for Play and
        // its own check has just been made.
        continue;
      }
    }
    Play(action);
    ASSERT_TRUE(DrumIsWhole()) << action << " at step " << step;
    ASSERT_EQ(lesson->CenteredChildIndex(), CentredTile());
    if (lesson->SelectedIndex() >= 0) {
      ASSERT_EQ(PlateNumber(), TakenNumber());
    }
  }
  Platform::Object::Destroy(lesson->GameObject());
  Step();
  }
}

TEST_F(SummativeBlock1Test, TheAcceptJudgesThePlateOnceAndRecordsOneEntry) {
  struct Case {
    const char* name;
    Properties properties;
    const char* actions;
    ResultType result;
    const char* key;
    bool right;
  };
  // The key is the target as the lesson read it: 12 stays "12" though the drum cannot show it, and
  // a missing or unreadable property becomes "0", which no tile can match.
  const std::vector<Case> cases = {
      {"the target on the plate", {{"number", "3"}}, "D1", ResultType::Completed, "3", true},
      {"another number on the plate", {{"number", "3"}}, "D2", ResultType::Failed, "3", false},
      {"an empty plate", {{"number", "3"}}, "", ResultType::Failed, "3", false},
      {"the target given back", {{"number", "3"}}, "D1 T", ResultType::Failed, "3", false},
      {"a target above 10", {{"number", "12"}}, "D2", ResultType::Failed, "12", false},
      {"no target: 0", {}, "D2", ResultType::Failed, "0", false},
      {"an unreadable target: 0", {{"number", "three"}}, "D2", ResultType::Failed, "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowPlate(c.properties);
    Play(c.actions);
    // Leaves an old entry in the details before the answer is judged. A size of 1 afterwards shows
    // that the judgement replaces the entries and does not add to them.
    lesson->Result().Details.emplace();
    (*lesson->Result().Details)["stale"] = ::Base::Any::From(true);
    Accept(*lesson);
    EXPECT_EQ(lesson->Result().Result, c.result);
    ASSERT_TRUE(lesson->Result().Details);
    ASSERT_EQ(lesson->Result().Details->size(), 1u) << "only the target's entry";
    const auto entry = lesson->Result().Details->find(c.key);
    ASSERT_NE(entry, lesson->Result().Details->end());
    ASSERT_TRUE(entry->second.TryGet<bool>());
    EXPECT_EQ(*entry->second.TryGet<bool>(), c.right);
    // A failed answer is taken at once: the level goes on.
    EXPECT_TRUE(lesson->CanBeFailedComplete());
    EXPECT_EQ(lesson->FailureCounter, c.right ? 0 : 1);
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

TEST_F(SummativeBlock1Test, TheResultDetailsDriveTheLevelsSequenceAnalyzer) {
  std::vector<ClassroomActivityResult> results;
  // On a fresh drum tile 1 shows 3 and tile 3 shows 1, so the targets 3 and 1 are met and the
  // target 2 is missed.
  for (const auto& [target, actions] : std::vector<std::pair<int, const char*>>{
           {3, "D1"}, {1, "D3"}, {2, "D1"}}) {
    ShowPlate({{"number", std::to_string(target)}});
    Play(actions);
    Accept(*lesson);
    // Copied into the vector before the lesson that holds it is destroyed.
    results.push_back(lesson->Result());
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
  SequencesExamLevelAnalyzer analyzer;
  analyzer.Sequences = {{"small", {"1", "2", "3"}}};
  analyzer.MaxMistakesCount = 0;
  analyzer.Init();
  analyzer.Analyze(results);
  EXPECT_EQ(analyzer.CurrentMistakes().at("small"), 1) << "2 was answered with 3";
  EXPECT_FALSE(analyzer.Completed());
  // The limit is inclusive: one mistake fails against 0 and passes against 1. Init runs again
  // before the same results are analysed.
  analyzer.MaxMistakesCount = 1;
  analyzer.Init();
  analyzer.Analyze(results);
  EXPECT_TRUE(analyzer.Completed());
}

TEST_F(SummativeBlock1Test, ADragOffThePlateAndTheBlockerFollowTheTile) {
  ShowPlate();
  const auto& tile = lesson->DraggableObjects()[3];
  tile->CallBeginDrag(::Base::DateTime::Now());
  EXPECT_TRUE(BlockShown()) << "from the start of a drag";
  tile->Transform()->SetPosition({-20.0f, 0.0f, 0.0f});
  tile->CallEndDrag(::Base::DateTime::Now());
  EXPECT_TRUE(BlockShown()) << "while the tile flies home";
  Settle();
  EXPECT_FALSE(BlockShown());
  EXPECT_EQ(PlateNumber(), -1);
  EXPECT_TRUE(DrumIsWhole());
}

// The base's own tutorial: the FAQ hand after 5 s of quiet, shown 1.5 s; after three showings
// and three taps, the accept-button hand after 10 s, shown 1.5 s. Nothing is said on a failure.
TEST_F(SummativeBlock1Test, TheInactivityHandsComeOnTheBaseTimesAndAFailureSaysNothing) {
  Phrase("Summative_Task", 0.5f);
  // Built without ShowPlate, as the phrase has to be set after the lesson is made and before it is
  // shown.
  lesson = MakeLesson<MathSummativeBlock1Activity>("Summative lesson");
  lesson->TaskExplanationPhrase = "Summative_Task";
  ShowLesson(*lesson, {{"number", "3"}});
  lesson->PlayExplanationsPhrase({});
  StepSeconds(0.6f);
  // The quiet time counts from the end of the 0.5 s phrase: 5.4 s after the explanation was
  // started there is no hand yet, and at 5.8 s it shows.
  StepSeconds(4.8f);
  EXPECT_FALSE(FaqHandShown());
  StepSeconds(0.4f);
  EXPECT_TRUE(FaqHandShown()) << "5 s after the explanation";
  StepSeconds(1.6f);
  EXPECT_FALSE(FaqHandShown()) << "shown 1.5 s";
  // Leaves room for the second and third showings, each 5 s of quiet and 1.5 s of hand, 13 s in
  // all. The three taps then meet the other condition, and the 10 s count runs from the last of
  // them.
  StepSeconds(20.0f);
  for (int i = 0; i < 3; ++i) Tap();
  StepSeconds(9.8f);
  EXPECT_FALSE(NextHandShown());
  StepSeconds(0.4f);
  EXPECT_TRUE(NextHandShown()) << "10 s after the last tap";
  StepSeconds(1.6f);
  EXPECT_FALSE(NextHandShown()) << "shown 1.5 s";

  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  StepSeconds(3.0f);
  EXPECT_EQ(Speaking(), "") << "no mistake hint";
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
}

TEST_F(SummativeBlock1Test, MissingTemplatePartsAreLoggedAndTheLessonCanOnlyFail) {
  struct Case {
    const char* name;
    void (*strip)(MathSummativeBlock1Activity&);
    const char* log;
  };
  const std::vector<Case> cases = {
      {"no tile template",
       [](MathSummativeBlock1Activity& l) { l._draggableNumberPrefab = nullptr; },
       "no tile template"},
      {"no layout", [](MathSummativeBlock1Activity& l) { l._numbersLayoutGroup = nullptr; },
       "no layout"},
      {"no drop area",
       [](MathSummativeBlock1Activity& l) { l._dropPointNumberCollider = nullptr; },
       "no drop area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each row, so that a message from an earlier row cannot satisfy this row's check.
    ClearLog();
    lesson = MakeLesson<MathSummativeBlock1Activity>(
        "Summative lesson",
        [&](MathSummativeBlock1Activity& l, const Ref<Platform::GameObject>&) { c.strip(l); });
    ShowLesson(*lesson, {{"number", "3"}});
    // An arrow and the plate are used before the accept, so their handlers too run with the part
    // missing.
    lesson->ScrollNumbersUp();
    lesson->PlateClickHandler();
    StepSeconds(1.0f);
    Accept(*lesson);
    EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
    EXPECT_TRUE(ExpectLog(c.log));
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

// A mascot whose controller has neither the reaction's trigger nor its state, or no mascot: the
// accept still ends, at most a few seconds later, and says why.
TEST_F(SummativeBlock1Test, AMascotWithoutItsReactionDoesNotHoldUpTheLevel) {
  const char* const idleOnly = R"({
    "parameters": [],
    "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
    "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";
  struct Case {
    const char* name;
    bool mascot;
    const char* actions;
    std::vector<const char*> logs;
  };
  // The default target is 3, so "D1" is a right answer and "D2", which drops 2, a wrong one. The
  // two ask for different states, Fun and Sad_no_cycle, and both rows expect two messages.
  const std::vector<Case> cases = {
      {"right, idle only", true, "D1", {"stays in its state Idle", "has no state Fun"}},
      {"wrong, idle only", true, "D2", {"stays in its state Idle", "has no state Sad_no_cycle"}},
      {"no mascot", false, "D1", {"No mascot to react"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearLog();
    ShowPlate();
    if (c.mascot) {
      lesson->_mossel->SetRuntimeAnimatorController(
          Platform::AnimatorController::FromJson(nlohmann::json::parse(idleOnly), "IdleOnly"));
    } else {
      lesson->_mossel = nullptr;
    }
    Play(c.actions);
    bool ended = false;
    lesson->UpdateResult([&] { ended = true; });
    const float limit = ClassroomActivityBase::MascotReactionWaitLimit;
    // A mascot without the reaction makes the lesson wait out its limit: not ended half a second
    // before it, ended half a second after. With no mascot there is nothing to wait for, and the
    // callback has come within 0.1 s.
    StepSeconds(c.mascot ? limit - 0.5f : 0.1f);
    EXPECT_EQ(ended, !c.mascot);
    StepSeconds(c.mascot ? 1.0f : 0.1f);
    EXPECT_TRUE(ended);
    for (const char* log : c.logs) EXPECT_TRUE(ExpectLog(log));
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

}  // namespace summative_block1_tests
}  // namespace Velmoor::App::Classroom::Testing
