/*
 * Runs one alphabet level from start to close: chooses the opening letter game, plays the voice
 * lines, saves the result and raises the events that report it. Initialize stores the arguments,
 * clears what the last level left and calls StartLevel, which goes to the objects or to
 * StartMiniGame. Tracing and crane both mark the level's record, play PlaySoundAfterMiniGame and
 * raise _letterMiniGameCompleted. Callbacks that need the controller hold a weak pointer to it, so
 * it must be owned by a shared_ptr.
 */
#include "games/alphabet/flow/AlphabetViewController.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/EngineEventUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "framework/widgets/ui/Physics2DRaycasterWithSorting.h"
#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/AlphabetGameContent.h"
#include "games/alphabet/AlphabetGameState.h"
#include "games/alphabet/AlphabetLevelData.h"
#include "games/alphabet/WeightItem.h"
#include "games/alphabet/drawing/AlphabetDrawingController.h"
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"
#include "games/alphabet/flow/IAlphabetFlowNeighbours.h"
#include "games/alphabet/minigames/AlphabetCraneInformer.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/levels/NavigationPanel.h"

namespace Velmoor::App::Alphabet {

namespace {

using Quarn::Engine::AssetProvider;
using Quarn::Engine::TweenUtil;

// Seconds before the greeting starts, given to the player as its delay.
constexpr float kHelloDelay = 2.0f;
// Added to the greeting's length to time the crane's voice line. It covers the greeting's delay
// and leaves a pause: a 4 s greeting starts at 2 s and ends at 6 s, and the crane's line comes at
// 4 + 3 = 7 s.
constexpr float kAfterHello = 3.0f;
constexpr float kSoundFade = 1.0f;
constexpr float kLetterShowTime = 0.5f;
// Local height the letter slides to while it fades out; its shown place is 0.
constexpr float kLetterHiddenY = 3.0f;

// The clip of a voice line (none for an empty reference).
Platform::Ref<Platform::AudioClip> LoadClip(AudioReference& reference) {
  return AssetProvider::GetOrNull(reference);
}

// A missing clip counts as 0 s, so waits built from it shrink to their fixed part.
float LengthOf(const Platform::Ref<Platform::AudioClip>& clip) {
  return clip ? clip->Length() : 0.0f;
}

// Gives a null reference when there is no letter object, so callers test just the label.
Platform::Ref<Platform::RichTextWorld> FirstLetterLabel(
    const Platform::Ref<Platform::GameObject>& letterShow) {
  return letterShow ? letterShow->GetComponentInChildren<Platform::RichTextWorld>(true)
                    : Platform::Ref<Platform::RichTextWorld>();
}

}  // namespace

AlphabetViewController::AlphabetViewController(Platform::Ref<AlphabetViewInformer> informer)
    : ControllerBase<AlphabetViewInformer>(std::move(informer)) {}

// Tweens are run by the engine and would go on after the controller is gone. The object tweens end
// through KillObjectTweens, the others here one by one; a new tween field has to join one of the
// two groups.
AlphabetViewController::~AlphabetViewController() {
  KillObjectTweens();
  TweenUtil::TryKill(_gameTween);
  TweenUtil::TryKill(_letterSoundSequence);
  TweenUtil::TryKill(_letterFade);
  TweenUtil::TryKill(_letterMove);
  TweenUtil::TryKill(_helpWaitingTween);
}

int AlphabetViewController::ObjectsSortingLayerID() {
  // Looked up on the first call and kept for the rest of the run.
  static const int id = Platform::SortingLayer::NameToID("Objects");
  return id;
}

// Needs an owning shared_ptr, so it cannot be used in the constructor or the destructor.
std::weak_ptr<AlphabetViewController> AlphabetViewController::Weak() {
  return std::static_pointer_cast<AlphabetViewController>(shared_from_this());
}

AlphabetGameState* AlphabetViewController::GameState() const { return _initArgs.GameState; }

Platform::Scene AlphabetViewController::GameScene() const {
  const AlphabetGameState* state = GameState();
  // Without a running state (a tool, a benchmark) everything lives in the active scene.
  return state != nullptr ? state->AlphabetGameScene() : Platform::SceneManager::GetActiveScene();
}

// Null without a game state, which lets the level run with nothing saved.
std::shared_ptr<AlphabetViewController::StorageController> AlphabetViewController::Storage() const {
  const AlphabetGameState* state = GameState();
  return state != nullptr ? state->Storage() : nullptr;
}

bool AlphabetViewController::IsLearningPlanSubState() const {
  const AlphabetGameState* state = GameState();
  return state != nullptr && state->IsLearningPlanSubState();
}

// Null when there is no storage or no level, so each caller tests it. Callers change the record in
// place and then call FlushRecord to write it out.
std::shared_ptr<AlphabetLevelData> AlphabetViewController::LevelRecord() const {
  const std::shared_ptr<StorageController> storage = Storage();
  if (!storage || !_level) return nullptr;
  return storage->Get(_level->ID());
}

void AlphabetViewController::FlushRecord() const {
  if (const std::shared_ptr<StorageController> storage = Storage()) storage->FlushBuffers();
}

std::shared_ptr<IAlphabetFlowNeighbours> AlphabetViewController::Neighbours() const {
  using Quarn::Service::ServiceContainer;
  // The layer is checked before its services are asked for, so a run that never made the Permanent
  // layer gets null here.
  if (!ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId)) return nullptr;
  return ServiceContainer::PermanentServices()->TryGetService<IAlphabetFlowNeighbours>();
}

