/*
 * Drives the filling of the pits as a loop between this controller and its view. Start collects
 * the blocks and offers the first; each time the view reports a filled pit, another is offered or
 * the game completes. Initialize has to come before Start, which gives up early without a
 * placement. The city is held weakly and locked in each method that needs it, so the helpers may
 * be handed null. Exit serves both the finished and the abandoned game and tells them apart by the
 * saved record.
 */
#include "games/city/groundworks/ConcreteMixerCitylifeMinigameController.h"

#include <string>
#include <utility>

#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeStateData.h"
#include "games/city/ICitylifeNeighbours.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/groundworks/GroundworksMinigameViews.h"
#include "games/city/groundworks/detail/GroundworksCity.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Citylife {

using Platform::Ref;

ConcreteMixerCitylifeMinigameController::ConcreteMixerCitylifeMinigameController(
    Ref<ConcreteMixerCitylifeMinigameInformer> informer)
    : ControllerInformerBase(std::move(informer)) {}

ConcreteMixerCitylifeMinigameController::~ConcreteMixerCitylifeMinigameController() = default;

void ConcreteMixerCitylifeMinigameController::Initialize(
    const Ref<BuildingPlacement>& placement, const std::shared_ptr<CityController>& city) {
  _placement = placement;
  _city = city;
  Initialize();
}

void ConcreteMixerCitylifeMinigameController::Start(const MiniGameConfig& entry) {
  // The shared pointer is held to the end of the method, so the bare pointers passed to the
  // helpers stay valid throughout.
  const auto city = City();
  detail::PlayGroundworksStory(city.get(), entry, &CitylifeStateData::IsConcreteMiniGameShowed);
  detail::SetCityCameraDrag(city.get(), false);
  _stepIndex = 0;
  if (!_viewController && informer_ && informer_->UI) {
    if (const auto form = CreateCitylifeForm(informer_->UI)) {
      if (const auto view = form->GetComponent<ConcreteMixerMinigameViewInformer>()) {
        _viewController = ControllerFactory::Create<ConcreteMixerMinigameViewController>(view);
        // The link is set before Initialize, so whatever the binding sets off already finds the
        // game. The controller must be owned by a shared_ptr for shared_from_this to work.
        _viewController->MinigameController =
            std::dynamic_pointer_cast<ConcreteMixerCitylifeMinigameController>(shared_from_this());
        _viewController->Initialize();
      }
    }
  }
  if (!_viewController && informer_)
    Quarn::LogUtil::LogError(*informer_, "The concrete mixer has no screen template");
  if (_viewController && _viewController->Informer()) {
    _viewController->Informer()->SetIsBackEnabled(false);
    _viewController->Informer()->SetIsForwardEnabled(false);
  }
  if (!_placement) {
    if (informer_) Quarn::LogUtil::LogError(*informer_, "The concrete mixer has no placement");
    return;
  }
  const float digDepth = detail::ExcavatorDigDepth(city.get());
  if (informer_)
    informer_->StartView(_placement->ConcreteMixerWorldPosition(),
                         _placement->ConcreteMixerWorldRotation(), digDepth);
  detail::FlyCityCameraTo(city.get(), _placement->ConcreteMixerCamera, kMachineCameraFlight);
  _undiggedBlocks = _placement->GroundBlockForCurrentBuilding();
  // This takes in the placement's whole set of ground blocks, not just the current building's, so
  // no real block catches the finger. The view later enables the collider on its blinking copy
  // alone.
  for (const auto& block : _placement->GroundBlocks()) detail::SetBlockCollider(block, false);
  // The blocks must be down before the first offer, because the view measures the offered block
  // where it lies in the pit.
  for (const auto& block : _undiggedBlocks) detail::PutBlockInPit(block, digDepth);
  if (_undiggedBlocks.empty()) {
    if (informer_)
      Quarn::LogUtil::LogError(*informer_, "The building has no foundation blocks on placement " +
                                               std::to_string(_placement->ID) +
                                               ": the concrete mixer completes at once");
    // Complete also runs Exit, so the views are already closed when Start returns here.
    Complete();
    return;
  }
  OfferNextBlock();
}

void ConcreteMixerCitylifeMinigameController::OfferNextBlock() {
  // The block leaves the list as it is offered, so the list holds the pits still to come and not
  // the one being filled.
  const Ref<GroundBlockBehaviour> block =
      Quarn::Collections::ArrayExt::RemoveRandom(_undiggedBlocks);
  if (informer_) informer_->OfferBlock(block);
}

void ConcreteMixerCitylifeMinigameController::CommandEndMixingBlock() { OnBlockPlacingFinished(); }

// With three blocks, Start leaves two in the list. The first report leaves one, the second leaves
// none, and the third finds the list empty and completes with _stepIndex at 3.
void ConcreteMixerCitylifeMinigameController::OnBlockPlacingFinished() {
  ++_stepIndex;
  if (_undiggedBlocks.empty()) {
    Complete();
    return;
  }
  OfferNextBlock();
}

void ConcreteMixerCitylifeMinigameController::Complete() {
  // The flag stays set, so one controller reports and saves its completion at most once.
  if (_completing) return;
  _completing = true;
  const auto city = City();
  const Ref<BuildingPlacement> placement = _placement;
  Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackCitylifeLevelCompleted(
      AnalyticsName, placement ? placement->ID : 0);
  // The record must be written before Exit, which reads it back. In the other order Exit would
  // take the game for unfinished and empty the pits just filled.
  detail::EditPlacementRecord(city.get(), placement, [](CitylifeLevelData& record) {
    record.IsConcreteMixerCompleted = true;
  });
  Exit();
  detail::FlyCityCameraToBuilding(city.get(), placement, kBuildingCameraFlight);
  detail::ShowNextMinigame(city.get(), placement);
}

void ConcreteMixerCitylifeMinigameController::Exit() {
  const auto city = City();
  detail::StopGroundworksStory(city.get());
  detail::SetCityCameraDrag(city.get(), true);
  if (!_placement) return;
  detail::MarkPlacementUsed(city.get(), _placement->ID);
  // Read afresh from the city; a missing record counts as unfinished.
  const auto record = detail::PlacementRecord(city.get(), _placement->ID);
  if (!record || !record->IsConcreteMixerCompleted) {
    // Filled pits are emptied again: the foundation goes back to the dug state.
    const float digDepth = detail::ExcavatorDigDepth(city.get());
    const auto original = informer_ ? informer_->OriginalMaterial() : Ref<Platform::Material>();
    // Asks the placement again, because _undiggedBlocks has already lost the blocks that were
    // offered, and those are the ones that may be filled.
    for (const auto& block : _placement->GroundBlockForCurrentBuilding()) {
      detail::SetBlockCollider(block, false);
      if (original) detail::SetBlockSharedMaterial(block, original);
      detail::PutBlockInPit(block, digDepth);
    }
  }
  // The member is cleared before Close runs, so a second Exit, or one set off by closing, finds no
  // screen to close again.
  if (const auto view = std::exchange(_viewController, nullptr)) view->Close();
  if (informer_) informer_->OnExit();
}

}  // namespace Velmoor::App::Citylife
