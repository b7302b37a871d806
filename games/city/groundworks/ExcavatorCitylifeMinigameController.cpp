/*
 * Runs the digging step on one placement: it holds the blocks still to be offered and hands them
 * one at a time to the view, which plays the animation. A tap reaches CommandDigGround through the
 * view, and the view's callback comes back to OnBlockPlacingFinished, which offers another block
 * or completes the step. Initialize must supply the placement and city before Start. Complete
 * writes the record and then leaves through Exit, the same way out as an abandoned game, so Exit
 * tells the two apart by the saved record.
 */
#include "games/city/groundworks/ExcavatorCitylifeMinigameController.h"

#include <utility>

#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeSelectableLevel.h"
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

ExcavatorCitylifeMinigameController::ExcavatorCitylifeMinigameController(
    Ref<ExcavatorCitylifeMinigameInformer> informer)
    : ControllerInformerBase(std::move(informer)) {}

ExcavatorCitylifeMinigameController::~ExcavatorCitylifeMinigameController() = default;

void ExcavatorCitylifeMinigameController::Initialize(const Ref<BuildingPlacement>& placement,
                                                     const std::shared_ptr<CityController>& city) {
  _placement = placement;
  _city = city;
  Initialize();
}

void ExcavatorCitylifeMinigameController::Start(const MiniGameConfig& entry) {
  const auto city = City();
  detail::PlayGroundworksStory(city.get(), entry, &CitylifeStateData::IsExcavatorMiniGameShowed);
  detail::SetCityCameraDrag(city.get(), false);
  _stepIndex = 0;
  if (!_viewController && informer_ && informer_->UI) {
    if (const auto form = CreateCitylifeForm(informer_->UI)) {
      if (const auto view = form->GetComponent<ExcavatorMinigameViewInformer>()) {
        _viewController = ControllerFactory::Create<ExcavatorMinigameViewController>(view);
        // The link back to this controller is set before Initialize, so the screen's controller
        // already has it when its own setup runs.
        _viewController->MinigameController =
            std::dynamic_pointer_cast<ExcavatorCitylifeMinigameController>(shared_from_this());
        _viewController->Initialize();
      }
    }
  }
  if (!_viewController && informer_)
    Quarn::LogUtil::LogError(*informer_, "The excavator has no screen template");
  if (_viewController && _viewController->Informer()) {
    _viewController->Informer()->SetIsBackEnabled(false);
    _viewController->Informer()->SetIsForwardEnabled(false);
  }
  if (!_placement) {
    if (informer_) Quarn::LogUtil::LogError(*informer_, "The excavator has no placement");
    return;
  }
  if (informer_)
    informer_->StartView(_placement->ExcavatorWorldPosition(),
                         _placement->ExcavatorWorldRotation());
  detail::FlyCityCameraTo(city.get(), _placement->ExcavatorCamera, kMachineCameraFlight);
  _undiggedBlocks = _placement->GroundBlockForCurrentBuilding();
  // OfferBlock turns the collider back on for the waiting block alone, so the rest of the
  // foundation cannot take a press.
  for (const auto& block : _undiggedBlocks) detail::SetBlockCollider(block, false);
  if (_undiggedBlocks.empty()) {
    // Nothing to dig would leave the child on a screen without anything to do.
    if (informer_)
      Quarn::LogUtil::LogError(*informer_, "The building has no foundation blocks on placement " +
                                               std::to_string(_placement->ID) +
                                               ": the excavator completes at once");
    Complete();
    return;
  }
  OfferNextBlock();
}

void ExcavatorCitylifeMinigameController::OfferNextBlock() {
  // The block leaves the list when it is offered, not when it is dug. With three blocks the list
  // holds two while the first waits and is empty while the third waits, so the third finished dig,
  // with _stepIndex at 3, completes the game.
  const Ref<GroundBlockBehaviour> block =
      Quarn::Collections::ArrayExt::RemoveRandom(_undiggedBlocks);
  if (informer_) informer_->OfferBlock(block);
}

void ExcavatorCitylifeMinigameController::CommandDigGround() {
  // The view clears its current block as soon as a dig starts, so a further command during the
  // animation ends here.
  if (!informer_ || !informer_->CurrentBlock()) return;
  if (_viewController && _viewController->Informer()) {
    _viewController->Informer()->SetIsBackEnabled(false);
    _viewController->Informer()->SetIsForwardEnabled(false);
  }
  // The callback waits inside the view's animation; a weak pointer keeps it from holding this
  // controller alive, and it does nothing if the controller has gone by then.
  const std::weak_ptr<ExcavatorCitylifeMinigameController> weak =
      std::dynamic_pointer_cast<ExcavatorCitylifeMinigameController>(shared_from_this());
  informer_->DigCurrentBlock([weak] {
    if (const auto self = weak.lock()) self->OnBlockPlacingFinished();
  });
}

void ExcavatorCitylifeMinigameController::OnBlockPlacingFinished() {
  ++_stepIndex;
  if (_undiggedBlocks.empty()) {
    Complete();
    return;
  }
  OfferNextBlock();
}

void ExcavatorCitylifeMinigameController::Complete() {
  if (_completing) return;
  _completing = true;
  const auto city = City();
  const Ref<BuildingPlacement> placement = _placement;
  Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackCitylifeLevelCompleted(
      AnalyticsName, placement ? placement->ID : 0);
  // The record must be marked before Exit runs: Exit reads it back and would otherwise raise the
  // finished foundation again.
  detail::EditPlacementRecord(city.get(), placement, [&placement](CitylifeLevelData& record) {
    record.IsExcavatorCompleted = true;
    if (placement && placement->SelectableLevel())
      record.BlueprintIndex = placement->SelectableLevel()->ID();
  });
  Exit();
  detail::FlyCityCameraToBuilding(city.get(), placement, kBuildingCameraFlight);
  detail::ShowNextMinigame(city.get(), placement);
}

void ExcavatorCitylifeMinigameController::Exit() {
  const auto city = City();
  // The story and the camera drag are restored before the placement check because Start changes
  // both before its own check.
  detail::StopGroundworksStory(city.get());
  detail::SetCityCameraDrag(city.get(), true);
  if (!_placement) return;
  detail::MarkPlacementUsed(city.get(), _placement->ID);
  // A missing record counts as unfinished. The reset asks the placement for its blocks again,
  // since _undiggedBlocks has already lost those that were offered.
  const auto record = detail::PlacementRecord(city.get(), _placement->ID);
  // A partly dug foundation is not kept.
  if (!record || !record->IsExcavatorCompleted)
    for (const auto& block : _placement->GroundBlockForCurrentBuilding())
      if (block) block->ResetState();
  // The member is emptied before Close, so a repeated Exit finds no screen to close.
  if (const auto view = std::exchange(_viewController, nullptr)) view->Close();
  if (informer_) informer_->OnExit();
}

}  // namespace Velmoor::App::Citylife
