#include "games/city/world/CitylifeViewController.h"

#include "games/city/world/CitylifeViewInformer.h"

namespace Velmoor::App::Citylife {

CitylifeViewController::CitylifeViewController(Platform::Ref<CitylifeViewInformer> informer)
    : WindowController(std::move(informer)) {}

void CitylifeViewController::Initialize(const std::shared_ptr<CitylifeController>& controller) {
  _citylifeController = controller;
  Initialize();
}

void CitylifeViewController::SetCityMode() {
  if (informer_) informer_->SetCityMode();
}

void CitylifeViewController::SetBlueprintsMode(const Platform::Ref<BuildingPlacement>& placement) {
  if (informer_) informer_->SetBlueprintsMode(placement);
}

void CitylifeViewController::CommandShowMinigamesOrStartOne(
    const Platform::Ref<BuildingPlacement>& placement) {
  (void)placement;
}

void CitylifeViewController::CommandSelectMinigame(const MiniGameConfig& entry) { (void)entry; }

void CitylifeViewController::CommandSelectBlueprint(
    const Platform::Ref<CitylifeSelectableLevel>& blueprint) {
  (void)blueprint;
}

void CitylifeViewController::CommandExit() { ExitClicked.Raise(*this); }

void CitylifeViewController::CommandBack() { BackClicked.Raise(*this); }

}  // namespace Velmoor::App::Citylife
