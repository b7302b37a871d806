/*
 * Gives the template's layout its camera edges and random index, and the two concrete generators
 * their ways to create, place and name content. A cloned template is complete at once, while a
 * scene tile may start as an empty object that is filled when its scene arrives. Loaded scenes sit
 * in one static map shared by all scene generators, and their switched-off roots serve as
 * originals to clone.
 */
#include "framework/engine/scene/HorizontalTileGenerator.h"

#include "base/Errors.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/SceneLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Velmoor::Lib::TileGenerator {

namespace detail {

bool ViewEdges(const Platform::Ref<Platform::Camera>& camera, float& left, float& right) {
  if (!camera) return false;
  left = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).x;
  right = camera->ViewportToWorldPoint({1.0f, 1.0f, 1.0f}).x;
  return true;
}

Platform::Ref<Platform::Camera> FindCameraInScene(
    const Platform::Ref<Platform::GameObject>& object) {
  const Platform::Scene scene = object->Scene();
  // Without a camera Layout does nothing and asks again in the next late frame.
  if (!scene.IsLoaded()) return nullptr;
  return Velmoor::Lib::Extensions::Extensions::TryFindInScene<Platform::Camera>(scene);
}

// The result indexes a list directly, so Pick returns before calling this for an empty one.
int RandomIndex(int count) { return Platform::Random::Range(0, count); }

}  // namespace detail

namespace {

// Local x = x / the content's world scale x; local y and z kept.
void SetLocalX(const GameObjectRef& content, float x) {
  Platform::Vector3 local = content->Transform()->LocalPosition();
  // Undoes the content's own scale: an x of 12 at a world scale of 2 is stored as 6.
  local.x = x / content->Transform()->LossyScale().x;
  content->Transform()->SetLocalPosition(local);
}

}  // namespace

void GameObjectHorizontalTileGenerator::SetX(const GameObjectRef& content, float x) {
  SetLocalX(content, x);
}

GameObjectRef GameObjectHorizontalTileGenerator::CreateInstance(const GameObjectRef& source) {
  return Quarn::Engine::EngineUtil::Clone(source, Transform());
}

void GameObjectHorizontalTileGenerator::SetCaption(const GameObjectRef& content,
                                                   const std::string& addName) {
  content->SetName("->" + addName);
  // Runs on each placement, reuse included, so the tile placed last is also the last sibling.
  content->Transform()->SetAsLastSibling();
}

std::map<std::string, Platform::Scene>& SceneHorizontalTileGenerator::LoadedTiles() {
  static std::map<std::string, Platform::Scene> loaded;
  return loaded;
}

GameObjectRef SceneHorizontalTileGenerator::CreateTile(Platform::Scene scene) {
  GameObjectRef tile = Platform::GameObject::Create(scene.Name());
  tile->Transform()->SetParent(Transform(), true);
  for (const GameObjectRef& root : scene.GetRootGameObjects()) {
    // The originals are switched off after loading, so each copy has to be switched on.
    Quarn::Engine::EngineUtil::Clone(root, tile->Transform())->SetActive(true);
  }
  return tile;
}

void SceneHorizontalTileGenerator::SetX(const GameObjectRef& content, float x) {
  SetLocalX(content, x);
}

GameObjectRef SceneHorizontalTileGenerator::CreateInstance(
    const Quarn::Engine::SceneReference& source) {
  const std::string& path = source.Path();
  if (path.empty()) throw Base::ArgumentNullException("source");
  if (const auto found = LoadedTiles().find(path); found != LoadedTiles().end()) {
    return CreateTile(found->second);
  }
  GameObjectRef tile = Platform::GameObject::Create(path);
  tile->Transform()->SetParent(Transform(), false);
  // Counted before the load starts, so the callback's decrement has its match however soon it
  // runs.
  ++_sceneLoadCounter;
  Platform::Ref<SceneHorizontalTileGenerator> self(this);
  Quarn::Engine::SceneLoader::Instance()->LoadScene(
      path, [self, tile, path](Platform::Scene scene) {
        LoadedTiles().emplace(path, scene);
        for (const GameObjectRef& root : scene.GetRootGameObjects()) {
          // The tile or the generator may be gone when the scene arrives, so each is tested before
          // use. The copy is made before the original is switched off.
          if (tile) Quarn::Engine::EngineUtil::Clone(root, tile->Transform())->SetActive(true);
          root->SetActive(false);
        }
        if (!self) return;
        --self->_sceneLoadCounter;
        self->_onSceneLoaded.Raise(self->_sceneLoadCounter);
      });
  return tile;
}

void SceneHorizontalTileGenerator::SetCaption(const GameObjectRef& content,
                                              const std::string& addName) {
  content->SetName("->" + addName);
}

// Destroying one generator empties the map for all of them, so another one's next new tile loads
// its scene again.
void SceneHorizontalTileGenerator::OnDestroy() {
  for (const auto& [path, scene] : LoadedTiles()) {
    if (scene.IsLoaded()) Platform::SceneManager::UnloadSceneAsync(scene);
  }
  LoadedTiles().clear();
}

}  // namespace Velmoor::Lib::TileGenerator
