#pragma once
// DownloadTrackingHandler<T>: the download state of the level items (T, an ITrackingItemInformer)
// of one content. GetCacheState tells whether a level is on the device and, when asked to, starts
// tracking a missing one; Update, called every frame by the owner, works on every 10th frame: it
// refreshes each tracked level, shows the mean of the level's and the content's own progress, and
// drops a level once both are on the device (fill 1, no downloading mark). It starts no download.
// One entry per level (levels compared by identity); entries in a plain list scanned in order.
// Main thread only.

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "shell/app/Config.h"
#include "shell/app/levels/ITrackingItemInformer.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/SelectableLevel.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Velmoor::App {

template <class T>
class DownloadTrackingHandler {
  static_assert(std::is_base_of_v<ITrackingItemInformer, T>, "an item that shows its download");

 public:
  using QueryState = Brisola::Funvale::AssetBundles::BundleQueryState;
  using Manager = Brisola::Funvale::AssetBundles::AssetsManager;
  using Level = Platform::Ref<SelectableLevel>;
  // Engine components (tiles) are held by handle, plain bindable items by pointer.
  using Item = std::conditional_t<std::is_base_of_v<Platform::Object, T>, Platform::Ref<T>,
                                  std::shared_ptr<T>>;

  struct TrackingItem {
    Level level;
    Item item;
    QueryState queryState;
  };

  explicit DownloadTrackingHandler(IContentWithBundles& content) : content_(content) {
    if (const auto manager = Manager::Instance())
      contentBundleQueryState_ = manager->GetContentBundleQueryState(content_);
  }

  const std::vector<TrackingItem>& TrackingItems() const noexcept { return trackingItems_; }

  void Add(const Level& level, const Item& informer, const QueryState& queryState) {
    if (Find(level) != nullptr) return;
    trackingItems_.push_back({level, informer, queryState});
  }

  // The stored state of the level's entry, else the default (not downloaded).
  QueryState GetQueryState(const Level& level) const {
    const TrackingItem* entry = Find(level);
    return entry ? entry->queryState : QueryState{};
  }

  QueryState GetCacheState(const Level& level, const Item& informer, bool canAddToTrack) {
    if (Config::EmulateBundleLoadingInEditor()) {
      if (informer) {
        informer->SetDownloading(false);
        informer->SetDownLoadFill(1);
      }
      return QueryState::Completed();
    }
    const TrackingItem* entry = Find(level);
    QueryState levelState;
    if (entry != nullptr)
      levelState = entry->queryState.GetUpdated();
    else if (const auto manager = Manager::Instance(); manager && level)
      levelState = manager->GetBundlesQueryForLevel(*level, content_, false);
    if (!contentBundleQueryState_.IsDownloaded())
      contentBundleQueryState_ = contentBundleQueryState_.GetUpdated();
    float progress = 0;
    if (levelState.IsDownloaded()) {
      if (informer) informer->SetDownloading(false);
      progress = 1;
    } else if (canAddToTrack) {
      if (informer) informer->SetDownloading(true);
      Add(level, informer, levelState);
      progress = (levelState.State.Progress + contentBundleQueryState_.State.Progress) * 0.5f;
    } else if (entry != nullptr) {
      progress = levelState.State.Progress;
    }
    if (informer) informer->SetDownLoadFill(progress);
    return levelState;
  }

  // The owner's frame: works on every 10th frame only.
  void Update() {
    if (Platform::Time::FrameCount() % 10 != 0) return;
    float contentProgress = 1;
    if (!contentBundleQueryState_.IsDownloaded()) {
      contentBundleQueryState_ = contentBundleQueryState_.GetUpdated();
      contentProgress = contentBundleQueryState_.State.Progress;
    }
    for (std::size_t index = 0; index < trackingItems_.size();) {
      TrackingItem& entry = trackingItems_[index];
      entry.queryState = entry.queryState.GetUpdated();
      if (contentProgress < 1 || !entry.queryState.IsDownloaded()) {
        SetTrackingLevelDownloadProgress(
            index, (contentProgress + entry.queryState.State.Progress) * 0.5f);
        ++index;
        continue;
      }
      SetDownloadIcon(index, false);
      SetTrackingLevelDownloadProgress(index, 1);
      RemoveTrackingItemAt(index);
    }
  }

  // An item whose view was destroyed meanwhile is skipped.
  void SetTrackingLevelDownloadProgress(std::size_t index, float progress) {
    if (const Item& item = trackingItems_.at(index).item) item->SetDownLoadFill(progress);
  }
  void SetDownloadIcon(std::size_t index, bool enabled) {
    if (const Item& item = trackingItems_.at(index).item) item->SetDownloading(enabled);
  }
  void RemoveTrackingItemAt(std::size_t index) {
    trackingItems_.erase(trackingItems_.begin() + static_cast<std::ptrdiff_t>(index));
  }

 private:
  const TrackingItem* Find(const Level& level) const {
    for (const TrackingItem& entry : trackingItems_)
      if (entry.level == level) return &entry;
    return nullptr;
  }

  IContentWithBundles& content_;
  QueryState contentBundleQueryState_;
  std::vector<TrackingItem> trackingItems_;
};

}  // namespace Velmoor::App
