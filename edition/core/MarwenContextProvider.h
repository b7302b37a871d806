#pragma once
// The edition-wide service of layer "MarwenLayer" that every screen, state and activity reaches.
// Made over a configuration reference and the host (owned), it holds the event hub and the wait
// window presenter from the start. Initialize (the layer's initialisation) loads the shared
// resources, each step possibly at once when its bundles are on the device:
//   1. the configuration; the wait window presenter over its WaitWindow;
//   2. the host downloads one pack over CommonBundles + the voice bundles of the current language
//      (MarwenContextProviderHelper), and loads it;
//   3. CommonResources, a pack over CommonBundles alone, is loaded: the root description, the
//      camera (an instance of Common.MarwenCamera), the sound player, the voice packs (the
//      current language's under its own name when it has a bundle, and always "English") and the
//      conversation player over them;
//   4. each voice pack loaded logs "Language pack loaded #<left>"; after the last, "Context ready
//      #0", IsContextReady and MarwenContextReady (raised once; a late subscriber checks
//      IsContextReady first).
// Any download error, and a root description missing from the common pack, raise
// GameLoadingError: the context stays not ready and the wait window stays up. A configuration
// that cannot be loaded is logged and marks the context broken (the game controller leaves).
//
// Disposal releases, newest first, the section context, the conversation player, the voice
// packs, the sound player, the camera instance, the common pack, the wait window presenter, the
// signals and the host. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "edition/core/IMarwenApplicationSpecificContext.h"
#include "edition/core/MarwenLocalizationPacks.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/Object.h"

namespace Platform {
class Camera;
}

namespace Velmoor::Marwen::Core {

class IResourcePack;
class MarwenConfig;
class MarwenDescription;
class MarwenSignals;
class MarwenSoundPlayer;
class MarwenConversationPlayer;
class MarwenWaitWindowPresenter;
class SectionMarwenStateContext;

// The service layer of a running edition.
inline constexpr const char* MarwenLayerId = "MarwenLayer";

struct MarwenContextProviderHelper {
  // The voice bundles for a lower-case language name: every name ending "loc-<language>" (for
  // "english" only the first), then the first ending "loc-english". So a language with a bundle
  // of its own gives it and English; any other gives English alone.
  static std::vector<std::string> GetLocalizationBundleNamesForLanguage(
      const std::vector<std::string>& bundleNames, const std::string& language);
  // The current interface language's name ("English" when none is chosen).
  static std::string CurrentLanguageName();
  // The voice packs for the names made by the host: under the current language's name when
  // there is more than one name, and the last under "English".
  static LocalizationPacksPtr CreateLocalizationPacks(IMarwenApplicationSpecificContext& host,
                                                      const std::vector<std::string>& names);
};

class MarwenContextProvider final : public Quarn::Service::ServiceBase {
 public:
  using ConfigReference = Quarn::Engine::AssetReference<MarwenConfig>;

  MarwenContextProvider(ConfigReference marwenConfig,
                        std::shared_ptr<IMarwenApplicationSpecificContext> host);
  ~MarwenContextProvider() override;

  // Loads the shared context (see above).
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "MarwenContextProvider"; }

  Base::Event<> MarwenContextReady;

  MarwenSignals& Signals() const noexcept { return *signals_; }
  const std::shared_ptr<MarwenSignals>& SignalsPtr() const noexcept { return signals_; }
  MarwenWaitWindowPresenter& WaitWindowPresenter() const noexcept { return *waitWindowPresenter_; }
  IMarwenApplicationSpecificContext& MarwenApplicationSpecificContext() const noexcept {
    return *host_;
  }
  const Platform::Ref<MarwenConfig>& Config() const noexcept { return _config; }

  const Platform::Ref<Core::MarwenDescription>& MarwenDescription() const noexcept {
    return marwenDescription_;
  }
  void SetMarwenDescription(Platform::Ref<Core::MarwenDescription> description) {
    marwenDescription_ = std::move(description);
  }
  const std::shared_ptr<MarwenSoundPlayer>& SoundPlayer() const noexcept { return soundPlayer_; }
  void SetSoundPlayer(std::shared_ptr<MarwenSoundPlayer> player) {
    soundPlayer_ = std::move(player);
  }
  const std::shared_ptr<IResourcePack>& CommonResources() const noexcept {
    return commonResources_;
  }
  void SetCommonResources(std::shared_ptr<IResourcePack> pack) {
    commonResources_ = std::move(pack);
  }
  const std::shared_ptr<MarwenConversationPlayer>& ConversationPlayer() const noexcept {
    return conversationPlayer_;
  }
  void SetConversationPlayer(std::shared_ptr<MarwenConversationPlayer> player) {
    conversationPlayer_ = std::move(player);
  }
  const Platform::Ref<Platform::Camera>& Camera() const noexcept { return camera_; }
  void SetCamera(Platform::Ref<Platform::Camera> camera) { camera_ = std::move(camera); }
  bool IsContextReady() const noexcept { return isContextReady_; }
  // A loading error was reported (also one raised inside Initialize, before anyone listened).
  bool HasLoadingError() const noexcept { return hasLoadingError_; }
  // The configuration could not be loaded: nothing of the edition can open.
  bool IsConfigBroken() const noexcept { return configBroken_; }
  void SetIsContextReady(bool ready) noexcept { isContextReady_ = ready; }

  const std::shared_ptr<SectionMarwenStateContext>& SectionContext() const noexcept {
    return _sectionContext;
  }
  // Disposes the previous section context and owns the new one.
  void SetSectionContext(std::shared_ptr<SectionMarwenStateContext> context);

  // The edition's voice packs (language key to pack), in insertion order.
  const LocalizationPacksPtr& LanguagePacks() const noexcept { return languagePacks_; }

  // Opens a window whose template lies in the common pack (the host's BeginCreateForm).
  template <class T>
  void LoadAndCreateFormFromCommonBundle(Base::Action<Platform::Ref<T>> action,
                                         Velmoor::App::FormShowParams formShowParams,
                                         const std::string& windowPath) {
    host_->BeginCreateForm<T>(std::move(action), formShowParams, commonResources_, windowPath);
  }

 private:
  std::vector<std::string> LocalizationNames() const;
  void HandleCommonResourcesDownloaded();
  void HandleCommonResourcesLoaded();
  void HandleLanguagePackLoaded();
  void RaiseGameLoadingError();

  ConfigReference _marwenConfig;
  Platform::Ref<MarwenConfig> _config;
  std::shared_ptr<IMarwenApplicationSpecificContext> host_;
  std::shared_ptr<MarwenSignals> signals_;
  std::shared_ptr<MarwenWaitWindowPresenter> waitWindowPresenter_;
  Platform::Ref<Core::MarwenDescription> marwenDescription_;
  std::shared_ptr<MarwenSoundPlayer> soundPlayer_;
  std::shared_ptr<IResourcePack> commonResources_;
  std::shared_ptr<MarwenConversationPlayer> conversationPlayer_;
  Platform::Ref<Platform::Camera> camera_;
  bool isContextReady_ = false;
  bool hasLoadingError_ = false;
  bool configBroken_ = false;
  std::shared_ptr<SectionMarwenStateContext> _sectionContext;
  std::shared_ptr<Base::IDisposable> sectionContextEntry_;
  LocalizationPacksPtr languagePacks_;
  std::int32_t _languagePacksToLoad = 0;
};

}  // namespace Velmoor::Marwen::Core
