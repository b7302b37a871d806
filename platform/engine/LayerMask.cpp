/*
 * Translates between layer names and indices in the current world's table of 32 names, and builds
 * bit masks from names.
 */
#include "platform/engine/LayerMask.h"

#include "base/Errors.h"
#include "platform/engine/detail/World.h"

namespace Platform {

int LayerMask::NameToLayer(std::string_view name) {
  auto& names = detail::CurrentWorld().layerNames;
  // Unnamed layers read as empty strings, so an empty query would otherwise match the first of
  // them.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return detail::CurrentWorld().layerNames[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // Layers 0 and 5 give 1 | 32 = 33.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) throw Base::ArgumentOutOfRangeException("layer");
  detail::CurrentWorld().layerNames[layer] = std::move(name);
}

}  // namespace Platform
