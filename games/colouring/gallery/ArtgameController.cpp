/*
 * Runs the colouring gallery from the save to the room on screen. Initialization pads the save's
 * records and picks a starting room, EnterRoom builds the gallery view with its level strip, and
 * the strip's picks come back to OnSwipeLevel, which builds a room directly or slides it in beside
 * the shown one. CreateRoom is where a room is cloned and its start counted, and the strip's
 * states are computed from those counts. The view, strip and tween callbacks hold this object
 * weakly. Destroy takes down whatever is open, including a slide in progress.
 */
#include "games/colouring/gallery/ArtgameController.h"

#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/math/geometry/CameraUtil.h"
#include "games/colouring/ArtgameGameState.h"
#include "games/colouring/IArtgameNeighbours.h"
#include "games/colouring/drawing/ArtgameDrawingController.h"
#include "games/colouring/gallery/ArtgameRoomController.h"
#include "games/colouring/gallery/ArtgameRoomInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/windows/SimpleExitButtonView.h"

namespace Velmoor::App::Artgame {

namespace {

using Brisola::Analytics::NewBrisolaAnalyticTracker;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Quarn::LogUtil;

// Seconds. Both rooms' tweens share this duration, the ease and the distance, so their edges stay
// together during the slide.
constexpr float kSwitchDuration = 1.13f;

std::string GalleryLevelKey(const SelectableLevel& room) {
  return Base::Format("artgame_gallery_level_{0}", room.ID());
}

// Empty when the room has no camera object or that object carries no camera component; SlideTo
// treats both alike.
Platform::Ref<Platform::Camera> CameraOf(const ArtgameRoomInformer& room) {
  return room.Camera() ? room.Camera()->GetComponent<Platform::Camera>()
                       : Platform::Ref<Platform::Camera>();
}

}  // namespace

ArtgameController::ArtgameController(Platform::Ref<ArtgameInformer> informer,
                                     const std::shared_ptr<ArtgameGameState>& gameState)
    : GameControllerBase(std::move(informer), gameState),
      _neighbours(gameState ? gameState->Neighbours() : nullptr) {}

ArtgameController::~ArtgameController() { _viewSubscriptions.clear(); }

std::shared_ptr<ArtgameStorage> ArtgameController::Storage() const {
  const auto state = GameState();
  return state ? state->Storage() : nullptr;
}

Platform::Ref<ArtgameConfig> ArtgameController::Config() const {
  const auto state = GameState();
  return state ? state->Config() : Platform::Ref<ArtgameConfig>();
}

const std::shared_ptr<ArtgameRoomController>& ArtgameController::RoomController() const noexcept {
  return _artgameRoomController;
}

// Builds a new list on each call. Entries may be null, so they are tested before being
// dereferenced.
std::vector<Platform::Ref<ArtgameSelectableLevel>> ArtgameController::Rooms() const {
  const Platform::Ref<ArtgameGameContent> content = GameContent();
  if (!content) return {};
  return {content->Levels().begin(), content->Levels().end()};
}

// Finds the record by the room's Index, not its ID, and gives null for missing data or an index
// out of range. MaxAvailableLevelSequentialID pairs records with rooms by list position instead,
// so the two agree only while Index equals the room's place in Rooms().
std::shared_ptr<ArtgameRoomData> ArtgameController::RoomRecord(ArtgameStorage* storage,
                                                               const ArtgameSelectableLevel& room) {
  if (storage == nullptr || !storage->Data()) return nullptr;
  const std::vector<std::shared_ptr<ArtgameRoomData>>& records = storage->Data()->Rooms;
  const std::int32_t index = room.Index();
  if (index < 0 || index >= static_cast<std::int32_t>(records.size())) return nullptr;
  return records[static_cast<std::size_t>(index)];
}

// ---- start --------------------------------------------------------------------------------

void ArtgameController::OnInitialized() {
  // The save is brought up to the content's size before anything reads it, and this happens for a
  // learning-plan state too. With 3 records and 5 rooms, 2 empty records are appended; surplus
  // records are kept.
  const std::vector<Platform::Ref<ArtgameSelectableLevel>> rooms = Rooms();
  const std::shared_ptr<ArtgameStorage> storage = Storage();
  if (storage && storage->Data()) {
    std::vector<std::shared_ptr<ArtgameRoomData>>& records = storage->Data()->Rooms;
    // A record the file held as null would stop every room from counting.
    for (std::shared_ptr<ArtgameRoomData>& record : records)
      if (!record) record = std::make_shared<ArtgameRoomData>();
    while (records.size() < rooms.size()) records.push_back(std::make_shared<ArtgameRoomData>());
  }
  // A learning-plan state stops here: no gallery view or room is opened for it.
  if (IsLearningPlanSubState) return;

  // The first room is the fallback for every choice below, so it has to exist.
  if (rooms.empty() || !rooms.front()) {
    LogUtil::LogError("The colouring game has no rooms; back to the menu");
    if (const auto state = GameState()) state->Exit();
    return;
  }
  // The first room stands unless the saved name matches one in the list; a name that no longer
  // matches is simply passed over.
  Platform::Ref<ArtgameSelectableLevel> room = rooms.front();
  const std::shared_ptr<ArtgameStateData> saved = storage ? storage->Data() : nullptr;
  if (saved && saved->LastRoomName) {
    for (const Platform::Ref<ArtgameSelectableLevel>& candidate : rooms) {
      if (candidate && candidate->RoomName() == *saved->LastRoomName) {
        room = candidate;
        break;
      }
    }
  }
  const Platform::Ref<ArtgameGameContent> content = GameContent();
  // A remembered room whose bundles are not on the device cannot be shown yet: its download is
  // requested and the first room opens meanwhile.
  if (_neighbours && content &&
      !_neighbours->GetBundlesQueryForLevel(*room, *content, false).IsDownloaded()) {
    _neighbours->ForceLoadDependedBundles(*room, *content);
    room = rooms.front();
  }
  EnterRoom(room, true);
}

// ---- the gallery view and the strip ---------------------------------------------------------

void ArtgameController::EnterRoom(const Platform::Ref<ArtgameSelectableLevel>& room,
                                  bool isEnteringGame) {
  // The rooms carry cameras of their own, so the game root's camera is switched off while the
  // gallery shows. An open drawing is destroyed next, and the view is built only if none exists.
  if (Informer() && Informer()->Camera()) Informer()->Camera()->SetEnabled(false);
  DestroyCurrentDrawing();
  const Platform::Ref<ArtgameConfig> config = Config();
  const Platform::Ref<ArtgameGameContent> content = GameContent();
  if (!_roomViewController && _neighbours && config && content) {
    const Platform::Ref<Platform::GameObject> form = _neighbours->CreateForm(config->GalleryView());
    const Platform::Ref<SimpleExitButtonViewInformer> view =
        form ? form->GetComponent<SimpleExitButtonViewInformer>()
             : Platform::Ref<SimpleExitButtonViewInformer>();
    // The faulty form is removed and _roomViewController stays null, so a later EnterRoom tries
    // again.
    if (!view) {
      LogUtil::LogError("The colouring game's gallery view template has no exit-button view");
      if (form) Quarn::Engine::EngineUtil::DestroyObject(form);
    } else {
      // Kept for OnSwipeLevel: the strip's events carry only a level, yet the room built from the
      // first pick must know whether the game is just being entered.
      _isEnteringGame = isEnteringGame;
      _roomViewController = ControllerFactory::Create<SimpleExitButtonViewController>(view);
      // The view and the strip are held by this object, so a strong reference in their handlers
      // would form a cycle and keep all of them alive.
      const std::weak_ptr<ArtgameController> weak =
          std::static_pointer_cast<ArtgameController>(shared_from_this());
      _viewSubscriptions.clear();
      _viewSubscriptions.push_back(
          _roomViewController->ExitClicked().Subscribe([weak](SimpleExitButtonViewController&) {
            if (const auto self = weak.lock()) self->OnExitClicked();
          }));
      _roomViewController->Initialize();
      _navigationPanel = view->GetComponentInChildren<App::NavigationPanel>(true);
      if (!_navigationPanel) {
        LogUtil::LogError("The colouring game's gallery view has no level strip");
        // Without a strip no pick will arrive, so the room is built directly.
        CreateRoom(room, isEnteringGame);
      } else {
        _viewSubscriptions.push_back(_navigationPanel->SwipeLevel.Subscribe(
            [weak](const Platform::Ref<SelectableLevel>& picked) {
              if (const auto self = weak.lock()) self->OnSwipeLevel(picked);
            }));
        // A room picked before its bundles were on the device is built once they are.
        _viewSubscriptions.push_back(_navigationPanel->LevelLoaded.Subscribe(
            [weak](const Platform::Ref<SelectableLevel>& loaded) {
              const auto self = weak.lock();
              // By the time the bundles arrive the child may have picked another level; only the
              // one still selected is built.
              if (!self || !self->_navigationPanel ||
                  self->_navigationPanel->SelectedLevel() != loaded)
                return;
              // Building the shown room again would slide it against itself and count one more
              // start.
              if (self->IsRoomShown() && self->_artgameRoomController->Room() == loaded) return;
              self->OnSwipeLevel(loaded);
            }));
        const std::vector<Platform::Ref<ArtgameSelectableLevel>> rooms = Rooms();
        const std::vector<Platform::Ref<SelectableLevel>> levels(rooms.begin(), rooms.end());
        // The handlers above are subscribed before this call, so a pick raised while the strip
        // sets itself up already reaches OnSwipeLevel.
        _navigationPanel->Initialize(
            *content, levels,
            [weak](const Platform::Ref<SelectableLevel>& level,
                   const Platform::Ref<SelectableLevel>& selected) {
              const auto self = weak.lock();
              return self ? self->GetLevelState(level, selected) : ItemState::Locked;
            },
            room);
      }
    }
  }
  // Also reached when the view already existed, so a glow left on from earlier is cleared.
  if (_roomViewController) _roomViewController->SetExitGlowEnabled(false);
}

void ArtgameController::CloseRoomView() {
  // Handlers go first, so nothing raised while the view closes comes back here. The member is
  // emptied before Close, which makes a repeated call harmless and lets EnterRoom build a new
  // view.
  _viewSubscriptions.clear();
  _navigationPanel = nullptr;
  if (const std::shared_ptr<SimpleExitButtonViewController> view =
          std::exchange(_roomViewController, nullptr))
    view->Close();
}

void ArtgameController::OnSwipeLevel(const Platform::Ref<SelectableLevel>& level) {
  const Platform::Ref<ArtgameSelectableLevel> room = level.As<ArtgameSelectableLevel>();
  if (!room) return;
  NewBrisolaAnalyticTracker::TrackIntermediaryMenuTime(GalleryLevelKey(*room));
  // With no room on screen there is nothing to slide away, so the pick is built in place. This is
  // also the way the first room appears after EnterRoom.
  if (!IsRoomShown()) {
    CreateRoom(room, _isEnteringGame);
    return;
  }
  SlideTo(room);
}

// The controller can still be held after its room object is gone, so both are tested.
bool ArtgameController::IsRoomShown() const {
  return _artgameRoomController && _artgameRoomController->Informer();
}

// Slides the shown room out and the picked one in under a camera that stands still. Needs
// IsRoomShown() to be true, because the old room's informer is used at once. The old controller is
// held locally since CreateRoom replaces the member, and the completion handler keeps it until the
// slide ends.
void ArtgameController::SlideTo(const Platform::Ref<ArtgameSelectableLevel>& room) {
  const std::shared_ptr<ArtgameRoomController> oldController = _artgameRoomController;
  const Platform::Ref<ArtgameRoomInformer> oldRoom = oldController->Informer();
  const Platform::Ref<Platform::Camera> oldCamera = CameraOf(*oldRoom);
  if (!oldCamera || !oldRoom->LeftBorder() || !oldRoom->RightBorder()) {
    // A room without camera or edges cannot slide: the new one replaces it at once.
    LogUtil::LogError("The shown room has no camera or no edges to slide from");
    oldController->Close();
    CreateRoom(room, false);
    return;
  }
  // Stays locked until the slide completes or fails, so that the strip does not start a second
  // slide over the shared _switchCamera.
  if (_navigationPanel) _navigationPanel->SetIsSwitchLocked(true);
  const std::vector<Platform::Ref<ArtgameSelectableLevel>> rooms = Rooms();
  // a is the picked room's place in the list and e the shown room's. A lower a brings the new room
  // in from the left, otherwise it comes from the right.
  std::int32_t a = -1;
  std::int32_t e = -1;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    if (rooms[i] == room) a = static_cast<std::int32_t>(i);
    if (rooms[i] == oldController->Room()) e = static_cast<std::int32_t>(i);
  }

