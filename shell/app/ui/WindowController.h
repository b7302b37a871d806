#pragma once
// The controller of a window. Initialize runs OnInitialized first and binds the informer after
// it (the reverse of ControllerInformerBase: OnInitialized must not rely on the informer knowing
// its controller). A window is open from construction to its first Close: Close closes the
// informer (its OnClose, hide, deferred destroy), raises Closed once with the controller, drops
// every Closed handler and runs Destroy; later calls do nothing. CommandClose, what the window's
// own close button uses, marks IsCloseCommanded first.

#include <memory>

#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App {

template <class TInformer, class TController>
class WindowController : public ControllerBase<TInformer>, public virtual IWindowController {
 public:
  using ControllerBase<TInformer>::ControllerBase;

  void Initialize() override {
    ControllerBase<TInformer>::Initialize();
    if (this->informer_)
      this->informer_->Initialize(std::dynamic_pointer_cast<TController>(this->shared_from_this()));
  }

  Base::Event<IWindowController&>& Closed() override { return closed_; }
  bool IsClosed() const override { return isClosed_; }
  bool IsCloseCommanded() const noexcept { return isCloseCommanded_; }

  void CommandClose() override {
    isCloseCommanded_ = true;
    Close();
  }
  void Close() override {
    if (isClosed_) return;
    isClosed_ = true;
    // The view may be gone already (its scene was unloaded): closing it is then nothing.
    if (this->informer_) this->informer_->Close();
    // The handlers may drop the last outside reference.
    auto keep = this->weak_from_this().lock();
    closed_.Raise(static_cast<IWindowController&>(*this));
    closed_.Clear();
    this->Destroy();
  }

 private:
  Base::Event<IWindowController&> closed_;
  bool isCloseCommanded_ = false;
  bool isClosed_ = false;
};

}  // namespace Velmoor::App
