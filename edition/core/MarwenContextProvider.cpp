/*
 * Brings up the edition's shared resources as a chain of callbacks, in which each handler starts
 * the next load and the last voice pack announces that the context is ready. A step may finish
 * inside the call that starts it, so each one sets its state and subscribes before it starts
 * loading. Handlers guard against repeated events by checking what the step has already produced.
 * Download errors and a missing root description meet in RaiseGameLoadingError.
 */
#include "edition/core/MarwenContextProvider.h"

#include <exception>
#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/MarwenWaitWindowPresenter.h"
#include "edition/core/SectionMarwenStateContext.h"
#include "edition/core/data/IResourcePack.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::Marwen::Core {

using Quarn::LogUtil;

// ---- MarwenContextProvider ------------------------------------------------------------------

MarwenContextProvider::MarwenContextProvider(
    ConfigReference marwenConfig, std::shared_ptr<IMarwenApplicationSpecificContext> host)
    : _marwenConfig(std::move(marwenConfig)), host_(std::move(host)) {
  // Released last, after everything loaded from them.
  AddDisposable(std::shared_ptr<Base::IDisposable>(host_));
  signals_ = AddDisposable(std::make_shared<MarwenSignals>());
  waitWindowPresenter_ = AddDisposable(std::make_shared<MarwenWaitWindowPresenter>());
}

// The subscriptions hold a bare this, so a provider dropped without being disposed must still
// release them here, while its members exist.
MarwenContextProvider::~MarwenContextProvider() {
  if (!IsDisposed()) Dispose();
}

// The entry field is emptied before the old context is disposed, so a nested call finds nothing to
// dispose again.
void MarwenContextProvider::SetSectionContext(std::shared_ptr<SectionMarwenStateContext> context) {
  // The entry disposes the previous context and leaves the owner's list.
  if (const auto entry = std::exchange(sectionContextEntry_, nullptr)) entry->Dispose();
  _sectionContext = std::move(context);
  // Null just clears: nothing is registered and the entry stays empty.
  if (_sectionContext) sectionContextEntry_ = AddDisposable(_sectionContext);
}

// Worked out afresh on each call, for the download list and later for the packs. The language is
// lowered because the helper's suffix match is case-sensitive.
std::vector<std::string> MarwenContextProvider::LocalizationNames() const {
  return MarwenContextProviderHelper::GetLocalizationBundleNamesForLanguage(
      _config->LocalizationBundleNames(),
      Base::Text::ToLowerInvariant(MarwenContextProviderHelper::CurrentLanguageName()));
}

void MarwenContextProvider::Initialize() {
  // The configurations ship with the app; one in a bundle comes through the asset provider.
  if (_marwenConfig.IsNotNull())
    _config = _marwenConfig.BundleName().empty() ? _marwenConfig.LoadFromResources()
                                                 : Quarn::Engine::AssetProvider::Get(_marwenConfig);
  // Left as a flag rather than a signal, because the game controller subscribes to the signals
  // after this has run. No download is started.
  if (!_config) {
    LogUtil::LogError(*this, "No edition configuration at \"" + _marwenConfig.Path() + "\"");
    configBroken_ = true;
    return;
  }
  waitWindowPresenter_->Initialize(_config->WaitWindow);
  std::vector<std::string> names = _config->CommonBundleNames();
  for (std::string& name : LocalizationNames()) names.push_back(std::move(name));

  // The subscriptions go with the provider, before the host does.
  AddDisposable(
      host_->CommonResourcesDownloaded().Subscribe([this] { HandleCommonResourcesDownloaded(); }));
  AddDisposable(
      host_->CommonResourcesDownloadError().Subscribe([this] { RaiseGameLoadingError(); }));
  // Comes after both subscriptions, since the host may report before this call returns.
  host_->DownloadCommonResources(names);
}

void MarwenContextProvider::HandleCommonResourcesDownloaded() {
  // A repeated download event stops here once the pack exists. A failed creation leaves the field
  // null, so a later event tries again.
  if (commonResources_) return;
  commonResources_ = host_->CreateResourcesPack(_config->CommonBundleNames());
  if (!commonResources_) {
    RaiseGameLoadingError();
    return;
  }
  AddDisposable(commonResources_);
  AddDisposable(commonResources_->Loaded().Subscribe([this] { HandleCommonResourcesLoaded(); }));
  AddDisposable(commonResources_->DownloadError().Subscribe([this] { RaiseGameLoadingError(); }));
  commonResources_->Load();
}