  _switchCamera = oldCamera->Transform();
  // Detached with its world position kept, so the camera neither moves with the old room nor
  // disappears when that room is closed.
  _switchCamera->SetParent(nullptr, true);
  oldRoom->SetIsInputLocked(true);
  const float width = Quarn::Engine::CameraUtil::GetOrthographicSize(oldCamera).x;
  const float cameraX = _switchCamera->Position().x;
  const float right = cameraX + width / 2.0f;
  const float left = cameraX - width / 2.0f;

  CreateRoom(room, false);
  const Platform::Ref<ArtgameRoomInformer> newRoom = _artgameRoomController
                                                         ? _artgameRoomController->Informer()
                                                         : Platform::Ref<ArtgameRoomInformer>();
  // The camera no longer belongs to the old room, so closing that room would not remove it; it is
  // destroyed here by hand.
  if (!newRoom || !newRoom->Camera() || !newRoom->LeftBorder() || !newRoom->RightBorder()) {
    LogUtil::LogError("The new room has no camera or no edges to slide in with");
    Quarn::Engine::EngineUtil::DestroyObject(std::exchange(_switchCamera, nullptr)->GameObject());
    oldController->Close();
    if (_navigationPanel) _navigationPanel->SetIsSwitchLocked(false);
    return;
  }
  // Only the detached camera should draw during the slide; the new room's own camera is activated
  // again on completion.
  newRoom->Camera()->GameObject()->SetActive(false);

