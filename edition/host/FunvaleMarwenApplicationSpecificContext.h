#pragma once
// The app's side of the edition's host interface. It opens windows from the edition's packs
// through the root UI, mutes and restores the music channel, stops and resumes the background
// sound, uploads the edition's save through the running game state (at most once per
// minTimeoutMs, measured from its creation or the last upload) and shows the connection-error
// window (one at a time, no report dropped; every retry handler subscribed so far runs once, in
// subscription order, on the window's retry).
//
// The pack made by DownloadCommonResources is owned by this context: its bundles stay loaded until
// the edition ends, and after this context was disposed nothing is loaded or raised. Main thread
// only.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edition/core/IMarwenApplicationSpecificContext.h"
#include "framework/core/disposables/DisposableBase.h"

namespace Velmoor::App {
class FunvaleAccount;
class FunvaleRemoteService;
class IUIController;
class TroubleReporter;
}  // namespace Velmoor::App

namespace Velmoor::FV::Marwen {

// The edition's server settings, read anew on every call.
class MarwenSettingsAccessor final : public Quarn::Disposable::DisposableBase,
                                     public Velmoor::Marwen::Core::IMarwenSettingsAccessor {
 public:
  MarwenSettingsAccessor();
  // The account's stored server settings' marwenSettings.videoUrl; empty when there is none.
  std::string VideoUrl() const override;

 private:
  std::shared_ptr<Velmoor::App::FunvaleAccount> _account;
};

class FunvaleMarwenApplicationSpecificContext final
    : public Quarn::Disposable::DisposableBase,
      public Velmoor::Marwen::Core::IMarwenApplicationSpecificContext {
 public:
  using IResourcePack = Velmoor::Marwen::Core::IResourcePack;

  FunvaleMarwenApplicationSpecificContext();
  ~FunvaleMarwenApplicationSpecificContext() override;

  Base::Event<>& CommonResourcesDownloaded() override { return commonResourcesDownloaded_; }
  Base::Event<>& CommonResourcesDownloadError() override { return commonResourcesDownloadError_; }
  void BeginCreateFormObject(Base::Action<Platform::Ref<Platform::GameObject>> action,
                             FormShowParams formShowParams,
                             const std::shared_ptr<IResourcePack>& commonResources,
                             const std::string& windowPath) override;
  Velmoor::Marwen::Core::IMarwenSettingsAccessor& SettingsAccessor() override {
    return *settingsAccessor_;
  }
  void DownloadCommonResources(const std::vector<std::string>& bundleNames) override;
  std::shared_ptr<IResourcePack> CreateResourcesPack(
      const std::vector<std::string>& bundleNames) override;
  void DisableMusic() override;
  void RestoreMusic() override;
  void DisableBackgroundSound() override;
  void EnableBackgroundSound() override;
  void SaveProgressToServerIfNeeded(std::int64_t minTimeoutMs) override;
  void OpenTroubleReporter(const std::string& errorMessage, Base::Action<> onRetry) override;

  void Dispose() override { DisposableBase::Dispose(); }

  // How uploads are timed; tests replace the clock.
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  void SetClock(Clock clock);
  // Runs the upload (the running game state's SendSaveToServerIfNeeded); tests replace it.
  void SetUploader(Base::Action<> uploader) { uploader_ = std::move(uploader); }
  const std::shared_ptr<Velmoor::App::TroubleReporter>& TroubleReporter() const noexcept {
    return _troubleReporter;
  }

 private:
  Clock clock_;
  std::chrono::steady_clock::time_point _stopwatch;
  Base::Event<> commonResourcesDownloaded_;
  Base::Event<> commonResourcesDownloadError_;
  std::shared_ptr<Velmoor::App::IUIController> _uiController;
  std::shared_ptr<Velmoor::App::FunvaleAccount> _account;
  std::shared_ptr<Velmoor::App::FunvaleRemoteService> _remoteService;
  std::shared_ptr<Velmoor::App::TroubleReporter> _troubleReporter;
  std::shared_ptr<MarwenSettingsAccessor> settingsAccessor_;
  Base::Action<> uploader_;
};

}  // namespace Velmoor::FV::Marwen
