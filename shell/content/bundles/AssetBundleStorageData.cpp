/*
 * Keeps the catalogue as a list of shared entries with an optional name table beside it, and
 * converts the list to and from JSON. entries_ sets the order and is what gets walked and written;
 * table_ stays empty until GetEntry builds it, is then updated by AddEntry and RemoveEntry, and is
 * thrown away by SetEntries. FromJson and Snapshot fill the list of a new object directly, which
 * is fine because no table exists there yet.
 */
#include "shell/content/bundles/AssetBundleStorageData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/content/bundles/detail/BundleJson.h"

namespace Brisola::Funvale::AssetBundles {

namespace {

using nlohmann::json;
using ordered = nlohmann::ordered_json;

ordered IdJson(const BundleInstanceId& id) {
  return ordered{{"BundleName", id.BundleName}, {"Hash", id.Hash.ToString()}};
}

// Missing and null both give a null pointer, and only a value of the wrong kind throws. The test
// is passed as a pointer to a json method such as &json::is_array, so one helper serves each kind.
// The result points into the parsed document and must not outlive it.
const json* Member(const json& object, std::string_view key, const std::string& where,
                   bool (json::*is)() const noexcept, std::string_view kind) {
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  if (!((*found).*is)())
    throw Base::FormatException("Expected " + std::string(kind) + " at " + where + "." +
                                std::string(key) + ".");
  return &*found;
}

// A missing BundleName is no error here: the name stays empty and FromJson leaves the decision to
// CheckBundleName.
BundleInstanceId ReadId(const json& j, const std::string& where) {
  if (!j.is_object()) throw Base::FormatException("Expected an object at " + where + ".");
  BundleInstanceId id;
  if (const json* name = Member(j, "BundleName", where, &json::is_string, "a string"))
    id.BundleName = name->get<std::string>();
  if (auto hash = j.find("Hash"); hash != j.end()) id.Hash = detail::ReadHash(*hash);
  return id;
}

AssetBundleCacheState ReadCacheState(const json& value, const std::string& where) {
  if (!value.is_number_integer())
    throw Base::FormatException("Expected an integer at " + where + ".CacheState.");
  const auto number = value.get<std::int64_t>();
  // The range is tested on 64 bits before the cast; 4294967297 is turned away here, where
  // narrowing it first would have made it 1, Cached.
  if (number < 0 || number > static_cast<std::int64_t>(AssetBundleCacheState::MarkForDeleting)) {
    Quarn::LogUtil::LogWarning("Bundle catalogue: the cache state " + std::to_string(number) +
                               " at " + where + " reads as Unknown.");
    return AssetBundleCacheState::Unknown;
  }
  return static_cast<AssetBundleCacheState>(number);
}

}  // namespace

// Two entries resolved to each other would each hold the other's last reference once entries_ is
// gone, and neither would be freed. Clearing the lists first breaks such rings.
AssetBundleStorageData::~AssetBundleStorageData() {
  for (const Ptr& entry : entries_) {
    entry->CachedDependencies.reset();
    entry->CachedDependenciesLocalized.reset();
  }
}

void AssetBundleStorageData::BuildTable() {
  table_.emplace();
  table_->reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size();) {
    // On a duplicate the index stays put, because the erase moves the next entry into its slot.
    // With names a, b, a, c the entry at 2 is erased and c is looked at next, again at 2.
    if (table_->try_emplace(entries_[i]->BundleName(), entries_[i]).second) {
      ++i;
    } else {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// The first lookup can shorten entries_, so EntryCount may drop and iterators into Entries() may
// go stale.
AssetBundleStorageData::Ptr AssetBundleStorageData::GetEntry(std::string_view name) {
  if (!table_) BuildTable();
  auto found = table_->find(std::string(name));
  return found == table_->end() ? nullptr : found->second;
}

void AssetBundleStorageData::AddEntry(Ptr entry) {
  if (!entry) return;
  // The table takes its copy of the pointer first, since the next line moves entry away.
  if (table_) (*table_)[entry->BundleName()] = entry;
  entries_.push_back(std::move(entry));
}

void AssetBundleStorageData::RemoveEntry(const Ptr& entry) {
  if (!entry) return;
  if (table_) table_->erase(entry->BundleName());
  // The list is searched by pointer, not by name. The erase comes last because entry may itself be
  // a reference into entries_.
  auto found = std::find(entries_.begin(), entries_.end(), entry);
  if (found != entries_.end()) entries_.erase(found);
}

void AssetBundleStorageData::SetEntries(const List& entries) {
  entries_ = entries;
  // Other methods dereference list members without a test, so nulls must not get in.
  std::erase(entries_, nullptr);
  table_.reset();
}

void AssetBundleStorageData::ForEach(const std::function<void(const Ptr&)>& callback) const {
  // Walks a copy of the list, so the callback may add or remove entries. One removed during the
  // walk is still passed and stays alive until the walk ends.
  for (const Ptr& entry : List(entries_)) callback(entry);
}

void AssetBundleStorageData::EntryDownloaded(Entry& entry) const {
  entry.State = AssetBundleState::Unknown;
  entry.DownloadingProgress = 1.0f;
  entry.CacheState = AssetBundleCacheState::Cached;
}

void AssetBundleStorageData::ClearDependedBundlesCache() {
  for (const Ptr& entry : entries_) entry->CachedDependenciesLocalized.reset();
}

std::string AssetBundleStorageData::ToJson() const {
  ordered entries = ordered::array();
  for (const Ptr& entry : entries_) {
    ordered dependencies = ordered::array();
    for (const BundleInstanceId& id : entry->Dependencies) dependencies.push_back(IdJson(id));
    entries.push_back(ordered{{"InstanceId", IdJson(entry->InstanceId)},
                              {"CacheState", static_cast<std::int32_t>(entry->CacheState)},
                              {"Dependencies", std::move(dependencies)},
                              {"Hash", entry->Hash().ToString()}});
  }
  // EntryCount reads entries_, not the local array that is moved in the same expression.
  return ordered{{"_entries", std::move(entries)}, {"EntryCount", EntryCount()}}.dump();
}

std::unique_ptr<AssetBundleStorageData> AssetBundleStorageData::FromJson(std::string_view text) {
  const json root = Base::Json::Parse(text);
  if (!root.is_object()) throw Base::FormatException("Expected an object at $.");
  auto data = std::make_unique<AssetBundleStorageData>();
  const json* entries = Member(root, "_entries", "$", &json::is_array, "an array");
  // A catalogue without entries is valid and comes back empty.
  if (entries == nullptr) return data;
  std::size_t index = 0;
  for (const json& item : *entries) {
    const std::string where = "$._entries[" + std::to_string(index++) + "]";
    if (item.is_null()) continue;
    if (!item.is_object()) throw Base::FormatException("Expected an object at " + where + ".");
    auto entry = std::make_shared<Entry>();
    if (const json* id = Member(item, "InstanceId", where, &json::is_object, "an object"))
      entry->InstanceId = ReadId(*id, where + ".InstanceId");
    if (auto state = item.find("CacheState"); state != item.end() && !state->is_null())
      entry->CacheState = ReadCacheState(*state, where);
    if (const json* list = Member(item, "Dependencies", where, &json::is_array, "an array")) {
      std::size_t d = 0;
      for (const json& dependency : *list) {
        if (dependency.is_null()) continue;
        BundleInstanceId id = ReadId(dependency, where + ".Dependencies[" + std::to_string(d++) + "]");
        if (detail::CheckBundleName(id.BundleName, "Bundle catalogue"))
          entry->Dependencies.push_back(std::move(id));
      }
    }
    // An entry with no InstanceId gets this far with an empty name, so this check decides about it
    // too.
    if (detail::CheckBundleName(entry->BundleName(), "Bundle catalogue"))
      data->entries_.push_back(std::move(entry));
  }
  return data;
}

std::unique_ptr<AssetBundleStorageData> AssetBundleStorageData::Snapshot() const {
  auto copy = std::make_unique<AssetBundleStorageData>();
  copy->entries_.reserve(entries_.size());
  for (const Ptr& entry : entries_) {
    // Makes new entries instead of sharing the pointers, so later changes to the live ones do not
    // reach the copy. Run-time members keep their defaults, and the table is left unbuilt because
    // ToJson does not need it.
    auto persisted = std::make_shared<Entry>(entry->InstanceId, entry->CacheState);
    persisted->Dependencies = entry->Dependencies;
    copy->entries_.push_back(std::move(persisted));
  }
  return copy;
}

}  // namespace Brisola::Funvale::AssetBundles
