/*
 * Manages one building site in the city, from an empty plot with a box on it to a finished
 * building. Create reads the saved record and either restores the stage it describes or sets up an
 * empty site; SaveBuilding writes the blueprint and blocks back. The building itself is cloned
 * from the blueprint's template on demand and held until Clear. OnEntered and OnExited lower and
 * raise the box as the player comes and goes, sharing one tween. The record, the blueprint and the
 * clone are separate pieces of state, and any of them may be empty.
 */
#include "games/city/building/BuildingPlacement.h"

#include <algorithm>
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "games/city/CitylifeGameState.h"
#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/CitylifeStateData.h"
#include "games/city/building/BuildingInformer.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/building/detail/CityAccess.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Citylife {

using Quarn::LogUtil;

namespace {

// Null when the city has no game state or the state has no level storage, so callers test the
// result.
std::shared_ptr<CitylifeLevelData> RecordOf(const CityController* city, std::int32_t id) {
  auto state = detail::StateOf(city);
  auto storage = state ? state->LevelStorage() : nullptr;
  return storage ? storage->Get(id) : nullptr;
}

void SetSharedMaterialOf(const Platform::Ref<GroundBlockBehaviour>& block,
                         const Platform::Ref<Platform::Material>& material) {
  for (const auto& renderer : block->GetComponentsInChildren<Platform::Renderer>(true)) {
    // Every material slot gets the same material while the slot count is kept: a renderer with
    // three slots gets three entries. One with none still gets one, so that the material is
    // applied at all.
    std::vector<Platform::Ref<Platform::Material>> materials(
        std::max<std::size_t>(1, renderer->SharedMaterials().size()), material);
    renderer->SetSharedMaterials(std::move(materials));
  }
}

}  // namespace

void BuildingPlacement::Create(CityController* cityController) {
  _cityController = cityController;
  std::shared_ptr<CitylifeLevelData> record = RecordOf(cityController, ID);
  // Nothing was chosen here yet. A negative BlueprintIndex stands for "none", so 0 is a valid
  // blueprint ID.
  if (!record || record->BlueprintIndex < 0) {
    Initialize(cityController, nullptr, nullptr);
    SetUnconstructedState();
    CreateConstructionBox();
    return;
  }
  if (auto blueprint = detail::BlueprintById(cityController, record->BlueprintIndex)) {
    Initialize(cityController, blueprint, record);
    return;
  }
  // No level can show what the record says was built here: the site starts again empty, so
  // that it stays playable (the record is rewritten with the next save).
  LogUtil::LogError(*this, "Placement " + std::to_string(ID) + " stores the blueprint " +
                               std::to_string(record->BlueprintIndex) +
                               ", which no level has; the placement starts empty");
  // Must come before Complited is cleared. A record with Complited true and CompletedOnce false
  // leaves here with the two swapped, so CitylifeSkillExercise still counts the placement.
  if (record->Complited) record->CompletedOnce = true;
  record->Complited = false;
  record->BlueprintIndex = -1;
  record->IsExcavatorCompleted = false;
  record->IsConcreteMixerCompleted = false;
  record->Blocks.reset();
  record->PlacementBlocks.reset();
  Initialize(cityController, nullptr, nullptr);
  // Initialize was given no record and so did not keep one; the reset record is attached by hand.
  _levelData = record;
  SetUnconstructedState();
  CreateConstructionBox();
}

void BuildingPlacement::Initialize(CityController* cityController,
                                   Platform::Ref<CitylifeSelectableLevel> blueprint,
                                   std::shared_ptr<CitylifeLevelData> record) {
  SetSurfaceShown(false);
  SetBuilding(cityController, std::move(blueprint));
  if (record) Load(std::move(record));
}

// Only switches the blueprint. A building already cloned stays in place, and CreateBuilding will
// not replace it until Clear has dropped it.
void BuildingPlacement::SetBuilding(CityController* cityController,
                                    Platform::Ref<CitylifeSelectableLevel> blueprint) {
  SetSurfaceShown(false);
  _selectableLevel = std::move(blueprint);
  _cityController = cityController;
  if (BuildingCamera) BuildingCamera->GameObject()->SetActive(false);
}

// Loads through the blueprint on each call and returns the template's own component, not a clone.
// Empty when no blueprint is chosen, the load fails or the object carries no BuildingInformer.
Platform::Ref<BuildingInformer> BuildingPlacement::BuildingTemplate() const {
  if (!_selectableLevel) return {};
  Platform::Ref<Platform::GameObject> building = _selectableLevel->LoadBuildingTemplate();
  return building ? building->GetComponent<BuildingInformer>() : Platform::Ref<BuildingInformer>();
}