// The pointer is not owned: the reference in _initArgs stands behind it. Delayed callbacks ask for
// it again and do not keep it.
AlphabetCommonBundleConfig* AlphabetViewController::CommonConfig() const {
  return _initArgs.ContentCommonBundleConfig.Get();
}

Platform::Ref<Platform::GameObject> AlphabetViewController::InstantiateAlphabetPrefab(
    ViewReference& reference) {
  const Platform::Ref<Platform::GameObject> asset = AssetProvider::Get(reference);
  if (!asset) return nullptr;
  return MakeInGameScene([&asset] { return Platform::Object::Instantiate(asset); });
}

Platform::Ref<Platform::GameObject> AlphabetViewController::MakeInGameScene(
    const Base::Func<Platform::Ref<Platform::GameObject>>& make) const {
  // New objects land in the active scene, so the game's scene is made active just for the call and
  // the former one is put back. The objects have to be made inside make itself; anything it defers
  // would end up in the former scene.
  const Platform::Scene scene = Scene();
  if (!scene.IsValid()) return make();
  const Platform::Scene previous = Platform::SceneManager::GetActiveScene();
  Platform::SceneManager::SetActiveScene(scene);
  Platform::Ref<Platform::GameObject> made = make();
  Platform::SceneManager::SetActiveScene(previous);
  return made;
}

// ---- sounds and input ---------------------------------------------------------------------

void AlphabetViewController::PlayControlledSound(const Platform::Ref<Platform::AudioClip>& clip,
                                                 float delay, Base::Action<> onCompleted) {
  // One controlled sound is current at a time. The old one fades out over a second, so it can
  // overlap a new one that has no delay.
  _currentSound.Stop(kSoundFade);
  _currentSound = Quarn::Sound::SoundPlayer::PlayInstance(clip, std::nullopt, std::nullopt, false,
                                                          std::nullopt, 1.0f, delay);
  if (!onCompleted) return;
  // The end is reported through the play's task; with no task onCompleted is not called.
  const std::shared_ptr<Quarn::Sound::AudioTask>& task = _currentSound.Task();
  if (!task) return;
  // The task's End is cleared when it goes back to its pool, so this ends with the play.
  task->End().Subscribe([self = Weak(), onCompleted = std::move(onCompleted)](
                            Reo::ITask&, const Base::Any&, bool isCancelled) {
    // A cancelled play does not count as completed, so a step waiting for the end of a line is not
    // started by its interruption.
    if (isCancelled || self.expired()) return;
    onCompleted();
  });
}

