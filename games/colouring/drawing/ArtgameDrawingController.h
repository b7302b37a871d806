#pragma once
// One visit to a picture: it takes the toolbar's commands, holds the chosen colour and the
// eraser flag the layers read, reports the picture's completion and the child's exit, and raises
// the picture's analytics events. Made by the static entry of the gallery picture controller.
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

  const std::shared_ptr<ArtgameController>& GameController() const noexcept;
  const Platform::Ref<ArtgameSelectableLevel>& Room() const noexcept;
  const std::string& PictureName() const noexcept;
  const Platform::Ref<Platform::Camera>& Camera() const noexcept;
  bool IsEraseMode() const noexcept;
  std::optional<Platform::Color> DrawingColor() const noexcept;
  bool IsDrawingLine() const;
  bool IsCompleted() const;

  void StartDrawing(bool fromStart);
  void CommandEraseMode();
  void CommandEraseLastLine();
  void CommandForwardStep();
  void CommandBackStep();
  void CommandSetDrawColor(const Platform::Color& color, bool isRandom);
  void OnDrawingLayerComplete();
  void OnDrawingCompleted();
  void CommandExitFromDrawing();
  // Closes the toolbar and destroys the picture view's object.
  void Destroy() override;
};

}  // namespace Velmoor::App::Artgame