void BuildingPlacement::CreateBuilding() {
  // At most one clone exists at a time, so repeated calls are harmless.
  if (_buildingInformer) return;
  Platform::Ref<BuildingInformer> buildingTemplate = BuildingTemplate();
  if (!buildingTemplate) {
    LogUtil::LogError(*this, "Placement " + std::to_string(ID) + " has no building to create");
    return;
  }
  _buildingInformer = Platform::Object::Instantiate(buildingTemplate, Transform(), false);
  // The clone starts hidden; the caller decides when to show it, as LoadBuilding does.
  _buildingInformer->GameObject()->SetActive(false);
  _buildingInformer->Transform()->SetPosition(Transform()->Position());
  _buildingInformer->Transform()->SetRotation(Transform()->Rotation());
}

// Restores the furthest stage reached. The mixer flag is tested first because it stands for a
// later stage than the excavator flag: with the mixer done LoadBuilding takes over, with only the
// excavator done the pits are shown dug, and with neither the blocks are just set unconstructed.
// The record must not be null.
void BuildingPlacement::Load(std::shared_ptr<CitylifeLevelData> record) {
  _levelData = std::move(record);
  if (_levelData->IsConcreteMixerCompleted) {
    LoadBuilding(_levelData);
    return;
  }
  SetUnconstructedState();
  if (!_levelData->IsExcavatorCompleted) return;
  const std::optional<float> digDepth = detail::DigDepthOf(_cityController);
  if (!digDepth) {
    LogUtil::LogError(*this, "No excavator is configured: the dug pits cannot be shown");
    return;
  }
  // Measured from the stored initial position rather than the current one, so loading twice does
  // not dig twice as deep. With a depth of 2, a block that began at y = 0 ends at -2.
  for (const auto& block : GroundBlockForCurrentBuilding())
    block->Transform()->SetPosition(block->InitialPosition() -
                                    Platform::Vector3(0.0f, *digDepth, 0.0f));
}

void BuildingPlacement::LoadBuilding(const std::shared_ptr<CitylifeLevelData>& record) {
  // A present list, even an empty one, means the crane stage was saved. An absent one means the
  // concrete was poured but no building was saved yet, and the code below shows just the filled
  // pits.
  if (record->Blocks) {
    CreateBuilding();
    SetSurfaceShown(true);
    if (!_buildingInformer) return;
    _buildingInformer->GameObject()->SetActive(true);
    _buildingInformer->SetConstructed();
    _buildingInformer->Load(record->Blocks, detail::RootOf(_cityController).get());
    // Qualified because this class's own Load takes a record and hides the base's. This call
    // restores the placement's decorations, the one above the building's blocks.
    BuildingBlockHostBase::Load(record->PlacementBlocks, detail::RootOf(_cityController).get());
    return;
  }
  SetUnconstructedState();
  if (!detail::HasConcreteMixer(_cityController)) {
    LogUtil::LogError(*this, "No concrete mixer is configured: the filled pits cannot be shown");
    return;
  }
  const Platform::Ref<Platform::Material> concrete = detail::ConcreteMaterialOf(_cityController);
  for (const auto& block : GroundBlockForCurrentBuilding()) {
    // Resets the block before its material is replaced by the concrete, in this order so that the
    // reset cannot undo the new material.
    block->ResetState();
    SetSharedMaterialOf(block, concrete);
  }
}

// The blueprint and the building's blocks are written only when they exist here, so a save without
// a cloned building leaves the record's earlier Blocks alone. PlacementBlocks is overwritten each
// time.
void BuildingPlacement::SaveBuilding(CitylifeLevelData& record) const {
  if (_selectableLevel) record.BlueprintIndex = _selectableLevel->ID();
  if (_buildingInformer) record.Blocks = _buildingInformer->Save();
  record.PlacementBlocks = Save();
}

void BuildingPlacement::CreateConstructionBox() {
  if (_constructionBox) return;
  auto city = detail::CityViewOf(_cityController);
  if (!city) return;
  std::shared_ptr<CitylifeLevelData> record = RecordOf(_cityController, ID);
  // A site where some mini-game was played gets a box from the construction set, an untouched or
  // unrecorded one from the placement set.
  const auto& boxes = record && record->WasUsed ? city->ConstructionBoxes : city->PlacementBoxes;
  if (boxes.empty()) {
    LogUtil::LogError(*this, "The city has no box for placement " + std::to_string(ID));
    return;
  }
  const auto& boxTemplate =
      boxes[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(boxes.size())))];
  if (!boxTemplate) return;
  // The box hangs under the city, not under this placement, so it does not move or get hidden with
  // it.
  _constructionBox = Platform::Object::Instantiate(boxTemplate, city->Transform(), false);
  auto at = ConstructionBoxPosition ? ConstructionBoxPosition : Transform();
  _constructionBox->Transform()->SetPosition(at->Position());
  _constructionBox->Transform()->SetRotation(at->Rotation());
}