void AlphabetViewController::FadePreviousSound() { _currentSound.Stop(kSoundFade); }

void AlphabetViewController::PlayContentBundleSound(const AudioReference&) {}

void AlphabetViewController::SetRaycastEnabled(bool enabled) {
  Platform::Debug::Log(std::string("SetRaycastEnabled=") + (enabled ? "True" : "False"));
  if (_raycaster) _raycaster->SetEnabled(enabled);
}

// One-shot sounds play on the view's own source, beside the controlled voice line and without
// stopping it.
void AlphabetViewController::PlayViewSound(const Platform::Ref<Platform::AudioClip>& clip) {
  if (!clip || !informer_ || !informer_->AudioSource) return;
  informer_->AudioSource->PlayOneShot(clip);
}

void AlphabetViewController::PlayClickSound() {
  if (informer_) PlayViewSound(informer_->ClickSound);
}

// Each stage of the level passes its own handler, because leaving tracing, its closing sounds or
// the crane means taking down different things.
void AlphabetViewController::SetExclusiveBack(Base::Action<> handler) {
  if (!informer_ || !informer_->BackButton) return;
  Quarn::Engine::EngineEventUtil::SetExclusiveCallback(informer_->BackButton->OnClick(),
                                                       std::move(handler));
}

void AlphabetViewController::SetLevelStripShown(bool shown) {
  if (!informer_) return;
  if (const auto strip = informer_->NavigationPanel()) strip->GameObject()->SetActive(shown);
}

void AlphabetViewController::SetResetButtonShown(bool shown) {
  if (informer_ && informer_->ResetButton) informer_->ResetButton->GameObject()->SetActive(shown);
}

void AlphabetViewController::ShowLetter(bool enabled) {
  const auto label = FirstLetterLabel(_letterShow);
  if (!label) return;
  // Tweens of an earlier call are ended first; otherwise a hide soon after a show would leave two
  // tweens pulling the same label in opposite directions.
  TweenUtil::TryKill(_letterFade);
  TweenUtil::TryKill(_letterMove);
  const Platform::Ref<Platform::RichTextWorld> target = label;
  // The tween changes alpha alone and keeps the label's other colour parts. It holds the label
  // itself and tests it at each step, because StartLevel may destroy the letter while the fade
  // runs.
  _letterFade = Platform::Tweens::To([target] { return target ? target->Alpha() : 0.0f; },
                                     [target](float alpha) {
                                       if (!target) return;
                                       Platform::Color color = target->Color();
                                       color.a = alpha;
                                       target->SetColor(color);
                                     },
                                     enabled ? 1.0f : 0.0f, kLetterShowTime)
                    .SetTarget(label);
  _letterMove = Platform::Tweens::LocalMoveY(label->Transform(), enabled ? 0.0f : kLetterHiddenY,
                                             kLetterShowTime);
}

void AlphabetViewController::HideHand() {
  Onboarding::Tutorial::HideHand(_handObject, _helpWaitingTween);
}

// Plays the letter's sound, then, outside the learning plan, the level's final message. Both clips
// are loaded now and held by the callbacks, so later steps do not need the level. The caller gets
// the sequence to extend or to kill.
Platform::Sequence AlphabetViewController::PlaySoundAfterMiniGame() {
  AudioReference noReference;
  AlphabetLevel* level = _level.Get();
  const Platform::Ref<Platform::AudioClip> letter =
      level != nullptr ? LoadClip(level->LevelLetterMessageReference) : nullptr;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.AppendCallback([self = Weak(), letter] {
    if (auto controller = self.lock()) controller->PlayControlledSound(letter, 0.0f);
  });
  // In the learning plan the letter's sound is the only line.
  if (IsLearningPlanSubState()) return sequence;
  const Platform::Ref<Platform::AudioClip> final =
      level != nullptr ? LoadClip(level->LevelFinalMessageReference) : nullptr;
  // The sequence has to wait by itself, since starting a sound takes no time in it. With a 2 s
  // letter clip the final message starts at 3 s. A step the caller appends runs as that message
  // starts, not when it ends.
  sequence.AppendInterval(LengthOf(letter) + 1.0f);
  sequence.AppendCallback([self = Weak(), final] {
    if (auto controller = self.lock()) controller->PlayControlledSound(final, 0.0f);
  });
  return sequence;
}

