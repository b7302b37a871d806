/*
 * Multiplies a base volume by every blend slot and writes the product to the audio source.
 */
#include "shell/app/widgets/small/BlendableVolumeChanger.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/audio/AudioSource.h"

namespace Velmoor::App {

Platform::Ref<Platform::AudioSource> BlendableVolumeChanger::AudioSource() {
  // A failed lookup is repeated at the next call, so a source added later is still found.
  if (!_audioSource) _audioSource = GetComponent<Platform::AudioSource>();
  return _audioSource;
}

void BlendableVolumeChanger::SetBlendVolume(int index, float volume) {
  if (index < 0) {
    Quarn::LogUtil::LogError(*this, "BlendableVolumeChanger: a blend slot below 0");
    return;
  }
  const auto slot = static_cast<std::size_t>(index);
  // Setting slot 2 to 0.5 on an empty list gives 1, 1, 0.5, so a base of 0.8 plays at 0.4.
  if (_volumes.size() <= slot) _volumes.resize(slot + 1, 1.0f);
  _volumes[slot] = volume;
  UpdateVolume();
}

void BlendableVolumeChanger::UpdateVolume() {
  const auto source = AudioSource();
  if (!source) return;
  float volume = _baseVolume;
  for (const float factor : _volumes) volume *= factor;
  source->SetVolume(volume);
}

}  // namespace Velmoor::App
