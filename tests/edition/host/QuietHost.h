#pragma once
// An edition host that is asked for nothing the test or benchmark looks at: no forms (a form
// asked for is handed back empty at once), downloads, music or saves.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "edition/core/IMarwenApplicationSpecificContext.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Marwen::Core::Testing {

class QuietHost final : public IMarwenApplicationSpecificContext {
 public:
  Base::Event<>& CommonResourcesDownloaded() override { return downloaded_; }
  Base::Event<>& CommonResourcesDownloadError() override { return error_; }
  void BeginCreateFormObject(Base::Action<Platform::Ref<Platform::GameObject>> action,
                             FormShowParams, const std::shared_ptr<IResourcePack>&,
                             const std::string&) override {
    if (action) action({});
  }
  IMarwenSettingsAccessor& SettingsAccessor() override { return settings_; }
  void DownloadCommonResources(const std::vector<std::string>&) override {}
  std::shared_ptr<IResourcePack> CreateResourcesPack(const std::vector<std::string>&) override {
    return nullptr;
  }
  void DisableMusic() override {}
  void RestoreMusic() override {}
  void DisableBackgroundSound() override {}
  void EnableBackgroundSound() override {}
  void SaveProgressToServerIfNeeded(std::int64_t) override {}
  void OpenTroubleReporter(const std::string&, Base::Action<>) override {}
  void Dispose() override {}

 private:
  class Settings final : public IMarwenSettingsAccessor {
   public:
    std::string VideoUrl() const override { return {}; }
  };
  Base::Event<> downloaded_, error_;
  Settings settings_;
};

}  // namespace Velmoor::Marwen::Core::Testing
