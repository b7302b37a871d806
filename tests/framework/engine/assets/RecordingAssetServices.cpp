/*
 * Answers asset and audio clip requests from maps held in memory and writes each request down, so
 * that tests can see what was asked for. Typed requests go through the reference's own cache and
 * reach the map only when that cache has no answer, while plain and path requests look in the map
 * directly. The registration function makes both services known to reflection and has to run
 * before they are used by type.
 */
#include "tests/framework/engine/assets/RecordingAssetServices.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Type.h"
#include "framework/core/logging/LogUtil.h"

namespace Quarn::EngineTests {

using Platform::Object;
using Platform::Ref;

Ref<Object> RecordingAssetProviderService::Find(const std::string& path) const {
  const auto found = Assets.find(path);
  return found == Assets.end() ? nullptr : found->second;
}

// The callback runs only when the reference has no usable cached object, so Loads counts cache
// misses and not requests. The result may be null, and the flag decides whether that is logged.
Ref<Object> RecordingAssetProviderService::Load(Engine::AssetReference<>& reference,
                                                bool logMissing) {
  return reference.GetCachedOrLoadObject(
      [this, logMissing](Engine::AssetReference<>& self, const Base::Any&) {
        ++Loads;
        Ref<Object> asset = Find(self.Path());
        if (!asset && logMissing) {
          LogUtil::LogError("Bundle " + self.BundleName() + " doesn't exist for AssetReference " +
                            self.Path());
        }
        // The first half of the pair becomes the reference's context data, here the bundle name,
        // and the second half is the object to cache.
        return std::pair{Base::Any::From(self.BundleName()), asset};
      });
}

Ref<Object> RecordingAssetProviderService::Get(const Engine::AssetReference<>& reference) {
  Calls.push_back("Get " + reference.Path());
  return Find(reference.Path());
}

Ref<Object> RecordingAssetProviderService::GetAsset(Engine::AssetReference<>& reference,
                                                    const Base::Reflection::Type* type) {
  // Written down before the cache is consulted, so Calls also lists requests that cause no load.
  // The type serves only for this text but is dereferenced, so it must not be null.
  Calls.push_back("Get<" + type->Name() + "> " + reference.Path());
  return Load(reference, true);
}

Ref<Object> RecordingAssetProviderService::GetAssetOrNull(Engine::AssetReference<>& reference,
                                                          const Base::Reflection::Type* type) {
  Calls.push_back("GetOrNull<" + type->Name() + "> " + reference.Path());
  return Load(reference, false);
}

Ref<Object> RecordingAssetProviderService::GetFromPath(std::string_view path,
                                                       const Base::Reflection::Type* type) {
  Calls.push_back("GetFromPath<" + type->Name() + "> " + std::string(path));
  return Find(std::string(path));
}

Ref<Platform::AudioClip> RecordingLocaleAudioClipProviderService::GetAudioClip(
    Engine::AssetReference<Platform::AudioClip>& reference) {
  Requests.push_back(reference.Path());
  const auto found = Clips.find(reference.Path());
  return found == Clips.end() ? nullptr : found->second;
}

void RegisterRecordingAssetServices() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  // The registry is global and fixtures call this before each test, so the module is added once
  // and later calls return here.
  if (registry.FindModule("Quarn.Tests.AssetServices") != nullptr) return;
  ModuleBuilder m = registry.AddModule(
      {.fullName = "Quarn.Tests.AssetServices", .references = {"Base", "Platform", "Quarn"}});
  m.Class<RecordingAssetProviderService>("Quarn.Tests.RecordingAssetProviderService")
      .Base<Service::ServiceBase>()
      .Interface<Engine::IAssetProviderService>()
      .DefaultConstructor();
  m.Class<RecordingLocaleAudioClipProviderService>(
       "Quarn.Tests.RecordingLocaleAudioClipProviderService")
      .Base<Service::ServiceBase>()
      .Interface<Sound::ILocaleAudioClipProviderService>()
      .DefaultConstructor();
}

}  // namespace Quarn::EngineTests
