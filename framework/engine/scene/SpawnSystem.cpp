/*
 * Creates clones of templates, places them under a parent and, for the helpers, schedules their
 * removal. Both SpawnSystem::Load overloads clear the container if asked, then go through Place
 * for each clone; the two helpers share RemoveLater.
 */
#include "framework/engine/scene/SpawnSystem.h"

#include <algorithm>
#include <numeric>

#include "base/Errors.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Lib::Spawning {

using GameObjectRef = Platform::Ref<Platform::GameObject>;
using Platform::Vector3;

// Load does not call this; a caller that wants to rule out empty entries has to ask first.
bool SpawnInfo::ContainsNullPrefabs() const {
  return std::any_of(Prefabs.begin(), Prefabs.end(), [](const GameObjectRef& p) { return !p; });
}

void SpawnSystem::Awake() {
  if (_container) return;
  GameObjectRef container = Platform::GameObject::Create(GameObject()->Name() + "Container");
  _container = container->Transform();
  _container->SetParent(Transform(), false);
}

GameObjectRef SpawnSystem::Place(const GameObjectRef& prefab, const Vector3& localPosition) {
  GameObjectRef clone = Quarn::Engine::EngineUtil::Clone(prefab, _container);
  clone->Transform()->SetLocalPosition(localPosition);
  return clone;
}

SpawnSystem::Placed SpawnSystem::Load(const SpawnInfo* info, bool randomizePoints,
                                      bool destroyChildren) {
  // Both checks come before clearing, so a rejected call leaves the present children alone.
  if (info == nullptr) throw Base::ArgumentNullException("info");
  if (!info->Layout) {
    throw Base::InvalidOperationException("Layout wasn't selected for provided SpawnInfo");
  }
  if (destroyChildren) ClearContainer();
  // A copy, because the shuffle below must not reorder the points of the shared layout asset.
  std::vector<Vector3> points = info->Layout->Points();
  if (randomizePoints) {
    // Shuffles by sorting on random keys: points A, B, C with keys 7, 3, 5 become B, C, A. Equal
    // keys keep their layout order.
    std::vector<std::pair<int, Vector3>> keyed;
    keyed.reserve(points.size());
    for (const Vector3& p : points) keyed.emplace_back(Platform::Random::Range(0, 2147483647), p);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = keyed[i].second;
  }
  Placed placed;
  // With 5 points and 3 templates, 3 clones are placed; when randomized, the shuffle also decides
  // which 3 points are used.
  const std::size_t count = std::min(points.size(), info->Prefabs.size());
  for (std::size_t i = 0; i < count; ++i) placed.push_back(Place(info->Prefabs[i], points[i]));
  return placed;
}

SpawnSystem::Placed SpawnSystem::Load(
    const std::vector<Quarn::Pair<GameObjectRef, Vector3>>& prefabsWithPosition,
    bool destroyChildren) {
  if (destroyChildren) ClearContainer();
  Placed placed;
  for (const auto& pair : prefabsWithPosition) placed.push_back(Place(pair.A, pair.B));
  return placed;
}

void SpawnSystem::ClearContainer() {
  // Needs _container, so it must be set or Awake must have run.
  Quarn::Engine::EngineUtil::DestroyAllChildren(_container->GameObject());
}

}  // namespace Velmoor::Lib::Spawning

namespace Velmoor::Lib::Util {

using GameObjectRef = Platform::Ref<Platform::GameObject>;

void SpawnHelper::RemoveLater(const GameObjectRef& clone) const {
  Platform::Tweens::DelayedCall(_spawnObjectLifeTime, [clone] {
    // The clone may have been destroyed during the delay, for instance along with its parent.
    if (!clone) return;
    // Hides the clone at once, since destruction may only take effect later.
    clone->SetActive(false);
    Platform::Object::Destroy(clone);
  });
}

void SpawnHelper::Spawn() {
  GameObjectRef clone = Quarn::Engine::EngineUtil::Clone(_prefab);
  clone->Transform()->SetPosition(Transform()->Position());
  clone->Transform()->SetParent(Transform(), true);
  RemoveLater(clone);
}

void SpawnOnClick::OnPointerClick(Platform::PointerEventData& eventData) {
  if (!IsPrimaryPointer(eventData)) return;
  GameObjectRef clone = Quarn::Engine::EngineUtil::Clone(_prefab);
  clone->Transform()->SetParent(Transform(), true);
  // Without a press camera the clone is not moved to the tap.
  if (const Platform::Ref<Platform::Camera> camera = eventData.PressEventCamera()) {
    const Platform::Vector3 world =
        camera->ScreenToWorldPoint({eventData.Position().x, eventData.Position().y, 0.0f});
    clone->Transform()->SetPosition({world.x, world.y, Transform()->Position().z});
  }
  RemoveLater(clone);
  // Raised last, so listeners find the clone already placed and its removal scheduled.
  _onClick.Invoke();
}

}  // namespace Velmoor::Lib::Util