// ---- level start ----------------------------------------------------------------------------

void AlphabetViewController::Initialize(const AlphabetControllerInitArgs& initArgs) {
  _initArgs = initArgs;
  // Settings given for this start win over the content's own; with neither, defaults are used.
  if (initArgs.Config)
    _config = *initArgs.Config;
  else if (initArgs.GameContent)
    _config = initArgs.GameContent->GeneralConfig();
  else
    _config = {};
  _level = initArgs.Level;

  using Velmoor::Lib::Extensions::Extensions;
  // The camera and the raycaster are searched for once and kept, so a later Initialize on the same
  // controller reuses them.
  if (!_alphabetCamera && Scene().IsValid())
    _alphabetCamera = Extensions::TryFindInScene<Platform::Camera>(Scene());
  if (_alphabetCamera) _alphabetCamera->SetEnabled(true);
  if (!_raycaster && Scene().IsValid())
    _raycaster = Extensions::TryFindInScene<Components::UI::Physics2DRaycasterWithSorting>(Scene());
  SetRaycastEnabled(true);

  if (informer_ && informer_->MouseCatcher) informer_->MouseCatcher->GameObject()->SetActive(false);
  if (AlphabetCommonBundleConfig* config = CommonConfig())
    _scrollObjectSound = LoadClip(config->ScrollObjectsSound);

  // The controller can be initialized again for another level, so objects, games and tweens of the
  // former one go before anything new is made.
  ClearOldObjects();
  if (informer_) informer_->IsExitingBack->SetValue(false);
  if (informer_ && informer_->ResetButton)
    Quarn::Engine::EngineEventUtil::SetExclusiveCallback(informer_->ResetButton->OnClick(),
                                                         [self = Weak()] {
                                                           if (auto controller = self.lock())
                                                             controller->OnResetClicked();
                                                         });
  // StartLevel and the methods after it use the level and the common configuration without testing
  // them, so this check must stay in front.
  if (!_level || !CommonConfig()) {
    Quarn::LogUtil::LogError("The alphabet level has no level or no common configuration");
    return;
  }
  StartLevel();
}

void AlphabetViewController::OnResetClicked() {
  ClearObjects();
  SetResetButtonShown(false);
  const Platform::Ref<Platform::AudioClip> hello = LoadClip(_level->LevelHelloMessageReference);
  // The greeting is repeated with the timing of a first start, so the same wait is passed to the
  // game.
  PlayControlledSound(hello, kHelloDelay);
  StartMiniGame(LengthOf(hello) + kAfterHello);
  // Raised after StartMiniGame has returned, so listeners find the new game already set up.
  _objectMiniGameReset.Raise();
}

