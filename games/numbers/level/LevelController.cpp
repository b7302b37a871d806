/*
 * Drives one tracing level as a chain of sticker callbacks and tweens. Initialize builds the
 * background and a controller per sticker, then either continues from the saved record or starts
 * afresh; from there the stickers report back through the callbacks handed over in CreateStickers.
 * A click leads to the zoom-in, a completion or the back button to ZoomOut, and the last
 * completion to the finale. _activeSticker marks the sticker being traced, and the camera pose
 * saved on its click is what ZoomOut and Close restore. Callbacks and delayed steps hold the
 * controller weakly, so none of them keeps it alive.
 */
#include "games/numbers/level/LevelController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineEventUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersGameState.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/level/NumbersBackgroundInformer.h"
#include "games/numbers/sticker/NumbersStickerController.h"
#include "games/numbers/sticker/NumbersStickerInformer.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Input.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App::Numbers {

namespace {

using Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil;
using Quarn::Engine::AssetProvider;
using Quarn::Engine::EngineUtil;
using Quarn::Engine::TweenUtil;

// Passed for both showing and hiding the control points, so the two fades match.
constexpr float kControlPointsFade = 0.5f;

// Both lambdas check the camera, because the tween can outlast the scene that owns it.
Platform::Tween OrthographicSizeTo(const Platform::Ref<Platform::Camera>& camera, float size,
                                   float duration) {
  return Platform::Tweens::ToTarget(
      camera, [camera] { return camera ? camera->OrthographicSize() : 0.0f; },
      [camera](float value) {
        if (camera) camera->SetOrthographicSize(value);
      },
      size, duration);
}

// Holds the sticker weakly: once its controller is gone the remaining steps do nothing.
Platform::Tween StickerScale(const std::weak_ptr<NumbersStickerController>& sticker, float from,
                             float to, float duration) {
  return Platform::Tweens::To(
      [sticker](float value) {
        if (const auto controller = sticker.lock()) controller->Scale(value);
      },
      from, to, duration);
}

}  // namespace

std::shared_ptr<LevelControllerBase> NumbersLevelBase::Create(
    const Platform::Ref<NumbersViewInformer>& view) {
  return ControllerFactory::CreateCustomController<LevelController>(view);
}

LevelController::LevelController(Platform::Ref<NumbersViewInformer> informer)
    : LevelControllerBase(std::move(informer)) {}

// The other tweens reach the controller through weak pointers or not at all, so they may outlive
// it; the waiting hand and the tap check are ended here in case Close was not called.
LevelController::~LevelController() {
  TweenUtil::TryKill(_waitHandTween);
  _checkClick.Dispose();
}

// Needs a shared_ptr that already owns the controller, so it can't be used in the constructor or
// the destructor.
std::weak_ptr<LevelController> LevelController::Weak() {
  return std::static_pointer_cast<LevelController>(shared_from_this());
}

Platform::Ref<NumbersLevel> LevelController::CurrentLevel() const {
  return LevelControllerBase::CurrentLevel().As<NumbersLevel>();
}

// Sticker callbacks pass a plain reference; this finds the owning pointer in the list, so that
// tweens can hold the sticker weakly and _activeSticker can share it. A sticker that is not listed
// gives null.
std::shared_ptr<NumbersStickerController> LevelController::SharedOf(
    const NumbersStickerController& sticker) const {
  for (const auto& controller : _stickerControllers)
    if (controller.get() == &sticker) return controller;
  return nullptr;
}

bool LevelController::IsActive(const NumbersStickerController& sticker) const {
  return _activeSticker.get() == &sticker;
}

void LevelController::SetClickEnabled(bool enabled) {
  for (const auto& sticker : _stickerControllers) sticker->SetClickEnabled(enabled);
}

// A missing clip, scene or audio source makes this silent, so callers pass their clips unchecked.
void LevelController::PlaySound(const Platform::Ref<Platform::AudioClip>& clip,
                                float volume) const {
  if (!clip || !_rootInformer || !_rootInformer->NumbersAudioSource) return;
  _rootInformer->NumbersAudioSource->PlayOneShot(clip, volume);
}

// ---- start ------------------------------------------------------------------------------------