  // The sums below use world x while the moves set local x, so they hold only while the rooms'
  // parent sits at x 0, unscaled and unrotated.
  const float newX = newRoom->Transform()->Position().x;
  float target = 0.0f;
  float start = 0.0f;
  if (a < e) {
    // d is the distance from the new room's origin to its right edge. The new room starts with
    // that edge on the old room's left edge and ends with it on the view's right edge. With the
    // view from -5 to 5, the old left edge at -8 and d = 8, start is -16 and target -3.
    const float d = newRoom->RightBorder()->Position().x - newX;
    target = right - d;
    start = oldRoom->LeftBorder()->Position().x - d;
  } else {
    // The mirror case: with the old right edge at 8 and d = 8, start is 16 and target -5 + 8 = 3,
    // so both rooms move 13 to the left.
    const float d = newX - newRoom->LeftBorder()->Position().x;
    target = left + d;
    start = oldRoom->RightBorder()->Position().x + d;
  }

  // The old room travels the same distance as the new one, target - start, which is +13 in the
  // first example. Its y and z go to 0.
  const float oldX = oldRoom->Transform()->LocalPosition().x;
  Platform::Tweens::LocalMove(oldRoom->Transform(), Platform::Vector3(oldX + target - start, 0, 0),
                              kSwitchDuration)
      .SetEase(Platform::Ease::InOutQuad);
  oldRoom->OnStartSlidingAway();

