#pragma once
// An endless horizontal strip of tiles under a moving camera: every late frame, each cell of the
// view (plus ExtraTiles on each side; cells shift as the generator moves) that has no tile gets
// one: a source picked at random, avoiding the sources of its two neighbours while any other is
// left; a tile that left the window with that source is reused (the lowest position first),
// otherwise a new one is made. Tiles are never destroyed by the generator.
//
// GameObjectHorizontalTileGenerator tiles clones of scene-object templates;
// SceneHorizontalTileGenerator tiles copies of the root objects of scenes it loads additively
// (each scene once, shared by all its generators; unloaded when one of them is destroyed).

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/engine/assets/SceneReference.h"
#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class Camera;
class GameObject;
}  // namespace Platform

namespace Velmoor::Lib::TileGenerator {

namespace detail {
// The camera's view edges in world x, or false without a usable camera.
bool ViewEdges(const Platform::Ref<Platform::Camera>& camera, float& left, float& right);
Platform::Ref<Platform::Camera> FindCameraInScene(
    const Platform::Ref<Platform::GameObject>& object);
int RandomIndex(int count);
}  // namespace detail

template <class TTile, class TSource>
class HorizontalTileGenerator : public Platform::MonoBehaviour {
 public:
  class Tile {
   public:
    Tile(TTile content, TSource source) : Content(std::move(content)), Source(std::move(source)) {}
    int Position = 0;
    TTile Content;
    TSource Source;
  };

  std::vector<TSource> Tiles;
  Platform::Vector2 TileSize;
  int ExtraTiles = 0;

  void Init(Platform::Ref<Platform::Camera> targetCamera) {
    _lastOffset = Transform()->Position().x;
    _cachedCamera = std::move(targetCamera);
    Layout();
  }
  float ScaledTileWidth() const { return TileSize.x / Transform()->LossyScale().x; }
  const Tile* TileAt(int cellIndex) const {
    for (const auto& tile : _currentTiles)
      if (tile->Position == cellIndex) return tile.get();
    return nullptr;
  }
  std::optional<TSource> SourceAt(int cellIndex) const {
    const Tile* tile = TileAt(cellIndex);
    return tile != nullptr ? std::optional<TSource>(tile->Source) : std::nullopt;
  }
  const std::vector<std::shared_ptr<Tile>>& CurrentTiles() const noexcept { return _currentTiles; }

 protected:
  HorizontalTileGenerator() = default;

  virtual void SetX(const TTile& content, float x) = 0;
  virtual TTile CreateInstance(const TSource& source) = 0;
  virtual void SetCaption(const TTile& content, const std::string& addName) = 0;
  // Source identity (scene references compare by path).
  virtual bool Same(const TSource& a, const TSource& b) const = 0;

  void Awake() override {
    _lastOffset = Transform()->Position().x;
    Layout();
  }
  void LateUpdate() override { Layout(); }

  Tile* CreateTile(const std::optional<TSource>& source, int position) {
    if (!source) return nullptr;
    auto tile = std::make_shared<Tile>(CreateInstance(*source), *source);
    MoveTileTo(*tile, position);
    _currentTiles.push_back(tile);
    return tile.get();
  }
  void MoveTileTo(Tile& tile, int position) {
    tile.Position = position;
    SetX(tile.Content, ScaledTileWidth() * static_cast<float>(position));
    SetCaption(tile.Content, std::to_string(position));
  }

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);

  void Layout() {
    if (!_cachedCamera) {
      _cachedCamera = detail::FindCameraInScene(GameObject());
      if (!_cachedCamera) return;
    }
    float viewLeft = 0, viewRight = 0;
    if (!detail::ViewEdges(_cachedCamera, viewLeft, viewRight)) return;
    const float width = ScaledTileWidth();
    if (!(std::abs(width) > 0.0f) || !std::isfinite(width)) return;
    const int shift =
        static_cast<int>(std::floor((_lastOffset - Transform()->Position().x) / width));
    const int left = static_cast<int>(std::floor(viewLeft / width)) - ExtraTiles + shift;
    const int right = static_cast<int>(std::ceil(viewRight / width)) + ExtraTiles + shift;
    for (int d = left; d <= right; ++d) {
      if (TileAt(d) != nullptr) continue;
      const std::optional<TSource> pick = Pick(d);
      if (!pick) continue;
      Tile* reused = nullptr;
      for (const auto& tile : _currentTiles) {
        if (tile->Position >= left && tile->Position <= right) continue;
        if (!Same(tile->Source, *pick)) continue;
        if (reused == nullptr || tile->Position < reused->Position) reused = tile.get();
      }
      if (reused != nullptr) {
        MoveTileTo(*reused, d);
      } else {
        CreateTile(pick, d);
      }
    }
  }

  // Uniform among the distinct sources not beside the cell while fewer are excluded than there
  // are sources; otherwise among all.
  std::optional<TSource> Pick(int cell) const {
    std::vector<TSource> excluded;
    for (const int n : {cell - 1, cell + 1}) {
      if (const Tile* tile = TileAt(n)) excluded.push_back(tile->Source);
    }
    if (Tiles.empty()) return std::nullopt;
    if (excluded.size() >= Tiles.size())
      return Tiles[static_cast<std::size_t>(detail::RandomIndex(static_cast<int>(Tiles.size())))];
    std::vector<TSource> left;
    for (const TSource& source : Tiles) {
      auto same = [&](const TSource& other) { return Same(source, other); };
      if (std::any_of(excluded.begin(), excluded.end(), same)) continue;
      if (std::any_of(left.begin(), left.end(), same)) continue;
      left.push_back(source);
    }
    if (left.empty()) return std::nullopt;
    return left[static_cast<std::size_t>(detail::RandomIndex(static_cast<int>(left.size())))];
  }

  std::vector<std::shared_ptr<Tile>> _currentTiles;
  float _lastOffset = 0.0f;
  Platform::Ref<Platform::Camera> _cachedCamera;
};

using GameObjectRef = Platform::Ref<Platform::GameObject>;

class GameObjectHorizontalTileGenerator
    : public HorizontalTileGenerator<GameObjectRef, GameObjectRef> {
 public:
  GameObjectHorizontalTileGenerator() = default;

 protected:
  void SetX(const GameObjectRef& content, float x) override;
  GameObjectRef CreateInstance(const GameObjectRef& source) override;
  void SetCaption(const GameObjectRef& content, const std::string& addName) override;
  bool Same(const GameObjectRef& a, const GameObjectRef& b) const override { return a == b; }
};

class SceneHorizontalTileGenerator
    : public HorizontalTileGenerator<GameObjectRef, Quarn::Engine::SceneReference> {
 public:
  SceneHorizontalTileGenerator() = default;

  // The number of scene loads still pending, after each load.
  Base::Event<int>& OnSceneLoaded() { return _onSceneLoaded; }
  // The scenes loaded for tiles, by path, shared by every scene generator.
  static std::map<std::string, Platform::Scene>& LoadedTiles();

  GameObjectRef CreateTile(Platform::Scene scene);

 protected:
  void SetX(const GameObjectRef& content, float x) override;
  GameObjectRef CreateInstance(const Quarn::Engine::SceneReference& source) override;
  void SetCaption(const GameObjectRef& content, const std::string& addName) override;
  bool Same(const Quarn::Engine::SceneReference& a,
            const Quarn::Engine::SceneReference& b) const override {
    return a.Path() == b.Path();
  }
  void OnDestroy() override;

 private:
  Base::Event<int> _onSceneLoaded;
  int _sceneLoadCounter = 0;
};

}  // namespace Velmoor::Lib::TileGenerator
