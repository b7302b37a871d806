// The board: catching and dropping pieces, restoring progress, retry, the background styles and
// the drag hint.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "games/common/cargo/IContainerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"
#include "tests/games/puzzle/board/BoardFixture.h"

namespace Velmoor::App::Puzzle::Testing {
namespace {

// The argument includes inactive children. A placed piece switches its slot's outline object off,
// and the tests must still find it to check that.
Platform::Ref<Platform::LineRenderer> LineOf(const Platform::Ref<Platform::GameObject>& object) {
  return object->GetComponentInChildren<Platform::LineRenderer>(true);
}

TEST_F(BoardTest, ABuiltBoardHasAPieceAndASlotPerCellWithTheirOwnTags) {
  const auto board = Build(Args());
  ASSERT_EQ(board->Pieces().size(), 9u);
  ASSERT_EQ(board->Containers().size(), 9u);
  // Building alone already starts the level: the record has a checkpoint, nine open cells and a
  // dealt tray before any piece is touched.
  EXPECT_EQ(Record()->CheckpointIndex, PuzzleCheckpointIndex::Started);
  EXPECT_EQ(Record()->PieceAssembleStatus, std::vector<bool>(9, false));
  EXPECT_EQ(Record()->PieceSpawnPositions.size(), 9u);
  for (std::int32_t k = 0; k < 9; ++k) {
    const auto piece = Piece(*board, k);
    ASSERT_TRUE(piece) << k;
    // Sorting orders start at 100 and follow the index, which is the state the catching test
    // builds on.
    EXPECT_EQ(piece->SortingOrder(), 100 + k);
    // The names hold row and column: piece 5 is in row 1, column 2, and so is called "Piece 1;2".
    const std::string cell = std::to_string(k / 3) + ";" + std::to_string(k % 3);
    EXPECT_EQ(piece->PieceView()->GameObject()->Name(), "Piece " + cell);
    EXPECT_EQ(Slot(*board, k)->Name(), "Container " + cell);
    EXPECT_TRUE(board->Containers()[k]->CanPlace(piece->PieceView())) << k;
    // The neighbouring slot stands for a wrong one; the remainder wraps piece 8 round to slot 0.
    EXPECT_FALSE(board->Containers()[(k + 1) % 9]->CanPlace(piece->PieceView())) << k;
    // Loose pieces lie in the tray at half size.
    EXPECT_EQ(piece->PieceView()->GameObject()->Transform()->GetChild(0)->LocalScale(),
              Platform::Vector3(0.5f, 0.5f, 0.5f));
  }
  EXPECT_TRUE(board->PictureTexture());
}

TEST_F(BoardTest, CatchingAPieceLiftsItAboveTheLoosePiecesAndKeepsTheOrdersDistinct) {
  const auto board = Build(Args());
  const auto caught = Piece(*board, 4);
  ASSERT_EQ(caught->SortingOrder(), 104);
  // The piece is caught and not released, so the checks below see it in mid-drag.
  caught->OnBeginDrag(*caught->PieceView()->DraggableObject());
  for (std::int32_t k = 0; k < 9; ++k) {
    // The caught piece takes the top order and those above it close the gap. Piece 4 goes from 104
    // to 108, pieces 5 to 8 move from 105..108 to 104..107, and pieces 0 to 3 keep theirs, so no
    // order occurs twice.
    const std::int32_t expected = k < 4 ? 100 + k : (k == 4 ? 108 : 99 + k);
    EXPECT_EQ(Piece(*board, k)->SortingOrder(), expected) << k;
  }
  EXPECT_EQ(caught->PieceView()->GameObject()->Transform()->GetChild(0)->LocalScale(),
            Platform::Vector3(1.0f, 1.0f, 1.0f))
      << "full size while dragged";
}

TEST_F(BoardTest, APieceDroppedOnItsSlotIsPlacedAndSavedOnAnotherItGoesBack) {
  const auto board = Build(Args());
  const auto piece = Piece(*board, 2);
  // Read before the first drag, so it is the tray spot to which a refused piece must come back.
  const Platform::Vector3 tray = piece->PieceView()->GameObject()->Transform()->Position();

  // Slot 5 does not take piece 2. By the end of Drag's wait the piece has to be home, half size
  // again and ready for another catch, with nothing saved.
  Drag(*board, 2, 5);
  EXPECT_FALSE(piece->Placed());
  EXPECT_FALSE(piece->Returning);
  EXPECT_TRUE(piece->PieceView()->DraggableObject()->Enabled()) << "draggable again";
  EXPECT_EQ(piece->PieceView()->GameObject()->Transform()->Position(), tray);
  EXPECT_EQ(piece->PieceView()->GameObject()->Transform()->GetChild(0)->LocalScale(),
            Platform::Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Record()->PieceAssembleStatus[2], false);

  Drag(*board, 2);
  EXPECT_TRUE(piece->Placed());
  EXPECT_EQ(piece->SortingOrder(), PuzzleCargoController::PlacedSortingOrder);
  EXPECT_EQ(piece->PieceView()->GameObject()->Transform()->Position(),
            Slot(*board, 2)->Transform()->Position());
  // The two outlines vanish in different ways: the piece's renderer is disabled, while the slot's
  // whole outline object is inactive.
  EXPECT_FALSE(piece->PieceView()->OutlineLineRenderer()->Enabled());
  EXPECT_FALSE(LineOf(Slot(*board, 2))->GameObject()->ActiveSelf());
  EXPECT_TRUE(board->Containers()[2]->IsFull());
  // Saved at once: the file holds the cell.
  EXPECT_EQ(Record()->PieceAssembleStatus[2], true);
  // A second storage with a cache of its own reads the same file, so the value must come from disk
  // and not from the memory of the first.
  auto reread = std::make_shared<PuzzleControllerInitArgs::StorageController>();
  reread->Initialize(storage->FileName, std::make_shared<Quarn::Serialization::JsonSerializer>());
  reread->LoadDataToCache();
  EXPECT_EQ(reread->Get(1)->PieceAssembleStatus[2], true);
}

TEST_F(BoardTest, AReopenedLevelShowsItsPlacedPiecesAtOnceAndSilently) {
  struct Case {
    int placed;
    bool hello;
  };
  std::shared_ptr<PuzzleController> board;
  // The first case has nothing placed and expects the greeting; the second has five pieces placed
  // and expects none.
  for (const Case& c : {Case{0, true}, Case{5, false}}) {
    // The storage hands out a record even before a board is built. Changes made to it here are
    // what the next Initialize restores from.
    const auto record = Record();
    record->CheckpointIndex = PuzzleCheckpointIndex::Started;
    record->BorderRandomSeed = 42;
    record->PieceAssembleStatus.assign(9, false);
    // Steps of two scatter the placed cells: five rounds mark 0, 2, 4, 6 and 8. With nine cells no
    // cell repeats before all have been marked.
    for (int k = 0; k < c.placed; ++k)
      record->PieceAssembleStatus[static_cast<std::size_t>(k * 2 % 9)] = true;
    // The same board reopened on the level.
    if (board) {
      // Reusing the controller also shows that Initialize clears away the pieces of the case
      // before.
      board->Initialize(Args());
      Step();
    } else {
      board = Build(Args());
    }
    // One frame has passed since the board was opened, so a piece still on its way to its slot
    // would fail the position check.
    int placed = 0;
    for (std::int32_t k = 0; k < 9; ++k) {
      const auto piece = Piece(*board, k);
      if (!record->PieceAssembleStatus[static_cast<std::size_t>(k)]) {
        EXPECT_FALSE(piece->Placed()) << k;
        continue;
      }
      ++placed;
      EXPECT_TRUE(piece->Placed()) << k;
      EXPECT_EQ(piece->PieceView()->GameObject()->Transform()->Position(),
                Slot(*board, k)->Transform()->Position());
      EXPECT_FALSE(piece->PieceView()->OutlineLineRenderer()->Enabled());
      EXPECT_FALSE(LineOf(Slot(*board, k))->GameObject()->ActiveSelf());
    }
    EXPECT_EQ(placed, c.placed);
    EXPECT_EQ(Record()->BorderRandomSeed, 42) << "the layout of the save";
    // The greeting lasts 1 s. Still playing after 1.2 s, it cannot have started the moment the
    // level opened, so this wait relies on a delayed start and has to change along with that
    // delay.
    StepSeconds(1.2f);
    EXPECT_EQ(board->CurrentSound().Clip() == hello && board->CurrentSound().IsPlaying(), c.hello)
        << c.placed;
  }
}

// The record's permutation deals cell k to tray spot PieceSpawnPositions[k]: a level reopened
// (after the app was closed, say) lays its loose pieces out where they were. A record whose
// permutation is not one of the cells deals at random and is left as it is.
TEST_F(BoardTest, TheLoosePiecesLieOnTheTraySpotsTheRecordNames) {
  // Collects the positions of the 3 × 3 spots in layout order, so an index into this list is the
  // spot number that the record stores.
  const std::vector<Platform::Vector3> spots = [&] {
    std::vector<Platform::Vector3> places;
    for (const auto& layout : view->Slots)
      if (layout.Dimension == PuzzleDimension::Puzzle3X3)
        for (const auto& spot : layout.Positions) places.push_back(spot->Position());
    return places;
  }();
  ASSERT_GE(spots.size(), 9u);
  const auto record = Record();
  record->CheckpointIndex = PuzzleCheckpointIndex::Started;
  record->PieceAssembleStatus.assign(9, false);
  // Every number from 0 to 8 occurs once. Piece 0 belongs on spot 8, piece 1 on spot 3 and piece 2
  // on spot 0.
  record->PieceSpawnPositions = {8, 3, 0, 5, 1, 7, 2, 6, 4};
  const auto board = Build(Args());
  // A valid permutation must come through the start unchanged; otherwise the loop below would
  // compare the board with a fresh deal.
  EXPECT_EQ(Record()->PieceSpawnPositions, (std::vector<std::uint8_t>{8, 3, 0, 5, 1, 7, 2, 6, 4}));
  for (std::int32_t k = 0; k < 9; ++k)
    EXPECT_EQ(Piece(*board, k)->PieceView()->GameObject()->Transform()->Position(),
              spots[Record()->PieceSpawnPositions[static_cast<std::size_t>(k)]])
        << k;

  // Three ways to be no permutation of nine cells: too few entries, a spot named twice (0, with 8
  // missing), and a number past the last spot (9).
  for (const std::vector<std::uint8_t>& damaged :
       {std::vector<std::uint8_t>{0, 1, 2}, std::vector<std::uint8_t>{0, 0, 1, 2, 3, 4, 5, 6, 7},
        std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 9}}) {
    Record()->PieceSpawnPositions = damaged;
    board->Initialize(Args());
    Step();
    // The random deal cannot be predicted, so the test checks its rule instead: nine pieces on
    // known spots, none shared, fill all nine.
    std::vector<bool> taken(9, false);
    for (std::int32_t k = 0; k < 9; ++k) {
      const Platform::Vector3 at = Piece(*board, k)->PieceView()->GameObject()->Transform()->Position();
      const auto spot = std::find(spots.begin(), spots.begin() + 9, at);
      ASSERT_NE(spot, spots.begin() + 9) << "every piece lies on a spot";
      EXPECT_FALSE(taken[static_cast<std::size_t>(spot - spots.begin())]) << "one piece a spot";
      taken[static_cast<std::size_t>(spot - spots.begin())] = true;
    }
  }
}

TEST_F(BoardTest, RetryKeepsTheCompletedMarkAndStartsAFreshBoard) {
  const auto board = Build(Args());
  Complete(*board);
  ASSERT_TRUE(board->IsCompleted());
  // The completed mark and the checkpoint are separate. Retry takes the checkpoint from Finished
  // back to Started, while the mark stays set.
  ASSERT_TRUE(Record()->Complited);
  EXPECT_EQ(Record()->CheckpointIndex, PuzzleCheckpointIndex::Finished);
  EXPECT_TRUE(view->_retryButton->GameObject()->ActiveSelf());
  int resets = 0;
  // Subscribing after the board is complete makes the count cover the retry alone.
  auto subscription =
      board->OnReset().Subscribe([&](const Platform::Ref<PuzzleLevel>&) { ++resets; });

  board->ResetPuzzle();
  Step();
  EXPECT_TRUE(Record()->Complited);
  EXPECT_EQ(Record()->CheckpointIndex, PuzzleCheckpointIndex::Started);
  EXPECT_EQ(Record()->PieceAssembleStatus, std::vector<bool>(9, false));
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(view->_retryButton->GameObject()->ActiveSelf());
  ASSERT_EQ(board->Pieces().size(), 9u);
  for (const auto& piece : board->Pieces()) EXPECT_FALSE(piece->Placed());
}

TEST_F(BoardTest, TheBackgroundStyleChoosesOutlinesAndSilhouette) {
  std::shared_ptr<PuzzleController> board;
  struct Case {
    BackgroundStyle style;
    bool outlines;
    bool silhouette;
  };
  // Outlines and silhouette vary independently, and the four styles cover all four combinations.
  // The order matters too: the last case follows one with a silhouette, so it also shows that
  // reopening removes the old one.
  for (const Case& c :
       {Case{BackgroundStyle::Standart, true, false}, Case{BackgroundStyle::Picture, false, true},
        Case{BackgroundStyle::PictureWithLines, true, true},
        Case{BackgroundStyle::No, false, false}}) {
    // The checkpoint goes back to None so that each style opens the level as not yet started
    // instead of resuming the case before.
    Record()->CheckpointIndex = PuzzleCheckpointIndex::None;
    if (board) {
      board->Initialize(Args(DefaultSet(c.style)));
      Step();
    } else {
      board = Build(Args(DefaultSet(c.style)));
    }
    for (std::int32_t k = 0; k < 9; ++k)
      EXPECT_EQ(LineOf(Slot(*board, k))->Enabled(), c.outlines) << static_cast<int>(c.style);
    // Searches the scene by name, so the string must match the object's name letter for letter.
    EXPECT_EQ(static_cast<bool>(Platform::GameObject::Find("BackgroundSilouhette")), c.silhouette)
        << static_cast<int>(c.style);
  }
}

TEST_F(BoardTest, TheSwitchRebuildsTheBoardInTheOtherDimensionAndRemembersIt) {
  DifficultySetSetting set = DefaultSet();
  set._squareGridSize = 0;  // shows the switch; pieces grow on a grid derived from the side
  const auto board = Build(Args(set));
  EXPECT_TRUE(view->_changePuzzleDimensionButton->GameObject()->ActiveSelf());
  EXPECT_TRUE(view->_changePuzzleDimensionImage9->Enabled());
  ASSERT_EQ(board->Pieces().size(), 9u);
  board->ChangePuzzleDimension();
  Step();
  EXPECT_EQ(Record()->PuzzleDimension, PuzzleDimension::Puzzle4X4);
  EXPECT_EQ(board->Pieces().size(), 16u);
  EXPECT_EQ(Record()->PieceAssembleStatus.size(), 16u);
  EXPECT_TRUE(view->_changePuzzleDimensionImage16->Enabled());
  EXPECT_FALSE(view->_changePuzzleDimensionImage9->Enabled());

  // A reopened 4 × 4 level restores into 16 cells whatever the set's own sizes.
  Drag(*board, 15);
  // The set still asks for 3 × 3, so sixteen pieces can come only from the saved dimension. Cell
  // 15 does not exist on a board of nine, which makes it a good witness that the progress was
  // restored at the right size.
  board->Initialize(Args(set));
  Step();
  ASSERT_EQ(board->Pieces().size(), 16u);
  EXPECT_TRUE(Piece(*board, 15)->Placed());
}

TEST_F(BoardTest, TheHintComesAfterFiveSecondsOfQuietAndNeverOnAFullBoard) {
  const auto board = Build(Args());
  // Stops short of the five seconds; the further second below brings the quiet to about 5.5 s and
  // past the limit.
  StepSeconds(4.5f);
  EXPECT_FALSE(board->Hint());
  StepSeconds(1.0f);
  ASSERT_TRUE(board->Hint());
  board->HideHand();
  EXPECT_FALSE(board->Hint());

  Complete(*board);
  // Six seconds would be enough for a hint on an unfinished board, so its absence is due to the
  // board being full.
  StepSeconds(6.0f);
  EXPECT_FALSE(board->Hint());
}

}  // namespace
}  // namespace Velmoor::App::Puzzle::Testing
