/*
 * Opens zip archives held in memory as asset bundles and loads objects from their entries on
 * demand. Open checks the entries, reads the bundle's name and builds the asset list; the public
 * load methods then turn a name into an index with Find and pass it to LoadEntry, which runs the
 * loaders and caches what they make. Loaders can call back into the bundle for related assets and
 * can even unload it, so LoadEntry checks that the archive is still there after running one.
 * Unload takes the archive away first, and from then on the queries find nothing.
 */
#include "platform/assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Reflection.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/detail/AssetStore.h"
#include "platform/assets/detail/TypeNames.h"
#include "platform/engine/AssetHost.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Platform {

namespace {

using Base::Reflection::Type;

constexpr const char* kMetaEntry = "AssetBundle.json";
constexpr std::uint64_t kMaxMetaSize = 64 * 1024;
constexpr std::uint64_t kMaxTotalSize = 4ull << 30;

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters because tolower is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Entry names must stay inside the archive's own tree whatever extracts it.
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find(':') != std::string_view::npos) {
    return false;
  }
  // Checks the name part by part. "a/b" and the folder "a/b/" pass, since only the last part may
  // be empty, while "a/../b", "./a" and "a//b" are refused.
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part == ".." || part == ".") return false;
    if (part.empty() && end != name.size()) return false;  // "a//b"
    start = end + 1;
  }
  return true;
}

}  // namespace

namespace detail {

// The state of one open bundle. An asset is known by its position in `assets`, which is also the
// int in the keys of `cache` and `loading`; Asset::index is a different number, the entry's place
// in the zip.
struct BundleArchive {
  struct Asset {
    std::string path;        // as authored, without a document's ".json"
    std::string lower;       // path in lower case
    std::string shortLower;  // file name without extension, lower case
    std::string name;        // asset name (file name without its kind)
    std::string kind;
    std::string folder;  // the entry's folder, for sidecars
    zip_uint64_t index = 0;
    zip_uint64_t size = 0;
  };

  std::vector<std::uint8_t> bytes;  // what `zip` reads; declared first so it outlives it
  zip_t* zip = nullptr;
  std::string label;
  std::vector<Asset> assets;
  std::map<std::string, std::pair<zip_uint64_t, zip_uint64_t>> entries;  // name → index, size
  // Keyed by asset and loader type, as one entry can be loaded by several loaders. An empty list
  // is a valid result and means the asset loads as none.
  std::map<std::pair<int, const Type*>, std::vector<Ref<Object>>> cache;
  // The loads now running, used to notice an asset that needs itself.
  std::set<std::pair<int, const Type*>> loading;
  std::vector<Ref<Object>> loaded;  // everything handed out, for Unload(true)
  std::set<int> unregisteredTypes;  // assets whose document names a type nobody registered

  BundleArchive() = default;
  BundleArchive(const BundleArchive&) = delete;
  BundleArchive& operator=(const BundleArchive&) = delete;
  ~BundleArchive() {
    // Discarding closes the archive without writing anything back.
    if (zip != nullptr) zip_discard(zip);
  }

  // The entry's bytes; throws Base::IOException when the archive cannot give them.
  std::vector<std::uint8_t> Read(zip_uint64_t index, zip_uint64_t size) const {
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (file == nullptr) {
      throw Base::IOException("entry " + std::to_string(index) +
                              " cannot be opened: " + zip_strerror(zip));
    }
    // The size comes from the archive's directory, and Open has already held it to kMaxEntrySize,
    // which bounds this allocation.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    zip_int64_t got = size > 0 ? zip_fread(file, data.data(), size) : 0;
    std::uint8_t extra;
    // Asks for one byte past the stated size. 0 means the entry ends where it should, 1 that it is
    // longer than stated, and a negative value that reading failed.
    zip_int64_t more = zip_fread(file, &extra, 1);
    // Copied before the file is closed, because the text belongs to the file handle.
    std::string error = zip_file_strerror(file);
    zip_fclose(file);
    if (got < 0 || static_cast<zip_uint64_t>(got) != size || more != 0) {
      throw Base::IOException("entry " + std::to_string(index) + " is damaged (" + error + ")");
    }
    return data;
  }
};

}  // namespace detail

