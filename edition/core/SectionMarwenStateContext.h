#pragma once
// One section's packs, shared by the level selection screen and the levels of that section:
// the section's own bundle and its voice packs (the current language's, when it has one, and
// English). DownloadResourcePacks fetches the section bundle first, then the voice packs;
// LoadResourcePacks loads them all and, once every one has loaded, adds the voice packs to the
// conversation player (before the edition's own) until this context is disposed. The owner
// subscribes the three events before calling either; an error of any pack raises
// AllResourcePacksDownloadError, again for a second error. Main thread only.

#include <cstdint>
#include <memory>

#include "base/Event.h"
#include "edition/core/MarwenLocalizationPacks.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/Object.h"

namespace Velmoor::Marwen::Core {

class IResourcePack;
class MarwenContextProvider;
class MarwenSectionDescription;

class SectionMarwenStateContext final : public Quarn::Disposable::DisposableBase {
 public:
  // The provider is taken from layer "MarwenLayer" when none is given.
  explicit SectionMarwenStateContext(Platform::Ref<MarwenSectionDescription> section,
                                     std::shared_ptr<MarwenContextProvider> provider = nullptr);
  ~SectionMarwenStateContext() override;

  Base::Event<> AllResourcePacksDownloaded;
  Base::Event<> AllResourcePacksLoaded;
  Base::Event<> AllResourcePacksDownloadError;

  const Platform::Ref<MarwenSectionDescription>& SectionDescription() const noexcept {
    return sectionDescription_;
  }
  const std::shared_ptr<IResourcePack>& MarwenSectionBundlePack() const noexcept {
    return sectionBundlePack_;
  }
  const LocalizationPacksPtr& LocalizationPacks() const noexcept { return localizationPacks_; }

  void DownloadResourcePacks();
  void LoadResourcePacks();

 private:
  void HandleSectionBundleDownloaded();
  void HandlePackLoaded();

  std::weak_ptr<MarwenContextProvider> _marwenContext;
  Platform::Ref<MarwenSectionDescription> sectionDescription_;
  std::shared_ptr<IResourcePack> sectionBundlePack_;
  LocalizationPacksPtr localizationPacks_;
  std::int32_t _needToDownload = 0;
  std::int32_t _needToLoad = 0;
};

}  // namespace Velmoor::Marwen::Core
