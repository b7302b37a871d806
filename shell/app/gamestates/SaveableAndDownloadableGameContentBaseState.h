#pragma once
// SaveableAndDownloadableGameContentBaseState<T, C>: the base of a game whose descriptor C comes
// in bundles. After the common start it loads the content's bundles (levels included), then its
// additional bundles: cached ones at once, missing ones downloaded, AllPremiumLoaded raised once
// when the last of them arrives (not raised when all were there: IsAllPremiumLoaded is set
// during the start). Then the main content bundle ("Content bundle {0} is null!" when missing;
// play goes on without it) and, when the content asks for it, its localized voice-over bundles,
// handed to ILocaleAudioBundles: the full and the basic one, or the basic one alone first when
// the full one downloads and background loading is allowed. On stop the handlers go; the flags
// keep their values.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Event.h"
#include "base/Format.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/Config.h"
#include "shell/app/gamestates/GameContentBaseState.h"
#include "shell/app/gamestates/ILocaleAudioBundles.h"
#include "shell/app/gamestates/ILocalizedBundlesContent.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App {

template <class T, class C>
class SaveableAndDownloadableGameContentBaseState
    : public GameContentBaseState<T, C>,
      public Brisola::Core::Analytic::IGameStateWithPlaytimeLogging {
  static_assert(std::is_base_of_v<IContentWithBundles, C>, "a content delivered in bundles");

 public:
  using Manager = Brisola::Funvale::AssetBundles::AssetsManager;
  using EntryPtr = Manager::Ptr;

  ~SaveableAndDownloadableGameContentBaseState() override {
    additionalCompleted_.Dispose();
    localizedCompleted_.Dispose();
  }

  EntryPtr ContentBundle;
  Base::Event<>& LocalizedBundlesLoaded() { return localizedBundlesLoaded_; }
  bool AllLocalizedBundlesLoaded = false;
  Base::Event<>& AllPremiumLoaded() { return allPremiumLoaded_; }
  bool IsAllPremiumLoaded = false;

  // The content's id as its name ("Alphabet").
  std::string TrackName() const override {
    return this->TypedContent() ? std::string(GameContentIds::Name(this->TypedContent()->ID()))
                                : std::string();
  }
  App::LaunchMode LaunchMode() const noexcept override { return AppStateBase::LaunchMode(); }
  // The content's timed event ends (the module started it when play began).
  virtual void TrackEnd() {
    Brisola::Core::Analytic::FunvaleAnalyticTracker::LogContentEnded(*this);
  }

 protected:
  void OnStart() override {
    GameContentBaseState<T, C>::OnStart();
    if (const auto manager = Manager::Instance(); manager && this->TypedContent())
      manager->LoadBundles(static_cast<IContentWithBundles&>(*this->TypedContent()));
    LoadBundles();
  }

  void OnStop() override {
    DropBundleSubscriptions();
    GameContentBaseState<T, C>::OnStop();
  }

  // The bundle handlers go without the rest of OnStop (for a module whose stop uploads nothing).
  void DropBundleSubscriptions() {
    localizedBundlesLoaded_.Clear();
    allPremiumLoaded_.Clear();
    _additionalBundleLoadingCounter = 0;
    additionalCompleted_.Dispose();
    localizedCompleted_.Dispose();
  }

  virtual void LoadBundles() {
    const auto manager = Manager::Instance();
    if (!manager || !this->TypedContent()) return;
    IContentWithBundles& content = *this->TypedContent();
    // The names expanded: "{il}" becomes the content language, a pattern every entry it matches.
    additionalBundles_.clear();
    for (const EntryPtr& entry : content.AdditionalContentBundles())
      if (entry) additionalBundles_.push_back(entry);
    for (const EntryPtr& entry : additionalBundles_) {
      if (entry->IsCached()) {
        Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::LoadIfNeed(entry);
        continue;
      }
      if (_additionalBundleLoadingCounter <= 0)
        additionalCompleted_ = manager->OnBundleDownloadCompleted().Subscribe(
            [this](const EntryPtr& done) { OnAdditionalContentBundleDownloadCompleted(done); });
      ++_additionalBundleLoadingCounter;
      manager->ForceDownloadBundle(entry, {});
    }
    if (_additionalBundleLoadingCounter == 0) IsAllPremiumLoaded = true;
    if (const std::string name = content.ContentBundleName(); !name.empty()) {
      ContentBundle = manager->GetLastCachedBundleAndLoadIfNeeded(name, false);
      if (!ContentBundle)
        Quarn::LogUtil::LogError(*this, Base::Format("Content bundle {0} is null!", name));
    }
    if (content.RequiresLocalizationBundle()) SetLocalizedAudioBundles();
  }

  virtual void SetLocalizedContentBundles(bool basicOnly) {
    const auto manager = Manager::Instance();
    const auto sink = Quarn::Service::IService::GetOrNull<ILocaleAudioBundles>();
    if (!manager || !sink || !this->TypedContent()) {
      Quarn::LogUtil::LogError(*this, "No voice-over service: the localized bundles are not used");
      return;
    }
    const EntryPtr basic =
        manager->GetLastCachedBundleAndLoadIfNeeded(LocalizedBundleName(false), false);
    if (basicOnly) {
      sink->SetContentBundle(basic);
      return;
    }
    const EntryPtr full =
        manager->GetLastCachedBundleAndLoadIfNeeded(LocalizedBundleName(true), false);
    sink->SetContentBundles({full, basic});
  }

  int _additionalBundleLoadingCounter = 0;

 private:
  void OnAdditionalContentBundleDownloadCompleted(const EntryPtr& entry) {
    for (const EntryPtr& additional : additionalBundles_) {
      if (additional != entry) continue;
      Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::LoadIfNeed(additional);
      --_additionalBundleLoadingCounter;
    }
    if (_additionalBundleLoadingCounter != 0) return;
    IsAllPremiumLoaded = true;
    allPremiumLoaded_.Raise();
    additionalCompleted_.Dispose();
  }

  void SetLocalizedAudioBundles() {
    if (Config::EmulateBundleLoadingInEditor()) {
      if (const auto sink = Quarn::Service::IService::GetOrNull<ILocaleAudioBundles>())
        sink->SetContentBundle(ContentBundle);
      FinishLocalized();
      return;
    }
    const auto manager = Manager::Instance();
    const std::string full = FullLocalizedBundleName();
    if (full.empty()) {
      Quarn::LogUtil::LogError(*this,
                               "The content names no localized bundle for " + this->Language);
      FinishLocalized();
      return;
    }
    // A shipped bundle is on the device as much as a downloaded one.
    if (!manager->GetBundleState(full).IsDownloaded()) {
      localizedCompleted_ = manager->OnBundleDownloadCompleted().Subscribe(
          [this](const EntryPtr& done) { OnLocalizedBundleDownloadCompleted(done); });
      manager->ForceDownloadBundle(full, {});
      if (const auto* localized =
              dynamic_cast<const ILocalizedBundlesContent*>(this->TypedContent().Get());
          localized && localized->BundlePremiumAllowBackgroundLoading())
        SetLocalizedContentBundles(true);
      return;
    }
    SetLocalizedContentBundles(false);
    FinishLocalized();
  }

  void OnLocalizedBundleDownloadCompleted(const EntryPtr& entry) {
    if (!entry || entry->BundleName() != FullLocalizedBundleName()) return;
    Quarn::LogUtil::Log(*this, "Localized bundle " + entry->BundleName() + " downloaded");
    SetLocalizedContentBundles(false);
    localizedCompleted_.Dispose();
    FinishLocalized();
  }

  std::string FullLocalizedBundleName() const { return LocalizedBundleName(true); }
  // Empty for a content that names no localized bundles.
  std::string LocalizedBundleName(bool full) const {
    const auto* localized =
        dynamic_cast<const ILocalizedBundlesContent*>(this->TypedContent().Get());
    return localized ? localized->GetContentBundleNameForLanguage(this->Language, full)
                     : std::string();
  }

  void FinishLocalized() {
    AllLocalizedBundlesLoaded = true;
    localizedBundlesLoaded_.Raise();
  }

  std::vector<EntryPtr> additionalBundles_;
  Base::Subscription additionalCompleted_;
  Base::Subscription localizedCompleted_;
  Base::Event<> localizedBundlesLoaded_;
  Base::Event<> allPremiumLoaded_;
};

}  // namespace Velmoor::App
