/*
 * Keeps one process-wide list of loaders, looked up by file kind and asset type. Register and Find
 * both lower-case the kind, so its case doesn't matter, and hold the table's mutex while they
 * touch the list; SplitFileName yields kinds in the same lower case.
 */
#include "platform/assets/AssetLoaders.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "base/Reflection.h"

namespace Platform::AssetLoaders {

namespace {

struct Table {
  std::mutex mutex;
  std::vector<Entry> entries;
};

Table& Loaders() {
  static Table table;
  return table;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void Register(std::string kind, const Base::Reflection::Type* type, AssetLoader loader) {
  kind = Lower(kind);
  Table& table = Loaders();
  std::lock_guard lock(table.mutex);
  for (Entry& e : table.entries) {
    if (e.kind == kind && e.type == type) {
      e.loader = std::move(loader);
      return;
    }
  }
  table.entries.push_back({std::move(kind), type, std::move(loader)});
}

// Returns copies, so the caller can run the loaders after the lock is released, and a loader may
// itself call Find or Register.
std::vector<Entry> Find(std::string_view kind, const Base::Reflection::Type* type) {
  std::string k = Lower(kind);
  Table& table = Loaders();
  std::lock_guard lock(table.mutex);
  std::vector<Entry> found;
  for (const Entry& e : table.entries) {
    if (e.kind != k) continue;
    // Both directions count: asking for a base type finds loaders of derived types, and asking for
    // a derived type finds loaders registered for its base. Null takes the whole kind.
    if (type == nullptr || type->IsAssignableFrom(e.type) || e.type->IsAssignableFrom(type))
      found.push_back(e);
  }
  return found;
}

std::pair<std::string, std::string> SplitFileName(std::string_view fileName) {
  static const char* const kCompound[] = {".prefab.json", ".asset.json", ".scene.json",
                                          ".sprite.json"};
  const std::string lower = Lower(fileName);
  for (const char* compound : kCompound) {
    const std::size_t n = std::char_traits<char>::length(compound);
    if (lower.size() > n && lower.compare(lower.size() - n, n, compound) == 0)
      return {compound, std::string(fileName.substr(0, fileName.size() - n))};
  }
  // Only the last dot counts: "a.b.PNG" gives ".png" and "a.b". A name whose only dot comes first
  // has no kind.
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {"", std::string(fileName)};
  return {lower.substr(dot), std::string(fileName.substr(0, dot))};
}

}  // namespace Platform::AssetLoaders
