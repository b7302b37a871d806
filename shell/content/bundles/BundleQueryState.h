#pragma once
// The answers of the asset manager's bundle queries: a combined cache state with a progress
// (only Unknown and Cached occur), and a query, the live catalogue entries a caller waits for
// with their combined state. Queries are plain values held by their callers; refreshing one
// (GetUpdated) recomputes its state from the entries, which are the catalogue's own objects.

#include <functional>
#include <optional>

#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Brisola::Funvale::AssetBundles {

struct DependedBundlesLoadState {
  AssetBundleCacheState State = AssetBundleCacheState::Unknown;
  float Progress = 0.0f;

  bool IsDownloaded() const noexcept {
    return State == AssetBundleCacheState::Cached ||
           State == AssetBundleCacheState::CachedEmbedded;
  }
  static DependedBundlesLoadState CreateAllCachedState() {
    return {AssetBundleCacheState::Cached, 1.0f};
  }
  bool operator==(const DependedBundlesLoadState&) const = default;
};

struct BundleQueryState {
  DependedBundlesLoadState State;
  // None for a query that holds nothing (Completed, or a default one).
  std::optional<AssetBundleStorageDataEntry::List> Entries;

  // (Unknown, 0) over the entries: the building operation computes the state.
  static BundleQueryState Create(AssetBundleStorageDataEntry::List entries) {
    return {{}, std::move(entries)};
  }
  // (Cached, 1) with no entries.
  static BundleQueryState Completed() {
    return {DependedBundlesLoadState::CreateAllCachedState(), std::nullopt};
  }
  bool IsValid() const noexcept { return Entries.has_value(); }
  bool IsDownloaded() const noexcept { return State.IsDownloaded(); }
  // The same entries with the state recomputed by the asset manager.
  BundleQueryState GetUpdated() const;
  // A held query with entries is recomputed; otherwise it becomes what the factory gives.
  static void UpdateOrCreate(BundleQueryState& held, const std::function<BundleQueryState()>& factory);
};

}  // namespace Brisola::Funvale::AssetBundles
