/*
 * Plays number puzzles by id: an answer raises the puzzle's events, a completion saves the id and
 * advances _currentPuzzleId, and the background's animation end brings up the puzzle with the new
 * id. StartPuzzles chooses between resuming from the record and a fresh start, and only the fresh
 * start arms the hand tip and the click watcher. The subscriptions are kept until Close, which
 * drops them before the background is destroyed.
 */
#include "games/numbers/puzzles/SelectNumberLevelController.h"

#include <string>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/level/NumbersBackgroundInformer.h"
#include "games/numbers/puzzles/NumbersSelectNumberInformer.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Numbers {

namespace {

using Platform::Ref;

// Seconds from the click clip to the win or lose clip.
constexpr float kSelectNumberResultSoundDelay = 0.5f;
constexpr const char* kLevelParameter = "Level";
constexpr const char* kLevelCompletedParameter = "LevelCompleted";

// A missing source or clip means silence, not an error.
void PlaySelectNumberClip(const Ref<Platform::AudioSource>& source, AudioReference& clipReference) {
  const Ref<Platform::AudioClip> clip = Quarn::Engine::AssetProvider::Get(clipReference);
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

SelectNumberLevelController::SelectNumberLevelController(Ref<NumbersViewInformer> informer)
    : PuzzleLevelControllerBase(std::move(informer)) {}

void SelectNumberLevelController::Initialize(const NumbersControllerInitArgs& initArgs) {
  LevelControllerBase::Initialize(initArgs);
  StartPuzzles();
}

void SelectNumberLevelController::StartPuzzles() {
  StartLevel();
  if (!_background) return;

  _puzzles = _background->GameObject()->GetComponentsInChildren<NumbersSelectNumberInformer>(true);
  std::weak_ptr<PuzzleLevelControllerBase> weak = Weak();
  // The pointer came from this very object, so the static cast holds. Once the controller is gone
  // the lock yields null and each handler below does nothing.
  auto self = [weak] { return std::static_pointer_cast<SelectNumberLevelController>(weak.lock()); };
  for (const Ref<NumbersSelectNumberInformer>& puzzle : _puzzles) {
    // All puzzles start hidden, and OnAnimationFinished is what brings the current one up.
    puzzle->Hide();
    _subscriptions.push_back(puzzle->OnPuzzleCompleted.Subscribe([self](std::int32_t id) {
      if (auto controller = self()) controller->OnPuzzleCompleted(id);
    }));
    _subscriptions.push_back(puzzle->OnPuzzleFailed.Subscribe([self](std::int32_t id) {
      if (auto controller = self()) controller->OnPuzzleFailed(id);
    }));
    _subscriptions.push_back(puzzle->OnButtonClicked.Subscribe([self](bool right) {
      if (auto controller = self()) controller->OnButtonClicked(right);
    }));
  }

  const std::shared_ptr<NumbersLevelData> record = _initArgs->LevelData();
  // A resumed level returns from inside this block, so it gets neither the level start, the hand
  // tip nor the click watcher.
  if (record && record->HasMarkedControlPointOrCompleted()) {
    if (_rootInformer && _rootInformer->NumbersCamera) {
      // Only x and y are centred. The camera keeps its own z, its distance from the scene.
      const Ref<Platform::Transform> camera = _rootInformer->NumbersCamera->Transform();
      camera->SetPosition({0.0f, 0.0f, camera->Position().z});
    }
    // With a highest solved id of 1, play resumes at 2. If the puzzles are 0, 1 and 2 and the
    // highest solved id is 2, id 3 does not exist and the finale runs straight away.
    _currentPuzzleId = record->MaxCompletedStickerId() + 1;
    // Left between the last answer and the record's reset: nothing remains to play.
    if (!HasPuzzle(_currentPuzzleId)) {
      OnAllObjectsCompleted(true);
      return;
    }
    ActivateNextAnimation();
    return;
  }

  _background->InvokeLevelStarted();
  // The tip is a timer that HideHand can cancel before it fires, which is why the tween is kept in
  // a field.
  if (_initArgs->DifficultySetSetting().ShowHandTipForSelectNumber) {
    _handTipTween = Platform::Tweens::DelayedCall(CurrentLevel()->ShowHelpHandTimeout, [self] {
      if (auto controller = self()) controller->ShowHand();
    });
  }
  // Polled on every view update until the first press, when CheckClick ends the subscription
  // itself.
  if (informer_)
    _checkClickSubscription = informer_->SubscribeUpdate([self] {
      if (auto controller = self()) controller->CheckClick();
    });
}

// Compares ids and not positions, so the order in which the puzzles were found does not matter.
bool SelectNumberLevelController::HasPuzzle(std::int32_t puzzleId) const {
  for (const Ref<NumbersSelectNumberInformer>& puzzle : _puzzles)
    if (puzzle && puzzle->PuzzleId() == puzzleId) return true;
  return false;
}

void SelectNumberLevelController::ActivateNextAnimation() {
  std::vector<Ref<Platform::Animator>> animators;
  if (_backgroundPanel)
    for (const Ref<Platform::Animator>& animator :
         _backgroundPanel->GameObject()->GetComponentsInChildren<Platform::Animator>())
      if (animator->IsActiveAndEnabled()) animators.push_back(animator);
  // With no active animator nothing would report an animation end, so the next puzzle is shown
  // directly.
  if (animators.empty()) {
    OnAnimationFinished();
    return;
  }
  for (const Ref<Platform::Animator>& animator : animators) {
    // The id is set before the trigger, so a transition started by the trigger already sees the
    // new level number.
    if (Lib::Extensions::Extensions::ContainsParam(animator, kLevelParameter))
      animator->SetInteger(kLevelParameter, _currentPuzzleId);
    if (Lib::Extensions::Extensions::ContainsParam(animator, kLevelCompletedParameter))
      animator->SetTrigger(kLevelCompletedParameter);
  }
}

void SelectNumberLevelController::OnAnimationFinished() {
  for (const Ref<NumbersSelectNumberInformer>& puzzle : _puzzles) {
    if (!puzzle) continue;
    if (puzzle->PuzzleId() == _currentPuzzleId)
      puzzle->Show();
    else
      puzzle->Hide();
  }
}

void SelectNumberLevelController::ShowHand() {
  // The front puzzle is enough here, since the timer runs only on a fresh level.
  if (_puzzles.empty() || !_puzzles.front()) return;
  const Ref<Platform::GameObject> handTemplate =
      Quarn::Engine::AssetProvider::Get(_initArgs->Config().HandPrefab).As<Platform::GameObject>();
  if (!handTemplate) {
    Quarn::LogUtil::LogError("The numbers hand template is missing");
    return;
  }
  _handObject = Platform::Object::Instantiate(handTemplate);
  // The world position is set after the parenting, so the parent's own placement cannot shift the
  // hand off the button.
  if (_rootInformer) _handObject->Transform()->SetParent(_rootInformer->Transform(), true);
  _handObject->Transform()->SetPosition(_puzzles.front()->GetCorrectButtonPosition());
}

// Accepts a mouse press or the beginning of the first touch. A finger that is merely held down
// does not count.
void SelectNumberLevelController::CheckClick() {
  const bool touched = Platform::Input::TouchCount() > 0 &&
                       Platform::Input::GetTouch(0).phase == Platform::TouchPhase::Began;
  if (!Platform::Input::GetMouseButtonDown(0) && !touched) return;
  HideHand();
  _checkClickSubscription.Dispose();
}

// The timer is killed as well, otherwise a hand dismissed before its time would still appear
// later.
void SelectNumberLevelController::HideHand() {
  _handTipTween.Kill();
  LevelControllerBase::HideHand();
}

void SelectNumberLevelController::OnButtonClicked(bool right) {
  Quarn::LogUtil::Log("ButtonClicked");
  const Ref<NumbersContentBundleConfig>& sounds = _initArgs->NumbersContentBundleConfig();
  if (!sounds || !_rootInformer) return;
  const Ref<Platform::AudioSource> source = _rootInformer->NumbersAudioSource;
  PlaySelectNumberClip(source, right ? sounds->SelectNumbersCorrectButtonClicked
                                     : sounds->SelectNumbersIncorrectButtonClicked);
  // The callback holds the source and the sounds and not the controller, so the result clip plays
  // even if the level is closed within the half second.
  Platform::Tweens::DelayedCall(kSelectNumberResultSoundDelay, [source, sounds, right] {
    if (sounds)
      PlaySelectNumberClip(
          source, right ? sounds->SelectNumbersWinSoundRef : sounds->SelectNumbersLoseSoundRef);
  });
}

void SelectNumberLevelController::OnPuzzleCompleted(std::int32_t puzzleId) {
  Quarn::LogUtil::Log("Puzzle completed " + std::to_string(puzzleId));
  // Saved before the animation to the next puzzle starts, so quitting during it does not lose the
  // answer. Solving id 1 stores 1 and moves the current id to 2.
  MarkPuzzleCompleted(puzzleId);
  ++_currentPuzzleId;
  if (HasPuzzle(_currentPuzzleId))
    ActivateNextAnimation();
  else
    OnAllObjectsCompleted(true);
}

// Only logged: the id does not move, and the same puzzle stays up for another try.
void SelectNumberLevelController::OnPuzzleFailed(std::int32_t puzzleId) {
  Quarn::LogUtil::Log("Puzzle failed " + std::to_string(puzzleId));
}

// The timer, the click watcher and the puzzle events are all cut off before CloseLevel destroys
// the background that holds the puzzles.
void SelectNumberLevelController::Close() {
  HideHand();
  _checkClickSubscription.Dispose();
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  CloseLevel();
}

}  // namespace Velmoor::App::Numbers