  // Placed before its tween is made, so the slide begins at the old room's edge.
  newRoom->Transform()->SetLocalPosition(Platform::Vector3(start, 0, 0));
  const std::weak_ptr<ArtgameController> weak =
      std::static_pointer_cast<ArtgameController>(shared_from_this());
  // Captured by the handler, which must finish with this very room even if the member has changed
  // by then.
  const std::shared_ptr<ArtgameRoomController> newController = _artgameRoomController;
  _switchTween = Platform::Tweens::LocalMove(newRoom->Transform(), Platform::Vector3(target, 0, 0),
                                             kSwitchDuration)
                     .SetEase(Platform::Ease::InOutQuad)
                     .OnComplete([weak, oldController, newController] {
                       const auto self = weak.lock();
                       if (!self) return;
                       const Platform::Ref<ArtgameRoomInformer> shown = newController->Informer();
                       // This has to precede the recentring below. The camera takes its place
                       // while the room is still at target, then both shift together: with target
                       // 3 and the camera at 0, the room ends at 0 and the camera at -3.
                       if (shown && shown->Camera() && self->_switchCamera)
                         shown->Camera()->Transform()->SetPosition(self->_switchCamera->Position());
                       // The camera is a child of the room: the view does not jump.
                       if (shown) shown->Transform()->SetLocalPosition(Platform::Vector3(0, 0, 0));
                       if (self->_switchCamera)
                         Quarn::Engine::EngineUtil::DestroyObject(
                             std::exchange(self->_switchCamera, nullptr)->GameObject());
                       // The old room is closed only now, when it has left the view and the new
                       // one is in place.
                       oldController->Close();
                       if (shown && shown->Camera()) shown->Camera()->GameObject()->SetActive(true);
                       if (self->_navigationPanel) self->_navigationPanel->SetIsSwitchLocked(false);
                     });
}