// The first case that fits decides: a forced object, forced tracing, a letter game solved before,
// then a new letter game.
void AlphabetViewController::StartLevel() {
  AlphabetCommonBundleConfig& config = *CommonConfig();
  // Made once and reused by later levels until Close destroys it.
  if (!_background) _background = InstantiateAlphabetPrefab(config.BackgroundPrefab);

  if (_initArgs.ForceObject) {
    auto& objects = _level->Objects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (objects[i].AnalyticName != *_initArgs.ForceObject) continue;
      // The index passed is the place in the level's full list, not in the one-element list shown:
      // for the third object it is 2. The first match is taken, and a name that matches nothing
      // starts no game.
      ShowObjects({objects[i]}, static_cast<std::int32_t>(i), true);
      if (!_objectsList.empty()) BeginPlayObject(_objectsList.front(), true);
      return;
    }
    return;
  }

  const Platform::Ref<Platform::AudioClip> hello = LoadClip(_level->LevelHelloMessageReference);
  PlayControlledSound(hello, kHelloDelay);
  if (_initArgs.ForceDrawing) {
    // Tracing does not use the wait. The 0 matters only when StartMiniGame has to fall back to the
    // crane, whose voice line then comes at once.
    StartMiniGame(0.0f);
    return;
  }

  // The letter carries the level's text, so it is made anew for each level while the background
  // stays.
  if (_letterShow) Platform::Object::Destroy(_letterShow);
  _letterShow = InstantiateAlphabetPrefab(config.LetterShowPrefab);
  if (_letterShow) {
    // As a child of the background the letter is hidden and destroyed together with it.
    if (_background) _letterShow->Transform()->SetParent(_background->Transform(), true);
    if (const auto label = FirstLetterLabel(_letterShow)) label->SetText(_level->DisplayName());
    if (const auto anchor =
            _letterShow->GetComponentInChildren<Velmoor::Lib::Cameras::Anchor2Camera>(true))
      anchor->SetAnchoredCamera(_alphabetCamera);
  }
  const std::shared_ptr<AlphabetLevelData> record = LevelRecord();
  if (record && record->LetterMinigameCompleted) {
    // Takes the place of the greeting requested above as the current sound. The letter game is
    // skipped and the objects are shown at once.
    PlayControlledSound(LoadClip(_level->LevelFinalMessageReference), 0.0f);
    ShowObjects();
    return;
  }
  StartMiniGame(LengthOf(hello) + kAfterHello);
}

void AlphabetViewController::StartMiniGame(float startMessageLenght) {
  SetResetButtonShown(false);
  // Without a tracing template only the crane can run, whatever was asked or saved.
  const bool canDraw = _level->DrawingReference().IsNotNull();
  // Forced tracing neither reads nor changes the saved choice, so a later normal start still has
  // its own game.
  if (_initArgs.ForceDrawing && canDraw) {
    StartDrawingMiniGame();
  } else {
    AlphabetLevelStartMinigame chosen = AlphabetLevelStartMinigame::Crane;
    if (const std::shared_ptr<AlphabetLevelData> record = LevelRecord()) {
      // Unknown means not chosen yet. The first start draws a game by weight and saves it, so that
      // a reset or a return to the level brings the same one.
      if (record->SelectedStartMinigame == AlphabetLevelStartMinigame::Unknown) {
        record->SelectedStartMinigame =
            canDraw ? AlphabetStartGame::GetRandomStartMinigame(_config.StartMinigameWeights(),
                                                                AlphabetLevelStartMinigame::Crane)
                    : AlphabetLevelStartMinigame::Crane;
        FlushRecord();
      }
      chosen = record->SelectedStartMinigame;
    } else if (canDraw) {
      // With no record to keep the choice, a game is drawn at each start.
      chosen = AlphabetStartGame::GetRandomStartMinigame(_config.StartMinigameWeights(),
                                                         AlphabetLevelStartMinigame::Crane);
    }
    // canDraw is tested again because the saved choice may be tracing although the level has no
    // template; the crane then runs and the record keeps its value.
    if (chosen == AlphabetLevelStartMinigame::DrawLetter && canDraw)
      StartDrawingMiniGame();
    else
      StartCraneMiniGame(startMessageLenght);
  }
  // Whichever game was started, the large letter slides up and fades so that the game has the
  // stage.
  ShowLetter(false);
}

// ---- tracing ----------------------------------------------------------------------------------