void MarwenContextProvider::HandleCommonResourcesLoaded() {
  // A loaded description marks this step as done; after a failed load it is still null and another
  // Loaded event can retry.
  if (IsDisposed() || marwenDescription_) return;
  try {
    marwenDescription_ =
        commonResources_->LoadAsset<Core::MarwenDescription>(_config->MarwenDescription.Path());
  } catch (const std::exception& error) {
    // The root description is the whole curriculum: without it nothing can open.
    LogUtil::LogError(*this, std::string("The edition cannot start: ") + error.what());
  }
  if (!marwenDescription_) {
    RaiseGameLoadingError();
    return;
  }
  MarwenCommonDescription& common = marwenDescription_->Common;
  if (const Platform::Ref<Platform::Object> cameraObject =
          Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(
              common.MarwenCamera, nullptr)) {
    // The clone may be a game object or a component on one; either way the whole object is what
    // gets disposed.
    Platform::Ref<Platform::GameObject> instance = cameraObject.As<Platform::GameObject>();
    if (!instance)
      if (const auto component = cameraObject.As<Platform::Component>())
        instance = component->GameObject();
    if (instance) {
      AddDisposable(instance);
      camera_ = instance->GetComponentInChildren<Platform::Camera>(true);
    }
  } else {
    // Not fatal, unlike a missing description: loading goes on and Camera() stays null.
    LogUtil::LogError(*this, "No edition camera at \"" + common.MarwenCamera.Path() + "\"");
  }
  soundPlayer_ = AddDisposable(
      std::make_shared<MarwenSoundPlayer>(Quarn::Engine::AssetProvider::Get(common.MusicPrefab),
                                          Quarn::Engine::AssetProvider::Get(common.SoundPrefab)));

  languagePacks_ =
      MarwenContextProviderHelper::CreateLocalizationPacks(*host_, LocalizationNames());
  for (const auto& [key, pack] : *languagePacks_) AddDisposable(pack);
  // Set before any pack starts, because a pack that loads at once counts down inside the loop
  // below.
  _languagePacksToLoad = static_cast<std::int32_t>(languagePacks_->size());
  conversationPlayer_ =
      AddDisposable(std::make_shared<MarwenConversationPlayer>(soundPlayer_, languagePacks_));
  if (_languagePacksToLoad == 0) {
    LogUtil::LogError(*this, "The configuration names no voice bundle ending \"loc-english\"");
    RaiseGameLoadingError();
    return;
  }
  // The local copy keeps the list alive while Load may run callbacks in the middle of the loop.
  const LocalizationPacksPtr packs = languagePacks_;
  for (const auto& [key, pack] : *packs) {
    AddDisposable(pack->Loaded().Subscribe([this] { HandleLanguagePackLoaded(); }));
    AddDisposable(pack->DownloadError().Subscribe([this] { RaiseGameLoadingError(); }));
    pack->Load();
  }
}

void MarwenContextProvider::HandleLanguagePackLoaded() {
  if (IsDisposed() || isContextReady_) return;
  // Logged before the decrement: two packs give #2, then #1, and the second brings the count to 0
  // and passes the check below.
  LogUtil::Log(Base::Format("Language pack loaded #{0}", _languagePacksToLoad));
  if (--_languagePacksToLoad > 0) return;
  LogUtil::Log(Base::Format("Context ready #{0}", 0));
  // Set before the event, so a listener that asks IsContextReady gets true.
  isContextReady_ = true;
  MarwenContextReady.Raise();
}

void MarwenContextProvider::RaiseGameLoadingError() {
  if (IsDisposed()) return;
  // Kept as well as signalled, since an error during layer initialisation comes before the
  // controller listens; its constructor reads this flag.
  hasLoadingError_ = true;
  signals_->SendGameLoadingError();
}

}  // namespace Velmoor::Marwen::Core
