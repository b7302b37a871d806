#pragma once
// The bundle handler used while bundle loading is emulated: no bundle, always cached; Start marks
// it ready and calls back at once, MarkUnused makes it not ready. It claims every asset name and
// loads none.

#include "shell/content/files/IFileHandler.h"

namespace Velmoor::Rarerar::Files {

class FakeAssetBundleFileHandler final : public IAssetBundleFileHandler {
 public:
  float CachingProgress() const override { return 1.0f; }
  Base::Event<IFileHandler&, float>& CachingProgressChanged() override { return progress_; }
  Base::Event<IFileHandler&>& Cached() override { return cached_; }
  Base::Event<IFileHandler&, const std::string&, bool&>& NetworkErrorOccured() override {
    return error_;
  }
  bool IsNotStarted() const override { return false; }
  bool IsCached() const override { return true; }
  bool IsReady() const override { return ready_; }
  void SetIsReady(bool ready) { ready_ = ready; }
  void Start(ReadyCallback ready = {}, const void* tag = nullptr) override;
  void Cache() override { cached_.Raise(*this); }
  void CancelCache() override {}
  void Check() override {}
  void MarkUnused() override { ready_ = false; }
  void Unsubscribe(const void*) override {}
  void Dispose() override {}

  Platform::Ref<Platform::AssetBundle> AssetBundle() const override { return nullptr; }
  bool ContainsAssetWithName(std::string_view) const override { return true; }
  Platform::Ref<Platform::Object> LoadAsset(std::string_view,
                                            const Base::Reflection::Type*) override {
    return nullptr;
  }
  using IAssetBundleFileHandler::LoadAsset;

 private:
  bool ready_ = false;
  Base::Event<IFileHandler&, float> progress_;
  Base::Event<IFileHandler&> cached_;
  Base::Event<IFileHandler&, const std::string&, bool&> error_;
};

}  // namespace Velmoor::Rarerar::Files