void AlphabetViewController::StartDrawingMiniGame() {
  _drawingObject = InstantiateAlphabetPrefab(_level->DrawingReference());
  const Platform::Ref<AlphabetDrawingInformer> informer =
      _drawingObject ? _drawingObject->GetComponentInChildren<AlphabetDrawingInformer>(true)
                     : Platform::Ref<AlphabetDrawingInformer>();
  // Without its informer the template cannot be played, so the made object is removed and the
  // crane takes over with no wait.
  if (!informer) {
    Quarn::LogUtil::LogError("The tracing template of '" + _level->Name() +
                             "' has no AlphabetDrawingInformer");
    if (_drawingObject) Platform::Object::Destroy(_drawingObject);
    _drawingObject = nullptr;
    StartCraneMiniGame(0.0f);
    return;
  }
  _drawingController =
      std::make_shared<AlphabetDrawingController>(_config, informer, _level, _level->Name());
  const Platform::Ref<Platform::Camera> camera = _alphabetCamera;
  // Handlers left from an earlier tracing are dropped before the new controller's are added.
  _drawingSubscriptions.clear();
  // The game's camera is off while tracing runs and comes back when it ends. Both handlers hold
  // the camera and not the controller, so they need no check that the level is still alive.
  _drawingSubscriptions.push_back(
      _drawingController->Started().Subscribe([camera](AlphabetDrawingController&) {
        if (camera) camera->GameObject()->SetActive(false);
      }));
  _drawingSubscriptions.push_back(
      _drawingController->Ended().Subscribe([camera](AlphabetDrawingController&) {
        if (camera) camera->GameObject()->SetActive(true);
      }));
  informer->Initialize(_drawingController);
  informer->SetCamera(_alphabetCamera);
  if (_alphabetCamera) _alphabetCamera->Transform()->SetPosition(Platform::Vector3::Zero());
  _drawingSubscriptions.push_back(
      _drawingController->Complete().Subscribe([self = Weak()](AlphabetDrawingController&) {
        if (auto controller = self.lock()) controller->OnDrawingComplete();
      }));
  // Kept apart from the other subscriptions so that the back button can end it by itself during
  // the closing animations.
  _drawingAnimationsEnded = _drawingController->OnCompleteAnimationsEnded().Subscribe(
      [self = Weak()](AlphabetDrawingController&) {
        if (auto controller = self.lock()) controller->OnDrawingAnimationsEnded();
      });
  // Comes after the subscriptions, so events raised while the drawing starts are not missed.
  _drawingController->StartDrawing();
  SetExclusiveBack([self = Weak()] {
    auto controller = self.lock();
    if (!controller) return;
    if (controller->_background) controller->_background->SetActive(true);
    controller->DestroyDrawing();
    controller->_backToMainMenu.Raise();
  });
  // Nothing waits for the fade, hence the empty action; without the app's side the step is
  // skipped.
  if (const auto neighbours = Neighbours()) neighbours->FadeOutAll([] {});
}

void AlphabetViewController::OnDrawingComplete() {
  if (const std::shared_ptr<AlphabetLevelData> record = LevelRecord()) {
    // Saved before the closing sounds and animations, so leaving during them does not lose the
    // solved letter.
    record->LetterMinigameCompleted = true;
    FlushRecord();
  }
  if (!_drawingController || !_drawingController->Informer()) return;
  _letterSoundSequence = PlaySoundAfterMiniGame();
  // Replaces the handler set at the start, because there is now a sound sequence to stop as well.
  SetExclusiveBack([self = Weak()] {
    auto controller = self.lock();
    if (!controller) return;
    // Ended first, so that going back raises _backToMainMenu without _letterMiniGameCompleted
    // following it.
    controller->_drawingAnimationsEnded.Dispose();
    TweenUtil::KillAndClear(controller->_letterSoundSequence);
    controller->DestroyDrawing();
    controller->_backToMainMenu.Raise();
  });
}

void AlphabetViewController::OnDrawingAnimationsEnded() {
  // The informer is reached through the drawing controller, so its parent object has to go before
  // DestroyDrawing lets go of that controller.
  if (_drawingController)
    if (const auto informer = _drawingController->Informer())
      if (informer->Transform()->Parent())
        Quarn::Engine::EngineUtil::DestroyObject(Quarn::Engine::EngineUtil::Parent(informer));
  DestroyDrawing();
  if (_background) _background->SetActive(true);
  // Raised last: listeners find the drawing gone and the background showing.
  _letterMiniGameCompleted.Raise();
}

