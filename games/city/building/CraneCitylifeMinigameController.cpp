/*
 * Runs the crane game on one placement: the building's blocks are set one by one, then the
 * placement's own decoration blocks, then the result is saved and celebrated. Start finds the
 * resume point in the save record. Each step runs from SetBuildingBlockStage through a tap or
 * style choice to PutBlockInPlace and OnBlockPlacingFinished, which picks the next block, the next
 * host or CompleteConstruction. _currentHost and _buildingStepIndex together name the step, so
 * they must change together. Initialize has to come before Start, which does nothing without a
 * placement. Exit saves the progress and destroys the controller.
 */
#include "games/city/building/CraneCitylifeMinigameController.h"

#include <algorithm>
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeGameState.h"
#include "games/city/CitylifeStateData.h"
#include "games/city/ICitylifeNeighbours.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "games/city/building/BuildingInformer.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/CraneCitylifeMinigameInformer.h"
#include "games/city/building/CraneMinigameView.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/building/detail/CityAccess.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Citylife {

namespace {

using Platform::Ref;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

constexpr float kSurfaceFadeSeconds = 2.0f;

// Null when the placement has no Surface or no renderer is found below it; the caller then skips
// the fade.
Ref<Platform::Renderer> SurfaceRenderer(const BuildingPlacement& placement) {
  return placement.Surface ? placement.Surface->GetComponentInChildren<Platform::Renderer>(true)
                           : Ref<Platform::Renderer>();
}

}  // namespace

// Works only while a shared_ptr owns the controller, because shared_from_this needs one. The
// callbacks below turn the result into a weak_ptr, so a running tween does not keep the controller
// alive.
std::shared_ptr<CraneCitylifeMinigameController> CraneCitylifeMinigameController::Self() {
  return std::dynamic_pointer_cast<CraneCitylifeMinigameController>(this->shared_from_this());
}

// Tells whether the current step is on the placement's own blocks. This differs from the
// _isBuildingPlacement flag, which records that those blocks were reached and stays set when Back
// returns to the building.
bool CraneCitylifeMinigameController::IsBuildingPlacement() const {
  return _currentHost && _placement && _currentHost == PlacementHost();
}

Ref<BuildingBlockHostBase> CraneCitylifeMinigameController::BuildingHost() const {
  return _placement ? Ref<BuildingBlockHostBase>(_placement->BuildingInformerView())
                    : Ref<BuildingBlockHostBase>();
}

Ref<BuildingBlockHostBase> CraneCitylifeMinigameController::PlacementHost() const {
  return _placement ? Ref<BuildingBlockHostBase>(_placement) : Ref<BuildingBlockHostBase>();
}

// A missing host counts as zero blocks, so callers can compare steps without a null check.
std::int32_t CraneCitylifeMinigameController::HostBlockCount(
    const Ref<BuildingBlockHostBase>& host) const {
  return host ? static_cast<std::int32_t>(host->BlocksOrder.size()) : 0;
}

// The clamp keeps the lookup inside BlocksOrder even when the index stands one past the end: with
// 5 blocks, index 5 gives the block at 4. A host without blocks gives null.
Ref<BuildingBlockBehaviour> CraneCitylifeMinigameController::CurrentBlock() const {
  const std::int32_t count = HostBlockCount(_currentHost);
  if (count == 0) return {};
  return _currentHost
      ->BlocksOrder[static_cast<std::size_t>(std::clamp(_buildingStepIndex, 0, count - 1))];
}

// Both references are stored before the base Initialize runs, so code reached from there already
// finds them.
void CraneCitylifeMinigameController::Initialize(const Ref<BuildingPlacement>& placement,
                                                 const std::shared_ptr<CityController>& city) {
  _placement = placement;
  _cityController = city;
  ControllerInformerBase::Initialize();
}

// The view can be absent: the informer may have no UI, and CompleteConstruction and Exit both drop
// it. The call then does nothing.
void CraneCitylifeMinigameController::SetBackEnabled(bool enabled) {
  if (_viewController && _viewController->Informer())
    _viewController->Informer()->SetIsBackEnabled(enabled);
}

void CraneCitylifeMinigameController::SetForwardEnabled(bool enabled) {
  if (_viewController && _viewController->Informer())
    _viewController->Informer()->SetIsForwardEnabled(enabled);
}