AssetBundle::AssetBundle() = default;
// Defined here, where BundleArchive is complete, because the unique_ptr that owns it needs the
// full type to delete it.
AssetBundle::~AssetBundle() = default;

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::string label = path.string();
  if (!std::filesystem::is_regular_file(path, error)) {
    Debug::LogError("Unable to open archive file: " + label);
    return nullptr;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (error || size > kMaxArchiveSize) {
    Debug::LogError("The AssetBundle '" + label + "' could not be loaded: the file is too large.");
    return nullptr;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  if (!in || (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()),
                                   static_cast<std::streamsize>(size)))) {
    Debug::LogError("Unable to open archive file: " + label);
    return nullptr;
  }
  return Open(std::move(bytes), label);
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxArchiveSize) {
    Debug::LogError("The AssetBundle 'memory' could not be loaded: the data is too large.");
    return nullptr;
  }
  return Open(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "memory");
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(
    std::filesystem::path path) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  // The work holds the slot and its own copy of the path, and a failed load leaves null in the
  // slot.
  auto slot = request->bundle_;
  AssetAsyncOperation::Schedule(request, [slot, path = std::move(path)](AssetAsyncOperation&) {
    *slot = LoadFromFile(path);
  });
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(
    std::vector<std::uint8_t> bytes) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  auto slot = request->bundle_;
  AssetAsyncOperation::Schedule(request, [slot, bytes = std::move(bytes)](AssetAsyncOperation&) {
    *slot = LoadFromMemory(bytes);
  });
  return request;
}

