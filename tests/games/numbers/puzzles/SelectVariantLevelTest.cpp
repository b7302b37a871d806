// The select-variant level: the current puzzle only, completions moving on, resuming, and the
// level's controller kinds.

#include <gtest/gtest.h>

#include "tests/games/numbers/puzzles/PuzzleLevelFixture.h"

namespace Velmoor::App::Numbers::Testing {
namespace {

using NumbersPuzzleSelectVariantLevel = PuzzleLevelTest;

// Looks up by position in the running level's list, not by puzzle id; the two agree in these tests
// because ids are added from 0 upwards. The cast gives access to the fake's counters.
Ref<FakeCustomPuzzle> VariantCopy(const SelectVariantLevelController& controller,
                                  std::size_t position) {
  return controller.Puzzles().at(position).As<FakeCustomPuzzle>();
}

// Raises completion on the puzzle's behalf, with itself as sender and its own id. The fake does
// nothing else, so any change that follows is the controller's work.
void CompleteVariant(const Ref<FakeCustomPuzzle>& puzzle) {
  puzzle->completed.Raise(*puzzle, puzzle->_puzzleId);
}

TEST_F(NumbersPuzzleSelectVariantLevel, CompletionsMoveToTheNextPuzzleAndTheLastEndsTheLevel) {
  for (std::int32_t id = 0; id < 3; ++id) AddCustomPuzzle(id);
  auto controller = Start<TestSelectVariant>();
  ASSERT_EQ(controller->Puzzles().size(), 3u);
  EXPECT_EQ(VariantCopy(*controller, 0)->shows, 0);  // the background's animation shows it

  FinishAnimation(*controller);
  EXPECT_EQ(VariantCopy(*controller, 0)->shows, 1);
  // Puzzle 1 has been hidden once so far and is shown only when its turn comes.
  EXPECT_EQ(VariantCopy(*controller, 1)->hides, 1);

  // Only the current puzzle is listened to; a failure changes nothing.
  CompleteVariant(VariantCopy(*controller, 1));
  VariantCopy(*controller, 0)->failed.Raise(*VariantCopy(*controller, 0), 0);
  // Neither the completion of puzzle 1 nor the failure of puzzle 0 moved the level on or left a
  // record.
  EXPECT_EQ(controller->CurrentPuzzleId(), 0);
  EXPECT_TRUE(Record()->StickerDataList.empty());

  CompleteVariant(VariantCopy(*controller, 0));
  // No time is stepped in this test: the record, the new current puzzle and its Show all follow
  // within the event.
  EXPECT_TRUE(Record()->Item(0).Completed);
  EXPECT_EQ(controller->CurrentPuzzleId(), 1);
  EXPECT_EQ(VariantCopy(*controller, 1)->shows, 1);
  CompleteVariant(VariantCopy(*controller, 0));  // no longer listened to
  EXPECT_EQ(controller->CurrentPuzzleId(), 1);

  CompleteVariant(VariantCopy(*controller, 1));
  // Puzzle 2 is the last, so its completion ends the level, and the records gathered so far are
  // wiped.
  CompleteVariant(VariantCopy(*controller, 2));
  EXPECT_EQ(levelCompleted, 1);
  EXPECT_TRUE(Record()->StickerDataList.empty());
  controller->Close();
}

TEST_F(NumbersPuzzleSelectVariantLevel, ResumeStartsAtTheCompletedCount) {
  for (std::int32_t id = 0; id < 4; ++id) AddCustomPuzzle(id);
  // Two solved puzzles, the highest of id 3: the count decides.
  Record()->SetStickerCompleted(0);
  // With ids 0 and 3 solved the count is 2, so the level starts at puzzle 2. Going by the highest
  // id would give 4, past the end of the four puzzles.
  Record()->SetStickerCompleted(3);
  auto controller = Start<TestSelectVariant>();

  EXPECT_EQ(controller->CurrentPuzzleId(), 2);
  EXPECT_EQ(VariantCopy(*controller, 2)->shows, 1);
  EXPECT_EQ(VariantCopy(*controller, 0)->shows + VariantCopy(*controller, 1)->shows +
                VariantCopy(*controller, 3)->shows,
            0);
  CompleteVariant(VariantCopy(*controller, 2));
  // The record is kept under the puzzle's id, so finishing puzzle 2 marks item 2, not the next
  // free place.
  EXPECT_TRUE(Record()->Item(2).Completed);
  controller->Close();
}

TEST_F(NumbersPuzzleSelectVariantLevel, ResumedWithEveryPuzzleSolvedCompletesTheLevel) {
  AddCustomPuzzle(0);
  Record()->SetStickerCompleted(0);
  auto controller = Start<TestSelectVariant>();
  // One solved puzzle out of one leaves none to start at, so the level completes inside Start and
  // shows nothing.
  EXPECT_EQ(levelCompleted, 1);
  EXPECT_EQ(VariantCopy(*controller, 0)->shows, 0);
  controller->Close();
}

struct PuzzleKindCase {
  CustomController kind;
  bool selectNumber;
};

class NumbersPuzzleLevelKinds : public PuzzleLevelTest,
                                public ::testing::WithParamInterface<PuzzleKindCase> {};

// Create is checked alone: the controller is neither initialised nor closed, so no background or
// puzzle is needed.
TEST_P(NumbersPuzzleLevelKinds, CreateMakesTheControllerOfTheLevelsKind) {
  level->Controller = GetParam().kind;
  const std::shared_ptr<LevelControllerBase> controller = level->Create(view);
  ASSERT_TRUE(controller);
  // The two casts are expected to give opposite results, so a controller that passed for both
  // kinds would fail the test.
  EXPECT_EQ(std::dynamic_pointer_cast<SelectNumberLevelController>(controller) != nullptr,
            GetParam().selectNumber);
  EXPECT_EQ(std::dynamic_pointer_cast<SelectVariantLevelController>(controller) != nullptr,
            !GetParam().selectNumber);
  EXPECT_TRUE(controller->Informer() == view);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumbersPuzzleLevelKinds,
    ::testing::Values(PuzzleKindCase{CustomController::NumbersSelectVariantController, false},
                      PuzzleKindCase{CustomController::NumbersSelectNumberController, true}));

}  // namespace
}  // namespace Velmoor::App::Numbers::Testing
