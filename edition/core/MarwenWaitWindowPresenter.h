#pragma once
// The wait window that covers every pack download of the edition. The presenter makes it once,
// in the foreground, from the configuration's WaitWindow when the edition context initialises;
// Show and Hide activate and deactivate it, and disposing the presenter closes it. Without a
// template (a broken configuration) Show and Hide do nothing. Main thread only.

#include <memory>

#include "framework/core/disposables/DisposableBase.h"
#include "framework/engine/assets/AssetReference.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::Marwen::Core {

class MarwenWaitWindowController;

// The wait window's view; its template shows the loading picture.
class MarwenWaitWindowInformer final
    : public Velmoor::App::WindowInformer<MarwenWaitWindowController> {
 public:
  MarwenWaitWindowInformer() = default;
};

class MarwenWaitWindowController final
    : public Velmoor::App::WindowController<MarwenWaitWindowInformer, MarwenWaitWindowController> {
 public:
  using WindowController::WindowController;
  void Show();
  void Hide();
};

class MarwenWaitWindowPresenter final : public Quarn::Disposable::DisposableBase {
 public:
  MarwenWaitWindowPresenter() = default;

  // The window from the referenced template (an object carrying a MarwenWaitWindowInformer, or
  // the informer itself); a missing template or informer is logged and leaves no window.
  void Initialize(const Quarn::Engine::AssetReference<>& windowReference);
  void Show();
  void Hide();
  // Whether the window is there and active.
  bool IsShown() const;

 private:
  std::shared_ptr<MarwenWaitWindowController> _waitWindowController;
};

}  // namespace Velmoor::Marwen::Core