Ref<AssetBundle> AssetBundle::Open(std::vector<std::uint8_t> bytes, const std::string& label) {
  auto fail = [&](const std::string& why) -> Ref<AssetBundle> {
    Debug::LogError("The AssetBundle '" + label + "' could not be loaded: " + why + ".");
    return nullptr;
  };
  auto archive = std::make_unique<detail::BundleArchive>();
  // Moved into its final place before libzip gets a pointer to it, since the source below reads
  // this buffer without copying it.
  archive->bytes = std::move(bytes);
  archive->label = label;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source =
      zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error);
  if (source != nullptr) {
    archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // An opened archive owns its source, but after a failed open the source is still ours to free.
    if (archive->zip == nullptr) zip_source_free(source);
  }
  if (archive->zip == nullptr) {
    // Copied into a string first, because zip_error_fini may free the text.
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return fail("it is not a readable archive (" + why + ")");
  }
  zip_error_fini(&error);

  const zip_int64_t count = zip_get_num_entries(archive->zip, 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries) {
    return fail("it holds too many entries");
  }
  std::uint64_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive->zip, i, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
      return fail("entry " + std::to_string(i) + " cannot be read");
    }
    const std::string name = stat.name;
    if (!SafeName(name)) return fail("entry '" + name + "' has an unsafe name");
    if (stat.size > kMaxEntrySize) return fail("entry '" + name + "' is too large");
    // Adds up the stated sizes and stops at the first entry that takes the sum past 4 GiB, before
    // anything is unpacked.
    total += stat.size;
    if (total > kMaxTotalSize) return fail("its entries are too large");
    if (name.back() == '/') continue;  // a folder
    // Sidecars and the meta entry are kept here too, so they can be read by name even though they
    // are not listed as assets.
    archive->entries[name] = {i, stat.size};
  }

  auto meta = archive->entries.find(kMetaEntry);
  if (meta == archive->entries.end() || meta->second.second > kMaxMetaSize) {
    return fail("it is not a content bundle (no " + std::string(kMetaEntry) + ")");
  }
  std::string bundleName;
  try {
    std::vector<std::uint8_t> text = archive->Read(meta->second.first, meta->second.second);
    nlohmann::json j = Base::Json::Parse(
        std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    // Anything but an object with a string "name" leaves the name empty, which is refused below.
    if (j.is_object() && j.contains("name") && j["name"].is_string()) bundleName = j["name"];
  } catch (const Base::Exception& e) {
    return fail(std::string(kMetaEntry) + " is damaged: " + e.Message());
  }
  if (bundleName.empty()) return fail(std::string(kMetaEntry) + " names no bundle");

  // Bundles are told apart by the name in their meta entry, not by path or content, so two
  // different files with one name cannot be loaded together.
  for (const Ref<AssetBundle>& other : GetAllLoadedAssetBundles()) {
    if (other->Name() == bundleName) {
      Debug::LogError("The AssetBundle '" + label +
                      "' can't be loaded because another AssetBundle with the same files is "
                      "already loaded.");
      return nullptr;
    }
  }

  for (const auto& [name, entry] : archive->entries) {
    if (name == kMetaEntry) continue;
    const std::size_t slash = name.rfind('/');
    const std::string fileName = slash == std::string::npos ? name : name.substr(slash + 1);
    auto [kind, assetName] = AssetLoaders::SplitFileName(fileName);
    // Not an asset of its own, but a loader can still read it through AssetSource::sibling.
    if (kind == ".sprite.json") continue;  // a sidecar
    detail::BundleArchive::Asset asset;
    asset.path = name;
    // For "UI/Main.prefab.json" the path becomes "UI/Main.prefab", `lower` "ui/main.prefab",
    // `shortLower` "main" and the folder "UI".
    if (kind == ".prefab.json" || kind == ".asset.json" || kind == ".scene.json") {
      asset.path.resize(asset.path.size() - 5);  // the document's ".json"
    }
    asset.lower = Lower(asset.path);
    const std::string shortName = asset.path.substr(slash == std::string::npos ? 0 : slash + 1);
    // A dot in front is part of the name, so a file called ".foo" keeps it instead of ending up
    // with an empty short name.
    const std::size_t dot = shortName.rfind('.');
    asset.shortLower =
        Lower(dot == std::string::npos || dot == 0 ? shortName : shortName.substr(0, dot));
    asset.name = assetName;
    asset.kind = kind;
    asset.folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
    asset.index = entry.first;
    asset.size = entry.second;
    archive->assets.push_back(std::move(asset));
  }
  // The map gave the entries in name order; this restores the archive's own order. It has to be
  // done before the first load, because positions in this list become cache keys, and it decides
  // which asset wins when short names are equal.
  std::sort(archive->assets.begin(), archive->assets.end(),
            [](const auto& a, const auto& b) { return a.index < b.index; });

  auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
  bundle->SetName(bundleName);
  bundle->archive_ = std::move(archive);
  // Taken before the move empties the shared pointer, as the Ref is made only once the host has
  // the bundle.
  AssetBundle* raw = bundle.get();
  AssetHost::Adopt(std::move(bundle));
  Ref<AssetBundle> ref(raw);
  detail::AssetStore::Current().bundles.push_back(ref);
  return ref;
}

bool AssetBundle::IsValidBundleName(std::string_view name) {
  // "ui-main.v2" is valid, while ".", "a..b" and names with a slash or a space are not.
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

std::vector<Ref<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
  auto& bundles = detail::AssetStore::Current().bundles;
  // Destroyed bundles are dropped from the shared list here, so callers get a copy with only live
  // ones.
  std::erase_if(bundles, [](const Ref<AssetBundle>& b) { return !b; });
  return bundles;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (archive_)
    for (const auto& a : archive_->assets) names.push_back(a.lower);
  return names;
}

std::vector<std::string> AssetBundle::GetAllAssetPaths() const {
  std::vector<std::string> paths;
  if (archive_)
    for (const auto& a : archive_->assets) paths.push_back(a.path);
  return paths;
}

int AssetBundle::Find(std::string_view name) const {
  if (!archive_ || name.empty()) return -1;
  const std::string lower = Lower(name);
  const auto& assets = archive_->assets;
  // All full paths are tried before any short name, so an asset whose path is exactly `name` wins
  // over an earlier one that only shares its short name. Case is ignored in both passes.
  for (std::size_t i = 0; i < assets.size(); ++i)
    if (assets[i].lower == lower) return static_cast<int>(i);
  for (std::size_t i = 0; i < assets.size(); ++i)
    if (assets[i].shortLower == lower) return static_cast<int>(i);
  return -1;
}

