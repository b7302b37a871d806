#pragma once
// Spawning clones of templates:
// - SpawnSystem places a SpawnInfo's templates at the points of its layout (template i at point
//   i, the surplus of either left out), or templates at explicit local positions, under its
//   container (its own child "<name>Container" unless one is set).
// - SpawnHelper clones its template at its own position as its child; SpawnOnClick clones it
//   where the primary pointer taps (z its own); both remove the clone after its life time in
//   unscaled time.

#include <string>
#include <vector>

#include "framework/core/utilities/Pair.h"
#include "framework/engine/assets/ParentAsset.h"
#include "framework/engine/scene/SceneTypes.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Velmoor::Lib::Spawning {

// Local positions in the container; its text form is its name.
class SpawnLayout : public ScriptableObjects::ChildAsset {
 public:
  SpawnLayout() = default;
  const std::vector<Platform::Vector3>& Points() const noexcept { return _points; }
  std::string ToString() const { return Name(); }

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  std::vector<Platform::Vector3> _points;
};

class SpawnSystemData : public ScriptableObjects::ParentAsset<SpawnLayout> {
 public:
  static constexpr const char* Filename = "SpawnSystemData";
  static constexpr const char* Menuname = "Velmoor/Spawning/Spawn System Data";
  static constexpr const char* DefaultChildNameText = "New Layout";

  SpawnSystemData() = default;
  std::string DefaultChildName() const override { return DefaultChildNameText; }
};

struct SpawnInfo {
  Platform::Ref<SpawnLayout> Layout;
  std::vector<Platform::Ref<Platform::GameObject>> Prefabs;

  bool ContainsNullPrefabs() const;
};

class SpawnSystem : public Platform::MonoBehaviour {
 public:
  using Placed = std::vector<Platform::Ref<Platform::GameObject>>;
  SpawnSystem() = default;

  Platform::Ref<Spawning::SpawnSystemData> SpawnSystemData() const noexcept { return _data; }
  Platform::Ref<Platform::Transform> Container() const noexcept { return _container; }

  // Base::ArgumentNullException("info") for none; Base::InvalidOperationException without a
  // layout. Clearing is deferred to the end of the frame.
  Placed Load(const SpawnInfo* info, bool randomizePoints, bool destroyChildren);
  Placed Load(const SpawnInfo* info, bool destroyChildren) {
    return Load(info, false, destroyChildren);
  }
  Placed Load(
      const std::vector<Quarn::Pair<Platform::Ref<Platform::GameObject>, Platform::Vector3>>&
          prefabsWithPosition,
      bool destroyChildren);
  void ClearContainer();

 protected:
  void Awake() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Ref<Platform::GameObject> Place(const Platform::Ref<Platform::GameObject>& prefab,
                                            const Platform::Vector3& localPosition);

  Platform::Ref<Spawning::SpawnSystemData> _data;
  Platform::Ref<Platform::Transform> _container;
};

}  // namespace Velmoor::Lib::Spawning

namespace Velmoor::Lib::Util {

class SpawnHelper : public Platform::MonoBehaviour {
 public:
  SpawnHelper() = default;
  void Spawn();

 protected:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  // Deactivates and destroys the clone after the life time, if it still exists.
  void RemoveLater(const Platform::Ref<Platform::GameObject>& clone) const;

  Platform::Ref<Platform::GameObject> _prefab;
  float _spawnObjectLifeTime = 1.0f;
};

class SpawnOnClick : public SpawnHelper, public Platform::IPointerClickHandler {
 public:
  SpawnOnClick() = default;
  void OnPointerClick(Platform::PointerEventData& eventData) override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::InspectorEvent<> _onClick;
};

}  // namespace Velmoor::Lib::Util
