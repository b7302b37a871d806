/*
 * Passes requests between the city flow and the city screen, holding no state of its own beyond a
 * weak reference to the root controller. Mode changes go down to the view, while choices go up
 * through the root controller to the city controller. Each step drops the request quietly if the
 * view, the root or the city is gone.
 */
#include "games/city/world/CitylifeViewController.h"

#include <vector>

#include "games/city/CitylifeConfig.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CitylifeController.h"
#include "games/city/world/CitylifeViewInformer.h"
#include "games/city/world/detail/CityWorldNeighbours.h"

namespace Velmoor::App::Citylife {

CitylifeViewController::CitylifeViewController(Platform::Ref<CitylifeViewInformer> informer)
    : WindowController(std::move(informer)) {}

void CitylifeViewController::Initialize(const std::shared_ptr<CitylifeController>& controller) {
  // Stored before the base's Initialize runs, so that whatever is called from there can already
  // reach the root controller.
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
  const auto root = GetCitylifeController();
  if (!root || !informer_) return;
  const std::vector<MiniGameConfig>& configured =
      root->GetMinigamesForLevel(detail::PlacementBlueprint(placement));
  // Pointers into configured: the buttons keep them, so its elements must stay in place while the
  // panel offers them.
  std::vector<const MiniGameConfig*> entries;
  const MiniGameConfig* withTemplate = nullptr;
  int templates = 0;
  for (const MiniGameConfig& entry : configured) {
    entries.push_back(&entry);
    if (entry.MiniGameInformer) {
      withTemplate = &entry;
      ++templates;
    }
  }
  // With three entries of which one has a template, that one starts and the panel is left alone;
  // with none or two, the list goes to the view.
  if (templates == 1) {
    CommandSelectMinigame(*withTemplate);
    return;
  }
  informer_->ShowMinigames(placement, entries);
}

void CitylifeViewController::CommandSelectMinigame(const MiniGameConfig& entry) {
  const auto root = GetCitylifeController();
  if (const auto city = root ? root->City() : nullptr) city->CommandStartMiniGame(entry);
}

void CitylifeViewController::CommandSelectBlueprint(
    const Platform::Ref<CitylifeSelectableLevel>& blueprint) {
  const auto root = GetCitylifeController();
  const auto city = root ? root->City() : nullptr;
  if (!city) return;
  city->CommandSelectBlueprint(blueprint);
  // Read only after the city has taken the blueprint, because the mini-games are looked up by the
  // placement's blueprint.
  CommandShowMinigamesOrStartOne(city->SelectedPlacement());
}

void CitylifeViewController::CommandExit() { ExitClicked.Raise(*this); }

void CitylifeViewController::CommandBack() { BackClicked.Raise(*this); }

}  // namespace Velmoor::App::Citylife
