#pragma once
// A tracing window that no code opens: its informer's exit button and its controller's exit
// command do nothing. Kept so that a template naming the informer still loads.

#include <memory>

#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Alphabet {

class AlphabetDrawingController;
class AlphabetDrawingViewController;

class AlphabetDrawingViewInformer : public WindowInformer<AlphabetDrawingViewController> {
 public:
  AlphabetDrawingViewInformer() = default;

  void OnExitButtonClicked() {}
};

class AlphabetDrawingViewController
    : public WindowController<AlphabetDrawingViewInformer, AlphabetDrawingViewController> {
 public:
  AlphabetDrawingViewController(Platform::Ref<AlphabetDrawingViewInformer> informer,
                                std::shared_ptr<AlphabetDrawingController> drawingController)
      : WindowController(std::move(informer)), _drawingController(std::move(drawingController)) {}

  const std::shared_ptr<AlphabetDrawingController>& DrawingController() const noexcept {
    return _drawingController;
  }
  void CommandExit() {}

 private:
  std::shared_ptr<AlphabetDrawingController> _drawingController;
};

}  // namespace Velmoor::App::Alphabet
