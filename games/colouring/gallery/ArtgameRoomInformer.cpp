/*
 * Builds a room from its document, gives the rabbit its lines and switches between the picture
 * wall and the story. Create sets up the pictures, camera, voice, hand and story, in that order of
 * dependence. _soundInfo holds the rabbit's current line: it keeps the story shut while it plays
 * and is stopped in OnDestroy. EnterEducation and ExitEducation swap _main and the story while the
 * screen is covered. Callbacks that run later hold a Ref to the room and test it first, since the
 * room may be gone by then.
 */
#include "games/colouring/gallery/ArtgameRoomInformer.h"

#include <utility>

#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/colouring/ArtgameGameState.h"
#include "games/colouring/IArtgameNeighbours.h"
#include "games/colouring/gallery/ArtgameController.h"
#include "games/colouring/gallery/ArtgameEducation.h"
#include "games/colouring/gallery/ArtgameGalleryEducationItemInformer.h"
#include "games/colouring/gallery/ArtgameGalleryPictureInformer.h"
#include "games/colouring/gallery/ArtgameLocalizedAudioConfig.h"
#include "games/colouring/gallery/ArtgameRoomController.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"

namespace Velmoor::App::Artgame {

namespace {

using Quarn::Sound::SoundUtil;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

constexpr float kCelebrateDelay = 1.0f;
constexpr float kWannaDrawMoreDelay = 5.0f;
// Below this squared length a saved camera place counts as none.
constexpr float kNoCameraPlace = 1e-10f;

}  // namespace

ArtgameRoomInformer::~ArtgameRoomInformer() = default;

// Looked up on the camera at each call. The result is empty without a camera, and both callers in
// this file test for that.
Platform::Ref<Lib::Cameras::DraggableCamera> ArtgameRoomInformer::DraggableCamera() const {
  return _camera ? _camera->GetComponent<Lib::Cameras::DraggableCamera>()
                 : Platform::Ref<Lib::Cameras::DraggableCamera>();
}

// ---- building -------------------------------------------------------------------------------

void ArtgameRoomInformer::Create(bool isEnteringGame, bool isFirstTimeEnter,
                                 const std::optional<std::string>& completedImageName) {
  // Each link of this chain may be missing and then makes the following ones null. The pictures
  // are built all the same; what needs the save or the config is skipped.
  const std::shared_ptr<ArtgameRoomController> controller = Controller();
  const std::shared_ptr<ArtgameController> game =
      controller ? controller->GameController() : nullptr;
  const std::shared_ptr<ArtgameStorage> storage = game ? game->Storage() : nullptr;
  const std::shared_ptr<ArtgameStateData> saved = storage ? storage->Data() : nullptr;
  const Platform::Ref<ArtgameConfig> config =
      game ? game->Config() : Platform::Ref<ArtgameConfig>();

  // Comes first because it may move the camera to the picture just finished. The test below then
  // counts that picture as completed, so the camera is not moved again.
  BuildPictures(completedImageName);

  // The picture just finished counts by its name as well as by its saved flag. An empty optional
  // equals no name, so without a finished picture the flags alone decide.
  bool anyCompleted = false;
  for (const Platform::Ref<ArtgameGalleryPictureInformer>& picture : _pictures)
    if (picture && (picture->IsCompleted() || picture->PictureName() == completedImageName))
      anyCompleted = true;
  const std::shared_ptr<ArtgameRoomData> record = controller ? controller->RoomData() : nullptr;
  if (anyCompleted) {
    // A room already marked complete is not checked again, which spares a flush at each later
    // entry.
    if (record && !record->Complited) CheckCompletion();
  } else if (_camera) {
    const Platform::Vector2 place = saved ? saved->CameraPos.ToVector2() : Platform::Vector2();
    // The squared length is compared, so no root is needed. A place of (0.000005, 0) gives
    // 2.5e-11, below the limit, and the camera goes to the first picture; (0.01, 0) gives 1e-4 and
    // is restored.
    if (place.x * place.x + place.y * place.y < kNoCameraPlace) {
      if (!_pictures.empty() && _pictures.front())
        PlaceCamera(_pictures.front()->Transform()->Position());
    } else {
      // The save holds no depth, so the camera keeps its own z.
      const Platform::Vector3 position = _camera->Transform()->Position();
      _camera->Transform()->SetPosition(Platform::Vector3(place.x, place.y, position.z));
    }
  }

  // A room without a record counts as unfinished. A room marked complete gets no rabbit line and
  // no hand.
  if (!record || !record->Complited) {
    // A saved state is reached through the controller, the game and its storage, so a true
    // greeting also promises PlayGreeting that all three exist.
    const bool greeting = isEnteringGame && saved && !saved->IsGreeted;
    if (greeting) PlayGreeting();
    // The first unfinished picture in the document's order gets the hand: with the first two
    // finished, it points at the third.
    for (const Platform::Ref<ArtgameGalleryPictureInformer>& picture : _pictures) {
      if (picture && !picture->IsCompleted()) {
        ShowTutorialHand(*picture);
        break;
      }
    }
    // The greeting shuts out these lines, so the rabbit does not start two at once. A first visit
    // to a room without a welcoming sound falls through to the random hello.
    if (!greeting) {
      if (isFirstTimeEnter && _welcomingSound) {
        Speak(SoundUtil::PlayInstance(_welcomingSound));
      } else if (Platform::Random::Range(0, 2) == 1 && config) {
        Speak(SoundUtil::PlayInstance(config->HelloSound()));
      }
    }
    // Only a return from a named finished picture can lead to this invitation, and then only by a
    // random draw. The tween is kept so that OnDestroy can cancel a line still waiting.
    if (completedImageName && !completedImageName->empty() && Platform::Random::Range(0, 3) == 0) {
      const Platform::Ref<ArtgameRoomInformer> self(this);
      _wannaDrawMoreSoundTween = Platform::Tweens::DelayedCall(
          kWannaDrawMoreDelay,
          [self, config] {
            if (self && config) self->Speak(SoundUtil::PlayInstance(config->WannaDrawMoreSound()));
          },
          false);
    }
  }
  // Outside the block above, so a completed room keeps its story.
  InitEducation();
}

void ArtgameRoomInformer::BuildPictures(const std::optional<std::string>& completedImageName) {
  const std::shared_ptr<ArtgameRoomController> controller = Controller();
  for (const Platform::Ref<ArtgameGalleryPictureInformer>& picture : _pictures) {
    if (!picture) continue;
    // The local pointer ends with each pass of the loop, so the controller lives on only through
    // references taken during these calls. Initialize has to come before CreateThumbnail, which
    // works on the prepared controller.
    auto pictureController = std::make_shared<ArtgameGalleryPictureController>(picture, controller);
    pictureController->Initialize();
    const bool justFinished = picture->PictureName() == completedImageName;
    pictureController->CreateThumbnail(justFinished);
    if (!justFinished) continue;
    // From here on only the picture just finished is handled: the camera goes to it, the sound
    // plays, and the celebration follows after its delay.
    PlaceCamera(picture->Transform()->Position());
    if (_paintingCompletedSound) SoundUtil::PlayInstance(_paintingCompletedSound);
    const Platform::Ref<ArtgameRoomInformer> self(this);
    _celebrateTween = Platform::Tweens::DelayedCall(
        kCelebrateDelay,
        [self] {
          if (!self) return;
          for (const Platform::Ref<Platform::Animator>& animator : self->_celebrateAnimators)
            if (animator) animator->SetTrigger(CelebrateTrigger);
        },
        false);
  }
}

// Moves the camera in x and y only: a target of (3, 1, 0) with the camera at depth -10 gives (3,
// 1, -10). The late update is run at once for the new place.
void ArtgameRoomInformer::PlaceCamera(const Platform::Vector3& target) {
  if (!_camera) return;
  const Platform::Vector3 position = _camera->Transform()->Position();
  _camera->Transform()->SetPosition(Platform::Vector3(target.x, target.y, position.z));
  _camera->InvokeLateUpdate();
}

// Plays the greeting line and drives the rabbit along it with the beats of the localized config.
// The controller is used without a test, which holds because Create calls this only with a saved
// state. IsGreeted is written when the line starts, not when it ends, so a child who leaves
// halfway is not greeted again.
void ArtgameRoomInformer::PlayGreeting() {
  const std::shared_ptr<ArtgameRoomController> controller = Controller();
  const std::shared_ptr<ArtgameController> game =
      controller ? controller->GameController() : nullptr;
  const Platform::Ref<ArtgameConfig> config =
      game ? game->Config() : Platform::Ref<ArtgameConfig>();
  const std::shared_ptr<ArtgameStorage> storage = game ? game->Storage() : nullptr;
  if (config && config->GreetingSound())
    _soundInfo = SoundUtil::PlayInstance(config->GreetingSound());
  const ArtgameRoomController::EntryPtr& bundle = controller->LocalisationBundle();
  const Platform::Ref<ArtgameLocalizedAudioConfig> audioConfig =
      bundle ? bundle
                   ->FindAndLoadAssetByName(ArtgameLocalizedAudioConfig::AssetName,
                                            Base::Reflection::TypeOf<ArtgameLocalizedAudioConfig>())
                   .As<ArtgameLocalizedAudioConfig>()
             : Platform::Ref<ArtgameLocalizedAudioConfig>();
  // Without its beats the greeting is not counted: it comes again at the next start.
  if (!audioConfig) return;
  _animationTriggers = audioConfig->RabbitGreetingSoundAnimationTriggers();
  _currentTrigger = 0;
  const Platform::Ref<ArtgameRoomInformer> self(this);
  // Each step fires the trigger at _currentTrigger and returns the next index. With two beats the
  // first step fires entry 0 and returns 1, the second fires entry 1 and returns 2; a further step
  // would find index 2 out of range and fire nothing. A room that is gone answers -1.
  SoundAnimationTrigger::StartSequence(
      _animationTriggers,
      [self]() -> std::int32_t {
        if (!self) return -1;
        const auto index = static_cast<std::size_t>(self->_currentTrigger);
        if (self->_welcomingAnimator && index < self->_animationTriggers.size())
          self->_welcomingAnimator->SetTrigger(self->_animationTriggers[index].TriggerName);
        return ++self->_currentTrigger;
      },
      [self](const Platform::Tween& pending) {
        // Keeps the tween handed over last, which is the one OnDestroy kills.
        if (self) self->_audioAnimationSequenceTween = pending;
      });
  EnableRabbitMouthAnimation(_soundInfo.Source());
  if (storage && storage->Data()) {
    storage->Data()->IsGreeted = true;
    storage->FlushBuffers();
  }
}

// A line that did not start leaves _soundInfo and the rabbit's mouth as they were, so callers may
// pass the result of PlayInstance unchecked.
void ArtgameRoomInformer::Speak(Quarn::Sound::AudioInfo line) {
  if (!line.IsPlaying()) return;
  _soundInfo = std::move(line);
  EnableRabbitMouthAnimation(_soundInfo.Source());
}

// Goes by the saved flags alone, and one unfinished picture ends the check. Empty entries are
// passed over, so a list of finished, empty, finished still completes the room.
void ArtgameRoomInformer::CheckCompletion() {
  for (const Platform::Ref<ArtgameGalleryPictureInformer>& picture : _pictures)
    if (picture && !picture->IsCompleted()) return;
  if (const std::shared_ptr<ArtgameRoomController> controller = Controller())
    controller->SetCompleted();
}

// ---- input, hand and mouth ------------------------------------------------------------------

bool ArtgameRoomInformer::IsInputLocked() const {
  // With a draggable camera, its enabled state is the lock itself, so switching that component off
  // elsewhere locks the room too. _inputLocked counts only when there is none.
  const Platform::Ref<Lib::Cameras::DraggableCamera> drag = DraggableCamera();
  return drag ? !drag->Enabled() : _inputLocked;
}

// Writes both places IsInputLocked may read, so the lock also holds in a room without a draggable
// camera. Where there is one, it is switched off for as long as the lock lasts.
void ArtgameRoomInformer::SetIsInputLocked(bool locked) {
  _inputLocked = locked;
  if (const Platform::Ref<Lib::Cameras::DraggableCamera> drag = DraggableCamera())
    drag->SetEnabled(!locked);
}

void ArtgameRoomInformer::ShowTutorialHand(const ArtgameGalleryPictureInformer& picture) {
  const std::shared_ptr<ArtgameRoomController> controller = Controller();
  const std::shared_ptr<ArtgameController> game =
      controller ? controller->GameController() : nullptr;
  const Platform::Ref<ArtgameConfig> config =
      game ? game->Config() : Platform::Ref<ArtgameConfig>();
  Onboarding::Tutorial::ShowTutorialHand(
      _helpHand, config ? config->HelpHand() : Platform::Ref<Platform::GameObject>(),
      picture.Transform()->Position(), Transform());
}

// The reference is cleared after the destroy, so a second call finds no hand and does nothing.
void ArtgameRoomInformer::HideHand() {
  if (_helpHand) Quarn::Engine::EngineUtil::DestroyObject(_helpHand);
  _helpHand = nullptr;
}

void ArtgameRoomInformer::EnableRabbitMouthAnimation(
    const Platform::Ref<Platform::AudioSource>& source) {
  EnableMouthAnimation(_welcomingAnimator, source);
}

void ArtgameRoomInformer::OnStartSlidingAway() {
  if (_educationController) _educationController->Hide(true);
}

// Ends what was started for this room and would otherwise still be pending: the current line and
// the three delayed calls. A new tween or line kept in a member needs its stop here as well.
void ArtgameRoomInformer::OnDestroy() {
  _soundInfo.Stop();
  _audioAnimationSequenceTween.Kill();
  _wannaDrawMoreSoundTween.Kill();
  _celebrateTween.Kill();
  MonoControllerInformerBase::OnDestroy();
}

// ---- the story --------------------------------------------------------------------------------

void ArtgameRoomInformer::InitEducation() {
  // A room lacking either object has no story. _educationController then stays null, which the
  // other story methods test before using it.
  if (!_education || !_main) return;
  const Platform::Ref<ArtgameRoomInformer> self(this);
  if (const auto item = GetComponentInChildren<ArtgameGalleryEducationItemInformer>(true))
    item->OnClickAction = [self] {
      if (self) self->EnterEducation();
    };
  _educationController = std::make_shared<ArtgameEducationController>(_education);
  _educationController->Initialize();
  // The end of the speech is passed on through the room controller to the game, which makes the
  // exit button glow. The controller is fetched when that happens, not captured now.
  _educationController->OnSpeechEnded = [self] {
    if (!self) return;
    if (const std::shared_ptr<ArtgameRoomController> controller = self->Controller())
      controller->CommandEnableExitButtonGlow();
  };
}

void ArtgameRoomInformer::EnterEducation() {
  // The story waits until the room takes input and the rabbit has finished, so their voices do not
  // overlap. The sound for a finished picture is not kept in _soundInfo and does not hold the
  // story back.
  if (IsInputLocked() || !_educationController || _soundInfo.IsPlaying()) return;
  const std::shared_ptr<ArtgameRoomController> controller = Controller();
  const std::shared_ptr<ArtgameController> game =
      controller ? controller->GameController() : nullptr;
  if (!game) return;
  HideHand();
  if (const auto state = game->GameState(); state && controller->Room())
    state->TrackTimedEventStart("Education_" + controller->Room()->AnalyticsName());
  const std::shared_ptr<IArtgameNeighbours> neighbours = game->Neighbours();
  if (!neighbours) return;
  const Platform::Ref<ArtgameRoomInformer> self(this);
  // The swap runs in nested steps: once the screen is covered, the wall is hidden and the story
  // shown; Play is left to the callback of FadeOutAll, so the story does not start behind the
  // cover.
  neighbours->FadeInAll(
      [self, neighbours] {
        // The screen is uncovered also when the room went meanwhile.
        if (self && self->_educationController) {
          if (const auto room = self->Controller() ? self->Controller()->Room()
                                                   : Platform::Ref<ArtgameSelectableLevel>())
            Tracker::TrackArtgameStoryClicked(room->ID());
          self->_main->SetActive(false);
          self->_educationController->Show();
        }
        neighbours->FadeOutAll(
            [self] {
              if (self && self->_educationController) self->_educationController->Play();
            },
            false);
      },
      false);
}

void ArtgameRoomInformer::ExitEducation() {
  if (!_educationController) return;
  const std::shared_ptr<ArtgameRoomController> controller = Controller();
  const std::shared_ptr<ArtgameController> game =
      controller ? controller->GameController() : nullptr;
  if (!game) return;
  // The counterpart of TrackTimedEventStart in EnterEducation.
  if (const auto state = game->GameState()) state->TrackEnd();
  const std::shared_ptr<IArtgameNeighbours> neighbours = game->Neighbours();
  if (!neighbours) return;
  const Platform::Ref<ArtgameRoomInformer> self(this);
  neighbours->FadeInAll(
      [self, neighbours] {
        if (self && self->_educationController) {
          if (const auto room = self->Controller() ? self->Controller()->Room()
                                                   : Platform::Ref<ArtgameSelectableLevel>())
            Tracker::TrackArtgameStoryQuit(room->ID());
          // Undoes EnterEducation in reverse: the story is hidden, the wall is switched on again,
          // and only then are the pictures told of the return, all before FadeOutAll uncovers the
          // screen.
          self->_educationController->Hide(false);
          if (self->_main) self->_main->SetActive(true);
          for (const Platform::Ref<ArtgameGalleryPictureInformer>& picture : self->_pictures)
            if (picture) picture->OnEnterFromEducationThumbnail();
        }
        neighbours->FadeOutAll({}, false);
      },
      false);
}

// Reads the story object's own active flag instead of keeping a second one, so the answer follows
// whatever switches that object. A room without a story answers false.
bool ArtgameRoomInformer::IsEducation() const {
  return _education && _education->GameObject()->ActiveSelf();
}

}  // namespace Velmoor::App::Artgame
