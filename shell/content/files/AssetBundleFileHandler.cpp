/*
 * Turns a cached file into a loaded engine bundle and answers asset lookups from it.
 * OnCachingCompleted starts an asynchronous load, whose completion either stores the bundle and
 * calls InvokeCompleteActions or ends in FailProcessing. Until then, and after Unload, lookups
 * find nothing.
 */
#include "shell/content/files/AssetBundleFileHandler.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::Files {

AssetBundleFileHandler::~AssetBundleFileHandler() { Unload(); }

bool AssetBundleFileHandler::ContainsAssetWithName(std::string_view assetPath) const {
  return bundle_ && bundle_->Contains(assetPath);
}

Platform::Ref<Platform::Object> AssetBundleFileHandler::LoadAsset(
    std::string_view path, const Base::Reflection::Type* type) {
  return bundle_ ? bundle_->LoadAsset(path, type) : Platform::Ref<Platform::Object>();
}

void AssetBundleFileHandler::OnCachingCompleted() {
  const std::optional<std::string> path = ReadPath();
  if (!path) {
    Quarn::LogUtil::LogError(*this, "Error when loading bundle from cache '" + ReadAddress() +
                                        "' the address is not a file on this device");
    FailProcessing();
    return;
  }
  request_ = Platform::AssetBundle::LoadFromFileAsync(*path);
  std::weak_ptr<FileHandler> weak = weak_from_this();
  // The callback may run after the handler is gone, so members are touched only once the weak
  // pointer has been locked. The id taken here shows later whether the load still belongs to the
  // current processing.
  request_->Completed().Subscribe(
      [weak, this, id = ProcessingId()](Platform::AssetAsyncOperation&) {
        auto self = weak.lock();
        if (!self) return;
        // The request stays until the next load: it is still raising this event.
        Platform::Ref<Platform::AssetBundle> bundle = request_ ? request_->AssetBundle() : nullptr;
        // Loaded for a user who let go meanwhile.
        if (!IsCurrentProcessing(id)) {
          // This bundle was never stored in bundle_, so Unload would not reach it and it has to be
          // released here.
          if (bundle) bundle->Unload(true);
          return;
        }
        if (!bundle) {
          Quarn::LogUtil::LogError(*this, "Error when loading bundle from cache '" + ReadAddress() +
                                              "' the file is not a bundle");
          FailProcessing();
          return;
        }
        bundle_ = bundle;
        InvokeCompleteActions();
      });
}

void AssetBundleFileHandler::OnBecomeUnused() { Unload(); }

void AssetBundleFileHandler::Unload() {
  if (bundle_) bundle_->Unload(true);
  // Cleared so that a second call, such as the destructor's after OnBecomeUnused, does not unload
  // the bundle again.
  bundle_ = nullptr;
}

}  // namespace Velmoor::Rarerar::Files
