/*
 * Carries the flow common to the puzzle levels: a derived class finishes its base initialisation,
 * calls StartLevel, and then continues only if _background was set. From there the background's
 * animation end and the back button drive the level through callbacks that hold weak pointers, so
 * none of them keeps a left level alive. The solved puzzles live in the record of _initArgs, which
 * is flushed after each change. The _closed flag is the shared stop sign: CloseLevel sets it, and
 * the back button and both finale delays check it before acting.
 */
#include "games/numbers/puzzles/PuzzleLevelControllerBase.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineEventUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/level/NumbersBackgroundInformer.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App::Numbers {

namespace {

using Platform::Ref;

constexpr float kPuzzleFinaleDelay = 1.0f;
constexpr const char* kPuzzleInteractingTrigger = "Interacting";

}  // namespace

PuzzleLevelControllerBase::PuzzleLevelControllerBase(Ref<NumbersViewInformer> informer)
    : LevelControllerBase(std::move(informer)) {}

// Needs a controller already held by a shared_ptr, so it cannot be called from a constructor.
std::weak_ptr<PuzzleLevelControllerBase> PuzzleLevelControllerBase::Weak() {
  return std::dynamic_pointer_cast<PuzzleLevelControllerBase>(shared_from_this());
}

void PuzzleLevelControllerBase::StartLevel() {
  // Wired before the background is cloned, so the child can still leave when StartLevel gives up
  // below.
  if (informer_ && informer_->BackButton())
    Quarn::Engine::EngineEventUtil::SetExclusiveCallback(informer_->BackButton()->OnClick(),
                                                         [weak = Weak()] {
                                                           if (auto self = weak.lock())
                                                             self->OnBackClicked();
                                                         });

  const Ref<NumbersContentBundleConfig>& sounds = _initArgs->NumbersContentBundleConfig();
  if (_rootInformer && _rootInformer->DrawingAudioSource && sounds)
    _rootInformer->DrawingAudioSource->SetClip(
        Quarn::Engine::AssetProvider::Get(sounds->DrawingSound));

  if (const Ref<NumbersLevelBase> level = CurrentLevel()) {
    const Ref<Platform::GameObject> copy =
        Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(
            level->BackgroundReference, _backgroundPanel);
    if (copy) _background = copy->GetComponent<NumbersBackgroundInformer>();
  }
  // _background stays null here, which is what the derived classes test before they look for
  // puzzles.
  if (!_background) {
    Quarn::LogUtil::LogError("The puzzle level's background has no NumbersBackgroundInformer");
    return;
  }
  if (_background->TargetCircleCollider2D())
    _background->TargetCircleCollider2D()->SetEnabled(false);
  _animationFinishedSubscription = _background->OnAnimationFinished().Subscribe([weak = Weak()] {
    if (auto self = weak.lock()) self->OnAnimationFinished();
  });
  AssignHedgehogEvents(_background);
}

void PuzzleLevelControllerBase::OnBackClicked() {
  // The view outlives its levels; a level already left no longer answers.
  if (_closed) return;
  // Leaving by the button passes no collider, while the finale hands over the target circle.
  // Without a current level the quit is tracked under id 0.
  const Ref<NumbersLevelBase> level = CurrentLevel();
  Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackNumbersLevelQuit(level ? level->ID() : 0);
  if (_initArgs->BackToMainMenu()) _initArgs->BackToMainMenu()(nullptr);
}

void PuzzleLevelControllerBase::MarkPuzzleCompleted(std::int32_t puzzleId) {
  if (const auto record = _initArgs->LevelData()) record->SetStickerCompleted(puzzleId);
  _initArgs->FlushLevelData();
}

void PuzzleLevelControllerBase::OnAllObjectsCompleted(bool interacting) {
  Quarn::LogUtil::Log("Reset stickers data");
  // The reset is written before the report and the delays, so leaving during the finale does not
  // bring the solved puzzles back.
  if (const auto record = _initArgs->LevelData()) record->ResetStickerDataList();
  _initArgs->FlushLevelData();
  if (_initArgs->OnLevelCompleted()) _initArgs->OnLevelCompleted()();

  // The level may be closed during either wait, so each callback locks the weak pointer and checks
  // _closed again. With an AutoExitTimout of 3 the finale comes at 1 s and the exit at 4 s.
  Platform::Tweens::DelayedCall(kPuzzleFinaleDelay, [weak = Weak(), interacting] {
    auto self = weak.lock();
    if (!self || self->_closed) return;
    self->PlayFinale(interacting);
    const Ref<NumbersLevelBase> level = self->CurrentLevel();
    Platform::Tweens::DelayedCall(level ? level->AutoExitTimout : 0.0f, [weak] {
      auto self = weak.lock();
      if (!self || self->_closed) return;
      if (self->_initArgs->BackToMainMenu())
        self->_initArgs->BackToMainMenu()(
            self->_background ? self->_background->TargetCircleCollider2D() : nullptr);
    });
  });
}

void PuzzleLevelControllerBase::PlayFinale(bool interacting) {
  if (!_backgroundPanel) return;
  const Ref<Platform::GameObject> panel = _backgroundPanel->GameObject();
  if (interacting) {
    // Animators without the trigger parameter are passed over, so a background may mix both kinds.
    for (const Ref<Platform::Animator>& animator :
         panel->GetComponentsInChildren<Platform::Animator>())
      if (animator->IsActiveAndEnabled() &&
          Lib::Extensions::Extensions::ContainsParam(animator, kPuzzleInteractingTrigger))
        animator->SetTrigger(kPuzzleInteractingTrigger);
  }
  // Systems that play on awake or are already running are left alone, so the finale restarts
  // nothing.
  for (const Ref<Platform::ParticleSystem>& particles :
       panel->GetComponentsInChildren<Platform::ParticleSystem>())
    if (!particles->Main().playOnAwake && !particles->IsPlaying()) particles->Play();
}

// The subscription goes first, so the background's end cannot call back into a level being taken
// down. _closed is set last, and a delay that fires afterwards does nothing.
void PuzzleLevelControllerBase::CloseLevel() {
  _animationFinishedSubscription.Dispose();
  if (_background) Quarn::Engine::EngineUtil::DestroyObject(_background->GameObject());
  LevelControllerBase::Close();
  _closed = true;
}

}  // namespace Velmoor::App::Numbers
