#include "games/city/world/CitylifeViewInformer.h"

#include "games/city/world/CitylifePanelItem.h"
#include "games/city/world/CitylifeViewController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace Velmoor::App::Citylife {

void CitylifeViewInformer::Awake() { MonoInformerBase::Awake(); }
void CitylifeViewInformer::OnDestroy() {}

void CitylifeViewInformer::OnExitButtonClicked() {
  if (auto controller = Controller()) controller->CommandExit();
}

void CitylifeViewInformer::OnExitToCityButtonClicked() {
  if (auto controller = Controller()) controller->CommandBack();
}

void CitylifeViewInformer::SetMinigameMode() {}
void CitylifeViewInformer::SetCityMode() {}
void CitylifeViewInformer::SetBlueprintsMode(const Platform::Ref<BuildingPlacement>& placement) {
  (void)placement;
}
void CitylifeViewInformer::DisableAllButtons() {}
void CitylifeViewInformer::ShowBlueprints(const Platform::Ref<BuildingPlacement>& placement) {
  (void)placement;
}
void CitylifeViewInformer::ShowMinigames(const Platform::Ref<BuildingPlacement>& placement,
                                         const std::vector<const MiniGameConfig*>& entries) {
  (void)placement;
  (void)entries;
}
void CitylifeViewInformer::ShowBlockVariants(
    const std::shared_ptr<CraneCitylifeMinigameController>& craneGame,
    const Platform::Ref<BuildingBlockHostBase>& host,
    const Platform::Ref<BuildingBlockBehaviour>& block) {
  (void)craneGame;
  (void)host;
  (void)block;
}
void CitylifeViewInformer::Show(Base::Action<> beforeShowing, Base::Action<> onShowed) {
  (void)beforeShowing;
  (void)onShowed;
}
Platform::Tween CitylifeViewInformer::Hide(Base::Action<> onEnd) {
  (void)onEnd;
  return {};
}
void CitylifeViewInformer::HideConstructionPanel() {}
void CitylifeViewInformer::HideHint() {}

std::vector<Platform::Ref<CitylifePanelItem>> CitylifeViewInformer::Items() const { return {}; }

}  // namespace Velmoor::App::Citylife