bool AssetBundle::Contains(std::string_view name) const { return Find(name) >= 0; }

bool AssetBundle::HoldsUnregisteredType(std::string_view name) const {
  // Known only after a load has been tried. An unknown name gives -1, which is never in the set
  // because LoadEntry turns negative indices away.
  return archive_ && archive_->unregisteredTypes.count(Find(name)) != 0;
}

// Runs the loaders that suit the entry's kind and the wanted type, and collects the objects that
// fit. With `all` false it stops after the first loader that yields a match, though that loader
// may still give several objects. A loader that fails is logged and the next one tried.
std::vector<Ref<Object>> AssetBundle::LoadEntry(int index, const Type* type, bool all) {
  std::vector<Ref<Object>> result;
  if (!archive_ || index < 0) return result;
  detail::BundleArchive& archive = *archive_;
  const detail::BundleArchive::Asset& asset = archive.assets[static_cast<std::size_t>(index)];
  const std::string location = archive.label + ": " + asset.path;
  Ref<AssetBundle> self(this);
  for (const AssetLoaders::Entry& loader :
       AssetLoaders::Find(asset.kind, detail::LoaderTypeFor(type))) {
    const auto key = std::make_pair(index, loader.type);
    std::vector<Ref<Object>>* assets = nullptr;
    if (auto it = archive.cache.find(key); it != archive.cache.end()) {
      // One destroyed object makes the whole list stale, and the entry is loaded again. An empty
      // list passes this test, so an asset known to load as none is not tried again.
      if (std::all_of(it->second.begin(), it->second.end(), [](auto& r) { return bool(r); }))
        assets = &it->second;
    }
    if (assets == nullptr) {
      // The same asset and loader are already running further up the call stack; going on would
      // recurse without end. Another loader type for the same asset has another key and is
      // allowed.
      if (archive.loading.count(key) != 0) {
        Debug::LogError(location + ": the asset refers to itself.");
        continue;
      }
      std::vector<Ref<Object>> made;
      try {
        std::vector<std::uint8_t> bytes = archive.Read(asset.index, asset.size);
        AssetSource source;
        source.name = asset.name;
        source.kind = asset.kind;
        source.location = location;
        source.bytes = bytes;
        const std::string folder = asset.folder;
        source.sibling =
            [self, folder](std::string_view fileName) -> std::optional<std::vector<std::uint8_t>> {
          // The callbacks hold a Ref and test it at each call, since the bundle may be unloaded
          // while the loader still has the source.
          if (!self || !self->archive_) return std::nullopt;
          const std::string name =
              folder.empty() ? std::string(fileName) : folder + "/" + std::string(fileName);
          auto it = self->archive_->entries.find(name);
          if (it == self->archive_->entries.end()) return std::nullopt;
          return self->archive_->Read(it->second.first, it->second.second);
        };
        // Lets a loader get this same entry as another type, for example to build on what a
        // different loader makes of it.
        source.loadAs = [self, index](const Type* other) {
          return self ? self->LoadEntry(index, other, false) : std::vector<Ref<Object>>();
        };
        source.loadSibling = [self, folder](std::string_view fileName, const Type* other) {
          std::vector<Ref<Object>> found;
          if (!self || !self->archive_) return found;
          const auto& assets = self->archive_->assets;
          for (std::size_t i = 0; i < assets.size(); ++i) {
            // Compares with the file name as stored, document ending included, and only within the
            // asset's own folder. Case matters here, unlike in Find.
            if (assets[i].folder == folder && assets[i].name + assets[i].kind == fileName)
              return self->LoadEntry(static_cast<int>(i), other, false);
          }
          return found;
        };
        // Marked only after the bytes were read, so a failed read leaves no mark behind.
        archive.loading.insert(key);
        try {
          made = loader.loader(source);
        } catch (...) {
          // Without this, the next attempt would be reported as an asset that refers to itself.
          if (self && self->archive_) self->archive_->loading.erase(key);
          throw;
        }
        // The loader may have called Unload, which frees what `archive` refers to, so this test
        // must come before the next line uses it.
        if (!self || !self->archive_) return result;  // unloaded by the loader
        archive.loading.erase(key);
      } catch (const UnregisteredAssetTypeException& e) {
        const std::string& message = e.Message();
        Debug::LogWarning((message.rfind(location, 0) == 0 ? message : location + ": " + message) +
                          "; it loads as none");
        archive.cache[key] = {};  // none from now on, without another line
        archive.unregisteredTypes.insert(index);
        continue;
      } catch (const Base::Exception& e) {
        const std::string& message = e.Message();
        Debug::LogError(message.rfind(location, 0) == 0 ? message : location + ": " + message);
        // Nothing is cached for this failure, so a later request tries again and logs again.
        continue;
      } catch (const std::exception& e) {
        Debug::LogError(location + ": " + e.what());
        continue;
      }
      std::erase_if(made, [](const Ref<Object>& r) { return !r; });
      // Objects from a reload are added to the earlier ones, so this list can hold more than the
      // cache does.
      for (const Ref<Object>& m : made) archive.loaded.push_back(m);
      assets = &(archive.cache[key] = std::move(made));
    }
    for (const Ref<Object>& a : *assets) {
      // Two loaders can lead to the same object, which is returned only once.
      if (Ref<Object> fit = detail::FitAsset(a, type);
          fit && std::find(result.begin(), result.end(), fit) == result.end()) {
        result.push_back(fit);
      }
    }
    if (!result.empty() && !all) break;
  }
  return result;
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name, const Type* type) {
  if (type == nullptr) throw Base::ArgumentNullException("type");
  // An unknown name gives index -1, for which LoadEntry returns an empty list, and the caller gets
  // null.
  std::vector<Ref<Object>> assets = LoadEntry(Find(name), type, false);
  return assets.empty() ? Ref<Object>() : assets.front();
}

