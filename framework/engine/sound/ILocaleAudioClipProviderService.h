#pragma once
// ILocaleAudioClipProviderService: clips of voice-overs from the content bundles that the running
// game registered; the app shell implements it. Main thread only.

#include "framework/core/services/IService.h"
#include "framework/engine/assets/AssetReference.h"

namespace Platform {
class AudioClip;
}

namespace Quarn::Sound {

class ILocaleAudioClipProviderService : public virtual Service::IService {
 public:
  // The referenced clip from the first registered bundle that holds it; none when none does.
  virtual Platform::Ref<Platform::AudioClip> GetAudioClip(
      Engine::AssetReference<Platform::AudioClip>& reference) = 0;
};

}  // namespace Quarn::Sound
