#pragma once
// One visit to a picture: it takes the toolbar's commands, holds the chosen colour and the
// eraser flag the layers read, reports the picture's completion and the child's exit, and raises
// the picture's analytics events. Made by the static entry of the gallery picture controller.
//
//   StartDrawing         the picture view starts (or loads the saved drawing), the toolbar's
//                        back and forward buttons show, the picture's timed event starts
//   OnDrawingCompleted   the last layer is done: "artgame_art_completed", the game controller
//                        marks the picture, Complete, the save, the finishing show
//   CommandExitFromDrawing  the timed event ends, the current layer leaves drawing mode at once,
//                        "artgame_art_quit", Exit
//   Destroy              the toolbar closes and the picture view's object is destroyed
//
// The game controller owns its drawing controller, so the drawing controller holds it weakly:
// GameController is none once it is gone, and then the commands that need it do nothing.
//
// CONTRACT: the picture view's owner implements it; the gallery (its pictures and the state's
// learning-plan entry) uses the members below and they keep these signatures.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "games/colouring/data/ArtgameSelectableLevel.h"
#include "platform/engine/math/Color.h"
#include "platform/render/Camera.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App::Artgame {

class ArtgameController;
class ArtgameDrawingInformer;
class ArtgameDrawingView;

class ArtgameDrawingController final
    : public ControllerInformerBase<ArtgameDrawingInformer, ArtgameDrawingController> {
 public:
  using Callback = std::function<void(const std::shared_ptr<ArtgameDrawingController>&)>;

  // Switches the game camera's component on.
  ArtgameDrawingController(std::shared_ptr<ArtgameController> gameController,
                           Platform::Ref<ArtgameDrawingInformer> pictureView,
                           Platform::Ref<ArtgameSelectableLevel> room, std::string pictureName);
  ~ArtgameDrawingController() override;

  // The toolbar; none until the view opened.
  Platform::Ref<ArtgameDrawingView> View;
  Callback Complete;
  Callback Exit;

  // None once the game controller is gone.
  std::shared_ptr<ArtgameController> GameController() const noexcept;
  const Platform::Ref<ArtgameSelectableLevel>& Room() const noexcept;
  // The room's id for analytics; 0 without a room.
  std::int32_t RoomId() const noexcept;
  const std::string& PictureName() const noexcept;
  const Platform::Ref<Platform::Camera>& Camera() const noexcept;
  bool IsEraseMode() const noexcept;
  std::optional<Platform::Color> DrawingColor() const noexcept;
  // Also makes it the current layer's colour.
  void SetDrawingColor(const std::optional<Platform::Color>& color);
  bool IsDrawingLine() const;
  bool IsCompleted() const;

  void StartDrawing(bool fromStart);
  void CommandEraseMode();
  void CommandEraseLastLine();
  void CommandForwardStep();
  void CommandBackStep();
  // Leaves erase mode; a random colour is not remembered as the child's choice.
  void CommandSetDrawColor(const Platform::Color& color, bool isRandom);
  void OnDrawingLayerComplete();
  void OnDrawingCompleted();
  void CommandExitFromDrawing();
  // Closes the toolbar and destroys the picture view's object.
  void Destroy() override;

 private:
  std::shared_ptr<ArtgameDrawingController> Self();

  std::weak_ptr<ArtgameController> gameController_;
  Platform::Ref<ArtgameSelectableLevel> room_;
  std::string pictureName_;
  Platform::Ref<Platform::Camera> camera_;
  bool isEraseMode_ = false;
  std::optional<Platform::Color> drawingColor_;
};

}  // namespace Velmoor::App::Artgame
