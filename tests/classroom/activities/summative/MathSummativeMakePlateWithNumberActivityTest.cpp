// The make-plate lesson on a scene built like its view template: the number column without the
// numbers asked before, the drops and taps of the number plate, the pattern plates, judging and
// Details, its parameters and the pattern order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/DateTime.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "classroom/activities/summative/MathSummativeMakePlateWithNumberActivity.h"
#include "classroom/numbers/DoubleNumber.h"
#include "classroom/numbers/MaskInteractiveDoubleNumber.h"
#include "classroom/numbers/MaskInteractiveMixedNumber.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/summative/SummativeDrumFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Type = MixedNumber::Type;
using Velmoor::Lib::Util::BaseDraggableObject;

// Opens the parameters for the tests.
class MakePlateProbe : public MathSummativeMakePlateWithNumberActivity {
 public:
  using MathSummativeMakePlateWithNumberActivity::GetProperties;
  std::int32_t MaxNumber() const { return _maxNumber; }
  // Tile `tile`'s value becomes `pattern` (the list may then hold it twice).
  void ForcePattern(int tile, const Pattern& pattern) {
    // Changes the value behind the tile and redraws its widget. The tile keeps its index, so the
    // order of the drum is not disturbed.
    const int index = _patternDrum.TileIndex(tile);
    _patternValues[static_cast<std::size_t>(index)] = pattern;
    SetPattern(tile, index, _patterns[static_cast<std::size_t>(tile)], false);
  }
};

constexpr int kMakePlateTiles = 7;
// There are only two positions, so Build can be asked for two pattern plates at most. They stand
// 14 units from the pattern drum and 4 from each other, so a drop on one is not near the other.
const Vector3 kMakePlatePatternPlates[] = {{9.0f, 2.0f, 0.0f}, {9.0f, -2.0f, 0.0f}};

// The summative drum's scene with 7 number tiles, plus the pattern drum (a column at x = -5 with
// the tile template far off: a slot with a draggable MaskInteractiveMixedNumber whose forms are
// plain numbers) and the pattern plates at (9, 2) and (9, -2).
class MakePlateTest : public SummativeDrumTest {
 protected:
  // Without attention the list of plate animators stays empty. Each call makes a new lesson and
  // overwrites root and lesson, so a test that builds several has to destroy the old root itself.
  void Build(int patternPlates = 2, bool attention = false) {
    lesson = MakeLesson<MakePlateProbe>(
        "MakePlate",
        [&](MakePlateProbe& made, const Ref<Platform::GameObject>& lessonRoot) {
          auto patternTile = CreateObject("PatternSlot", lessonRoot->Transform());
          // The template is kept far off so that it does not lie among the tiles or plates.
          patternTile->Transform()->SetPosition({-100.0f, 100.0f, 0.0f});
          // The draggable is a child of the slot: a drag moves the child, while the slot stays in
          // its place in the column.
          auto patternDrag = CreateObject("Pattern", patternTile->Transform());
          patternDrag->AddComponent<Velmoor::Lib::Util::DraggableObject>();
          patternDrag->AddComponent<Platform::BoxCollider2D>()->SetSize({0.8f, 0.8f});
          FillForms(patternDrag->AddComponent<MaskInteractiveMixedNumber>());
          made._draggablePatternPrefab = patternTile;
          auto patternsDrum = CreateObject("PatternDrum", lessonRoot->Transform());
          patternsDrum->Transform()->SetPosition({-5.0f, 0.0f, 0.0f});
          made._patternsScroll = patternsDrum->AddComponent<Scroll2D>();
          made._patternsScroll->_vertical = true;
          made._patternsScroll->_centering = true;
          made._patternsScroll->_eventCamera = camera;
          auto patternsLayout = CreateObject("Patterns", patternsDrum->Transform());
          made._patternsLayoutGroup = patternsLayout->AddComponent<VerticalLoopLayoutGroup2D>();
          made._patternsLayoutGroup->_scroll = made._patternsScroll;
          made._patternsLayoutGroup->_step = 1.0f;
          // Half the height of seven tiles at step 1: 7 / 2 = 3.5. The tiles start at y = -3 and
          // reach up to 3, so the middle one is at 0.
          made._patternsLayoutGroup->_maxDelta = 3.5f;
          made._patternsLayoutGroup->_startY = -3.0f;
          made._patternsScroll->_content = patternsLayout->Transform();
          for (int p = 0; p < patternPlates; ++p) {
            auto plate = CreateObject("PatternPlate" + std::to_string(p), lessonRoot->Transform());
            plate->Transform()->SetPosition(kMakePlatePatternPlates[p]);
            auto widget = plate->AddComponent<MixedNumber>();
            FillForms(widget);
            made._patternDropPoints.push_back(widget);
            if (attention) {
              // One animator for each plate, in the same order as the drop points.
              made._patternPlateAnimators.push_back(
                  EnabledAnimator(lessonRoot, "PatternPlateAttention" + std::to_string(p)));
            }
          }
        },
        kMakePlateTiles);
    root = lesson->GameObject();
  }

