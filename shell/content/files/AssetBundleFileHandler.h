#pragma once
// A cached file used as an engine bundle, loaded from the file when a user needs it and unloaded,
// with every asset loaded from it, when the last user lets go.

#include <memory>

#include "platform/assets/AssetBundle.h"
#include "shell/content/files/FileHandler.h"

namespace Velmoor::Rarerar::Files {

class AssetBundleFileHandler final : public FileHandler, public IAssetBundleFileHandler {
 public:
  ~AssetBundleFileHandler() override;

  Platform::Ref<Platform::AssetBundle> AssetBundle() const override { return bundle_; }
  bool ContainsAssetWithName(std::string_view assetPath) const override;
  Platform::Ref<Platform::Object> LoadAsset(std::string_view path,
                                            const Base::Reflection::Type* type) override;
  using IAssetBundleFileHandler::LoadAsset;

 protected:
  void OnCachingCompleted() override;
  void OnBecomeUnused() override;
  const char* ClassName() const override { return "AssetBundleFileHandler"; }

 private:
  void Unload();

  Platform::Ref<Platform::AssetBundle> bundle_;
  std::shared_ptr<Platform::AssetBundleCreateRequest> request_;
};

}  // namespace Velmoor::Rarerar::Files
