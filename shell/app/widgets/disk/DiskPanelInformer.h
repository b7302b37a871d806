#pragma once
// The disk panel's view: its own transform is the disk's centre, the container's direct
// children are the items, the event trigger on the disk's surface takes the finger, and the
// audio source plays the rotate ticks. DiskPanelController drives it.

#include "shell/app/ui/MonoInformerBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class AudioClip;
class AudioSource;
class EventTrigger;
}  // namespace Platform

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class IDiskPanelInformer : public virtual IInformer {
 public:
  virtual Platform::Ref<Platform::Transform> Center() const = 0;
  virtual Platform::Ref<Platform::GameObject> Container() const = 0;
  virtual void SetContainer(Platform::Ref<Platform::GameObject> container) = 0;
  virtual Platform::Ref<Platform::EventTrigger> EventTrigger() const = 0;
  virtual Platform::Ref<Platform::AudioSource> AudioSource() const = 0;
  virtual Platform::Ref<Platform::AudioClip> RotateDiskClip() const = 0;
};

class DiskPanelInformer : public MonoInformerBase, public IDiskPanelInformer {
 public:
  DiskPanelInformer() = default;

  Platform::Ref<Platform::Transform> Center() const override { return Transform(); }
  Platform::Ref<Platform::GameObject> Container() const override { return _container; }
  void SetContainer(Platform::Ref<Platform::GameObject> container) override {
    _container = std::move(container);
  }
  Platform::Ref<Platform::EventTrigger> EventTrigger() const override { return _eventTrigger; }
  Platform::Ref<Platform::AudioSource> AudioSource() const override { return _audioSource; }
  Platform::Ref<Platform::AudioClip> RotateDiskClip() const override { return _rotateDiskClip; }

  void SetEventTrigger(Platform::Ref<Platform::EventTrigger> trigger) {
    _eventTrigger = std::move(trigger);
  }
  void SetAudioSource(Platform::Ref<Platform::AudioSource> source) {
    _audioSource = std::move(source);
  }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::GameObject> _container;
  Platform::Ref<Platform::EventTrigger> _eventTrigger;
  Platform::Ref<Platform::AudioSource> _audioSource;
  Platform::Ref<Platform::AudioClip> _rotateDiskClip;
};

}  // namespace Velmoor::App
