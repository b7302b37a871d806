#pragma once
// The picture view, on the root of every picture template: it serves as a thumbnail on a room's
// wall (the child's saved colouring, scaled into the slot) and, at full size, for a visit: it
// activates one drawing layer at a time, steps between the layers reached, saves the strokes when
// the last layer is finished, and plays the finishing show.
//
// CONTRACT: the picture view's owner implements it (and IArtgameDrawingLayerHost for the
// layers); the gallery's pictures and the state's learning-plan entry use the members below and
// they keep these signatures.

#include <memory>

#include "base/Event.h"
#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/layers/IArtgameDrawingLayerHost.h"
#include "platform/engine/math/Vector2.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Artgame {

class ArtgameController;
class ArtgameDrawingController;

class ArtgameDrawingInformer : public MonoControllerInformerBase<ArtgameDrawingController>,
                               public IArtgameDrawingLayerHost {
 public:
  ArtgameDrawingInformer();
  ~ArtgameDrawingInformer() override;

  // Raised 3 s after the finished picture begins waiting for taps.
  Base::Event<>& EnteredWaitClickModeAfterComplition();
  // True once this visit saved a finished picture.
  bool IsCurrentDrawingCompleted() const noexcept;

  void Initialize(std::shared_ptr<ArtgameDrawingController> controller) override;
  void StartDrawing(bool fromStart);
  void StartCompleteSequence(bool isViewing);

  // The thumbnail on the wall: the saved drawing scaled into the slot at `position` of `size`.
  void InitializeThumbnail(const std::shared_ptr<ArtgameController>& gameController,
                           const std::shared_ptr<ArtgameLevelData>& levelData,
                           const Platform::Vector2& position, const Platform::Vector2& size);
  void StartThumbnailCompleteSequence();
  void OnEnterFromEducationThumbnail();
};

}  // namespace Velmoor::App::Artgame