void LevelController::Initialize(const NumbersControllerInitArgs& initArgs) {
  LevelControllerBase::Initialize(initArgs);
  if (informer_ && informer_->BackButton()) {
    Quarn::Engine::EngineEventUtil::SetExclusiveCallback(informer_->BackButton()->OnClick(),
                                                         [self = Weak()] {
                                                           if (auto controller = self.lock())
                                                             controller->OnBackButtonClicked();
                                                         });
  }
  const Platform::Ref<NumbersLevel> level = CurrentLevel();
  // The back button is wired before this check, so the child can still leave a level whose start
  // ends here.
  if (!level || !_rootInformer) {
    Quarn::LogUtil::LogError("The numbers level controller needs a tracing level and its scene");
    return;
  }

  // Without a config the clips stay empty and PlaySound skips them.
  if (const Platform::Ref<NumbersContentBundleConfig> config =
          initArgs.NumbersContentBundleConfig()) {
    if (_rootInformer->DrawingAudioSource)
      _rootInformer->DrawingAudioSource->SetClip(AssetProvider::Get(config->DrawingSound));
    _paperShowenSound = AssetProvider::Get(config->PapersShowingSounds);
    _zoomInSound = AssetProvider::Get(config->ZoomInSound);
    _zoomOutSound = AssetProvider::Get(config->ZoomOutSound);
    for (AudioReference& reference : config->HedghogSounds)
      _hedgehogSounds.push_back(AssetProvider::Get(reference));
  }

  const Platform::Ref<Platform::GameObject> background =
      AssetBundleStorageDataEntryUtil::Clone(level->BackgroundReference, _backgroundPanel);
  _backgroundGameObject = background
                              ? background->GetComponentInChildren<NumbersBackgroundInformer>(true)
                              : Platform::Ref<NumbersBackgroundInformer>();
  if (!_backgroundGameObject) {
    Quarn::LogUtil::LogError("The background of numbers level " + std::to_string(level->ID()) +
                             " has no NumbersBackgroundInformer");
  } else {
    // The circle only marks the centre of the exit fade.
    if (const auto circle = _backgroundGameObject->TargetCircleCollider2D())
      circle->SetEnabled(false);
    AssignHedgehogEvents(_backgroundGameObject);
  }

  CreateStickers();

  // Only x and y are moved in this class; the camera keeps its authored depth, which is why z is
  // read first and put into each target position.
  const Platform::Ref<Platform::Camera> camera = _rootInformer->NumbersCamera;
  const float depth = camera ? camera->Transform()->Position().z : 0.0f;
  const Platform::Vector3 origin{0.0f, 0.0f, depth};
  const std::shared_ptr<NumbersLevelData> data = LevelData();
  // A continued level returns from this branch, so it gets neither the scroll-in nor the started
  // events, nor the delayed hand.
  if (data && data->HasMarkedControlPointOrCompleted()) {
    if (camera) camera->Transform()->SetPosition(origin);
    for (const auto& sticker : _stickerControllers) sticker->OnLevelContinued();
    OnPuzzleContinue(data->CompletedCount());
    TryShowHelpHand();
    return;
  }

  if (camera) {
    if (level->ID() == 0) {
      // An orthographic size is half the visible height, so twice the size is one full screen.
      // With a size of 5 the camera starts at y = 10 and reaches 0 after 2.5 s.
      camera->Transform()->SetPosition({0.0f, 2.0f * camera->OrthographicSize(), depth});
      _cameraTween = Platform::Tweens::Move(camera->Transform(), origin, ScrollInDuration);
    } else {
      camera->Transform()->SetPosition(origin);
    }
  }

  if (_backgroundGameObject) _backgroundGameObject->InvokeLevelStarted();
  for (const auto& sticker : _stickerControllers) {
    sticker->OnLevelStarted();
    sticker->AssignOnShowBackgroundHandler(
        [self = Weak()] {
          if (auto controller = self.lock())
            controller->PlaySound(controller->_paperShowenSound, SoundVolume);
        },
        [self = Weak()] {
          auto controller = self.lock();
          // No hand is scheduled while a sticker is being traced; TryShowHelpHand then picks its
          // target when the delay ends, not when it begins.
          if (!controller || controller->_activeSticker) return;
          Onboarding::Tutorial::StartWaiting(
              controller->_waitHandTween,
              [self] {
                if (auto later = self.lock()) later->TryShowHelpHand();
              },
              HandDelay);
        });
  }
  if (informer_) {
    _checkClick = informer_->SubscribeUpdate([self = Weak()] {
      if (auto controller = self.lock()) controller->CheckClick();
    });
  }
}