  void FillForms(const Ref<MixedNumber>& widget) {
    const auto form = [&](const std::string& name) {
      auto object = CreateObject(name, widget->Transform());
      auto shown = object->AddComponent<DoubleNumber>();
      // The text sits on the same object as the number, so every form is complete by itself and
      // needs no pictures.
      shown->_text = object->AddComponent<Platform::RichTextWorld>();
      return Ref<NumberBase>(shown);
    };
    widget->_tenFrame = form("TenFrame");
    widget->_hands = form("Hands");
    widget->_dice = form("Dice");
    widget->_simpleNumber = form("Number");
  }

  void Show(const std::string& numbers, std::vector<ClassroomActivityResult> previous = {}) {
    // The earlier results have to be set before the lesson is shown, because the column is made
    // from the numbers they do not contain.
    lesson->SetPreviousActivitiesResults(previous);
    ShowLesson(*lesson, {{"numbers", numbers}, {"number", "0"}});
    Step();
  }

  static ClassroomActivityResult Recorded(const std::string& key) {
    ClassroomActivityResult result;
    // Details is optional and starts empty, so it has to be created before an entry can be
    // written.
    result.Details.emplace();
    (*result.Details)[key] = ::Base::Any::From(true);
    return result;
  }

  // The numbers the column shows, in tile order.
  std::string Column() const {
    std::string shown;
    for (int j = 0; j < kMakePlateTiles; ++j) {
      const auto& number = lesson->Numbers()[static_cast<std::size_t>(j)];
      // Tiles without a number or switched off are passed over, so an empty column gives an empty
      // string.
      if (!number || !number->GameObject()->ActiveInHierarchy()) continue;
      if (!shown.empty()) shown += ',';
      shown += std::to_string(number->CurrentNumber());
    }
    return shown;
  }

  void DropPattern(int tile, int plate) {
    // The handle is looked up for each drop by its tile number, which is the tile's index and not
    // its offset from the centre; Drum().TileAt turns an offset into it.
    const Ref<BaseDraggableObject> handle =
        lesson->PatternDraggableObjects()[static_cast<std::size_t>(tile)];
    handle->CallBeginDrag(::Base::DateTime::Now());
    handle->Transform()->SetPosition(kMakePlatePatternPlates[plate]);
    handle->CallEndDrag(::Base::DateTime::Now());
    // Long enough for the returning pattern and the shifting tiles to come to rest before a test
    // reads them.
    StepSeconds(2.0f);
  }
  // The centred pattern tile, made to show that pattern, dropped on the plate.
  void PutPattern(int plate, Type type, int number) {
    // The first pattern put on a plate makes the centre tile move on to another value, so a second
    // call changes a different entry of the list and leaves the first plate's pattern alone.
    const int tile = lesson->PatternsCenteredChildIndex();
    lesson->ForcePattern(tile, {type, number});
    DropPattern(tile, plate);
  }

