/*
 * Carries the groundwork games' requests to the city controller, its view, the level storage and
 * single ground blocks. The functions keep nothing between calls: each looks up what it needs from
 * the city or block it is given, tests every step for null and gives up quietly or returns an
 * empty result. Camera requests reach the view through ViewOf, record writes reach the storage
 * through LevelStorageOf, and material access goes through BlockRenderer.
 */
#include "games/city/groundworks/detail/GroundworksCity.h"

#include "framework/core/logging/LogUtil.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeGameState.h"
#include "games/city/CitylifeStateData.h"
#include "games/city/ICitylifeNeighbours.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "games/city/groundworks/ExcavatorCitylifeMinigameInformer.h"
#include "games/city/world/CitylifeViewController.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Velmoor::App::Citylife::detail {

using Platform::Ref;

namespace {

Ref<CityInformer> ViewOf(CityController* city) {
  return city ? city->Informer() : Ref<CityInformer>();
}

std::shared_ptr<CitylifeLevelStorage> LevelStorageOf(CityController* city) {
  const auto state = city ? city->GameState() : nullptr;
  return state ? state->LevelStorage() : nullptr;
}

// A renderer on the block's own object wins over one in its children. Reading and replacing the
// material both come through here, so they address the same renderer.
Ref<Platform::Renderer> BlockRenderer(const Ref<GroundBlockBehaviour>& block) {
  if (!block) return {};
  if (auto own = block->GetComponent<Platform::Renderer>()) return own;
  return block->GetComponentInChildren<Platform::Renderer>(true);
}

}  // namespace

// The pointer to member lets the caller name which flag of the state record counts for its story,
// so one function serves several flags.
void PlayGroundworksStory(CityController* city, const MiniGameConfig& entry,
                          bool CitylifeStateData::*shownFlag) {
  if (!city) return;
  const auto state = city->StateData();
  const bool first = state && !((*state).*shownFlag);
  // The flag is set and flushed before the story starts, so a story broken off halfway still
  // counts as shown.
  if (first) {
    (*state).*shownFlag = true;
    city->FlushState();
  }
  // Without a state record `first` is false, so the story is asked for as a repeat.
  city->PlayStory(entry, first);
}

void StopGroundworksStory(CityController* city) {
  if (city) city->StopStory();
}

void SetCityCameraDrag(CityController* city, bool enabled) {
  const auto view = ViewOf(city);
  if (view && view->DragCameraCollider) view->DragCameraCollider->SetEnabled(enabled);
}

void FlyCityCameraTo(CityController* city, const Ref<Platform::Camera>& camera, float duration) {
  if (const auto view = ViewOf(city); view && camera) view->FlyToCamera(camera, duration);
}

void FlyCityCameraToBuilding(CityController* city, const Ref<BuildingPlacement>& placement,
                             float duration) {
  if (const auto view = ViewOf(city); view && placement)
    view->ZoomPlacement(placement, duration, false);
}

void ShowNextMinigame(CityController* city, const Ref<BuildingPlacement>& placement) {
  if (!city) return;
  if (const auto screen = city->ViewController()) screen->CommandShowMinigamesOrStartOne(placement);
}

void ShowCityHand(CityController* city, const Platform::Vector3& position, float distance,
                  float scale) {
  if (city) city->ShowTutorialHand(position, distance, scale);
}

void HideCityHand(CityController* city) {
  if (city) city->HideTutorialHand();
}

Ref<Platform::Camera> CityCamera(CityController* city) {
  const auto view = ViewOf(city);
  return view ? view->CityCamera : Ref<Platform::Camera>();
}

// Takes no city: the camera comes from the neighbours, so it can be had even when the city
// controller is gone.
Ref<Platform::Camera> UICamera() {
  const auto neighbours = FindCitylifeNeighbours();
  return neighbours ? neighbours->UICamera() : Ref<Platform::Camera>();
}

std::shared_ptr<CitylifeLevelData> PlacementRecord(CityController* city, int placementId) {
  return city ? city->LevelData(placementId) : nullptr;
}

void EditPlacementRecord(CityController* city, const Ref<BuildingPlacement>& placement,
                         const std::function<void(CitylifeLevelData&)>& edit) {
  const auto storage = LevelStorageOf(city);
  if (!storage || !placement) return;
  // The lambda captures by reference, so it relies on being run before GetLevelDataAndSave
  // returns. `edit` must hold a callable, since calling an empty std::function throws.
  storage->GetLevelDataAndSave(placement->ID,
                               [&](const std::shared_ptr<CitylifeLevelData>& record) {
                                 if (!record) return;
                                 edit(*record);
                                 // The placement is given the very record that was edited, after
                                 // the edit, so both share one object. With a null record neither
                                 // step happens.
                                 placement->SetLevelData(record);
                               });
}

// Writes at most once per record: a second call finds WasUsed already true and returns before the
// flush. The placement object itself is not touched, unlike in EditPlacementRecord.
void MarkPlacementUsed(CityController* city, int placementId) {
  const auto storage = LevelStorageOf(city);
  if (!storage) return;
  const auto record = storage->Get(placementId);
  if (!record || record->WasUsed) return;
  record->WasUsed = true;
  storage->FlushBuffers();
}

// The raw pointer does not keep the config alive, so use it at once rather than storing it.
const CitylifeConfig* RunningConfig(CityController* city) {
  return city ? city->Config().Get() : nullptr;
}

float ExcavatorDigDepth(CityController* city) {
  const CitylifeConfig* config = RunningConfig(city);
  // A missing config and a missing excavator entry both end as a null `excavator`, so the branch
  // below covers both.
  const auto excavator = config ? config->FindMiniGame<ExcavatorCitylifeMinigameInformer>().second
                                : Ref<ExcavatorCitylifeMinigameInformer>();
  if (!excavator) {
    // The error is logged against the city's informer, so without a city or informer the 0 comes
    // back with no log line.
    if (city && city->Informer())
      Quarn::LogUtil::LogError(*city->Informer(), "No excavator is configured: pits have no depth");
    return 0.0f;
  }
  return excavator->DigDepth;
}

Ref<Platform::Material> BlockSharedMaterial(const Ref<GroundBlockBehaviour>& block) {
  const auto renderer = BlockRenderer(block);
  return renderer ? renderer->SharedMaterial() : Ref<Platform::Material>();
}

// Nothing here remembers the replaced material. To put it back later, read it with
// BlockSharedMaterial before this call.
void SetBlockSharedMaterial(const Ref<GroundBlockBehaviour>& block,
                            const Ref<Platform::Material>& material) {
  if (const auto renderer = BlockRenderer(block)) renderer->SetSharedMaterial(material);
}

void SetBlockCollider(const Ref<GroundBlockBehaviour>& block, bool enabled) {
  if (!block) return;
  // Looks at the block's own object alone, whereas the renderer lookup also searches the children.
  if (const auto collider = block->GetComponent<Platform::Collider>())
    collider->SetEnabled(enabled);
}

void PutBlockInPit(const Ref<GroundBlockBehaviour>& block, float depth) {
  if (!block) return;
  block->ResetState();
  // Set after ResetState, so this position stands whatever the reset does to the transform. It is
  // measured from InitialPosition, not from the current position, so repeated calls do not sink
  // the block further: an initial height of 2 with depth 0.5 gives 1.5 each time.
  block->Transform()->SetPosition(block->InitialPosition() - Platform::Vector3(0.0f, depth, 0.0f));
}

}  // namespace Velmoor::App::Citylife::detail
