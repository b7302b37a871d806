#pragma once
// Layers 0..31 with names ("Default" = 0, "TransparentFX" = 1, "Ignore Raycast" = 2, "Water" = 4,
// "UI" = 5 are built in; others are set by the app), and masks of them.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

struct LayerMask {
  int value = 0;

  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Unknown names are skipped.
  static int GetMask(std::initializer_list<std::string_view> names);
  static void SetLayerName(int layer, std::string name);

  friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

}  // namespace Platform
