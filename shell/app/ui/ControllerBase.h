#pragma once
// The controller half of a view (see Informers.h). ControllerBase holds its informer (none for the
// root UI controller); Initialize runs OnInitialized; Destroy destroys the informer's whole scene
// object (deferred) when there is one. ControllerInformerBase binds its informer first, then runs
// OnInitialized. Controllers are held by std::shared_ptr (ControllerFactory makes them so).

#include <memory>

#include "framework/engine/EngineUtil.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/Informers.h"

namespace Velmoor::App {

template <class T>
class ControllerBase : public virtual IController,
                       public std::enable_shared_from_this<ControllerBase<T>> {
 public:
  explicit ControllerBase(Platform::Ref<T> informer) : informer_(std::move(informer)) {}
  ~ControllerBase() override = default;
  ControllerBase(const ControllerBase&) = delete;
  ControllerBase& operator=(const ControllerBase&) = delete;

  const Platform::Ref<T>& Informer() const noexcept { return informer_; }
  IInformer* InformerObject() const override { return dynamic_cast<IInformer*>(informer_.Get()); }
  virtual void SetInformer(Platform::Ref<T> informer) { informer_ = std::move(informer); }
  virtual void Initialize() { OnInitialized(); }
  virtual void Destroy() {
    if (informer_) Quarn::Engine::EngineUtil::DestroyObject(informer_->GameObject());
  }

 protected:
  virtual void OnInitialized() {}

  Platform::Ref<T> informer_;
};

template <class TInformer, class TController>
class ControllerInformerBase : public ControllerBase<TInformer> {
 public:
  using ControllerBase<TInformer>::ControllerBase;

  void Initialize() override {
    if (this->informer_)
      this->informer_->Initialize(std::dynamic_pointer_cast<TController>(this->shared_from_this()));
    this->OnInitialized();
  }
};

}  // namespace Velmoor::App
