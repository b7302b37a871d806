/*
 * Finds the files behind a resource path in one or more root folders and turns them into assets
 * through the registered loaders. A path is normalized, matched to files by asset name, and each
 * file is offered to the loaders for its kind and the wanted type. Load, LoadAll and the callbacks
 * given to loaders all end in LoadFile, which reads the file, runs the loader and caches the
 * result. Roots, cache, loads in progress and warnings already given live in the current
 * AssetStore. Loading is re-entrant, because a loader may ask for further assets while its own
 * file is still being loaded.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "base/Errors.h"
#include "base/Reflection.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/LayerTables.h"
#include "platform/assets/detail/AssetStore.h"
#include "platform/assets/detail/TypeNames.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Platform {

struct ResourcesAccess {
  static void SetAsset(ResourceRequest& request, Ref<Object> asset) { request.asset_ = asset; }
};

namespace Resources {

namespace {

namespace fs = std::filesystem;
using Base::Reflection::Type;
using Base::Reflection::TypeOf;

// Resource files above this size are refused rather than read into memory.
constexpr std::uintmax_t kMaxFileSize = 512ull * 1024 * 1024;

// The path as folders and a name below the root, or nullopt (logged) when it would leave it.
std::optional<std::string> Normalize(std::string_view path, std::string_view operation) {
  auto refuse = [&](const char* why) -> std::optional<std::string> {
    Debug::LogError(std::string(operation) + ": the path '" + std::string(path) + "' " + why + ".");
    return std::nullopt;
  };
  if (path.find('\0') != std::string_view::npos) return refuse("holds a NUL character");
  if (!path.empty() && (path.front() == '/' || path.front() == '\\')) {
    return refuse("is absolute; resource paths are relative to the resources folder");
  }
  std::string normal;
  std::size_t start = 0;
  // The loop cuts at both kinds of slash and drops empty and "." parts: "UI//./Icons\Gear/"
  // becomes "UI/Icons/Gear". The <= lets a trailing slash give one last empty part, and start =
  // end + 1 then ends the loop.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    // Refused wherever it stands, even where the path as a whole would stay inside, as in
    // "a/../b".
    if (part == "..") return refuse("leaves the resources folder");
    if (!part.empty() && part != ".") {
      if (!normal.empty()) normal += '/';
      normal += part;
    }
    start = end + 1;
  }
  return normal;
}

// The resources folders in search order: the root, then those added.
std::vector<fs::path> Roots() {
  const detail::AssetStore& store = detail::AssetStore::Current();
  std::vector<fs::path> roots{Root()};
  roots.insert(roots.end(), store.moreResourceRoots.begin(), store.moreResourceRoots.end());
  return roots;
}

// The first folder that holds the file below it (the root when none does).
fs::path Locate(const std::string& file) {
  // Roots puts the main root first, so the list is never empty and front() below is valid.
  const std::vector<fs::path> roots = Roots();
  for (const fs::path& root : roots) {
    std::error_code error;
    if (fs::is_regular_file(root / file, error)) return root;
  }
  return roots.front();
}

// A missing file gives nullopt without a log entry, since callers probe for files; a file over the
// limit or a failed read is logged. An empty file gives an empty vector, which is not the same as
// nullopt.
std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > kMaxFileSize) {
    Debug::LogError("Resources: '" + file.string() + "' is too large to load.");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0 &&
      !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    Debug::LogError("Resources: '" + file.string() + "' could not be read.");
    return std::nullopt;
  }
  return bytes;
}

// "UI/Icons/Gear" gives "UI/Icons"; a file directly below the root gives "", which callers test
// before they add a slash.
std::string Parent(const std::string& file) {
  std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

std::string FileName(const std::string& file) {
  std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

// Some messages already start with the location; the prefix test keeps it from being printed
// twice.
void LogLoadError(const std::string& location, const std::string& message) {
  if (message.rfind(location, 0) == 0)
    Debug::LogError(message);
  else
    Debug::LogError(location + ": " + message);
}

// Declared ahead because the two functions call each other: LoadFileAs calls LoadFile, whose
// loader can come back to LoadFileAs through the source's callbacks.
std::vector<Ref<Object>> LoadFile(const std::string& file, const AssetLoaders::Entry& entry);

// The assets `file` gives as `type`, through the first loader for it.
std::vector<Ref<Object>> LoadFileAs(const std::string& file, const Type* type) {
  auto [kind, name] = AssetLoaders::SplitFileName(FileName(file));
  for (const AssetLoaders::Entry& entry : AssetLoaders::Find(kind, type)) {
    // An empty list, whether the loader failed or had nothing to give, moves on to the next entry.
    std::vector<Ref<Object>> assets = LoadFile(file, entry);
    if (!assets.empty()) return assets;
  }
  return {};
}

std::vector<Ref<Object>> LoadFile(const std::string& file, const AssetLoaders::Entry& entry) {
  detail::AssetStore& store = detail::AssetStore::Current();
  // The key is the path below the roots plus the loader's type, so one file can be cached several
  // times, once for each type it was loaded as.
  const auto key = std::make_pair(file, entry.type);
  if (auto it = store.cache.find(key); it != store.cache.end()) {
    // A cached list counts only while all its references are live. If one asset of the file has
    // been destroyed, the entry is dropped and the whole file is loaded again.
    bool live = !it->second.empty() &&
                std::all_of(it->second.begin(), it->second.end(), [](auto& r) { return bool(r); });
    if (live) return it->second;
    store.cache.erase(it);
  }
  const fs::path root = Locate(file);
  const std::string location = (root / file).string();
  // Marks this file and type as being loaded. The type is part of the mark, so a loader may ask
  // for its own file as another type, while a request that comes back to the same pair is logged
  // and gives nothing instead of recursing without end.
  const std::string guard = file + '\n' + entry.type->FullName();
  if (store.loading.count(guard) != 0) {
    Debug::LogError(location + ": the asset refers to itself.");
    return {};
  }
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(root / file);
  if (!bytes) return {};
  auto [kind, name] = AssetLoaders::SplitFileName(FileName(file));
  const std::string folder = Parent(file);
  AssetSource source;
  source.name = name;
  source.kind = kind;
  source.location = location;
  source.bytes = *bytes;
  // Takes a bare file name, so a loader reads only beside its own file. The name is looked up
  // across the roots again, so the sibling may come from another root than the file itself.
  source.sibling = [folder](std::string_view fileName) -> std::optional<std::vector<std::uint8_t>> {
    if (fileName.find_first_of("/\\") != std::string_view::npos || fileName == "..") {
      return std::nullopt;
    }
    const std::string sibling =
        folder.empty() ? std::string(fileName) : folder + "/" + std::string(fileName);
    return ReadFile(Locate(sibling) / sibling);
  };
  source.loadAs = [file](const Type* type) { return LoadFileAs(file, type); };
  source.loadSibling = [folder](std::string_view fileName, const Type* type) {
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string_view::npos ||
        fileName == "." || fileName == "..") {
      return std::vector<Ref<Object>>();
    }
    return LoadFileAs(folder.empty() ? std::string(fileName) : folder + "/" + std::string(fileName),
                      type);
  };

  // Set only after the file was read, so the early returns above leave no mark. The handlers below
  // log and fall through to the erase; a mark left behind would make later loads of this file and
  // type report a self reference.
  store.loading.insert(guard);
  std::vector<Ref<Object>> assets;
  try {
    assets = entry.loader(source);
  } catch (const UnregisteredAssetTypeException& e) {
    const std::string path = folder.empty() ? name : folder + "/" + name;
    // The set remembers asset paths already reported, so repeated loads of the same asset warn
    // once.
    if (detail::AssetStore::Current().unregisteredTypeAssets.insert(path).second) {
      const std::string& message = e.Message();
      Debug::LogWarning((message.rfind(location, 0) == 0 ? message : location + ": " + message) +
                        "; it loads as none");
    }
  } catch (const Base::Exception& e) {
    LogLoadError(location, e.Message());
  } catch (const std::exception& e) {
    LogLoadError(location, e.what());
  }
  detail::AssetStore::Current().loading.erase(guard);
  // Null references go before caching, since a single one would fail the live test on the next
  // lookup. An empty result is not cached, so a failed file is tried again on the next request.
  std::erase_if(assets, [](const Ref<Object>& r) { return !r; });
  if (!assets.empty()) detail::AssetStore::Current().cache[key] = assets;
  return assets;
}

using detail::FitAsset;
using detail::LoaderTypeFor;

// The files of `folder` whose asset name is `name`, by file name, from every root (a file name
// found in an earlier root hides the same name in later ones).
std::vector<std::string> Candidates(const std::string& folder, const std::string& name) {
  std::vector<std::string> files;
  for (const fs::path& root : Roots()) {
    std::error_code error;
    fs::directory_iterator it(root / folder, error), end;
    for (; !error && it != end; it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      const std::string fileName = it->path().filename().string();
      const std::string file = folder.empty() ? fileName : folder + "/" + fileName;
      // Files of different kinds that share the asset name are all kept. A path already found in
      // an earlier root is not added again, because LoadFile reads the first root's copy anyway.
      if (AssetLoaders::SplitFileName(fileName).second == name &&
          std::find(files.begin(), files.end(), file) == files.end())
        files.push_back(file);
    }
  }
  // Directory order is unspecified; sorting makes the file that Load tries first predictable.
  std::sort(files.begin(), files.end());
  return files;
}

// Adds what `file` offers for `type` to `out`. Loaders are looked up by LoaderTypeFor(type), and
// FitAsset then decides whether a loaded asset serves the requested type. The search in `out`
// keeps an asset reached through two loaders from being listed twice.
void Collect(const std::string& file, const Type* type, std::vector<Ref<Object>>& out) {
  auto [kind, name] = AssetLoaders::SplitFileName(FileName(file));
  for (const AssetLoaders::Entry& entry : AssetLoaders::Find(kind, LoaderTypeFor(type))) {
    for (const Ref<Object>& asset : LoadFile(file, entry)) {
      if (Ref<Object> fit = FitAsset(asset, type);
          fit && std::find(out.begin(), out.end(), fit) == out.end()) {
        out.push_back(fit);
      }
    }
  }
}

}  // namespace

void SetRoot(std::filesystem::path folder) {
  detail::AssetStore& store = detail::AssetStore::Current();
  // Cache keys do not name the root, so entries from other folders would answer for the new one.
  // Setting the same single root again keeps the cache, but the layer tables below are applied
  // again.
  if (store.resourcesRoot != folder || !store.moreResourceRoots.empty()) store.cache.clear();
  store.resourcesRoot = std::move(folder);
  store.moreResourceRoots.clear();
  LayerTables::ApplyProjectTables(store.resourcesRoot);
}

void AddRoot(std::filesystem::path folder) {
  // The added folder is searched last, so it supplies files the earlier ones lack and hides none
  // of theirs. Its layer tables are not applied; only SetRoot does that.
  detail::AssetStore& store = detail::AssetStore::Current();
  store.cache.clear();
  store.moreResourceRoots.push_back(std::move(folder));
}

std::filesystem::path Root() {
  const detail::AssetStore& store = detail::AssetStore::Current();
  return store.resourcesRoot.empty() ? Application::DataPath() / "Resources" : store.resourcesRoot;
}

Ref<Object> Load(std::string_view path, const Type* type) {
  if (type == nullptr) throw Base::ArgumentNullException("type");
  std::optional<std::string> normal = Normalize(path, "Resources.Load");
  // A path with no parts, such as "" or ".", gives null without an error here, while LoadAll takes
  // it as the whole resources folder.
  if (!normal || normal->empty()) return nullptr;
  // Returns the first fitting asset, by file name and then by loader order; later files are not
  // opened once one fits.
  for (const std::string& file : Candidates(Parent(*normal), FileName(*normal))) {
    auto [kind, name] = AssetLoaders::SplitFileName(FileName(file));
    for (const AssetLoaders::Entry& entry : AssetLoaders::Find(kind, LoaderTypeFor(type))) {
      for (const Ref<Object>& asset : LoadFile(file, entry))
        if (Ref<Object> fit = FitAsset(asset, type)) return fit;
    }
  }
  return nullptr;
}

std::vector<Ref<Object>> LoadAll(std::string_view path, const Type* type) {
  if (type == nullptr) throw Base::ArgumentNullException("type");
  std::vector<Ref<Object>> result;
  std::optional<std::string> normal = Normalize(path, "Resources.LoadAll");
  if (!normal) return result;
  std::vector<std::string> files;
  // One root having a folder of this name is enough to choose the folder reading; files whose
  // asset name equals the path are then not considered.
  bool folder = false;
  for (const fs::path& root : Roots()) {
    std::error_code error;
    if (!fs::is_directory(root / *normal, error)) continue;
    folder = true;
    fs::recursive_directory_iterator it(root / *normal, error), end;
    for (; !error && it != end; it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      // Made relative to its root with forward slashes, so the same file in two roots compares
      // equal and shares its cache key with Load.
      std::string file = it->path().lexically_relative(root).generic_string();
      if (std::find(files.begin(), files.end(), file) == files.end())
        files.push_back(std::move(file));
    }
  }
  if (folder) {
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) Collect(file, type, result);
  } else if (!normal->empty()) {
    for (const std::string& file : Candidates(Parent(*normal), FileName(*normal)))
      Collect(file, type, result);
  }
  return result;
}

std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const Type* type) {
  // Checked here so that the caller gets the exception, not the scheduled job.
  if (type == nullptr) throw Base::ArgumentNullException("type");
  auto request = std::make_shared<ResourceRequest>();
  // The path is copied because the caller's view may be gone when the job runs. It is also
  // resolved only then, against the roots set at that time.
  AssetAsyncOperation::Schedule(request, [path = std::string(path), type](AssetAsyncOperation& op) {
    ResourcesAccess::SetAsset(static_cast<ResourceRequest&>(op), Load(path, type));
  });
  return request;
}

void UnloadAsset(const Ref<Object>& asset) {
  Object* object = asset.Get();
  if (object == nullptr) return;
  if (dynamic_cast<GameObject*>(object) != nullptr || dynamic_cast<Component*>(object) != nullptr ||
      dynamic_cast<AssetBundle*>(object) != nullptr) {
    Debug::LogError(
        "UnloadAsset may only be used on individual assets and can not be used on "
        "GameObject's / Components / AssetBundles or GameManagers");
    return;
  }
  auto& cache = detail::AssetStore::Current().cache;
  // Drops each cache entry that lists the asset, together with the other assets of that entry.
  // Those stay alive, but the next load of the file creates new ones.
  std::erase_if(cache, [&](const auto& entry) {
    return std::find(entry.second.begin(), entry.second.end(), asset) != entry.second.end();
  });
  Object::DestroyImmediate(asset);
}

std::shared_ptr<AssetAsyncOperation> UnloadUnusedAssets() {
  auto operation = std::make_shared<AssetAsyncOperation>();
  AssetAsyncOperation::Schedule(operation, [](AssetAsyncOperation&) {
    auto& cache = detail::AssetStore::Current().cache;
    // One null reference is enough to drop an entry, the same rule as the live test in LoadFile.
    // Entries whose references are all live stay cached.
    std::erase_if(cache, [](const auto& entry) {
      return std::any_of(entry.second.begin(), entry.second.end(), [](auto& r) { return !r; });
    });
  });
  return operation;
}

}  // namespace Resources
}  // namespace Platform