// Runs after Initialize has checked the level and the scene, and relies on that: neither is
// checked again here. Each sticker gets four callbacks: clicked, completed, outline changed, and a
// query whether any sticker of the level is past its first segment.
void LevelController::CreateStickers() {
  const Platform::Ref<NumbersLevel> level = CurrentLevel();
  for (NumbersLevelObject& object : level->Objects) {
    const Platform::Ref<Platform::GameObject> clone =
        AssetBundleStorageDataEntryUtil::Clone(object.StickerGameObjectReference, _stickersPanel);
    const Platform::Ref<NumbersStickerInformer> view =
        clone ? clone->GetComponentInChildren<NumbersStickerInformer>(true)
              : Platform::Ref<NumbersStickerInformer>();
    if (!view) {
      Quarn::LogUtil::LogError("The sticker of level object " + std::to_string(object.ID) +
                               " has no NumbersStickerInformer");
      // The clone is removed and nothing is listed, so that _stickerControllers and
      // _stickerInformers stay parallel; TryShowHelpHand reads both with one index.
      if (clone) EngineUtil::DestroyObject(clone);
      continue;
    }
    auto sticker = std::make_shared<NumbersStickerController>(view);
    // Listed before Init: a sticker restored as completed may report at once.
    _stickerControllers.push_back(sticker);
    _stickerInformers.push_back(view);
    const std::weak_ptr<LevelController> self = Weak();
    // The level object is captured by value, so the completion callback carries its own copy and
    // does not depend on the loop's reference.
    sticker->Init(
        *_initArgs, object, _rootInformer,
        [self](NumbersStickerController& clicked) {
          if (auto controller = self.lock()) controller->OnStickerClicked(clicked);
        },
        [self, levelObject = object](NumbersStickerController& completed, bool withAnimation) {
          if (auto controller = self.lock())
            controller->OnStickerCompleted(completed, withAnimation, levelObject);
        },
        [self](NumbersStickerController& changed, const std::vector<std::int32_t>& marked) {
          if (auto controller = self.lock()) controller->OnOutlineChanged(changed, marked);
        },
        [self] {
          const auto controller = self.lock();
          return controller && controller->HasCompletedFirstSegment();
        });
  }
}

// ---- stickers ---------------------------------------------------------------------------------

void LevelController::OnStickerClicked(NumbersStickerController& sticker) {
  HideHand();
  if (informer_ && informer_->NavigationPanel()) informer_->NavigationPanel()->Hide();
  LogFromView("Sticker clicked!");
  _activeSticker = SharedOf(sticker);
  // Clicks stay off for all stickers until the zoom-out completes, so a second sticker can't
  // become active and overwrite the saved camera pose.
  SetClickEnabled(false);

  const Platform::Ref<Platform::Camera> camera =
      _rootInformer ? _rootInformer->NumbersCamera : nullptr;
  if (camera) {
    // Must be read before the zoom tweens start, since ZoomOut and Close return the camera to
    // these values.
    _savedCameraPosition = camera->Transform()->Position();
    _savedOrthographicSize = camera->OrthographicSize();
  }
  sticker.ReinitIfNeeded();

  const Platform::Bounds bounds = sticker.GetBounds();
  // Half the sticker's height becomes the orthographic size, so the sticker fills the screen from
  // top to bottom. Its width plays no part.
  const float zoomedSize = bounds.Extents().y;
  const float controlPointScale =
      sticker.Informer() ? sticker.Informer()->_controlPointScale : 1.0f;
  const std::weak_ptr<NumbersStickerController> weakSticker = SharedOf(sticker);
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (camera) {
    const Platform::Vector3 centre = bounds.Center();
    sequence.Insert(0.0f,
                    Platform::Tweens::Move(camera->Transform(),
                                           {centre.x, centre.y, camera->Transform()->Position().z},
                                           ZoomDuration));
    sequence.Insert(0.0f, OrthographicSizeTo(camera, zoomedSize, ZoomDuration));
  }
  // With half a height of 4.43489 and a control-point scale of 1, the target is 4.43489 / 2.217445
  // = 2, so the sticker's scale value runs from 1 to 2. All three tweens are inserted at time 0
  // and run side by side for one second.
  sequence.Insert(0.0f,
                  StickerScale(weakSticker, 1.0f, zoomedSize / NormalOrthoSize * controlPointScale,
                               ZoomDuration));
  sequence.OnComplete([weakSticker] {
    const auto zoomed = weakSticker.lock();
    if (!zoomed) return;
    zoomed->SetEnableDrawing(true);
    zoomed->SetMaximized(true);
    zoomed->ShowControlPointsAndArrow(kControlPointsFade);
  });
  _cameraTween = sequence;
  _stickerClickedTween = sequence;
  PlaySound(_zoomInSound, SoundVolume);
}

