/*
 * Shows a picture on a room's wall as a thumbnail and leads from a tap on it into the colouring.
 * The tap goes from the informer to its controller, which locks the room's input, has the screen
 * covered, and then opens the choice window for a finished picture or the drawing for an
 * unfinished one. The member EnterDrawing closes the room and calls the static one, which builds
 * the picture and its toolbar from templates and gives the result to the game controller. Leaving
 * runs the exit callback, which fades back into the same room.
 */
#include "games/colouring/gallery/ArtgameGalleryPictureInformer.h"

#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/colouring/ArtgameGameState.h"
#include "games/colouring/IArtgameNeighbours.h"
#include "games/colouring/drawing/ArtgameDrawingController.h"
#include "games/colouring/drawing/ArtgameDrawingInformer.h"
#include "games/colouring/drawing/ArtgameDrawingView.h"
#include "games/colouring/gallery/ArtgameController.h"
#include "games/colouring/gallery/ArtgameRoomController.h"
#include "games/colouring/gallery/ArtgameRoomInformer.h"
#include "games/colouring/gallery/ArtgameSelectModeView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"

namespace Velmoor::App::Artgame {

namespace {

using Quarn::LogUtil;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

// Accepts a missing room, so that callers can go from controller to room to game and test only the
// last link.
std::shared_ptr<ArtgameController> GameOf(const ArtgameRoomController* room) {
  return room ? room->GameController() : nullptr;
}

}  // namespace

// ---- the picture on the wall ------------------------------------------------------------------

bool ArtgameGalleryPictureInformer::IsCompleted() const {
  // The answer comes from the save on each call. A break anywhere on the way to it, such as a
  // closed room, counts as not completed.
  const std::shared_ptr<ArtgameGalleryPictureController> controller = Controller();
  const std::shared_ptr<ArtgameRoomController> room =
      controller ? controller->RoomController() : nullptr;
  const std::shared_ptr<ArtgameController> game = GameOf(room.get());
  const std::shared_ptr<ArtgameStorage> storage = game ? game->Storage() : nullptr;
  return storage && storage->Get(_pictureName)->IsCompleted;
}

void ArtgameGalleryPictureInformer::Initialize(
    std::shared_ptr<ArtgameGalleryPictureController> controller) {
  // Read before the base call: the move below leaves `controller` empty.
  const std::shared_ptr<ArtgameRoomController> room =
      controller ? controller->RoomController() : nullptr;
  MonoControllerInformerBase::Initialize(std::move(controller));
  const Platform::Ref<ArtgameRoomInformer> roomInformer =
      room ? room->Informer() : Platform::Ref<ArtgameRoomInformer>();
  // Taken from the picture's own room, not searched for in the scene, so the right camera is
  // dragged even while two rooms are present during a slide.
  _drag.Camera = roomInformer ? roomInformer->DraggableCamera()
                              : Platform::Ref<Lib::Cameras::DraggableCamera>();
}

// Puts a copy of the picture's template on the wall and shows the finished look in one of two
// ways. Without the animation, a completed record sets the final state at once. With it, the
// completion is played at the very end, because it also starts a sequence on the thumbnail, which
// must exist by then.
void ArtgameGalleryPictureInformer::CreateThumbnail(bool completionAnimation) {
  const std::shared_ptr<ArtgameGalleryPictureController> controller = Controller();
  const std::shared_ptr<ArtgameRoomController> room =
      controller ? controller->RoomController() : nullptr;
  const std::shared_ptr<ArtgameController> game = GameOf(room.get());
  const std::shared_ptr<ArtgameStorage> storage = game ? game->Storage() : nullptr;
  if (!room || !room->Room() || !storage) return;
  const std::shared_ptr<ArtgameLevelData> record = storage->Get(_pictureName);
  // Done before the template is loaded, so a finished picture has its finished look even when its
  // thumbnail cannot be made.
  if (!completionAnimation && record->IsCompleted) InvokeOnCompletedState();

  const Platform::Ref<Platform::GameObject> pictureTemplate = room->Room()->LoadImage(_pictureName);
  const Platform::Ref<Platform::GameObject> clone =
      pictureTemplate ? Quarn::Engine::EngineUtil::Clone(pictureTemplate, Transform())
                      : Platform::Ref<Platform::GameObject>();
  _artgameDrawingInformer = clone ? clone->GetComponent<ArtgameDrawingInformer>()
                                  : Platform::Ref<ArtgameDrawingInformer>();
  if (!_artgameDrawingInformer) {
    LogUtil::LogError(Base::Format("The picture {0} of room {1} has no picture template",
                                   _pictureName, room->Room()->Name()));
    // A copy without the drawing component is of no use here and would stay on the wall as a child
    // of this object.
    if (clone) Quarn::Engine::EngineUtil::DestroyObject(clone);
    return;
  }
  Platform::Vector2 corner;
  Platform::Vector2 size;
  if (_boxCollider2) {
    const Platform::Vector3 position = _boxCollider2->Transform()->Position();
    size = _boxCollider2->Size();
    const Platform::Vector2 offset = _boxCollider2->Offset();
    // The lower left corner of the box: the position less half the size, plus the offset. Position
    // (10, 4), size (6, 2) and offset (1, 0) give 10 - 3 + 1 = 8 and 4 - 1 + 0 = 3, so (8, 3).
    corner = Platform::Vector2(position.x - size.x / 2.0f + offset.x,
                               position.y - size.y / 2.0f + offset.y);
  }
  _artgameDrawingInformer->InitializeThumbnail(game, record, corner, size);
  if (completionAnimation) InvokeOnCompleted();
}

// The animators are given 1 when the completion is to be played and 2 when the picture was already
// complete. Empty entries in the list are skipped.
void ArtgameGalleryPictureInformer::SetAnimatorsState(int state) {
  for (const Platform::Ref<Platform::Animator>& animator : _animators)
    if (animator) animator->SetInteger(StateParameter, state);
}

void ArtgameGalleryPictureInformer::InvokeOnCompletedState() {
  _onCompletedState.Invoke();
  SetAnimatorsState(2);
}

void ArtgameGalleryPictureInformer::InvokeOnCompleted() {
  _onCompleted.Invoke();
  SetAnimatorsState(1);
  if (_artgameDrawingInformer) _artgameDrawingInformer->StartThumbnailCompleteSequence();
}

void ArtgameGalleryPictureInformer::OnEnterFromEducationThumbnail() {
  // Uses the final state (2), not the played completion (1), so coming back from the story does
  // not celebrate the picture again.
  if (IsCompleted()) InvokeOnCompletedState();
  if (_artgameDrawingInformer) _artgameDrawingInformer->OnEnterFromEducationThumbnail();
}

void ArtgameGalleryPictureInformer::OnPointerDown(Platform::PointerEventData& eventData) {
  _drag.OnPointerDown(eventData);
}

void ArtgameGalleryPictureInformer::OnBeginDrag(Platform::PointerEventData& eventData) {
  _drag.OnBeginDrag(eventData);
}

void ArtgameGalleryPictureInformer::OnDrag(Platform::PointerEventData& eventData) {
  _drag.OnDrag(eventData);
}

void ArtgameGalleryPictureInformer::OnEndDrag(Platform::PointerEventData& eventData) {
  _drag.OnEndDrag(eventData);
}

void ArtgameGalleryPictureInformer::OnPointerUp(Platform::PointerEventData&) {
  const std::shared_ptr<ArtgameGalleryPictureController> controller = Controller();
  const std::shared_ptr<ArtgameRoomController> room =
      controller ? controller->RoomController() : nullptr;
  // The lock is set by the first tap that gets through (EnterDrawingOrView), so further taps
  // during the fade do nothing, on this picture or another of the room. The sound follows these
  // tests, so an ignored tap is silent.
  if (!room || !room->Informer() || room->Informer()->IsInputLocked() || _drag.IsDragged) return;
  if (_paintingClickSound) Quarn::Sound::SoundUtil::PlayInstance(_paintingClickSound);
  controller->EnterDrawingOrView(false);
}

// ---- its controller ---------------------------------------------------------------------------

ArtgameGalleryPictureController::ArtgameGalleryPictureController(
    Platform::Ref<ArtgameGalleryPictureInformer> informer,
    const std::shared_ptr<ArtgameRoomController>& roomController)
    : ControllerInformerBase(std::move(informer)), _roomController(roomController) {}

ArtgameGalleryPictureController::~ArtgameGalleryPictureController() {
  _selectModeViewClosed.Dispose();
}

const std::string& ArtgameGalleryPictureController::PictureName() const {
  // Static, because the method returns a reference and needs a string that outlives the call when
  // the informer is gone.
  static const std::string none;
  return informer_ ? informer_->PictureName() : none;
}

void ArtgameGalleryPictureController::CreateThumbnail(bool completionAnimation) {
  if (informer_) informer_->CreateThumbnail(completionAnimation);
}

void ArtgameGalleryPictureController::CommandEnterDrawing(bool fromStart) {
  EnterDrawingOrView(fromStart);
}

// Locks the room at once but does the rest under the covered screen. `fromStart` matters only for
// an unfinished picture; for a finished one the window decides how to go on.
void ArtgameGalleryPictureController::EnterDrawingOrView(bool fromStart) {
  const std::shared_ptr<ArtgameRoomController> room = RoomController();
  const std::shared_ptr<ArtgameController> game = GameOf(room.get());
  if (!game || !game->Neighbours()) return;
  if (room->Informer()) room->Informer()->SetIsInputLocked(true);
  // The room, and this controller with it, may be gone when the screen is covered.
  const auto self = std::static_pointer_cast<ArtgameGalleryPictureController>(shared_from_this());
  // The callback's strong pointer keeps this controller alive until then; the game and the
  // informer are looked up again inside, as they may have gone during the fade.
  game->Neighbours()->FadeInAndOut(
      [self, fromStart] {
        const std::shared_ptr<ArtgameController> game = GameOf(self->RoomController().get());
        if (!game || !self->informer_) return;
        if (game->Informer()) game->Informer()->EnableDrawingMode(true);
        if (self->informer_->IsCompleted()) {
          self->OpenSelectModeView();
        } else {
          self->EnterDrawing(fromStart);
        }
      },
      {}, true);
}

void ArtgameGalleryPictureController::OpenSelectModeView() {
  const std::shared_ptr<ArtgameController> game = GameOf(RoomController().get());
  const Platform::Ref<ArtgameConfig> config =
      game ? game->Config() : Platform::Ref<ArtgameConfig>();
  if (!config || !game->Neighbours()) return;
  const Platform::Ref<Platform::GameObject> form =
      game->Neighbours()->CreateForm(config->SelectModeView());
  const Platform::Ref<ArtgameSelectModeViewInformer> view =
      form ? form->GetComponent<ArtgameSelectModeViewInformer>()
           : Platform::Ref<ArtgameSelectModeViewInformer>();
  if (!view) {
    LogUtil::LogError("The colouring game's redraw-or-view window template has no window");
    if (form) Quarn::Engine::EngineUtil::DestroyObject(form);
    // The child is not left with a locked room and no window.
    OnSelectModeDismissed();
    return;
  }
  const auto self = std::static_pointer_cast<ArtgameGalleryPictureController>(shared_from_this());
  _selectModeViewController =
      std::make_shared<ArtgameSelectModeViewController>(view, self, game->Neighbours());
  // This controller owns the window's controller, so a strong pointer in the handler of its Closed
  // event would have the two keep each other alive.
  const std::weak_ptr<ArtgameGalleryPictureController> weak = self;
  _selectModeViewClosed.Dispose();
  _selectModeViewClosed = _selectModeViewController->Closed().Subscribe([weak](IWindowController&) {
    if (const auto picture = weak.lock()) picture->_selectModeViewController = nullptr;
  });
  // Comes after the subscription, so that a close during the set-up is heard as well.
  _selectModeViewController->Initialize();
}

void ArtgameGalleryPictureController::CloseSelectModeView() {
  // The subscription goes first and the member is emptied before Close, so the close does not come
  // back through the handler, and a nested call finds no window to close again.
  _selectModeViewClosed.Dispose();
  if (const std::shared_ptr<ArtgameSelectModeViewController> window =
          std::exchange(_selectModeViewController, nullptr))
    window->Close();
}

// Takes back what EnterDrawingOrView did, the input lock and the drawing mode, so that the wall
// can be used again.
void ArtgameGalleryPictureController::OnSelectModeDismissed() {
  const std::shared_ptr<ArtgameRoomController> room = RoomController();
  if (room && room->Informer()) room->Informer()->SetIsInputLocked(false);
  if (const std::shared_ptr<ArtgameController> game = GameOf(room.get()); game && game->Informer())
    game->Informer()->EnableDrawingMode(false);
}

ArtgameGalleryPictureController::DrawingPtr ArtgameGalleryPictureController::EnterDrawing(
    bool fromStart) {
  const std::shared_ptr<ArtgameRoomController> room = RoomController();
  const std::shared_ptr<ArtgameController> game = GameOf(room.get());
  if (!game) return nullptr;
  // The level and a copy of the name are taken before Close: PictureName returns a reference into
  // the informer, which goes with the room.
  const Platform::Ref<ArtgameSelectableLevel> level = room->Room();
  const std::string pictureName = PictureName();
  room->Close();
  CloseSelectModeView();
  // This controller goes with the room: the way back holds only the game and the room.
  const std::weak_ptr<ArtgameController> weakGame = game;
  // The callback also runs when the picture cannot be opened. With a missing template, for
  // example, the room is already closed, the static entry calls back with null, and the fade leads
  // to EnterRoom with the same level, so the child is back at the wall.
  DrawingPtr drawing =
      EnterDrawing(game, level, pictureName, fromStart, [weakGame, level](const DrawingPtr&) {
        const std::shared_ptr<ArtgameController> back = weakGame.lock();
        if (!back || !back->Neighbours()) return;
        back->Neighbours()->FadeInAndOut(
            [weakGame, level] {
              if (const auto game = weakGame.lock()) game->EnterRoom(level, false);
            },
            {}, false);
      });
  if (level) Tracker::TrackArtgameArtEnter(level->ID(), pictureName);
  return drawing;
}

void ArtgameGalleryPictureController::StartView(const std::string&) {
  const DrawingPtr drawing = EnterDrawing(false);
  // The drawing is null when the picture could not be opened; the way back is then already under
  // way.
  if (drawing && drawing->Informer()) drawing->Informer()->StartCompleteSequence(true);
}

// ---- the static entry -------------------------------------------------------------------------

ArtgameGalleryPictureController::DrawingPtr ArtgameGalleryPictureController::EnterDrawing(
    const std::shared_ptr<ArtgameController>& gameController,
    const Platform::Ref<ArtgameSelectableLevel>& room, const std::string& pictureName,
    bool fromStart, ExitCallback onExit) {
  // A picture that cannot be opened is entered and left at once, so that the gallery (or the
  // plan) takes over again.
  const auto leave = [&gameController, &onExit](const std::string& why) -> DrawingPtr {
    LogUtil::LogError(why);
    // The game is told before the callback runs: OnEnteredPicture closes the gallery view, and
    // after a callback that opens a new one at once it would close that.
    if (gameController) gameController->OnEnteredPicture(nullptr);
    if (onExit) onExit(nullptr);
    return nullptr;
  };
  if (!gameController || !room || !gameController->Informer())
    return leave("No colouring game or room to open a picture in");
  const std::shared_ptr<ArtgameGameState> state = gameController->GameState();
  // Set before LoadImage, so that the room's localised bundles are chosen when its template is
  // loaded. Without an exit callback they are left as they are.
  if (onExit && state) state->SetLocalizedBundlesForLevel(*room);

  const Platform::Ref<Platform::GameObject> pictureTemplate = room->LoadImage(pictureName);
  // The copy hangs under the game's root, not under the room, which is already closed when the
  // call comes from the wall.
  const Platform::Ref<Platform::GameObject> clone =
      pictureTemplate ? Quarn::Engine::EngineUtil::Clone(pictureTemplate,
                                                         gameController->Informer()->Transform())
                      : Platform::Ref<Platform::GameObject>();
  const Platform::Ref<ArtgameDrawingInformer> picture =
      clone ? clone->GetComponent<ArtgameDrawingInformer>()
            : Platform::Ref<ArtgameDrawingInformer>();
  if (!picture) {
    if (clone) Quarn::Engine::EngineUtil::DestroyObject(clone);
    return leave("The colouring room " + room->Name() + " has no picture template " + pictureName);
  }
  auto drawing =
      std::make_shared<ArtgameDrawingController>(gameController, picture, room, pictureName);
  picture->Initialize(drawing);
  drawing->Exit = onExit;

  if (gameController->IsLearningPlanSubState && onExit) {
    // The plan's picture ends once the finished picture waits for taps.
    const std::weak_ptr<ArtgameDrawingController> weak = drawing;
    // In the plan this is a second way to `onExit`, beside the drawing's own Exit. The callback is
    // copied, as the parameter ends with this call, and the drawing is held weakly, so one that is
    // gone by then reports nothing.
    picture->EnteredWaitClickModeAfterComplition().Subscribe([weak, onExit] {
      if (const auto finished = weak.lock()) onExit(finished);
    });
  }

  const Platform::Ref<ArtgameConfig> config = gameController->Config();
  const Platform::Ref<Platform::GameObject> form =
      config && gameController->Neighbours()
          ? gameController->Neighbours()->CreateForm(config->DrawingView())
          : Platform::Ref<Platform::GameObject>();
  const Platform::Ref<ArtgameDrawingView> toolbar =
      form ? form->GetComponent<ArtgameDrawingView>() : Platform::Ref<ArtgameDrawingView>();
  // A missing configuration or missing neighbours end here too, since no form is made without
  // them.
  if (!toolbar) {
    if (form) Quarn::Engine::EngineUtil::DestroyObject(form);
    // Without its toolbar the child could not leave the picture.
    drawing->Exit = nullptr;
    // With Exit emptied, the teardown cannot run the callback; `leave` then runs it, once.
    drawing->Destroy();
    return leave("The colouring game's toolbar template has no toolbar");
  }
  drawing->View = toolbar;
  picture->Initialize(drawing);
  toolbar->Init(drawing);
  // Starts only when the picture, the exit and the toolbar are in place.
  drawing->StartDrawing(fromStart);

  // The game controller keeps the finished drawing from here on. It gets it last, so a picture
  // that failed on the way is reported to it only as null.
  gameController->OnEnteredPicture(drawing);
  return drawing;
}

}  // namespace Velmoor::App::Artgame
