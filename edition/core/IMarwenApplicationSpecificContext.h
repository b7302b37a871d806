#pragma once
// The host as the edition's core sees it: the only way the core reaches the app (windows whose
// templates lie in resource packs, the music channel, the background sound, the save upload, the
// connection-error window and the server settings). The app implements it with
// Velmoor::FV::Marwen::FunvaleMarwenApplicationSpecificContext. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::Marwen::Core {

class IResourcePack;

// The edition's server settings.
class IMarwenSettingsAccessor {
 public:
  virtual ~IMarwenSettingsAccessor() = default;
  // Where the lesson videos stream from; empty when the server named none.
  virtual std::string VideoUrl() const = 0;
};

class IMarwenApplicationSpecificContext : public virtual Base::IDisposable {
 public:
  using FormShowParams = Velmoor::App::FormShowParams;

  ~IMarwenApplicationSpecificContext() override = default;

  // The common bundles are on the device and loaded (DownloadCommonResources).
  virtual Base::Event<>& CommonResourcesDownloaded() = 0;
  virtual Base::Event<>& CommonResourcesDownloadError() = 0;

  // Opens the window whose template lies at windowPath (then at its lower-case form) in the
  // pack's bundle that holds it, or in the app's resources when none does; `action` receives the
  // created window's T (none when the template has no T).
  template <class T>
  void BeginCreateForm(Base::Action<Platform::Ref<T>> action, FormShowParams formShowParams,
                       const std::shared_ptr<IResourcePack>& commonResources,
                       const std::string& windowPath) {
    BeginCreateFormObject(
        [action = std::move(action)](const Platform::Ref<Platform::GameObject>& window) {
          if (action) action(window ? window->GetComponent<T>() : Platform::Ref<T>());
        },
        formShowParams, commonResources, windowPath);
  }
  // The untyped form behind BeginCreateForm: `action` receives the created window object, or
  // none when no template was found (logged).
  virtual void BeginCreateFormObject(Base::Action<Platform::Ref<Platform::GameObject>> action,
                                     FormShowParams formShowParams,
                                     const std::shared_ptr<IResourcePack>& commonResources,
                                     const std::string& windowPath) = 0;

  virtual IMarwenSettingsAccessor& SettingsAccessor() = 0;
  // One pack over all the names: downloaded, then loaded, then CommonResourcesDownloaded.
  virtual void DownloadCommonResources(const std::vector<std::string>& bundleNames) = 0;
  // A new pack over the named bundles; the caller owns it.
  virtual std::shared_ptr<IResourcePack> CreateResourcesPack(
      const std::vector<std::string>& bundleNames) = 0;
  virtual void DisableMusic() = 0;
  // The music channel back as the child's sound setting says.
  virtual void RestoreMusic() = 0;
  virtual void DisableBackgroundSound() = 0;
  virtual void EnableBackgroundSound() = 0;
  // Uploads the edition's save when more than minTimeoutMs passed since the last upload.
  virtual void SaveProgressToServerIfNeeded(std::int64_t minTimeoutMs) = 0;
  // The connection-error window; its retry runs onRetry once.
  virtual void OpenTroubleReporter(const std::string& errorMessage, Base::Action<> onRetry) = 0;
};

}  // namespace Velmoor::Marwen::Core
