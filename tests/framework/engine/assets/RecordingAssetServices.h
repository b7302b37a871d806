#pragma once
// Recording stand-ins of the asset services that content delivery and the app shell implement:
// assets by project path, every call written down, and the bundle service's missing-bundle error
// line ("Bundle <name> doesn't exist for AssetReference <path>") for Get.

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/sound/ILocaleAudioClipProviderService.h"
#include "platform/audio/AudioClip.h"

namespace Quarn::EngineTests {

class RecordingAssetProviderService final : public Service::ServiceBase,
                                            public virtual Engine::IAssetProviderService {
 public:
  RecordingAssetProviderService() = default;

  std::unordered_map<std::string, Platform::Ref<Platform::Object>> Assets;
  std::vector<std::string> Calls;
  // Loads made through a reference's cache.
  int Loads = 0;

  Platform::Ref<Platform::Object> Get(const Engine::AssetReference<>& reference) override;
  Platform::Ref<Platform::Object> GetAsset(Engine::AssetReference<>& reference,
                                           const Base::Reflection::Type* type) override;
  Platform::Ref<Platform::Object> GetAssetOrNull(Engine::AssetReference<>& reference,
                                                 const Base::Reflection::Type* type) override;
  Platform::Ref<Platform::Object> GetFromPath(std::string_view path,
                                              const Base::Reflection::Type* type) override;

 private:
  Platform::Ref<Platform::Object> Load(Engine::AssetReference<>& reference, bool logMissing);
  Platform::Ref<Platform::Object> Find(const std::string& path) const;
};

class RecordingLocaleAudioClipProviderService final
    : public Service::ServiceBase,
      public virtual Sound::ILocaleAudioClipProviderService {
 public:
  RecordingLocaleAudioClipProviderService() = default;

  std::unordered_map<std::string, Platform::Ref<Platform::AudioClip>> Clips;
  std::vector<std::string> Requests;

  Platform::Ref<Platform::AudioClip> GetAudioClip(
      Engine::AssetReference<Platform::AudioClip>& reference) override;
};

void RegisterRecordingAssetServices();

}  // namespace Quarn::EngineTests