  ResultType Accept() {
    // This Accept hides the one of the base class, so that one is called by its full name.
    SummativeDrumTest::Accept(*lesson);
    return lesson->Result().Result;
  }

  Ref<Platform::GameObject> root;
  Ref<MakePlateProbe> lesson;
};

TEST_F(MakePlateTest, TheColumnLeavesOutTheNumbersAskedEarlierInTheLevel) {
  Build();
  // With 5 recorded earlier, only 3 and 7 are left, and indices count within those two: 7 is index
  // 1.
  Show("3,5,7", {Recorded("5")});
  EXPECT_EQ(Column(), "3,7");
  EXPECT_EQ(lesson->NumberValuesCountShown(), 2);
  EXPECT_EQ(PlateNumber(), -1);

  DropOnPlate(1);
  EXPECT_EQ(PlateNumber(), 7);
  EXPECT_EQ(Column(), "3");
  EXPECT_EQ(lesson->SelectedIndex(), 1);

  // Dropping 3 on the occupied plate sends 7 back into the column in the same move.
  DropOnPlate(0);
  EXPECT_EQ(PlateNumber(), 3);
  EXPECT_EQ(Column(), "7");
  EXPECT_EQ(lesson->SelectedIndex(), 0);

  lesson->PlateClickHandler();
  StepSeconds(2.0f);
  EXPECT_EQ(PlateNumber(), -1);
  EXPECT_EQ(Column(), "3,7");
  EXPECT_EQ(lesson->SelectedIndex(), -1);
}

// The plate's number and the dropped one need not be neighbours: the column has to close the gap
// of the one and reopen the place of the other, keeping its order.
TEST_F(MakePlateTest, ANumberFarFromThePlatesOneGoesBackIntoItsPlace) {
  Build();
  Show("1,2,3,4,5");
  DropOnPlate(4);
  EXPECT_EQ(Column(), "1,2,3,4");
  DropOnPlate(0);
  EXPECT_EQ(PlateNumber(), 1);
  EXPECT_EQ(Column(), "2,3,4,5");
  // The argument is a place in the column as it stands now. The column shows 2,3,4,5, so place 3
  // carries 5; on the next drop it shows 1,2,3,4 and place 1 carries 2.
  DropOnPlate(3);
  EXPECT_EQ(PlateNumber(), 5);
  EXPECT_EQ(Column(), "1,2,3,4");
  DropOnPlate(1);
  EXPECT_EQ(PlateNumber(), 2);
  EXPECT_EQ(Column(), "1,3,4,5");
}

struct MakePlateJudgeRow {
  const char* name;
  int number;  // -1: nothing on the number plate
  std::vector<std::pair<Type, int>> patterns;
  ResultType result;
  // The Details entry; empty when none.
  std::string key;
  // The recorded answer: whether this number was made correctly. It has no meaning when the key is
  // empty.
  bool value;
};