std::vector<Ref<Object>> AssetBundle::LoadAssetWithSubAssets(std::string_view name,
                                                             const Type* type) {
  if (type == nullptr) throw Base::ArgumentNullException("type");
  return LoadEntry(Find(name), type, true);
}

std::vector<Ref<Object>> AssetBundle::LoadAllAssets(const Type* type) {
  if (type == nullptr) throw Base::ArgumentNullException("type");
  std::vector<Ref<Object>> all;
  const std::size_t count = archive_ ? archive_->assets.size() : 0;
  // Tests the archive on each turn because a loader may unload the bundle midway; what was
  // collected so far is still returned.
  for (std::size_t i = 0; i < count && archive_; ++i) {
    for (const Ref<Object>& a : LoadEntry(static_cast<int>(i), type, true)) all.push_back(a);
  }
  return all;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name,
                                                                const Type* type) {
  if (type == nullptr) throw Base::ArgumentNullException("type");
  auto request = std::make_shared<AssetBundleRequest>();
  Ref<AssetBundle> self(this);
  AssetAsyncOperation::Schedule(request,
                                [self, name = std::string(name), type](AssetAsyncOperation& op) {
                                  if (!self) return;
                                  if (Ref<Object> asset = self->LoadAsset(name, type))
                                    static_cast<AssetBundleRequest&>(op).all_.push_back(asset);
                                });
  return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (!archive_) return;
  // Moved out first, so a nested call to Unload returns at once and lookups made while objects are
  // being destroyed find no archive.
  std::unique_ptr<detail::BundleArchive> archive = std::move(archive_);
  if (unloadAllLoadedObjects) {
    for (const Ref<Object>& asset : archive->loaded) {
      // An object may already have been destroyed elsewhere, or together with an earlier one in
      // this list, so each is looked up just before use.
      if (Object* object = asset.Get()) AssetHost::DestroyNow(object);
    }
  }
  auto& bundles = detail::AssetStore::Current().bundles;
  // Once it is off the list, a bundle with the same name can be opened again.
  std::erase_if(bundles, [this](const Ref<AssetBundle>& b) { return !b || b.Get() == this; });
  archive.reset();
  // Has to stay last, as no member may be used after the bundle itself is destroyed.
  AssetHost::DestroyNow(this);
}

}  // namespace Platform
