/*
 * Gathers a section's own bundle pack and its voice packs and takes them through two phases,
 * download and load. The section's bundle downloads first and the voices follow once it has
 * arrived, while loading starts all of them in one pass. Each phase counts its packs down and
 * raises a single event at zero. After the last load the voices join the conversation player, and
 * they leave it when this context is disposed.
 */
#include "edition/core/SectionMarwenStateContext.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/IResourcePack.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"

namespace Velmoor::Marwen::Core {

SectionMarwenStateContext::SectionMarwenStateContext(
    Platform::Ref<MarwenSectionDescription> section,
    std::shared_ptr<MarwenContextProvider> provider)
    : sectionDescription_(std::move(section)) {
  if (!provider)
    provider = Quarn::Service::ServiceContainer::GetService<MarwenContextProvider>(MarwenLayerId);
  // Held weakly, so a section context does not keep the provider alive; later use has to lock it.
  _marwenContext = provider;
  IMarwenApplicationSpecificContext& host = provider->MarwenApplicationSpecificContext();
  std::vector<std::string> own;
  if (sectionDescription_ && !sectionDescription_->BundleName().empty())
    own.push_back(sectionDescription_->BundleName());
  // Without a bundle name the list is empty, yet a pack is still created, so the later steps need
  // no null check.
  sectionBundlePack_ = AddDisposable(host.CreateResourcesPack(own));
  const std::vector<std::string> names =
      sectionDescription_
          ? MarwenContextProviderHelper::GetLocalizationBundleNamesForLanguage(
                sectionDescription_->LocalizationBundleNames(),
                Base::Text::ToLowerInvariant(MarwenContextProviderHelper::CurrentLanguageName()))
          : std::vector<std::string>{};
  localizationPacks_ = MarwenContextProviderHelper::CreateLocalizationPacks(host, names);
  for (const auto& [key, pack] : *localizationPacks_) AddDisposable(pack);
}

SectionMarwenStateContext::~SectionMarwenStateContext() {
  if (!IsDisposed()) Dispose();
}

void SectionMarwenStateContext::DownloadResourcePacks() {
  // Subscribed before Download is called, so a pack that finishes during that call is still heard.
  AddDisposable(
      sectionBundlePack_->Downloaded().Subscribe([this] { HandleSectionBundleDownloaded(); }));
  AddDisposable(sectionBundlePack_->DownloadError().Subscribe(
      [this] { AllResourcePacksDownloadError.Raise(); }));
  sectionBundlePack_->Download();
}

void SectionMarwenStateContext::HandleSectionBundleDownloaded() {
  if (IsDisposed()) return;
  Quarn::LogUtil::LogWarning("HandleSectionBundleDownloaded");
  // The full number is set before the first voice download starts. With two packs the count goes
  // 2, 1, 0 and the event is raised once; counting up as they start could reach zero after the
  // first.
  _needToDownload = static_cast<std::int32_t>(localizationPacks_->size());
  // With no voice packs no callback would ever count down, so completion is raised here.
  if (_needToDownload == 0) {
    AllResourcePacksDownloaded.Raise();
    return;
  }
  // A snapshot: a handler may dispose this context.
  const LocalizationPacksPtr packs = localizationPacks_;
  for (const auto& [key, pack] : *packs) {
    AddDisposable(pack->Downloaded().Subscribe([this] {
      if (--_needToDownload == 0) AllResourcePacksDownloaded.Raise();
    }));
    // A failed pack does not count down: if one of two fails, the count stops at 1 and
    // AllResourcePacksDownloaded is not raised.
    AddDisposable(
        pack->DownloadError().Subscribe([this] { AllResourcePacksDownloadError.Raise(); }));
    // An earlier pack's handler may have disposed this context, so no further download is started.
    if (IsDisposed()) return;
    pack->Download();
  }
}

void SectionMarwenStateContext::LoadResourcePacks() {
  // The extra one is the section's own pack: two voice packs give 3, none gives 1.
  _needToLoad = static_cast<std::int32_t>(localizationPacks_->size()) + 1;
  const LocalizationPacksPtr packs = localizationPacks_;
  const std::shared_ptr<IResourcePack> section = sectionBundlePack_;
  AddDisposable(section->Loaded().Subscribe([this] { HandlePackLoaded(); }));
  for (const auto& [key, pack] : *packs)
    AddDisposable(pack->Loaded().Subscribe([this] { HandlePackLoaded(); }));
  section->Load();
  for (const auto& [key, pack] : *packs) {
    if (IsDisposed()) return;
    pack->Load();
  }
}

void SectionMarwenStateContext::HandlePackLoaded() {
  // The order of the tests matters: a disposed context leaves the counter alone, and otherwise
  // only the last pack passes.
  if (IsDisposed() || --_needToLoad != 0) return;
  if (const auto provider = _marwenContext.lock())
    if (const std::shared_ptr<MarwenConversationPlayer> player = provider->ConversationPlayer()) {
      // Added before the event below, so its listeners find the section's voices already in the
      // player.
      player->Add(localizationPacks_);
      const std::weak_ptr<MarwenConversationPlayer> weakPlayer = player;
      // The action keeps the same set pointer that was added, because the player tells sets apart
      // by identity, and does nothing if the player is gone.
      AddDisposable([weakPlayer, packs = localizationPacks_] {
        if (const auto held = weakPlayer.lock()) held->Remove(packs);
      });
    }
  AllResourcePacksLoaded.Raise();
}

}  // namespace Velmoor::Marwen::Core
