#pragma once
// One building site of the city: a touch area, a paved surface, foundation (ground) blocks in the
// ground, viewpoints for the camera, stand points for the machines, and decoration blocks of its
// own (it is a block host).
//
// Life of a placement, kept in its save record (keyed by ID): empty (no blueprint, a box stands
// on it) -> blueprint chosen (the city controller resets the record) -> pits dug
// (IsExcavatorCompleted, the blueprint's id stored, no box) -> pits filled
// (IsСoncreteMixerCompleted)
// -> building under construction (Blocks recorded) -> finished (Complited, CompletedOnce).
//
// Create rebuilds that state at city start: dug pits sit the excavator's DigDepth down, filled
// ones at ground level with the mixer's ConcreteMaterial, a started building shows its recorded
// blocks. A stored BlueprintIndex that no configured level has resets the placement to empty (a
// box, blueprints offered) and logs it: the record cannot be shown, and the site stays playable.

#include <cstdint>
#include <memory>
#include <vector>

#include "games/city/building/BuildingBlockHostBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Camera;
class Collider;
class Material;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Citylife {

class BuildingInformer;
class CityController;
class CitylifeLevelData;
class CitylifeSelectableLevel;
class GroundBlockBehaviour;

class BuildingPlacement final : public BuildingBlockHostBase {
 public:
  static constexpr float kBoxMoveDuration = 1.0f;
  static constexpr float kBoxHiddenHeight = -6.0f;

  // Start-of-city preparation from the stored record.
  void Create(CityController* cityController);
  // Surface hidden, the blueprint taken (SetBuilding); a given record is loaded.
  void Initialize(CityController* cityController, Platform::Ref<CitylifeSelectableLevel> blueprint,
                  std::shared_ptr<CitylifeLevelData> record);
  // Surface hidden; the blueprint and the controller remembered; the building camera off.
  void SetBuilding(CityController* cityController,
                   Platform::Ref<CitylifeSelectableLevel> blueprint);
  // Clones the blueprint's building under the placement (switched off, at its pose).
  void CreateBuilding();
  void Load(std::shared_ptr<CitylifeLevelData> record);
  void LoadBuilding(const std::shared_ptr<CitylifeLevelData>& record);
  // BlueprintIndex, Blocks and PlacementBlocks from the blueprint and both hosts.
  void SaveBuilding(CitylifeLevelData& record) const;
  // The box is made once (ConstructionBoxes when the record was used, else PlacementBoxes) and
  // reused.
  void CreateConstructionBox();
  // Destroys the building view.
  void Clear();
  void OnEntered();
  void OnExited();

  // Every active ground block below the placement.
  std::vector<Platform::Ref<GroundBlockBehaviour>> GroundBlocks() const;
  // Those listed by the current blueprint's building (none without a blueprint or building).
  std::vector<Platform::Ref<GroundBlockBehaviour>> GroundBlockForCurrentBuilding() const;

  // The surface's state as the crane game shows it.
  bool IsSurfaceShown() const;
  void SetSurfaceShown(bool shown);

  Platform::Vector3 ExcavatorWorldPosition() const;
  Platform::Quaternion ExcavatorWorldRotation() const;
  Platform::Vector3 ConcreteMixerWorldPosition() const;
  Platform::Quaternion ConcreteMixerWorldRotation() const;
  Platform::Vector3 CraneWorldPosition() const;
  Platform::Quaternion CraneWorldRotation() const;

  const Platform::Ref<CitylifeSelectableLevel>& SelectableLevel() const noexcept {
    return _selectableLevel;
  }
  const Platform::Ref<BuildingInformer>& BuildingInformerView() const noexcept {
    return _buildingInformer;
  }
  const std::shared_ptr<CitylifeLevelData>& LevelData() const noexcept { return _levelData; }
  void SetLevelData(std::shared_ptr<CitylifeLevelData> record) { _levelData = std::move(record); }
  CityController* City() const noexcept { return _cityController; }
  const Platform::Ref<Platform::GameObject>& ConstructionBox() const noexcept {
    return _constructionBox;
  }

  // The scene's fields.
  std::int32_t ID = 0;
  std::vector<std::int32_t> BlueprintIds;
  Platform::Ref<Platform::Collider> TouchCollider;
  Platform::Ref<Platform::Camera> BuildingCamera;
  Platform::Ref<Platform::Camera> ExcavatorCamera;
  Platform::Ref<Platform::Camera> ConcreteMixerCamera;
  Platform::Ref<Platform::Transform> ExcavatorPosition;
  Platform::Ref<Platform::Transform> ConcreteMixerPosition;
  Platform::Ref<Platform::Transform> CranePosition;
  Platform::Ref<Platform::GameObject> Surface;
  Platform::Ref<Platform::Material> SurfaceMaterial;
  Platform::Ref<Platform::Transform> ConstructionBoxPosition;

 protected:
  void OnDestroy() override;

 private:
  void MoveBox(float height, bool hideOnArrival);
  // The blueprint's building template (none without a blueprint or when it is missing).
  Platform::Ref<BuildingInformer> BuildingTemplate() const;

  Platform::Ref<CitylifeSelectableLevel> _selectableLevel;
  Platform::Ref<BuildingInformer> _buildingInformer;
  std::shared_ptr<CitylifeLevelData> _levelData;
  CityController* _cityController = nullptr;
  Platform::Ref<Platform::GameObject> _constructionBox;
  Platform::Tween _constructionBoxTween;
};

}  // namespace Velmoor::App::Citylife
