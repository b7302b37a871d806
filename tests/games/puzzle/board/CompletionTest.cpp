// The board's completion: the caption timed by its offsets, the songs a tap plays, the plan's
// auto-exit and the checkpoints a reopened level resumes from.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/widgets/word/DividedWordController.h"
#include "tests/games/puzzle/board/BoardFixture.h"

namespace Velmoor::App::Puzzle::Testing {
namespace {

// Each test builds a nine-piece board through the fixture, gets it finished by drags, by Complete
// or by a prepared record, and then moves time forward in fixed steps. The "Shown" log entry marks
// the start of the caption clip, and the later waits are counted from it. What the board did is
// read from three places: the controller, the view's objects and the saved record, whose
// checkpoint goes from Finished through FinishedAndCaptionPlayed to FinishedAndTapped. A tap
// counts only once the caption has ended, so the tap tests wait for that first.
class CompletionTest : public BoardTest {
 protected:
  // Steps until the caption clip starts ("Shown"); false when it never does.
  bool StepUntilShown(float limit = 3.0f) {
    // The log is read before each step, so a clip that has already started costs no time, and the
    // read after the loop catches one that starts in the last step.
    for (float t = 0.0f; t < limit; t += 1.0f / 60.0f) {
      if (CountLog("Shown") > 0) return true;
      Step();
    }
    return CountLog("Shown") > 0;
  }
  // How far syllable s stands above its place.
  float Lift(PuzzleController& board, int s) {
    // The position is relative to the syllable's parent, so 0 means in place, wherever the word
    // itself stands.
    const auto word = std::dynamic_pointer_cast<DividedWordController>(board.WordController());
    return word->Syllables()[static_cast<std::size_t>(s)]->Transform()->LocalPosition().y;
  }
};

TEST_F(CompletionTest, TheLastPieceSavesTheResultAndTheOffsetsTimeTheSyllables) {
  const auto board = Build(Args());
  // A counter rather than a flag, so that a second completion event would fail the test.
  int completed = 0;
  auto subscription =
      board->OnCompleted().Subscribe([&](const Platform::Ref<PuzzleLevel>&) { ++completed; });
  for (std::int32_t k = 0; k < 8; ++k) Drag(*board, k);
  EXPECT_FALSE(board->IsCompleted());
  Drag(*board, 8, -1, 0.1f);  // the drop lands after three physics steps
  EXPECT_TRUE(board->IsCompleted());
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(Record()->Complited);
  // Finished is saved as soon as the last piece lands, before the caption has run, so a level left
  // during the caption plays it again when reopened.
  EXPECT_EQ(Record()->CheckpointIndex, PuzzleCheckpointIndex::Finished);

  ASSERT_TRUE(StepUntilShown());
  EXPECT_EQ(board->CurrentSound().Clip(), captionClip);
  // Offsets (0.2, 0.7, 1.3): syllable 0 up from 0.2 s to 0.7 s, syllable 1 from 0.7 s to 1.3 s.
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(Lift(*board, 0), 0.0f);
  StepSeconds(0.35f);  // 0.45 s
  EXPECT_FLOAT_EQ(Lift(*board, 0), 30.0f);
  EXPECT_FLOAT_EQ(Lift(*board, 1), 0.0f);
  StepSeconds(0.5f);  // 0.95 s
  // The lowered syllable may be a rounding error away from its place, while the raised one has to
  // match its full 30.
  EXPECT_NEAR(Lift(*board, 0), 0.0f, 1e-3);
  EXPECT_FLOAT_EQ(Lift(*board, 1), 30.0f);

  // A tap while the caption runs does nothing.
  board->OnInteract();
  // Index 2 is the value before any tap: it is the last of three songs, so the first tap that
  // counts moves on to song 0.
  EXPECT_EQ(board->SongIndex(), 2);
  EXPECT_EQ(Record()->CheckpointIndex, PuzzleCheckpointIndex::Finished);
  EXPECT_FALSE(view->_notesCanvasGroup->Interactable());

  // That makes 2.95 s since the clip began, well past the last offset of 1.3 s.
  StepSeconds(2.0f);
  EXPECT_FALSE(board->ShowWordSequence().IsActive());
  EXPECT_EQ(Record()->CheckpointIndex, PuzzleCheckpointIndex::FinishedAndCaptionPlayed);
  EXPECT_TRUE(view->_notesCanvasGroup->Interactable());
  EXPECT_FLOAT_EQ(view->_notesCanvasGroup->Alpha(), 1.0f);
  EXPECT_TRUE(view->_hand->ActiveSelf());
}

TEST_F(CompletionTest, TapsPlayTheSongsInTurnAndTheLitNoteFollows) {
  const auto board = Build(Args());
  Complete(*board);
  ASSERT_TRUE(StepUntilShown());
  StepSeconds(3.0f);
  // The fourth tap shows the wrap from song 2 back to song 0.
  for (const int song : {0, 1, 2, 0}) {
    board->OnInteract();
    StepSeconds(0.3f);
    EXPECT_EQ(board->SongIndex(), song);
    EXPECT_EQ(board->CurrentSound().Clip(), songs[static_cast<std::size_t>(song)]);
    for (int k = 0; k < 3; ++k)
      EXPECT_FLOAT_EQ(view->_enabledNotes[static_cast<std::size_t>(k)]->Color().a,
                      k == song ? 1.0f : 0.0f)
          << song << " " << k;
  }
  EXPECT_EQ(Record()->CheckpointIndex, PuzzleCheckpointIndex::FinishedAndTapped);
  EXPECT_FALSE(view->_hand->ActiveSelf());
  EXPECT_EQ(backs, 0) << "no auto-exit from the menu";

  // Note 1 plays song 1.
  view->_noteButtons[1]->OnClick().Invoke();
  EXPECT_EQ(board->SongIndex(), 1);
}

TEST_F(CompletionTest, InThePlanTheFirstTapEndsTheLevelASecondBeforeTheSongEnds) {
  const auto board = Build(Args(DefaultSet(), true));
  Complete(*board);
  ASSERT_TRUE(StepUntilShown());
  StepSeconds(3.0f);
  board->OnInteract();
  StepSeconds(1.0f);
  board->OnInteract();  // another song, the same exit time
  // 1.9 s after the first tap and 0.9 s after the second. Had the second tap restarted the wait
  // with another 3 s song, the exit would come at 3.0 s instead of 2.0 s.
  StepSeconds(0.9f);
  EXPECT_EQ(backs, 0);
  StepSeconds(0.2f);  // 2.1 s after the first tap: its 3 s song less 1 s
  EXPECT_EQ(backs, 1);
  // Waiting beyond the end of the first song shows that the exit does not fire again.
  StepSeconds(3.0f);
  EXPECT_EQ(backs, 1);
}

TEST_F(CompletionTest, AReopenedFinishedLevelResumesAtItsCheckpoint) {
  // One controller serves all three cases, so Initialize also has to clear what the previous visit
  // left behind.
  std::shared_ptr<PuzzleController> reused;
  struct Case {
    PuzzleCheckpointIndex checkpoint;
    bool captionRuns;
    bool hand;
  };
  for (const Case& c : {Case{PuzzleCheckpointIndex::Finished, true, false},
                        Case{PuzzleCheckpointIndex::FinishedAndCaptionPlayed, false, true},
                        Case{PuzzleCheckpointIndex::FinishedAndTapped, false, false}}) {
    const auto record = Record();
    record->Complited = true;
    record->CheckpointIndex = c.checkpoint;
    record->PieceAssembleStatus.assign(9, true);
    // Without this, a "Shown" logged by an earlier visit would satisfy StepUntilShown at once.
    ClearLog();
    if (reused) {
      reused->Initialize(Args());
      Step();
    } else {
      reused = Build(Args());
    }
    const std::shared_ptr<PuzzleController>& board = reused;
    const int label = static_cast<int>(c.checkpoint);
    EXPECT_EQ(board->ShowWordSequence().IsActive(), c.captionRuns) << label;
    // Reopening must not play the completion sound again, even in the case where the caption
    // restarts.
    EXPECT_NE(board->CurrentSound().Clip(), view->_puzzleCompletedClip) << label;
    EXPECT_EQ(view->_hand->ActiveSelf(), c.hand) << label;
    EXPECT_EQ(view->_notesCanvasGroup->Interactable(), !c.captionRuns) << label;
    EXPECT_FALSE(board->IsCompleted()) << label << ": completed by an earlier visit";
    if (c.captionRuns) {
      EXPECT_TRUE(StepUntilShown()) << "the caption again, without the pause";
      StepSeconds(3.0f);
      EXPECT_EQ(Record()->CheckpointIndex, PuzzleCheckpointIndex::FinishedAndCaptionPlayed);
    }
  }
}

}  // namespace
}  // namespace Velmoor::App::Puzzle::Testing
