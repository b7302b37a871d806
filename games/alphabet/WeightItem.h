#pragma once
// WeightItem<T>: one entry of a weighted mini-game choice. GetRandomStartMinigame draws r in
// [0, total] and walks the list, subtracting each weight but the last's; the first that brings r
// to 0 or below wins, else the last item does. So the list order breaks ties: with r exactly 0
// the first item wins even at weight 0, and the last is never compared with r.

#include <cstddef>
#include <vector>

#include "games/alphabet/AlphabetMinigameKinds.h"
#include "platform/engine/Random.h"

namespace Velmoor::App::Alphabet {

template <class T>
struct WeightItem {
  T Minigame{};
  float Weight = 0.0f;

  // `defaultMinigame` for no or an empty list; draws from the engine's random source.
  static T GetRandomStartMinigame(const std::vector<WeightItem>* weights, T defaultMinigame) {
    if (weights == nullptr || weights->empty()) return defaultMinigame;
    float total = 0.0f;
    for (const WeightItem& item : *weights) total += item.Weight;
    float r = Platform::Random::Range(0.0f, total);
    for (std::size_t i = 0; i + 1 < weights->size(); ++i) {
      r -= (*weights)[i].Weight;
      if (r <= 0.0f) return (*weights)[i].Minigame;
    }
    return weights->back().Minigame;
  }
  static T GetRandomStartMinigame(const std::vector<WeightItem>& weights, T defaultMinigame) {
    return GetRandomStartMinigame(&weights, defaultMinigame);
  }
};

// The two kinds add nothing, so they are the instances themselves.
using AlphabetStartGame = WeightItem<AlphabetLevelStartMinigame>;
using AlphabetObjectGame = WeightItem<AlphabetLevelObjectMinigame>;

}  // namespace Velmoor::App::Alphabet
