#pragma once
// An endless vertical column of tiles that covers a camera's view plus ExtraTiles beyond each
// edge. Each frame (after the updates) the window of tile indices the camera sees is laid out:
// an index without a tile gets a source drawn at random, avoiding its neighbours' sources where
// the choice allows, and a spare tile of that source (one outside the window) is moved there, or
// a new one is made. Tiles are never destroyed. Subclasses say how a tile is made, placed and
// named.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Zorbit {

template <class TTile, class TSource>
class VerticalTileGeneratorComponent : public Platform::MonoBehaviour {
 public:
  class Tile {
   public:
    Tile(TTile content, TSource source) : Content(std::move(content)), Source(std::move(source)) {}
    int Position = 0;
    TTile Content;
    TSource Source;
  };

  // Set on the template.
  std::vector<TSource> Tiles;
  Platform::Vector2 TileSize;
  int ExtraTiles = 0;

  void Init(Platform::Ref<Platform::Camera> camera) {
    _lastOffset = this->Transform()->Position().y;
    _cachedCamera = std::move(camera);
    LayOut();
  }

  float ScaledTileHeight() const { return TileSize.y / this->Transform()->LossyScale().y; }
  const std::vector<Tile>& CurrentTiles() const noexcept { return _currentTiles; }

  const Tile* TileAt(int index) const {
    for (const Tile& tile : _currentTiles)
      if (tile.Position == index) return &tile;
    return nullptr;
  }
  TSource SourceAt(int index) const {
    const Tile* tile = TileAt(index);
    return tile ? tile->Source : TSource{};
  }
  Tile CreateTile(const TSource& source, int index) {
    Tile tile(CreateInstance(source), source);
    MoveTileTo(tile, index);
    return tile;
  }
  void MoveTileTo(Tile& tile, int index) {
    tile.Position = index;
    SetY(tile.Content, ScaledTileHeight() * static_cast<float>(index));
    SetCaption(tile.Content, std::to_string(index));
  }

 protected:
  VerticalTileGeneratorComponent() = default;

  virtual void SetY(const TTile& content, float y) = 0;
  virtual TTile CreateInstance(const TSource& source) = 0;
  virtual void SetCaption(const TTile& content, const std::string& text) = 0;

  void LateUpdate() override { LayOut(); }

 private:
  void LayOut() {
    if (!_cachedCamera || Tiles.empty()) return;
    const float h = ScaledTileHeight();
    if (!(h > 0.0f) || !std::isfinite(h)) return;
    const float bottom = _cachedCamera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).y;
    const float top = _cachedCamera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}).y;
    const int shift =
        static_cast<int>(std::floor((_lastOffset - this->Transform()->Position().y) / h));
    const int first = static_cast<int>(std::floor(bottom / h)) - ExtraTiles + shift;
    const int last = static_cast<int>(std::ceil(top / h)) + ExtraTiles + shift;
    for (int i = first; i <= last; ++i) {
      if (TileAt(i)) continue;
      const TSource source = DrawSource(i);
      Tile* spare = nullptr;
      for (Tile& tile : _currentTiles) {
        if (tile.Position >= first && tile.Position <= last) continue;
        if (!(tile.Source == source)) continue;
        if (!spare || tile.Position < spare->Position) spare = &tile;
      }
      if (spare)
        MoveTileTo(*spare, i);
      else
        _currentTiles.push_back(CreateTile(source, i));
    }
  }

  // Uniform over the sources other than the neighbours' (as distinct values), or over all of
  // them when the neighbours would exclude every one.
  TSource DrawSource(int index) const {
    std::vector<TSource> excluded;
    for (int neighbour : {index - 1, index + 1})
      if (const Tile* tile = TileAt(neighbour))
        if (std::find(excluded.begin(), excluded.end(), tile->Source) == excluded.end())
          excluded.push_back(tile->Source);
    std::vector<TSource> candidates;
    for (const TSource& source : Tiles)
      if (std::find(candidates.begin(), candidates.end(), source) == candidates.end() &&
          std::find(excluded.begin(), excluded.end(), source) == excluded.end())
        candidates.push_back(source);
    if (excluded.size() >= Tiles.size() || candidates.empty()) candidates = Tiles;
    return candidates[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(candidates.size())))];
  }

  std::vector<Tile> _currentTiles;
  float _lastOffset = 0.0f;
  Platform::Ref<Platform::Camera> _cachedCamera;
};

}  // namespace Velmoor::App::Zorbit