// ---- building a room --------------------------------------------------------------------------

void ArtgameController::CreateRoom(const Platform::Ref<ArtgameSelectableLevel>& room,
                                   bool isEnteringGame) {
  if (!room) return;
  NewBrisolaAnalyticTracker::SetAppPauseCloseRef(GalleryLevelKey(*room));
  NewBrisolaAnalyticTracker::TrackStartPlay(GalleryLevelKey(*room));

  // Set again below only for a room that was never started, so a value from the previous room
  // cannot leak into this one.
  _firstTimeEnteringRoom = nullptr;
  const std::shared_ptr<ArtgameStorage> storage = Storage();
  if (const std::shared_ptr<ArtgameRoomData> record = RoomRecord(storage.get(), *room)) {
    // Tested before the increment: the first build sees 0 and stores 1, the second sees 1 and is
    // no longer a first visit.
    if (record->LevelStartCount == 0) _firstTimeEnteringRoom = room;
    record->LevelStartCount += 1;
    // A record is found only when the storage and its data exist, so both can be used without
    // another test. The name lets OnInitialized reopen this room next time.
    storage->Data()->LastRoomName = room->RoomName();
    storage->FlushBuffers();
  } else {
    // The room is still built, but it counts as already visited and is not remembered as the last
    // one.
    LogUtil::LogError(Base::Format("The room {0} has no record in the save", room->Name()));
  }

  if (Informer()) Informer()->EnableDrawingMode(false);

  const Platform::Ref<Platform::GameObject> roomTemplate =
      Quarn::Engine::AssetProvider::Get(room->Room);
  const Platform::Ref<Platform::GameObject> clone =
      roomTemplate && Informer()
          ? Quarn::Engine::EngineUtil::Clone(roomTemplate, Informer()->Transform())
          : Platform::Ref<Platform::GameObject>();
  const Platform::Ref<ArtgameRoomInformer> roomInformer =
      clone ? clone->GetComponent<ArtgameRoomInformer>() : Platform::Ref<ArtgameRoomInformer>();
  if (!roomInformer) {
    LogUtil::LogError(Base::Format("The room {0} has no room template", room->Name()));
    if (clone) Quarn::Engine::EngineUtil::DestroyObject(clone);
    // With no controller IsRoomShown() is false, so the next pick is built directly instead of
    // sliding from a room that does not exist.
    _artgameRoomController = nullptr;
    return;
  }
  // Stored before Initialize and Create run, so code they call back into already finds the new
  // room.
  _artgameRoomController = std::make_shared<ArtgameRoomController>(
      room, roomInformer, std::static_pointer_cast<ArtgameController>(shared_from_this()));
  _artgameRoomController->Initialize();

  Tracker::TrackArtgameLevelStarted(room->ID());
  // The start counted above can unlock the following room, so the strip asks for its states again.
  if (_navigationPanel) _navigationPanel->ForceUpdateItems();

  // Taken out as it is read, so a finished picture is handed to one room build only.
  const std::optional<std::string> completed = std::exchange(_completedImageName, std::nullopt);
  _artgameRoomController->Create(isEnteringGame, completed,
                                 static_cast<bool>(_firstTimeEnteringRoom));
}

// ---- strip states -----------------------------------------------------------------------------

ItemState ArtgameController::GetLevelState(const Platform::Ref<SelectableLevel>& level,
                                           const Platform::Ref<SelectableLevel>&) const {
  // The state depends on the save alone; the selected level is ignored. With sequential IDs 1, 2
  // and 3 and only room 1 started, the limit is 2, so room 3 is locked.
  const Platform::Ref<ArtgameSelectableLevel> room = level.As<ArtgameSelectableLevel>();
  if (!room) return ItemState::Locked;
  std::int32_t furthest = -1;
  if (room->SequentialID() > MaxAvailableLevelSequentialID(furthest)) return ItemState::Locked;
  const std::shared_ptr<ArtgameRoomData> record = RoomRecord(*room);
  return record && record->Complited ? ItemState::Completed : ItemState::Available;
}

