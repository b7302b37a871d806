#pragma once
// The engine layers the English game's content is drawn and hit-tested on: "TrashContainer"
// (the avatar), "Drag" (market items), "HUD" (collected items) and "Characters" (the basket), all
// in the project's layer table. Looked up in the running engine each time (tests replace it); an
// index of -1 and a mask of 0 mean the table lacks the layer.

#include <cstdint>
#include <string_view>

namespace Velmoor::App::Wordvale {

struct WordvaleLayers {
  static constexpr std::string_view Avatar = "TrashContainer";
  static constexpr std::string_view MarketItems = "Drag";
  static constexpr std::string_view MarketCollectItems = "HUD";
  static constexpr std::string_view MarketBasket = "Characters";

  static std::int32_t IndexOf(std::string_view name);
  static std::int32_t MaskOf(std::string_view name);

  // The 2D collision row of a layer as a mask (bit j: the layer meets layer j), and its change
  // (the matrix is symmetric: a row's change is also the other rows' column).
  static std::int32_t GetLayerCollisionMask(std::int32_t layer);
  static void SetLayerCollisionMask(std::int32_t layer, std::int32_t mask);
};

}  // namespace Velmoor::App::Wordvale