void AlphabetViewController::DestroyDrawing() {
  // Subscriptions end before the controller is destroyed, so nothing it raises on the way down
  // comes back here. Calling this with no drawing does nothing.
  _drawingAnimationsEnded.Dispose();
  _drawingSubscriptions.clear();
  // The field is emptied before Destroy runs, so a nested call finds nothing to destroy twice,
  // while the local pointer keeps the controller alive until Destroy returns.
  if (const std::shared_ptr<AlphabetDrawingController> drawing =
          std::exchange(_drawingController, nullptr))
    drawing->Destroy();
  if (_drawingObject) Platform::Object::Destroy(_drawingObject);
  _drawingObject = nullptr;
}

// ---- crane ----------------------------------------------------------------------------------

CraneInitArgs AlphabetViewController::MakeCraneInitArgs(const AlphabetLevel& level) {
  // Only the letter comes from the level; the positions, speeds and number of parts are the same
  // for every level.
  CraneInitArgs args;
  args.Letter = level.DisplayName();
  args.LetterPartsAmount = 3;
  args.StartPosition = 0.35f;
  args.EndPosition = 0.85f;
  args.CorrectPosition = 0.59f;
  args.CorrectPositionDelta = 0.1f;
  args.CraneVelocity = {0.3f, 1.5f};
  args.ReturnToLoadingSpeed = 0.9f;
  return args;
}

void AlphabetViewController::StartCraneMiniGame(float startMessageLenght) {
  AlphabetCommonBundleConfig& config = *CommonConfig();
  _crane = InstantiateAlphabetPrefab(config.CraneMinigamePrefab);

  const CraneInitArgs args = MakeCraneInitArgs(*_level);

  // A voice line still waiting from an earlier start is cancelled, so a reset does not bring two.
  TweenUtil::TryKill(_gameTween);
  _gameTween = Platform::Tweens::DelayedCall(
      startMessageLenght,
      [self = Weak()] {
        // The call comes seconds later, so the controller, the level and the configuration are all
        // looked up again and not held from the start.
        auto controller = self.lock();
        if (!controller || !controller->_level) return;
        AlphabetCommonBundleConfig* config = controller->CommonConfig();
        if (config == nullptr) return;
        const AlphabetCommonBundleLocalizedConfig* localized =
            config->GetLocalizedConfig(controller->_level->Language);
        // The same entry, writable: a reference keeps the clip it loaded.
        std::vector<AudioReference>* found = nullptr;
        for (AlphabetCommonBundleLocalizedConfig& entry : config->LocalizedConfigs)
          if (&entry == localized) found = &entry.CraneMinigameBuildLetterSounds;
        if (found == nullptr) return;
        auto& sounds = *found;
        // Drawing from an empty list would give index 0 with nothing there.
        if (sounds.empty()) return;
        // The upper bound is excluded: with three sounds the pick is 0, 1 or 2.
        const int pick = Platform::Random::Range(0, static_cast<int>(sounds.size()));
        controller->PlayControlledSound(LoadClip(sounds[static_cast<std::size_t>(pick)]), 0.0f);
      },
      true);

  SetExclusiveBack([self = Weak()] {
    auto controller = self.lock();
    if (!controller) return;
    // _gameTween holds the waiting voice line at first and the closing sequence after the last
    // part has dropped, so this one kill covers leaving at either time and keeps
    // _letterMiniGameCompleted from being raised afterwards.
    TweenUtil::KillAndClear(controller->_gameTween);
    Platform::Debug::Log("Back");
    controller->_currentSound.Stop(kSoundFade);
    if (controller->_crane) Platform::Object::Destroy(controller->_crane);
    controller->_crane = nullptr;
    controller->_backToMainMenu.Raise();
  });

  const Platform::Ref<AlphabetCraneInformer> crane =
      _crane ? _crane->GetComponentInChildren<AlphabetCraneInformer>(true)
             : Platform::Ref<AlphabetCraneInformer>();
  if (crane) {
    // Subscribed before Init, so a drop reported from then on finds its handler.
    crane->AllPartDropCompleted.Subscribe([self = Weak()] {
      auto controller = self.lock();
      if (!controller) return;
      // A quick child can finish before the voice line is due; left alone, it would start over the
      // letter's sound and cut it off.
      TweenUtil::TryKill(controller->_gameTween);
      Platform::Sequence sequence = controller->PlaySoundAfterMiniGame();
      // Appended behind the sounds. With a 2 s letter clip the background returns and the event is
      // raised at 3 s, or, in the learning plan, as soon as the letter's sound starts.
      sequence.AppendCallback([self] {
        auto alive = self.lock();
        if (!alive) return;
        if (alive->_background) alive->_background->SetActive(true);
        alive->_letterMiniGameCompleted.Raise();
      });
      controller->_gameTween = sequence;
      // The record is written now and not at the end of the sequence, so leaving during the sounds
      // keeps the result.
      if (const std::shared_ptr<AlphabetLevelData> record = controller->LevelRecord()) {
        record->LetterMinigameCompleted = true;
        controller->FlushRecord();
      }
    });
    // The crane shows the game's hand while the slice hangs over the outline.
    if (AlphabetCommonBundleConfig* config = CommonConfig())
      crane->SetHelpHandTemplate(AssetProvider::GetOrNull(config->HelpHand()));
    crane->Init(args);
  } else if (_crane) {
    Quarn::LogUtil::LogError("The crane template has no AlphabetCraneInformer");
  } else {
    Quarn::LogUtil::LogWarning("The alphabet game has no crane template");
  }
  _letterMiniGameStarted.Raise();
}