// Finds the highest sequential ID that was started or completed, then the lowest one above it,
// which is the room open next. IDs may have gaps and the list need not be sorted: with 1, 2 and 5
// and room 2 started, the result is 5. On a fresh save best stays -1, so the lowest ID is open.
// roomId receives the ID of the room found, or -1 if there is none.
std::int32_t ArtgameController::MaxAvailableLevelSequentialID(std::int32_t& roomId) const {
  const std::vector<Platform::Ref<ArtgameSelectableLevel>> rooms = Rooms();
  const std::shared_ptr<ArtgameStorage> storage = Storage();
  const std::shared_ptr<ArtgameStateData> saved = storage ? storage->Data() : nullptr;
  std::int32_t best = -1;
  roomId = -1;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const Platform::Ref<ArtgameSelectableLevel>& room = rooms[i];
    // The save may hold fewer records than there are rooms; a room without one counts as not
    // started.
    const std::shared_ptr<ArtgameRoomData> record =
        saved && i < saved->Rooms.size() ? saved->Rooms[i] : nullptr;
    if (!room || !record || !(record->Complited || record->LevelStartCount > 0)) continue;
    if (room->SequentialID() > best) {
      best = room->SequentialID();
      roomId = room->ID();
    }
  }
  const ArtgameSelectableLevel* next = nullptr;
  for (const Platform::Ref<ArtgameSelectableLevel>& room : rooms)
    if (room && room->SequentialID() > best &&
        (next == nullptr || room->SequentialID() < next->SequentialID()))
      next = room.Get();
  // Nothing lies beyond the furthest started room, so that room itself is the limit.
  if (next == nullptr) return best;
  roomId = next->ID();
  return next->SequentialID();
}

void ArtgameController::UpdateNavigationItem() {
  if (_navigationPanel) _navigationPanel->UpdateCurrentItem();
}

// ---- pictures ---------------------------------------------------------------------------------

void ArtgameController::MarkImageCompleted(const std::string& pictureName) {
  if (const auto state = GameState()) state->HasNewSaveForServer = true;
  // Waits here until the next CreateRoom passes it to the room.
  _completedImageName = pictureName;
}

void ArtgameController::OnEnteredPicture(
    const std::shared_ptr<ArtgameDrawingController>& drawingController) {
  // The gallery view gives way to the picture. EnterRoom builds a new view on the way back and
  // destroys the controller stored here.
  CloseRoomView();
  DrawingController = drawingController;
}

void ArtgameController::DestroyCurrentDrawing() {
  // Emptied before Destroy is called, so a nested or repeated call finds nothing left to destroy.
  if (const std::shared_ptr<ArtgameDrawingController> drawing =
          std::exchange(DrawingController, nullptr))
    drawing->Destroy();
}

void ArtgameController::CommandEnableExitButtonGlow() {
  if (_roomViewController) _roomViewController->SetExitGlowEnabled(true);
}

// ---- leaving ----------------------------------------------------------------------------------

void ArtgameController::OnExitClicked() {
  // During the education the exit button ends only the education; the game stays open and the glow
  // goes off.
  if (_artgameRoomController && _artgameRoomController->IsEducation()) {
    _artgameRoomController->ExitEducation();
    if (_roomViewController) _roomViewController->SetExitGlowEnabled(false);
    return;
  }
  // Reported before Exit, while the room controller is still there to give the ID.
  if (_artgameRoomController && _artgameRoomController->Room())
    Tracker::TrackArtgameLevelQuit(_artgameRoomController->Room()->ID());
  if (const auto state = GameState()) state->Exit();
}

void ArtgameController::Destroy() {
  DestroyCurrentDrawing();
  // A slide may be under way: its detached camera belongs to no room and has to be removed
  // separately, and the tween is killed before the rooms and view it works on are closed.
  if (_switchCamera)
    Quarn::Engine::EngineUtil::DestroyObject(std::exchange(_switchCamera, nullptr)->GameObject());
  _switchTween.Kill();
  if (_artgameRoomController) _artgameRoomController->Close();
  CloseRoomView();
  GameControllerBase::Destroy();
  // Dropped last, so anything the base class runs while shutting down can still read
  // RoomController().
  _artgameRoomController = nullptr;
}

}  // namespace Velmoor::App::Artgame
