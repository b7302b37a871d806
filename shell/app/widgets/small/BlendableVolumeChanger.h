#pragma once
// BlendableVolumeChanger: an audio source's volume made of a base volume and blend slots that
// several owners set independently: volume = base × every slot. A slot set past the end grows
// the list (new slots 1). The base applies at the next update: every frame when _animated (so an
// animation may drive it), else at the next SetBlendVolume.

#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class AudioSource;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class BlendableVolumeChanger : public Platform::MonoBehaviour {
 public:
  BlendableVolumeChanger() = default;

  // The source on the same object, looked up on first use.
  Platform::Ref<Platform::AudioSource> AudioSource();
  void SetBaseVolume(float volume) noexcept { _baseVolume = volume; }
  // A negative index logs an error and changes nothing.
  void SetBlendVolume(int index, float volume);
  void UpdateVolume();

  const std::vector<float>& Volumes() const noexcept { return _volumes; }

 protected:
  void Start() override { UpdateVolume(); }
  void Update() override {
    if (_animated) UpdateVolume();
  }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  float _baseVolume = 1.0f;
  bool _animated = false;
  std::vector<float> _volumes;
  Platform::Ref<Platform::AudioSource> _audioSource;
};

}  // namespace Velmoor::App