void CraneCitylifeMinigameController::Start(const MiniGameConfig& entry) {
  auto city = City();
  auto state = detail::StateOf(city.get());
  if (!city || !state || !_placement || !informer_) return;
  _exited = false;
  _completed = false;

  // The flag is stored and flushed before the story starts, so the first showing is counted even
  // if the game is left during it.
  if (auto storage = state->Storage()) {
    const auto& data = storage->Data();
    const bool first = !data->IsCraneMiniGameShowed;
    if (first) {
      data->IsCraneMiniGameShowed = true;
      storage->FlushBuffers();
    }
    city->PlayStory(entry, first);
  }

  std::shared_ptr<CitylifeLevelData> record = state->LevelStorage()->Get(_placement->ID);
  _buildingStepIndex = 0;
  _buildingStepIndexMax = 0;

  // The window is created only when no view controller exists yet. Without a UI or a matching
  // component the game goes on without Back and Forward buttons.
  if (!_viewController && informer_->UI) {
    const Ref<Platform::GameObject> window = CreateCitylifeForm(informer_->UI);
    if (auto view = window ? window->GetComponent<CraneMinigameViewInformer>()
                           : Ref<CraneMinigameViewInformer>()) {
      _viewController = ControllerFactory::Create<CraneMinigameViewController>(view);
      _viewController->MinigameController = Self();
      _viewController->Initialize();
    }
  }

  _placement->CreateBuilding();
  if (!_placement->BuildingInformerView()) {
    // CreateBuilding logged it: without the building there is nothing to stack.
    Quarn::LogUtil::LogError(
        *informer_, "The crane has no building on placement " + std::to_string(_placement->ID));
    return;
  }
  _placement->BuildingInformerView()->GameObject()->SetActive(true);

  // The fade runs only on a surface that is still hidden. On a resumed site where it is already
  // shown, it is left alone.
  if (!_placement->IsSurfaceShown()) StartSurfaceFade();

  const auto building = BuildingHost();
  const auto placementHost = PlacementHost();
  auto root = detail::RootOf(city.get());
  // Finds the resume point. With 6 building blocks and 4 recorded, work goes on in the building at
  // index 4. With all 6 recorded it moves to the placement's blocks: 2 of 3 recorded gives index
  // 2, and 3 of 3 is clamped to index 2, the last one.
  if (record->Blocks && !record->Blocks->empty()) {
    building->Load(record->Blocks, root.get());
    const auto recorded = static_cast<std::int32_t>(record->Blocks->size());
    if (recorded == HostBlockCount(building)) {
      placementHost->Load(record->PlacementBlocks, root.get());
      _currentHost = placementHost;
      _isBuildingPlacement = true;
      const auto placed =
          static_cast<std::int32_t>(record->PlacementBlocks ? record->PlacementBlocks->size() : 0);
      _buildingStepIndex = std::clamp(placed, 0, std::max(0, HostBlockCount(placementHost) - 1));
    } else {
      _currentHost = building;
      _buildingStepIndex = recorded;
    }
    // The furthest step equals the current one at the start, so there is nothing to step forward
    // to and Forward begins switched off.
    _buildingStepIndexMax = _buildingStepIndex;
  } else {
    placementHost->SetUnconstructedState();
    if (building) building->SetUnconstructedState();
    _currentHost = building;
  }

  SetForwardEnabled(false);
  SetBackEnabled(_buildingStepIndex > 0);

  informer_->StartView(*_placement);
  SetBuildingBlockStage();
}

// Shows the surface and brings it from transparent to opaque. If the renderer or SurfaceMaterial
// is missing, the surface simply appears and the ground blocks below it keep their look and
// colliders.
void CraneCitylifeMinigameController::StartSurfaceFade() {
  _placement->SetSurfaceShown(true);
  auto renderer = SurfaceRenderer(*_placement);
  if (!renderer || !_placement->SurfaceMaterial) return;
  _surfaceMaterialBeforeFade = renderer->SharedMaterial();
  // The alpha is changed on a copy, so SurfaceMaterial itself, which other renderers may share,
  // keeps its colour.
  auto fading = Platform::Material::Create(_placement->SurfaceMaterial);
  Platform::Color color = fading->Color();
  color.a = 0.0f;
  fading->SetColor(color);
  renderer->SetSharedMaterial(fading);
  const Ref<CraneCitylifeMinigameInformer> view = informer_;
  const Ref<BuildingPlacement> placement = _placement;
  auto weak = std::weak_ptr<CraneCitylifeMinigameController>(Self());
  _asphaltTween = Platform::Tweens::ToTarget(
      fading, [fading] { return fading->Color().a; },
      [fading](float a) {
        Platform::Color c = fading->Color();
        c.a = a;
        fading->SetColor(c);
      },
      1.0f, kSurfaceFadeSeconds);
  // Once the surface is opaque, the current building's ground blocks under it lose their colliders
  // and take the shared ground material. The renderer gets its earlier material back before the
  // copy is destroyed, since otherwise it would be left pointing at a destroyed material.
  _asphaltTween.OnComplete([weak, view, placement, renderer, fading] {
    auto self = weak.lock();
    if (!self || !view || !placement) return;
    const Ref<Platform::Material> ground = detail::GroundMaterialOf(self->City().get());
    for (const auto& block : placement->GroundBlockForCurrentBuilding()) {
      for (const auto& collider : block->GetComponentsInChildren<Platform::Collider>(true))
        collider->SetEnabled(false);
      for (const auto& blockRenderer : block->GetComponentsInChildren<Platform::Renderer>(true))
        blockRenderer->SetSharedMaterial(ground);
    }
    if (renderer) renderer->SetSharedMaterial(self->_surfaceMaterialBeforeFade);
    Platform::Object::Destroy(fading);
  });
}