// Brings the camera back to the pose saved on the click. It leaves _activeSticker alone: both
// callers, OnStickerCompleted and OnBackButtonClicked, clear it afterwards.
void LevelController::ZoomOut(NumbersStickerController& sticker) {
  const NumbersGameState* state = NumbersGameState::Running();
  // The navigation panel hidden by the click returns unless the running game state is in its
  // learning-plan sub-state; with no running state it returns too.
  if (!(state != nullptr && state->IsLearningPlanSubState()) && informer_ &&
      informer_->NavigationPanel())
    informer_->NavigationPanel()->Show();

  const Platform::Ref<Platform::Camera> camera =
      _rootInformer ? _rootInformer->NumbersCamera : nullptr;
  const float zoomedScale = sticker.GetBounds().Extents().y / NormalOrthoSize;
  const std::weak_ptr<NumbersStickerController> weakSticker = SharedOf(sticker);
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (camera) {
    sequence.Insert(
        0.0f, Platform::Tweens::Move(camera->Transform(), _savedCameraPosition, ZoomDuration));
    sequence.Insert(0.0f, OrthographicSizeTo(camera, _savedOrthographicSize, ZoomDuration));
  }
  sequence.Insert(0.0f, StickerScale(weakSticker, zoomedScale, 1.0f, ZoomDuration));
  // On completion, not as a step: Close completes a running zoom-out through Kill(true).
  sequence.OnComplete([self = Weak(), weakSticker] {
    if (const auto zoomed = weakSticker.lock()) {
      zoomed->SetEnableDrawing(false);
      zoomed->SetMaximized(false);
      zoomed->HideControlPointsAndArrow(kControlPointsFade);
    }
    if (auto controller = self.lock()) {
      controller->SetClickEnabled(true);
      controller->LogFromView("Zoom out completed");
    }
  });
  // Kept apart from _cameraTween because Close treats them differently: a zoom-in is dropped, a
  // zoom-out is carried to its end.
  _zoomSequence = sequence;
  PlaySound(_zoomOutSound, SoundVolume);
  // The hand is chosen while the camera is still moving out. After a completion the record is
  // already marked, so the finished sticker is passed over; after a back press the same sticker
  // may be pointed at again.
  TryShowHelpHand();
}

