#pragma once
// Sorting layers: named bands that renderers are drawn in, back to front in the order the layers
// are defined. "Default" always exists (id 0). The app's layers come from content or
// configuration through Define. An id is a stable hash of the name, so an id written into data
// keeps its meaning whatever the order of the layers; the value is the layer's place in the order.
// The layers belong to the current engine.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct SortingLayer {
  int id = 0;
  std::string name = "Default";
  int value = 0;

  // The layers in drawing order (back first).
  static std::vector<SortingLayer> Layers();
  // Replaces the layers by `names` in this order. "Default" keeps its place when listed and goes
  // first when not. Empty or repeated names throw Base::ArgumentException.
  static void Define(const std::vector<std::string>& names);
  static void Define(std::initializer_list<std::string_view> names);

  // 0 for an unknown name (logged once per name).
  static int NameToID(std::string_view name);
  // "" for an unknown id.
  static std::string IDToName(int id);
  static bool IsValid(int id);
  // The layer's place in the order; an unknown id or name gets the place of "Default".
  static int GetLayerValueFromID(int id);
  static int GetLayerValueFromName(std::string_view name);

  // The id a layer of this name has (whether or not it is defined now).
  static int IdOfName(std::string_view name);
};

}  // namespace Platform
