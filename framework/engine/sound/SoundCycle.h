#pragma once
// SoundCycle: a start sound when enabled, then (once the start sound ends by itself) the middle
// sound, which repeats when its asset loops and follows the component; when destroyed, the end
// sound and the middle sound stopped. All at the component's position. Main thread only.

#include "framework/engine/EngineTypes.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/MonoBehaviour.h"

namespace Quarn::Sound {

class Sound;

class SoundCycle final : public Platform::MonoBehaviour {
 public:
  SoundCycle() = default;

  const AudioInfo& CycleAudioInfo() const noexcept { return _cycleAudioInfo; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Sound> _startSound;
  Platform::Ref<Sound> _cycleSound;
  Platform::Ref<Sound> _endSound;
  AudioInfo _cycleAudioInfo;
};

}  // namespace Quarn::Sound
