#pragma once
// The small window over a finished picture: redraw it from scratch (the earlier drawing stays
// saved until the new one is finished) or view it with its finishing show. Each choice covers
// the screen, uncovers it and opens the picture. Closing the window without a choice closes it
// under the fade and gives the room back: its input unlocked, the game camera at rest.

#include <memory>

#include "framework/widgets/ui/AdvancedButton.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Artgame {

class ArtgameGalleryPictureController;
class ArtgameSelectModeViewController;
class IArtgameNeighbours;

class ArtgameSelectModeViewInformer final : public WindowInformer<ArtgameSelectModeViewController> {
 public:
  ArtgameSelectModeViewInformer() = default;

  // Whether each button's object is active.
  bool IsResetAllowed() const;
  void SetIsResetAllowed(bool allowed);
  bool IsViewAllowed() const;
  void SetIsViewAllowed(bool allowed);

  // The buttons' targets.
  void OnResetButtonClicked();
  void OnViewButtonClicked();

  // The document's fields.
  Platform::Ref<::AdvancedButton> _resetButton;
  Platform::Ref<::AdvancedButton> _viewButton;
};

class ArtgameSelectModeViewController final
    : public WindowController<ArtgameSelectModeViewInformer, ArtgameSelectModeViewController> {
 public:
  ArtgameSelectModeViewController(
      Platform::Ref<ArtgameSelectModeViewInformer> informer,
      const std::shared_ptr<ArtgameGalleryPictureController>& pictureController,
      std::shared_ptr<IArtgameNeighbours> neighbours);

  // Redraw: the picture opens empty.
  void CommandReset();
  // View: the saved finished drawing opens and plays its show.
  void CommandView();
  // The window closes under the fade; the picture's room is given back.
  void CommandClose() override;

 private:
  std::weak_ptr<ArtgameGalleryPictureController> _pictureController;
  std::shared_ptr<IArtgameNeighbours> _neighbours;
};

}  // namespace Velmoor::App::Artgame