void BuildingPlacement::Clear() {
  if (_buildingInformer) Platform::Object::Destroy(_buildingInformer->GameObject());
  // Emptied so that the next CreateBuilding makes a fresh clone instead of returning early.
  _buildingInformer = nullptr;
}

void BuildingPlacement::MoveBox(float height, bool hideOnArrival) {
  // Any earlier move is stopped first, so that two tweens never pull the box to different heights.
  _constructionBoxTween.Kill();
  if (!_constructionBox) return;
  _constructionBoxTween =
      Platform::Tweens::MoveY(_constructionBox->Transform(), height, kBoxMoveDuration);
  if (hideOnArrival) {
    // The callback holds the box itself and not the placement, and checks that the box still
    // exists when the move ends.
    Platform::Ref<Platform::GameObject> box = _constructionBox;
    _constructionBoxTween.OnComplete([box] {
      if (box) box->SetActive(false);
    });
  }
}

void BuildingPlacement::OnEntered() {
  // The site takes no touches of its own while the player is inside it; OnExited turns the
  // collider back on.
  if (TouchCollider) TouchCollider->SetEnabled(false);
  MoveBox(kBoxHiddenHeight, true);
}

void BuildingPlacement::OnExited() {
  if (TouchCollider) TouchCollider->SetEnabled(true);
  std::shared_ptr<CitylifeLevelData> record = RecordOf(_cityController, ID);
  // Once the ground is dug the box does not come back. The collider was enabled above, so the site
  // can still be entered.
  if (record && record->IsExcavatorCompleted) return;
  CreateConstructionBox();
  if (!_constructionBox) return;
  // A descent still running from OnEntered would hide the box on arrival, so it is stopped before
  // the box is shown again.
  _constructionBoxTween.Kill();
  _constructionBox->SetActive(true);
  MoveBox(0.0f, false);
}

std::vector<Platform::Ref<GroundBlockBehaviour>> BuildingPlacement::GroundBlocks() const {
  return GetComponentsInChildren<GroundBlockBehaviour>();
}

// Picks the placement's ground blocks whose ID the building lists. The template is asked first and
// the clone is the fallback, so this works before CreateBuilding. The result follows the order of
// GroundBlocks, not of the ID list, and is empty without a building.
std::vector<Platform::Ref<GroundBlockBehaviour>> BuildingPlacement::GroundBlockForCurrentBuilding()
    const {
  std::vector<Platform::Ref<GroundBlockBehaviour>> blocks;
  Platform::Ref<BuildingInformer> building = BuildingTemplate();
  if (!building) building = _buildingInformer;
  if (!building) return blocks;
  const auto& ids = building->GroundBlocksIndexes;
  for (const auto& block : GroundBlocks())
    if (std::find(ids.begin(), ids.end(), block->ID) != ids.end()) blocks.push_back(block);
  return blocks;
}

bool BuildingPlacement::IsSurfaceShown() const { return Surface && Surface->ActiveSelf(); }

void BuildingPlacement::SetSurfaceShown(bool shown) {
  if (Surface) Surface->SetActive(shown);
}

namespace {
// A site that sets no separate spot for a machine uses its own transform, so the getters below
// always have a pose to return.
Platform::Vector3 PositionOf(const Platform::Ref<Platform::Transform>& at,
                             const Platform::Ref<Platform::Transform>& fallback) {
  return (at ? at : fallback)->Position();
}
Platform::Quaternion RotationOf(const Platform::Ref<Platform::Transform>& at,
                                const Platform::Ref<Platform::Transform>& fallback) {
  return (at ? at : fallback)->Rotation();
}
}  // namespace

Platform::Vector3 BuildingPlacement::ExcavatorWorldPosition() const {
  return PositionOf(ExcavatorPosition, Transform());
}
Platform::Quaternion BuildingPlacement::ExcavatorWorldRotation() const {
  return RotationOf(ExcavatorPosition, Transform());
}
Platform::Vector3 BuildingPlacement::ConcreteMixerWorldPosition() const {
  return PositionOf(ConcreteMixerPosition, Transform());
}
Platform::Quaternion BuildingPlacement::ConcreteMixerWorldRotation() const {
  return RotationOf(ConcreteMixerPosition, Transform());
}
Platform::Vector3 BuildingPlacement::CraneWorldPosition() const {
  return PositionOf(CranePosition, Transform());
}
Platform::Quaternion BuildingPlacement::CraneWorldRotation() const {
  return RotationOf(CranePosition, Transform());
}

// The box belongs to the city and can outlast this placement, so its tween is stopped here
// explicitly.
void BuildingPlacement::OnDestroy() { _constructionBoxTween.Kill(); }

}  // namespace Velmoor::App::Citylife
