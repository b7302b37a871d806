#pragma once
// A downloadable, loadable group of named bundles with asset look-up by path: the edition core's
// view of its common bundles, a section's bundle, a level's activity bundles and each voice pack.
// The host makes the packs (IMarwenApplicationSpecificContext::CreateResourcesPack).
//
// Life: created, downloading (Download, optional), downloaded, loaded (Load), disposed. Callers
// subscribe before calling Download or Load: either may report at once, inside the call. A
// missing asset makes LoadAsset throw; TryLoadAsset answers false instead. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/reflection/TypeOf.h"
#include "framework/core/disposables/IObservableDisposable.h"
#include "platform/engine/Object.h"

namespace Velmoor::Marwen::Core {

class IResourcePack : public virtual Quarn::Disposable::IObservableDisposable {
 public:
  using BundleNames = std::optional<std::vector<std::string>>;

  ~IResourcePack() override = default;

  // Every bundle of the pack is on the device.
  virtual Base::Event<>& Downloaded() = 0;
  // Every bundle is loaded in memory.
  virtual Base::Event<>& Loaded() = 0;
  // A download failed.
  virtual Base::Event<>& DownloadError() = 0;

  // Makes sure every bundle is on the device.
  virtual void Download() = 0;
  // Loads every bundle.
  virtual void Load() = 0;

  // The asset at the full path as `type`, from the first bundle that has it (only the named
  // bundles when names are given); Base::ArgumentOutOfRangeException "Asset at path <path> not
  // found in bundles:" with each searched bundle's name on a line of its own when none does.
  virtual Platform::Ref<Platform::Object> LoadAssetObject(std::string_view path,
                                                          const Base::Reflection::Type* type,
                                                          const BundleNames& bundleNames) = 0;
  // The same search without a failure: false (and none) when no bundle has it.
  virtual bool TryLoadAssetObject(std::string_view path, const Base::Reflection::Type* type,
                                  Platform::Ref<Platform::Object>& asset) = 0;

  template <class T>
  Platform::Ref<T> LoadAsset(std::string_view path, const BundleNames& bundleNames = std::nullopt) {
    return LoadAssetObject(path, Base::Reflection::TypeOf<T>(), bundleNames).template As<T>();
  }
  template <class T>
  bool TryLoadAsset(std::string_view path, Platform::Ref<T>& asset) {
    Platform::Ref<Platform::Object> found;
    const bool loaded = TryLoadAssetObject(path, Base::Reflection::TypeOf<T>(), found);
    asset = loaded ? found.template As<T>() : Platform::Ref<T>();
    return static_cast<bool>(asset);
  }
};

}  // namespace Velmoor::Marwen::Core
