#pragma once
// The informer halves that know their controller. MonoControllerInformerBase<T> keeps the bound
// controller (it keeps it alive while the view lives: the view's clicks reach it).
// WindowInformer<T> adds the close button's target, OnCloseButtonClicked, which is CommandClose on
// the bound controller and nothing while none is bound.

#include <memory>

#include "framework/engine/sound/SoundUtil.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App {

template <class T>
class MonoControllerInformerBase : public MonoInformerBase,
                                   public virtual IControlledMonoInformer<T> {
 public:
  std::shared_ptr<T> Controller() const override { return controller_; }
  void Initialize(std::shared_ptr<T> controller) override { controller_ = std::move(controller); }

 protected:
  MonoControllerInformerBase() = default;

 private:
  std::shared_ptr<T> controller_;
};

template <class T>
class WindowInformer : public MonoControllerInformerBase<T>, public virtual IWindowInformer<T> {
 public:
  void Close() override { MonoInformerBase::Close(); }

  virtual void OnCloseButtonClicked() {
    if (auto controller = this->Controller()) controller->CommandClose();
  }
  // A sound asset as a pooled instance at full volume.
  void PlayInstanceSound(const Platform::Ref<Quarn::Sound::Sound>& sound) {
    Quarn::Sound::SoundUtil::PlayInstance(sound);
  }

 protected:
  WindowInformer() = default;
};

}  // namespace Velmoor::App
