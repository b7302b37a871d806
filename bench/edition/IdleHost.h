/*
 * Satisfies the edition's host interface with calls that do nothing and return at once. Requests
 * are dropped together with their callbacks, and the getters hand out an idle event or empty
 * settings owned by the host, so those references are valid only as long as the host lives.
 */
#pragma once
// An edition host that is asked for nothing: the edition's context for a benchmark whose subject
// never reaches the app around the edition (no forms, downloads, music or saves).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "edition/core/IMarwenApplicationSpecificContext.h"
#include "platform/engine/GameObject.h"

namespace EditionBench {

using Velmoor::Marwen::Core::IMarwenApplicationSpecificContext;
using Velmoor::Marwen::Core::IMarwenSettingsAccessor;
using Velmoor::Marwen::Core::IResourcePack;

class IdleHost final : public IMarwenApplicationSpecificContext {
 public:
  // Both download events are the same object, so a handler added to either would hear both; this
  // class raises neither.
  Base::Event<>& CommonResourcesDownloaded() override { return event_; }
  Base::Event<>& CommonResourcesDownloadError() override { return event_; }
  // The callback is never invoked, so a caller that waits for its form would wait for ever.
  void BeginCreateFormObject(Base::Action<Platform::Ref<Platform::GameObject>>, FormShowParams,
                             const std::shared_ptr<IResourcePack>&, const std::string&) override {}
  IMarwenSettingsAccessor& SettingsAccessor() override { return settings_; }
  void DownloadCommonResources(const std::vector<std::string>&) override {}
  // Callers get a null pack and must not dereference it.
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
  Base::Event<> event_;
  Settings settings_;
};

}  // namespace EditionBench