// Takes both a sticker finished by the child and one restored as completed during Init. The
// restored one comes without animation and is not active, so it causes no zoom and ends in
// OnPuzzleContinue instead of OnPuzzleCompleted.
void LevelController::OnStickerCompleted(NumbersStickerController& sticker, bool withAnimation,
                                         const NumbersLevelObject& levelObject) {
  // The level-completed callback may make the game state let go of this controller.
  const std::shared_ptr<LevelController> keepAlive = Weak().lock();
  LogFromView("Completed sticker " + std::to_string(sticker.LevelObjectId()));
  if (const std::shared_ptr<NumbersLevelData> data = LevelData()) {
    // Marked before ZoomOut, whose search for the next sticker to point at reads this record.
    data->SetStickerCompleted(sticker.LevelObjectId());
    FlushLevelData();
  }
  const bool wasActive = IsActive(sticker);
  if (withAnimation && wasActive) ZoomOut(sticker);
  if (ViewExists()) sticker.OnLevelCompleted();
  if (wasActive) _activeSticker = nullptr;

  // A sticker reporting twice must not bring the finale before the others are done.
  const bool known = std::any_of(
      _completedLevelObjects.begin(), _completedLevelObjects.end(),
      [&levelObject](const NumbersLevelObject& done) { return done.ID == levelObject.ID; });
  // With three objects, reports for 0, 1, 1 and 2 give sizes 1, 2, 2 and 3, so the finale starts
  // on the last one. A further repeat still finds the list full, but is known and starts no second
  // finale.
  if (!known) _completedLevelObjects.push_back(levelObject);

  // Counted before the finale empties the records, so that the last sticker reports its number.
  const std::shared_ptr<NumbersLevelData> data = LevelData();
  const std::int32_t completedCount = data ? data->CompletedCount() : 0;
  const Platform::Ref<NumbersLevel> level = CurrentLevel();
  if (level && _completedLevelObjects.size() >= level->Objects.size()) {
    if (!known) OnAllObjectsCompleted();
  } else {
    if (!ViewExists()) return;
    if (withAnimation) OnNotLastObjectCompleted();
  }
  // Checked again because the callbacks above may have taken the view away.
  if (!ViewExists()) return;
  if (withAnimation)
    OnPuzzleCompleted(completedCount);
  else
    OnPuzzleContinue(completedCount);
}

// Stores the marked points in the level's record without flushing it; the flush comes when a
// sticker is completed.
void LevelController::OnOutlineChanged(NumbersStickerController& sticker,
                                       const std::vector<std::int32_t>& markedControlPoints) {
  if (const std::shared_ptr<NumbersLevelData> data = LevelData())
    data->UpdateStickerControlPointList(sticker.LevelObjectId(), markedControlPoints);
}

bool LevelController::HasCompletedFirstSegment() const {
  return std::any_of(_stickerControllers.begin(), _stickerControllers.end(),
                     [](const auto& sticker) { return sticker->HasCompletedFirstSegment(); });
}

// The sticker's id serves as an index into the level's objects, so ids are expected to match
// positions. With three objects 0 to 2 pass; a negative or larger id is logged and ignored.
void LevelController::CompleteSticker(NumbersStickerController& sticker) {
  const Platform::Ref<NumbersLevel> level = CurrentLevel();
  const std::int32_t index = sticker.LevelObjectId();
  if (!level || index < 0 || static_cast<std::size_t>(index) >= level->Objects.size()) {
    Quarn::LogUtil::LogError("No level object at the sticker's id " + std::to_string(index));
    return;
  }
  OnStickerCompleted(sticker, true, level->Objects[static_cast<std::size_t>(index)]);
}

// Draws a new random clip for each animator, so several animators can sound together.
void LevelController::OnNotLastObjectCompleted() {
  for (const auto& animator : AnimatorsWith(_backgroundPanel, "ObjectCompleted")) {
    animator->SetTrigger("ObjectCompleted");
    PlaySound(Quarn::Collections::ArrayExt::Random(_hedgehogSounds), 1.0f);
  }
}

// Empties the saved progress first, so the next visit starts the level afresh even if the child
// leaves during the finale. The records are flushed even when the view is already gone; the rest
// needs the view.
void LevelController::OnAllObjectsCompleted() {
  LogFromView("Reset stickers data");
  if (const std::shared_ptr<NumbersLevelData> data = LevelData()) {
    data->ResetStickerDataList();
    FlushLevelData();
  }
  if (!ViewExists()) return;
  if (_initArgs->OnLevelCompleted()) _initArgs->OnLevelCompleted()();
  if (_backgroundGameObject) _backgroundGameObject->InvokeOnAllObjectsCompleted();
  Platform::Tweens::DelayedCall(FinaleDelay, [self = Weak()] {
    if (auto controller = self.lock()) controller->PlayFinale();
  });
}

