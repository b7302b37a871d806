#pragma once
// The bundle catalogue: one entry per bundle name, in insertion order, persisted between runs as
// the compact JSON the asset manager writes to "loadedBundles_v<N>.bytes":
//
//   {"_entries":[{"InstanceId":{"BundleName":"main","Hash":"<hex>"},"CacheState":2,
//                 "Dependencies":[{"BundleName":...,"Hash":...}],"Hash":"<hex>"}],
//    "EntryCount":1}
//
// members in exactly that order; "EntryCount" and an entry's "Hash" are written for readers and
// ignored on reading, as are unknown members. Only the id, the cache state and the dependencies
// of an entry are kept; everything else starts empty in each run.
//
// FromJson reads a file from outside: text that is not a catalogue (not JSON, a member of the
// wrong kind) is a Base::FormatException; an entry without a safe bundle name (and a dependency
// of one) is left out with a log line, a cache state that is none of the four reads as Unknown,
// a hash that is not a string as all zero.
//
// Lookups by name go through a table built at the first lookup; building it drops later entries
// of a name already seen. Main thread only, apart from Snapshot copies written elsewhere.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Brisola::Funvale::AssetBundles {

class AssetBundleStorageData {
 public:
  using Entry = AssetBundleStorageDataEntry;
  using Ptr = Entry::Ptr;
  using List = Entry::List;

  AssetBundleStorageData() = default;
  AssetBundleStorageData(const AssetBundleStorageData&) = delete;
  AssetBundleStorageData& operator=(const AssetBundleStorageData&) = delete;
  // Drops the entries' resolved dependency lists, which may point at each other.
  ~AssetBundleStorageData();

  Ptr GetEntry(std::string_view name);
  void AddEntry(Ptr entry);
  void RemoveEntry(const Ptr& entry);
  // Keeps a copy of the list; the table is built again at the next lookup.
  void SetEntries(const List& entries);
  void ForEach(const std::function<void(const Ptr&)>& callback) const;
  // State Unknown, progress 1, Cached.
  void EntryDownloaded(Entry& entry) const;
  // Drops every entry's CachedDependenciesLocalized.
  void ClearDependedBundlesCache();
  int EntryCount() const noexcept { return static_cast<int>(entries_.size()); }
  const List& Entries() const noexcept { return entries_; }

  std::string ToJson() const;
  static std::unique_ptr<AssetBundleStorageData> FromJson(std::string_view text);
  // A new catalogue with copies of the entries' persisted members.
  std::unique_ptr<AssetBundleStorageData> Snapshot() const;

 private:
  void BuildTable();

  List entries_;
  std::optional<std::unordered_map<std::string, Ptr>> table_;
};

}  // namespace Brisola::Funvale::AssetBundles
