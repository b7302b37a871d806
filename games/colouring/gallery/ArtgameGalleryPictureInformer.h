#pragma once
// A picture on a room's wall. Its thumbnail is a clone of the picture's template showing the
// child's saved colouring, scaled into the wall slot (the box collider). A tap that was not a drag
// opens the picture (ArtgameGalleryPictureController::EnterDrawingOrView) unless the room's input
// is locked; every drag pans the room camera. The frame's animators get the integer "State": 2
// for a picture finished before, 1 for the one finished just now.
//
// ArtgameGalleryPictureController, the picture's controller while its room lives, opens the
// picture: an unfinished one straight into colouring, a finished one through the redraw-or-view
// window; its static EnterDrawing is also the learning plan's entry to one picture.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/engine/sound/Sound.h"
#include "games/colouring/data/ArtgameSelectableLevel.h"
#include "games/colouring/gallery/ArtgameDragRelay.h"
#include "platform/animation/Animator.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Artgame {

class ArtgameController;
class ArtgameDrawingController;
class ArtgameDrawingInformer;
class ArtgameGalleryPictureController;
class ArtgameRoomController;
class ArtgameSelectModeViewController;

class ArtgameGalleryPictureInformer final
    : public MonoControllerInformerBase<ArtgameGalleryPictureController>,
      public Platform::IPointerDownHandler,
      public Platform::IPointerUpHandler,
      public Platform::IBeginDragHandler,
      public Platform::IDragHandler,
      public Platform::IEndDragHandler {
 public:
  static constexpr const char* StateParameter = "State";

  ArtgameGalleryPictureInformer() = default;

  const std::string& PictureName() const noexcept { return _pictureName; }
  // The saved record's flag; false without a save.
  bool IsCompleted() const;
  // The thumbnail's picture view; none before CreateThumbnail.
  const Platform::Ref<ArtgameDrawingInformer>& Thumbnail() const noexcept {
    return _artgameDrawingInformer;
  }
  bool IsDragged() const noexcept { return _drag.IsDragged; }

  // Also takes the room camera's draggable camera.
  void Initialize(std::shared_ptr<ArtgameGalleryPictureController> controller) override;
  // The saved drawing in the slot; `completionAnimation` for the picture finished just now.
  void CreateThumbnail(bool completionAnimation);
  void InvokeOnCompletedState();
  void InvokeOnCompleted();
  void OnEnterFromEducationThumbnail();

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

  // The document's fields.
  std::string _pictureName;
  Platform::Ref<Platform::BoxCollider2D> _boxCollider2;
  Platform::InspectorEvent<> _onCompleted;
  Platform::InspectorEvent<> _onCompletedState;
  std::vector<Platform::Ref<Platform::Animator>> _animators;
  Platform::Ref<Quarn::Sound::Sound> _paintingClickSound;

 private:
  void SetAnimatorsState(int state);

  ArtgameDragRelay _drag;
  Platform::Ref<ArtgameDrawingInformer> _artgameDrawingInformer;
};

class ArtgameGalleryPictureController final
    : public ControllerInformerBase<ArtgameGalleryPictureInformer,
                                    ArtgameGalleryPictureController> {
 public:
  using DrawingPtr = std::shared_ptr<ArtgameDrawingController>;
  using ExitCallback = std::function<void(const DrawingPtr&)>;

  ArtgameGalleryPictureController(Platform::Ref<ArtgameGalleryPictureInformer> informer,
                                  const std::shared_ptr<ArtgameRoomController>& roomController);
  ~ArtgameGalleryPictureController() override;

  // Opens one picture of the room for colouring under the game root, with its toolbar; from
  // start, the picture opens empty, otherwise a saved drawing loads. `onExit` becomes the
  // drawing's Exit; in the learning plan it also ends the picture once the finished picture
  // waits for taps. A picture whose template or toolbar cannot be made is logged and left at
  // once through `onExit` with none, and none is returned.
  static DrawingPtr EnterDrawing(const std::shared_ptr<ArtgameController>& gameController,
                                 const Platform::Ref<ArtgameSelectableLevel>& room,
                                 const std::string& pictureName, bool fromStart,
                                 ExitCallback onExit);

  const std::string& PictureName() const;
  // None once the room is gone.
  std::shared_ptr<ArtgameRoomController> RoomController() const { return _roomController.lock(); }
  const std::shared_ptr<ArtgameSelectModeViewController>& SelectModeViewController()
      const noexcept {
    return _selectModeViewController;
  }

  void CreateThumbnail(bool completionAnimation);
  void CommandEnterDrawing(bool fromStart);
  // Locks the room's input and, under the screen fade, opens the picture (unfinished) or the
  // redraw-or-view window (finished).
  void EnterDrawingOrView(bool fromStart);
  // Leaves the room and opens the picture.
  DrawingPtr EnterDrawing(bool fromStart);
  // Opens the finished picture and plays its finishing show.
  void StartView(const std::string& pictureName);
  // The redraw-or-view window was dismissed without a choice: the room takes taps again and the
  // game camera is back at rest.
  void OnSelectModeDismissed();

 private:
  void OpenSelectModeView();
  void CloseSelectModeView();

  std::weak_ptr<ArtgameRoomController> _roomController;
  std::shared_ptr<ArtgameSelectModeViewController> _selectModeViewController;
  Base::Subscription _selectModeViewClosed;
};

}  // namespace Velmoor::App::Artgame
