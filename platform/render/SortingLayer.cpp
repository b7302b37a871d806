/*
 * Keeps the current engine's ordered list of sorting layers and answers lookups by name, id and
 * place. Define checks a complete new list before swapping it in; the lookups scan that list from
 * the front. A layer's value is its index there, while its id comes from hashing the name and says
 * nothing about order.
 */
#include "platform/render/SortingLayer.h"

#include <cstdint>

#include "base/Errors.h"
#include "platform/engine/ChangeCounters.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

using detail::RenderWorld;

int SortingLayer::IdOfName(std::string_view name) {
  if (name == "Default") return 0;
  // FNV-1a, kept positive and away from 0 so that it never collides with "Default".
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  // Dropping the top bit keeps the id positive. A hash of 0x80000000 would become 0, the id of
  // "Default", and so is moved to 1.
  const int id = static_cast<int>(hash & 0x7fffffffu);
  return id == 0 ? 1 : id;
}

std::vector<SortingLayer> SortingLayer::Layers() {
  const auto& entries = RenderWorld::Current().sortingLayers;
  std::vector<SortingLayer> layers;
  layers.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i)
    layers.push_back({entries[i].id, entries[i].name, static_cast<int>(i)});
  return layers;
}

void SortingLayer::Define(const std::vector<std::string>& names) {
  ChangeCounters::StructureChanged();  // batches order by the layers' values
  // Built aside, so a bad name throws with the engine's layers unchanged.
  std::vector<detail::SortingLayerEntry> entries;
  bool hasDefault = false;
  for (const std::string& name : names) {
    if (name.empty()) throw Base::ArgumentException("A sorting layer needs a name.", "names");
    for (const auto& e : entries)
      if (e.name == name)
        throw Base::ArgumentException("The sorting layer '" + name + "' is listed twice.", "names");
    // Two different names can hash alike. They are refused because IDToName stops at the first
    // match and could not tell them apart.
    const int id = IdOfName(name);
    for (const auto& e : entries)
      if (e.id == id)
        throw Base::ArgumentException(
            "The sorting layers '" + e.name + "' and '" + name + "' have the same id.", "names");
    if (id == 0) hasDefault = true;
    entries.push_back({id, name});
  }
  // Listing "Back", "Front" gives "Default" 0, "Back" 1, "Front" 2; listing "Back", "Default"
  // leaves "Default" at 1.
  if (!hasDefault) entries.insert(entries.begin(), {0, "Default"});
  RenderWorld& world = RenderWorld::Current();
  world.sortingLayers = std::move(entries);
  world.sortingGeneration = RenderWorld::NextGeneration();
}

void SortingLayer::Define(std::initializer_list<std::string_view> names) {
  std::vector<std::string> list;
  for (std::string_view name : names) list.emplace_back(name);
  Define(list);
}

int SortingLayer::NameToID(std::string_view name) {
  RenderWorld& world = RenderWorld::Current();
  for (const auto& e : world.sortingLayers)
    if (e.name == name) return e.id;
  world.ReportUnknownSortingLayer(name);
  return 0;
}

std::string SortingLayer::IDToName(int id) {
  for (const auto& e : RenderWorld::Current().sortingLayers)
    if (e.id == id) return e.name;
  return "";
}

// Tells an unknown id from a known one, which the fallback to "Default" in GetLayerValueFromID
// hides.
bool SortingLayer::IsValid(int id) {
  for (const auto& e : RenderWorld::Current().sortingLayers)
    if (e.id == id) return true;
  return false;
}

int SortingLayer::GetLayerValueFromID(int id) { return RenderWorld::Current().LayerValue(id); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  return GetLayerValueFromID(NameToID(name));
}

}  // namespace Platform