// Hands the current block to the informer, whose CurrentPart the click and style handlers then
// work on. With no block to show, the stage is left as it was.
void CraneCitylifeMinigameController::SetBuildingBlockStage() {
  const Ref<BuildingBlockBehaviour> part = CurrentBlock();
  if (!part) return;
  informer_->PrepareStage(part);
  if (part->Styles.size() >= 2)
    detail::ShowBlockVariants(City().get(), Self(), _currentHost, part);
  else
    detail::HideScreenPanel(City().get());
}

// A tap places only a block whose Styles list is empty, and only while a ghost is present.
// PutBlockInPlace destroys the ghost, so a second tap during the move has no effect.
void CraneCitylifeMinigameController::OnPartClicked() {
  const auto part = informer_ ? informer_->CurrentPart() : Ref<BuildingBlockBehaviour>();
  if (!part || !informer_->GhostPart() || !part->Styles.empty()) return;
  PutBlockInPlace();
}

// The style is applied before the block starts to move, so it travels with its chosen look.
void CraneCitylifeMinigameController::CommandSelectBlockStyle(const BlockStyle& style) {
  const auto part = informer_ ? informer_->CurrentPart() : Ref<BuildingBlockBehaviour>();
  if (!part || !informer_->GhostPart()) return;
  part->SetBlockStyle(style, detail::RootOf(City().get()).get());
  PutBlockInPlace();
}

void CraneCitylifeMinigameController::PutBlockInPlace() {
  if (!informer_ || !informer_->CurrentPart()) return;
  const auto part = informer_->CurrentPart();
  // A block without styles gets no SetBlockStyle call on the tap path, so it is marked as placed
  // here.
  if (part->Styles.empty() && !part->CurrentStyle()) part->MarkPlacedWithoutLook();
  SetBackEnabled(false);
  SetForwardEnabled(false);
  detail::HideScreenPanel(City().get());
  informer_->DestroyGhost();
  auto weak = std::weak_ptr<CraneCitylifeMinigameController>(Self());
  // The step advances only when the move has ended. The _exited check matters because the
  // controller can still be alive after Exit, and advancing then would set up a new stage in a
  // game that has been left.
  informer_->PlaceCurrentPart([weak] {
    if (auto self = weak.lock(); self && !self->_exited) self->OnBlockPlacingFinished();
  });
}

// Placing an earlier block again does not lower the furthest step: with the maximum at 4, placing
// step 2 moves the index to 3 and the maximum stays 4.
void CraneCitylifeMinigameController::OnBlockPlacingFinished() {
  ++_buildingStepIndex;
  if (_buildingStepIndex < HostBlockCount(_currentHost)) {
    SetBackEnabled(true);
    _buildingStepIndexMax = std::max(_buildingStepIndexMax, _buildingStepIndex);
    SetBuildingBlockStage();
    return;
  }
  // The last building block leads on to the placement's blocks, if it has any. Index and maximum
  // restart at 0 because from here they count the placement's steps.
  if (_currentHost == BuildingHost() && HostBlockCount(PlacementHost()) > 0) {
    _currentHost = PlacementHost();
    _buildingStepIndex = 0;
    _buildingStepIndexMax = 0;
    _isBuildingPlacement = true;
    SetBuildingBlockStage();
    SetBackEnabled(true);
    return;
  }
  CompleteConstruction();
}