TEST_F(MakePlateTest, AcceptJudgesAtOnceAndRecordsTheNumberOnThePlate) {
  // One filled pattern plate is enough if it is right, but a wrong one spoils the answer even
  // beside a right one. Without a number on the plate the lesson fails and records nothing, as
  // there is no number to record it under.
  const std::vector<MakePlateJudgeRow> rows{
      {"right", 3, {{Type::Dice, 3}, {Type::Hands, 3}}, ResultType::Completed, "3", true},
      {"one plate right", 3, {{Type::TenFrame, 3}}, ResultType::Completed, "3", true},
      {"one pattern wrong", 3, {{Type::Dice, 3}, {Type::Hands, 4}}, ResultType::Failed, "3", false},
      {"no pattern", 3, {}, ResultType::Failed, "3", false},
      {"no number", -1, {{Type::Dice, 3}}, ResultType::Failed, "", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Build();
    Show("3,5,7");
    // In the column 3,5,7 the number 3 is at place 0; rows with -1 leave the number plate empty.
    if (row.number == 3) DropOnPlate(0);
    for (std::size_t p = 0; p < row.patterns.size(); ++p) {
      PutPattern(static_cast<int>(p), row.patterns[p].first, row.patterns[p].second);
    }
    // CheckResult only judges, so it can be asked before Accept and has to agree with it.
    EXPECT_EQ(lesson->CheckResult(), row.result);
    EXPECT_EQ(Accept(), row.result);
    // Even the first failure is final in this lesson.
    EXPECT_TRUE(lesson->CanBeFailedComplete());
    ASSERT_TRUE(lesson->Result().Details.has_value());
    const auto& details = *lesson->Result().Details;
    if (row.key.empty()) {
      EXPECT_TRUE(details.empty());
    } else {
      ASSERT_EQ(details.size(), 1u);
      ASSERT_TRUE(details.count(row.key));
      EXPECT_EQ(details.at(row.key).Cast<bool>(), row.value);
    }
    // Every row builds its own lesson. The old one is destroyed and given a frame to go before the
    // next is made.
    Platform::Object::Destroy(root);
    Step();
  }
}

TEST_F(MakePlateTest, PatternsDroppedAndGivenBackKeepTheDrumInOrder) {
  Build();
  Show("3");
  const int centre = lesson->PatternsCenteredChildIndex();
  // The order of the patterns is shuffled, so the test remembers which value the centre tile shows
  // instead of expecting a fixed pattern.
  const int dropped = lesson->PatternIndexes()[static_cast<std::size_t>(centre)];
  DropPattern(centre, 1);
  EXPECT_EQ(lesson->PatternsSelectedIndexes(), (std::vector<int>{-1, dropped}));
  EXPECT_FALSE(lesson->IsPatternPlateAnimationsPlaying());
  const Pattern onPlate = lesson->PatternValues()[static_cast<std::size_t>(dropped)];
  EXPECT_TRUE(lesson->_patternDropPoints[1]->GameObject()->ActiveSelf());
  EXPECT_FALSE(lesson->_patternDropPoints[0]->GameObject()->ActiveSelf());
  EXPECT_EQ(lesson->_patternDropPoints[1]->CurrentNumber(), onPlate.Number);
  EXPECT_EQ(lesson->_patternDropPoints[1]->CurrentType(), onPlate.Type);
  EXPECT_EQ(lesson->Drum().FirstBrokenStep(), -1);
  // Compares what the child sees with what the drum holds: each tile's widget must be active and
  // show the number and form of the tile's value. The drum could be in order while a widget still
  // shows an old pattern.
  const auto widgetsShowTheDrum = [&] {
    for (int j = 0; j < kMakePlateTiles; ++j) {
      const Pattern& shown =
          lesson->PatternValues()[static_cast<std::size_t>(lesson->PatternIndexes()[j])];
      const auto& widget = lesson->Patterns()[static_cast<std::size_t>(j)];
      if (widget->CurrentNumber() != shown.Number || widget->CurrentType() != shown.Type) return false;
      if (!widget->GameObject()->ActiveInHierarchy()) return false;
    }
    return true;
  };
  EXPECT_TRUE(widgetsShowTheDrum());

  // After this drop both plates are full, so the tap on plate 1 that follows has to give back its
  // pattern while the tiles keep skipping the one on plate 0.
  DropPattern(lesson->Drum().TileAt(-1), 0);
  EXPECT_EQ(lesson->Drum().FirstBrokenStep(), -1);
  EXPECT_TRUE(widgetsShowTheDrum());

  lesson->PatternPlateClickHandler(1);
  StepSeconds(2.0f);
  EXPECT_FALSE(lesson->_patternDropPoints[1]->GameObject()->ActiveSelf());
  EXPECT_EQ(lesson->PatternsSelectedIndexes()[1], -1);
  EXPECT_EQ(lesson->Drum().FirstBrokenStep(), -1);
  EXPECT_TRUE(widgetsShowTheDrum());
  // A tap on an empty plate does nothing.
  const std::vector<int> before = lesson->PatternIndexes();
  lesson->PatternPlateClickHandler(1);
  StepSeconds(1.0f);
  EXPECT_EQ(lesson->PatternIndexes(), before);
}

// The arrows scroll the pattern drum; tiles wrapping round skip the patterns on both plates.
TEST_F(MakePlateTest, ScrollingThePatternDrumSkipsThePatternsOnThePlates) {
  Build();
  Show("3");
  DropPattern(lesson->PatternsCenteredChildIndex(), 0);
  DropPattern(lesson->Drum().TileAt(1), 1);
  // The centre shows 3. Once it is gone the tiles are 0, 1, 2, 4, 5, 6, 7, so the tile above the
  // centre carries 5.
  ASSERT_EQ(lesson->PatternsSelectedIndexes(), (std::vector<int>{3, 5}));
  // Scrolling changes which tile is lowest, so the tiles are sorted by their height before their
  // values are read.
  const auto screenOrder = [&] {
    // The pattern tiles' value indices from the bottom of the drum up.
    std::vector<std::pair<float, int>> byHeight;
    const auto& slots = lesson->_patternsLayoutGroup->Children();
    for (std::size_t j = 0; j < slots.size(); ++j) {
      byHeight.push_back({slots[j]->Position().y, lesson->PatternIndexes()[j]});
    }
    std::sort(byHeight.begin(), byHeight.end());
    std::vector<int> order;
    for (const auto& entry : byHeight) order.push_back(entry.second);
    return order;
  };
  EXPECT_EQ(screenOrder(), (std::vector<int>{0, 1, 2, 4, 6, 7, 8}));
  for (int i = 0; i < 4; ++i) {
    lesson->ScrollPatternsUp();
    StepSeconds(0.5f);
    // The glide is waited out, but for no more than 600 frames, so a drum that never stops cannot
    // hang the test.
    for (int f = 0; f < 600 && lesson->_patternsScroll->IsGliding(); ++f) Step();
    Step();
  }
  // Four steps up drop 0, 1, 2 and 4 from the bottom and bring in 9 to 12 at the top.
  EXPECT_EQ(screenOrder(), (std::vector<int>{6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(lesson->Drum().FirstBrokenStep(), -1);
  for (int i = 0; i < 6; ++i) {
    lesson->ScrollPatternsDown();
    StepSeconds(0.5f);
    for (int f = 0; f < 600 && lesson->_patternsScroll->IsGliding(); ++f) Step();
    Step();
  }
  // Six steps down from 6 pass 4, 2, 1, 0, 29 and 28: both plates' values, 5 and 3, are skipped
  // and the list goes round its end.
  EXPECT_EQ(screenOrder(), (std::vector<int>{28, 29, 0, 1, 2, 4, 6}));
  EXPECT_EQ(lesson->Drum().FirstBrokenStep(), -1);
  // The drum's centre is the tile in the middle of the screen.
  const int centre = lesson->PatternsCenteredChildIndex();
  EXPECT_NEAR(lesson->_patternsLayoutGroup->Children()[static_cast<std::size_t>(centre)]->Position().y,
              0.0f, 0.2f);
  for (int j = 0; j < kMakePlateTiles; ++j) {
    const Pattern& shown =
        lesson->PatternValues()[static_cast<std::size_t>(lesson->PatternIndexes()[j])];
    EXPECT_EQ(lesson->Patterns()[static_cast<std::size_t>(j)]->CurrentNumber(), shown.Number);
  }
}

TEST_F(MakePlateTest, APatternDroppedFromTheDrumsEdgeGoesHomeAndThePlateKeepsWhatItHeld) {
  Build();
  Show("3");
  const int centre = lesson->PatternsCenteredChildIndex();
  DropPattern(centre, 0);
  const int onPlate = lesson->PatternsSelectedIndexes()[0];
  const std::vector<int> before = lesson->PatternIndexes();
  const Pattern held = lesson->PatternValues()[static_cast<std::size_t>(onPlate)];
  // Offset 3 is the top edge of the drum. The drop is refused, so plate, tiles and the widget on
  // the plate must all be as before.
  DropPattern(lesson->Drum().TileAt(3), 0);
  EXPECT_EQ(lesson->PatternsSelectedIndexes()[0], onPlate);
  EXPECT_EQ(lesson->PatternIndexes(), before);
  EXPECT_EQ(lesson->_patternDropPoints[0]->CurrentNumber(), held.Number);
  EXPECT_EQ(lesson->_patternDropPoints[0]->CurrentType(), held.Type);
  // An empty plate stays empty.
  DropPattern(lesson->Drum().TileAt(-3), 1);
  EXPECT_FALSE(lesson->_patternDropPoints[1]->GameObject()->ActiveSelf());
  EXPECT_EQ(lesson->PatternsSelectedIndexes()[1], -1);
}

TEST_F(MakePlateTest, EveryNumberAskedBeforeLeavesAnEmptyColumnThatCanOnlyFail) {
  Build();
  Show("3,5", {Recorded("3"), Recorded("5")});
  EXPECT_EQ(Column(), "");
  // With an empty column no number can reach the plate, so the lesson can only be failed, and
  // Details stays empty.
  EXPECT_EQ(Accept(), ResultType::Failed);
  EXPECT_TRUE(lesson->Result().Details->empty());
}

TEST_F(MakePlateTest, BadNumbersAreLoggedAndTheLessonCanOnlyFail) {
  // One unreadable entry spoils the whole list: for "3,x" the 3 is not kept either, and the column
  // stays empty.
  for (const std::string numbers : {"", "3,x"}) {
    SCOPED_TRACE(numbers);
    Build();
    // Cleared just before Show, so that the message found belongs to this list.
    ClearLog();
    Show(numbers);
    EXPECT_TRUE(ExpectLog("no readable \"numbers\""));
    EXPECT_EQ(Column(), "");
    EXPECT_EQ(Accept(), ResultType::Failed);
    EXPECT_TRUE(lesson->Result().Details->empty());
    Platform::Object::Destroy(root);
    Step();
  }
}

TEST_F(MakePlateTest, MaxNumberDefaultsToTheLargestNumberButAtLeastThree) {
  struct Row {
    std::vector<std::pair<std::string, std::string>> properties;
    int maxNumber;
  };
  // Without a readable maxNumber the largest number counts, raised to 3 where it is smaller: 2,7,4
  // gives 7 and 1,2 gives 3. The "x" falls back to the same rule, and a readable 6 is taken as it
  // is.
  const std::vector<Row> rows{
      {{{"numbers", "2,7,4"}}, 7},
      {{{"numbers", "1,2"}}, 3},
      {{{"numbers", "1,2"}, {"maxNumber", "x"}}, 3},
      {{{"numbers", "1,2"}, {"maxNumber", "6"}}, 6},
      {{}, 3},
  };
  Build();
  for (const Row& row : rows) {
    lesson->Show(screen, {}, DataWith(row.properties));
    lesson->GetProperties();
    EXPECT_EQ(lesson->MaxNumber(), row.maxNumber);
  }
  // Whatever it says, the patterns cover 1..10.
  EXPECT_EQ(lesson->PatternValues().size(), 30u);
}

TEST_F(MakePlateTest, TheColumnHoldsAtMostItsTilesAndTheDragIsMadeOnce) {
  Build();
  ClearLog();
  Show("1,2,3,4,5,6,7,8,9");
  // Seven tiles take the first seven numbers; 8 and 9 are the two left out.
  EXPECT_EQ(Column(), "1,2,3,4,5,6,7");
  EXPECT_TRUE(ExpectLog("The number column holds 7 numbers; 2 are left out."));
  // Fewer numbers than before: the tiles filled by the longer list must not go on showing their
  // old numbers.
  Show("4,5");
  EXPECT_EQ(Column(), "4,5");
  Show("1,2,3");
  EXPECT_EQ(Column(), "1,2,3");
  // One for the numbers and one for the patterns, however often it is shown.
  EXPECT_EQ(root->GetComponents<DragAndDropLogic>().size(), 2u);
  // After four shows one drop must still move just one number.
  DropOnPlate(2);
  EXPECT_EQ(PlateNumber(), 3);
  EXPECT_EQ(Column(), "1,2");
}

TEST_F(MakePlateTest, PlateAnimationsLightOneAfterAnotherEveryHalfSecondUntilTheFirstDrop) {
  Build(2, true);
  Show("3");
  const auto lit = [&] {
    // A bool becomes 1 or 0 here, so "10" means that the first plate is lit and the second is not.
    return std::to_string(lesson->_patternPlateAnimators[0]->GetBool("Enabled")) +
           std::to_string(lesson->_patternPlateAnimators[1]->GetBool("Enabled"));
  };
  EXPECT_TRUE(lesson->IsPatternPlateAnimationsPlaying());
  // Checked at about 0.4, 0.6 and 1.1 seconds, on both sides of the first step at 0.5 and just
  // after the second at 1.0.
  StepSeconds(0.4f);
  EXPECT_EQ(lit(), "00");
  StepSeconds(0.2f);
  EXPECT_EQ(lit(), "10");
  StepSeconds(0.5f);
  EXPECT_EQ(lit(), "11");
  DropPattern(lesson->PatternsCenteredChildIndex(), 0);
  // The first drop puts out both plates, not only the one that was dropped on.
  EXPECT_EQ(lit(), "00");
  EXPECT_FALSE(lesson->IsPatternPlateAnimationsPlaying());
  // The next show starts them again.
  Show("3");
  EXPECT_TRUE(lesson->IsPatternPlateAnimationsPlaying());
  StepSeconds(0.6f);
  EXPECT_EQ(lit(), "10");
}

TEST_F(MakePlateTest, PatternsASameFormPickIsDrawnOnceMoreAndTheSecondPickKept) {
  // Patterns of 1..2: T1 H1 D1 T2 H2 D2.
  Platform::Random::Script({0, 2, 2, 0, 0, 0, 0});
  const auto order = MathSummativeMakePlateWithNumberActivity::ShufflePatterns(2);
  // The script is cleared before the comparison, so a failure here cannot leave scripted numbers
  // to later tests.
  Platform::Random::ClearScript();
  // T1; then T2 (same form) is drawn again and kept; then H1 (0), D1 (0), H2 (0); D2.
  const std::vector<Pattern> expected{{Type::TenFrame, 1}, {Type::TenFrame, 2}, {Type::Hands, 1},
                                      {Type::Dice, 1},     {Type::Hands, 2},    {Type::Dice, 2}};
  EXPECT_EQ(order, expected);
}

TEST_F(MakePlateTest, PatternsEveryPatternComesOnce) {
  const auto order = MathSummativeMakePlateWithNumberActivity::ShufflePatterns(10);
  // Thirty entries with each of the thirty patterns counted once leave no room for a missing or
  // repeated one, whatever the random order.
  ASSERT_EQ(order.size(), 30u);
  for (int number = 1; number <= 10; ++number) {
    for (const Type type : {Type::TenFrame, Type::Hands, Type::Dice}) {
      EXPECT_EQ(std::count(order.begin(), order.end(), Pattern{type, number}), 1);
    }
  }
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
