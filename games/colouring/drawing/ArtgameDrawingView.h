#pragma once
// The colouring toolbar: a scrolling column of pencils, the eraser, the back and forward buttons
// that move between the picture's layers, and the exit button.
//
// CONTRACT: the picture view's owner implements it; the state's learning-plan entry calls Init.

#include <memory>

#include "shell/app/ui/ViewInformer.h"

namespace Velmoor::App::Artgame {

class ArtgameDrawingController;

class ArtgameDrawingView final : public ViewInformer {
 public:
  ArtgameDrawingView();
  ~ArtgameDrawingView() override;

  void Init(const std::shared_ptr<ArtgameDrawingController>& drawingController);
  // Called by the picture view at each layer change and at the finishing show.
  void SetRandomDrawColor();
  void HideDrawingTools();
};

}  // namespace Velmoor::App::Artgame