void CraneCitylifeMinigameController::CompleteConstruction() {
  auto city = City();
  auto state = detail::StateOf(city.get());
  if (!state) return;
  _completed = true;
  Tracker::TrackCitylifeLevelCompleted("Crane", _placement->ID);
  const Ref<BuildingPlacement> placement = _placement;
  // The record is completed before the celebration begins, so the result does not depend on the
  // celebration playing to its end.
  state->LevelStorage()->GetLevelDataAndSave(
      placement->ID, [&placement](const std::shared_ptr<CitylifeLevelData>& record) {
        placement->SaveBuilding(*record);
        record->Complited = true;
        record->CompletedOnce = true;
      });

  auto cityView = detail::CityViewOf(city.get());
  if (cityView && cityView->Celebration) {
    _celebration =
        Platform::Object::Instantiate(cityView->Celebration, informer_->Transform(), false);
    auto building = placement->BuildingInformerView();
    // The effect goes to the building's CelebrationPosition; without one it appears at the fixed
    // world point (0, 8, 0).
    const Platform::Vector3 at = building && building->CelebrationPosition
                                     ? building->CelebrationPosition->Position()
                                     : Platform::Vector3(0.0f, 8.0f, 0.0f);
    _celebration->Transform()->SetPosition(at);
  }

  if (_viewController) _viewController->Close();
  _viewController = nullptr;
  detail::DisableScreenButtons(city.get());

  auto weak = std::weak_ptr<CraneCitylifeMinigameController>(Self());
  // Leaving for the city waits until the celebration time is over. Exit kills this tween, so a
  // player who is already gone is not sent out a second time.
  _celebrationTween = Platform::Tweens::DelayedCall(kCelebrationSeconds, [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->_celebration) Platform::Object::Destroy(self->_celebration);
    self->_celebration = nullptr;
    if (auto owner = self->City()) owner->CommandExitFromPlacementToCity();
  });
}

void CraneCitylifeMinigameController::CommandMinigameBack() {
  if (!informer_ || informer_->IsPlacing()) return;
  informer_->DestroyGhost();
  informer_->HideCurrentPart();
  // Back from the placement's first block returns to the building's last one. The index is set to
  // the block count so that the shared decrement below lands right: with 6 blocks it goes to 6,
  // then 5.
  if (_currentHost == PlacementHost() && _buildingStepIndex == 0) {
    _currentHost = BuildingHost();
    _buildingStepIndex = HostBlockCount(_currentHost);
  }
  --_buildingStepIndex;
  SetBuildingBlockStage();
  // On the placement's blocks Back stays on even at index 0, because the building's steps lie
  // before it.
  SetBackEnabled(_buildingStepIndex >= 1 || _currentHost == PlacementHost());
  SetForwardEnabled(true);
}

// Steps over a block that was placed before, without playing its move. The informer still holds
// that block as its current part, so it can be shown in place although the index has already moved
// on.
void CraneCitylifeMinigameController::CommandMinigameForward() {
  if (!informer_ || informer_->IsPlacing()) return;
  ++_buildingStepIndex;
  detail::HideScreenPanel(City().get());
  informer_->DestroyGhost();
  informer_->ShowCurrentPartInPlace();
  SetBackEnabled(true);
  if (_buildingStepIndex < HostBlockCount(_currentHost)) {
    SetBuildingBlockStage();
    // Once the placement's blocks have been reached, the maximum counts their steps and says
    // nothing about the building. Forward therefore stays on throughout the building in that case,
    // and is limited by the maximum otherwise.
    SetForwardEnabled((_currentHost == BuildingHost() && _isBuildingPlacement) ||
                      _buildingStepIndex < _buildingStepIndexMax);
    return;
  }
  // No host follows this one, so Forward is switched off and the index stays one past the last
  // block; Back then decrements it to that block.
  if (_currentHost == PlacementHost() || HostBlockCount(PlacementHost()) == 0) {
    SetForwardEnabled(false);
    return;
  }
  _currentHost = PlacementHost();
  _buildingStepIndex = 0;
  SetBuildingBlockStage();
  SetForwardEnabled(0 < _buildingStepIndexMax);
}

// Stopping the story and the tweens is repeated on every call, while saving and teardown run once
// per Start, guarded by _exited.
void CraneCitylifeMinigameController::Exit() {
  auto city = City();
  if (city) city->StopStory();
  _asphaltTween.Kill();
  _celebrationTween.Kill();
  if (_exited) return;
  _exited = true;
  if (informer_) informer_->OnExit();
  auto state = detail::StateOf(city.get());
  if (state && _placement) {
    auto storage = state->LevelStorage();
    std::shared_ptr<CitylifeLevelData> record = storage->Get(_placement->ID);
    // Saving comes first, then both hosts are loaded from that same record, so the city shows what
    // was stored and not a step left halfway.
    _placement->SaveBuilding(*record);
    auto root = detail::RootOf(city.get());
    if (auto building = _placement->BuildingInformerView())
      building->Load(record->Blocks, root.get());
    // The qualified name is needed: BuildingPlacement declares its own Load for a whole record,
    // which hides the base version that takes a block list.
    _placement->BuildingBlockHostBase::Load(record->PlacementBlocks, root.get());
    record->WasUsed = true;
    storage->FlushBuffers();
  }
  if (_viewController) _viewController->Close();
  _viewController = nullptr;
  Destroy();
}

}  // namespace Velmoor::App::Citylife
