#pragma once
// The video player's parts as the video content's state drives them; the player module
// implements them. The player's root view makes its controller for the state it is given; the
// selection view is bound to the state and passes a back press on to the player.

#include <memory>

#include "base/Disposable.h"

namespace Velmoor::App {

class IVideoGameController;

class IVideoPlayerController : public virtual Base::IDisposable {
 public:
  // The back command: from the theater to the selection.
  virtual void Back() = 0;
};

class IVideoView {
 public:
  virtual ~IVideoView() = default;
  virtual void Initialize(const std::shared_ptr<IVideoGameController>& game) = 0;
  virtual std::shared_ptr<IVideoPlayerController> PlayerController() const = 0;
};

class IVideoSelectionView {
 public:
  virtual ~IVideoSelectionView() = default;
  virtual void Initialize(const std::shared_ptr<IVideoGameController>& game) = 0;
  // Shows the selection list again and sends the player the back command.
  virtual void OnBackButtonPressed() = 0;
};

}  // namespace Velmoor::App