void LevelController::PlayFinale() {
  for (const auto& panel : {_backgroundPanel, _stickersPanel})
    for (const auto& animator : AnimatorsWith(panel, "Interacting"))
      animator->SetTrigger("Interacting");
  if (_backgroundPanel) {
    for (const auto& particles :
         _backgroundPanel->GetComponentsInChildren<Platform::ParticleSystem>(false)) {
      // Systems that play on awake are left to themselves, and one that is already running is not
      // restarted.
      if (!particles->Main().playOnAwake && !particles->IsPlaying()) particles->Play();
    }
  }
  const Platform::Ref<NumbersLevel> level = CurrentLevel();
  // The wait begins when the finale plays, so a timeout of 4 s leaves the level 5 s after the last
  // sticker, counting the finale's own delay.
  const float wait = level ? level->AutoExitTimout : 0.0f;
  Platform::Tweens::DelayedCall(wait, [self = Weak()] {
    auto controller = self.lock();
    // The controller can outlive Close while someone still holds it, so being alive is not enough:
    // the flag stops a level that was already left from leaving again.
    if (!controller || controller->_closed) return;
    const auto& back = controller->_initArgs->BackToMainMenu();
    if (!back) return;
    back(controller->_backgroundGameObject
             ? controller->_backgroundGameObject->TargetCircleCollider2D()
             : Platform::Ref<Platform::CircleCollider2D>());
  });
}

// ---- hand, taps and back ----------------------------------------------------------------------

void LevelController::TryShowHelpHand() {
  if (_handObject) return;
  for (std::size_t i = 0; i < _stickerControllers.size(); ++i) {
    NumbersStickerController& sticker = *_stickerControllers[i];
    const Platform::Ref<NumbersStickerInformer>& view = _stickerInformers[i];
    // The finale empties the records, so the sticker's own flag counts too.
    if (sticker.IsCompleted() || sticker.Data().Completed) continue;
    if (!view || !view->_background || !view->_background->ActiveSelf()) continue;
    ShowHand(sticker.GetInformerPosition());
    return;
  }
}

// Also ends the wait, or a hand still pending would appear after it was hidden.
void LevelController::HideHand() {
  TweenUtil::TryKill(_waitHandTween);
  LevelControllerBase::HideHand();
}

// Runs on the view's updates of a freshly started level. The first tap hides the hand and ends the
// subscription, so a hand shown later by ZoomOut is not removed by this check.
void LevelController::CheckClick() {
  const bool tapped = Platform::Input::GetMouseButtonDown(0) ||
                      (Platform::Input::TouchCount() > 0 &&
                       Platform::Input::GetTouch(0).phase == Platform::TouchPhase::Began);
  if (!tapped) return;
  HideHand();
  _checkClick.Dispose();
}

void LevelController::OnBackButtonClicked() {
  if (const Platform::Ref<NumbersLevel> level = CurrentLevel())
    Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackNumbersLevelQuit(level->ID());
  // With a sticker open, back only returns to the level; the next press, with none active, leaves
  // it. The exit from here passes no target circle, unlike the automatic one.
  if (_activeSticker) {
    const std::shared_ptr<NumbersStickerController> sticker = _activeSticker;
    ZoomOut(*sticker);
    _activeSticker = nullptr;
    return;
  }
  if (_initArgs && _initArgs->BackToMainMenu()) _initArgs->BackToMainMenu()(nullptr);
}

// ---- close ------------------------------------------------------------------------------------

void LevelController::Close() {
  if (_closed) return;
  TweenUtil::TryKill(_cameraTween);
  TweenUtil::TryKill(_stickerClickedTween);
  if (_zoomSequence.IsActive()) {
    // Passing true runs the completion step, which turns drawing off and hides the control points.
    // It needs the sticker controllers, so it comes before they are closed.
    TweenUtil::TryKill(_zoomSequence, true);
    if (const auto camera = _rootInformer ? _rootInformer->NumbersCamera : nullptr) {
      // Written directly as well, so the camera ends exactly at the pose from before the zoom.
      camera->Transform()->SetPosition(_savedCameraPosition);
      camera->SetOrthographicSize(_savedOrthographicSize);
    }
  }
  _zoomSequence = nullptr;
  HideHand();
  if (_backgroundGameObject) EngineUtil::DestroyObject(_backgroundGameObject->GameObject());
  for (const auto& sticker : _stickerControllers) sticker->Close();
  _checkClick.Dispose();
  // Set before the base class closes, so a call that comes back here from there returns at once.
  _closed = true;
  LevelControllerBase::Close();
}

}  // namespace Velmoor::App::Numbers
