#pragma once
// The game-wide tuning the content carries: the tracing layer's stroke settings and the weights
// of the start and object mini-games.

#include <cstdint>
#include <vector>

#include "games/alphabet/WeightItem.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Alphabet {

struct AlphabetGeneralConfig {
  const Platform::Ref<Platform::Material>& LineMaterial() const noexcept { return _lineMaterial; }
  float MeshPointStep() const noexcept { return _meshPointStep; }
  std::int32_t MaxLinesCountPerLayer() const noexcept { return _maxLinesCountPerLayer; }
  const std::vector<AlphabetStartGame>& StartMinigameWeights() const noexcept {
    return _startMinigameWeights;
  }
  const std::vector<AlphabetObjectGame>& ObjectMinigameWeights() const noexcept {
    return _objectMinigameWeights;
  }

  // The document's fields.
  Platform::Ref<Platform::Material> _lineMaterial;
  float _meshPointStep = 2.0f;
  std::int32_t _maxLinesCountPerLayer = 1000;
  std::vector<AlphabetStartGame> _startMinigameWeights;
  std::vector<AlphabetObjectGame> _objectMinigameWeights;
};

}  // namespace Velmoor::App::Alphabet
