/*
 * Steps through custom puzzles by position, with _currentPuzzleId serving both as the index into
 * _puzzles and as the id to look for. StartPuzzles sets it from the record, subscribes to that one
 * puzzle, and each completion moves the subscription on by one. This works only while ids and list
 * positions agree, starting from 0.
 */
#include "games/numbers/puzzles/SelectVariantLevelController.h"

#include "games/numbers/level/NumbersBackgroundInformer.h"
#include "games/numbers/puzzles/INumbersCustomPuzzleInformer.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Numbers {

using Platform::Ref;

SelectVariantLevelController::SelectVariantLevelController(Ref<NumbersViewInformer> informer)
    : PuzzleLevelControllerBase(std::move(informer)) {}

void SelectVariantLevelController::Initialize(const NumbersControllerInitArgs& initArgs) {
  LevelControllerBase::Initialize(initArgs);
  StartPuzzles();
}

void SelectVariantLevelController::StartPuzzles() {
  StartLevel();
  if (!_background) return;

  _puzzles = _background->GameObject()->GetComponentsInChildren<INumbersCustomPuzzleInformer>(true);
  const std::shared_ptr<NumbersLevelData> record = _initArgs->LevelData();
  // The number solved is also the position of the next puzzle: with 2 solved, play goes on at
  // position 2, the third puzzle.
  _currentPuzzleId = record ? record->CompletedCount() : 0;
  if (record && record->HasMarkedControlPointOrCompleted()) {
    // Left between the last answer and the record's reset: nothing remains to play.
    if (static_cast<std::size_t>(_currentPuzzleId) >= _puzzles.size()) {
      OnAllObjectsCompleted(false);
      return;
    }
    // A resumed puzzle is shown at once, without waiting for the background's animation.
    OnPuzzleContinue(_currentPuzzleId);
  } else {
    _currentPuzzleId = 0;
    _background->InvokeLevelStarted();
  }
  // Both the fresh and the resumed path are subscribed here. With an empty list 0 < 0 fails and
  // nothing is indexed.
  if (static_cast<std::size_t>(_currentPuzzleId) < _puzzles.size())
    SubscribePuzzle(static_cast<std::size_t>(_currentPuzzleId));
}

void SelectVariantLevelController::OnPuzzleContinue(std::int32_t completedCount) {
  LevelControllerBase::OnPuzzleContinue(completedCount);
  // The sign is tested before the cast, because a negative count would turn into a huge position.
  if (completedCount >= 0 && static_cast<std::size_t>(completedCount) < _puzzles.size() &&
      _puzzles[static_cast<std::size_t>(completedCount)])
    _puzzles[static_cast<std::size_t>(completedCount)]->Show();
}

bool SelectVariantLevelController::HasPuzzle(std::int32_t puzzleId) const {
  for (const Ref<INumbersCustomPuzzleInformer>& puzzle : _puzzles)
    if (puzzle && puzzle->PuzzleId() == puzzleId) return true;
  return false;
}

// The earlier subscription is dropped first, so at most one puzzle is listened to. The caller must
// pass a position inside _puzzles.
void SelectVariantLevelController::SubscribePuzzle(std::size_t position) {
  UnsubscribePuzzle();
  const Ref<INumbersCustomPuzzleInformer>& puzzle = _puzzles[position];
  if (!puzzle) return;
  auto weak = Weak();
  _completedSubscription = puzzle->OnPuzzleCompleted().Subscribe(
      [weak](INumbersCustomPuzzleInformer& completed, std::int32_t puzzleId) {
        if (auto self = std::static_pointer_cast<SelectVariantLevelController>(weak.lock()))
          self->OnPuzzleCompleted(completed, puzzleId);
      });
  // Failures need nothing here: the puzzle lets the child try again by itself.
}

void SelectVariantLevelController::UnsubscribePuzzle() { _completedSubscription.Dispose(); }

void SelectVariantLevelController::OnPuzzleCompleted(INumbersCustomPuzzleInformer&,
                                                     std::int32_t puzzleId) {
  // Unsubscribed before anything else, so a second report from the same puzzle cannot advance the
  // id twice.
  UnsubscribePuzzle();
  MarkPuzzleCompleted(puzzleId);
  ++_currentPuzzleId;
  CompleteOrContinue(true);
  const auto next = static_cast<std::size_t>(_currentPuzzleId);
  // The id must exist and the position must be in range, since the list is indexed below. After
  // the last of three puzzles next is 3 and the level is finished.
  if (!HasPuzzle(_currentPuzzleId) || next >= _puzzles.size()) {
    OnAllObjectsCompleted(false);
    return;
  }
  // Subscribed before it is shown, so no completion can slip by unheard.
  SubscribePuzzle(next);
  if (_puzzles[next]) _puzzles[next]->Show();
}

void SelectVariantLevelController::OnAnimationFinished() {
  for (const Ref<INumbersCustomPuzzleInformer>& puzzle : _puzzles) {
    if (!puzzle) continue;
    if (puzzle->PuzzleId() == _currentPuzzleId)
      puzzle->Show();
    else
      puzzle->Hide();
  }
}

// The puzzle is part of the background, so it is released before CloseLevel destroys that.
void SelectVariantLevelController::Close() {
  UnsubscribePuzzle();
  CloseLevel();
}

}  // namespace Velmoor::App::Numbers