// ---- clearing and closing ---------------------------------------------------------------------

void AlphabetViewController::KillObjectTweens() {
  TweenUtil::KillAndClear(_postObjectDragMovementSequence);
  TweenUtil::KillAndClear(_playSequence);
  TweenUtil::KillAndClear(_storySequence);
  TweenUtil::KillAndClear(_lowerSequence);
}

// Tweens end before the objects they may move are destroyed. The background and the large letter
// are left for the next StartLevel, which reuses the one and replaces the other.
void AlphabetViewController::ClearOldObjects() {
  HideHand();
  TweenUtil::KillAndClear(_gameTween);
  KillObjectTweens();
  if (_objectRoot) Platform::Object::Destroy(_objectRoot);
  _objectRoot = nullptr;
  // Emptying the list alone would leave the ropes, pictures and silhouette materials in the
  // engine, so each view destroys its own first.
  for (const ViewPtr& view : _objectsList) view->Destroy();
  _objectsList.clear();
  if (_miniGameView) Platform::Object::Destroy(_miniGameView->GameObject());
  _miniGameView = nullptr;
  DestroyDrawing();
  if (_crane) Platform::Object::Destroy(_crane);
  _crane = nullptr;
}

void AlphabetViewController::Close() {
  HideHand();
  TweenUtil::KillAndClear(_gameTween);
  KillObjectTweens();
  if (_objectRoot) Platform::Object::Destroy(_objectRoot);
  _objectRoot = nullptr;
  if (_background) {
    // Destruction takes effect only at the end of the frame; switching the background off makes it
    // vanish at once, together with the letter hung on it.
    _background->SetActive(false);
    Platform::Object::Destroy(_background);
  }
  _background = nullptr;
  _currentSound.Stop(kSoundFade);
  // The base class goes last, once the level's own objects, tweens and sound have been dealt with.
  ControllerBase<AlphabetViewInformer>::Destroy();
}

// Goes straight to the base class; the level's own teardown is in Close, which calls the same base
// method itself.
void AlphabetViewController::Destroy() { ControllerBase<AlphabetViewInformer>::Destroy(); }

}  // namespace Velmoor::App::Alphabet
