#include "games/dino/flow/DinoGameController.h"

#include "games/dino/DinoGameState.h"

namespace Velmoor::App::Dino {

DinoGameController::DinoGameController() = default;
DinoGameController::~DinoGameController() = default;

void DinoGameController::Init(DinoGameState& state) { _dinoGameState = &state; }
void DinoGameController::CompleteCareDebug() {}
void DinoGameController::CompleteBirthDebug() {}
void DinoGameController::CompleteCookingDebug() {}
void DinoGameController::StartWaterfallDebug() {}
Platform::Bounds DinoGameController::GetAreaBounds() const { return {}; }
Platform::Ref<IDinoInteractiveElement> DinoGameController::GetInteractiveFreeInteractiveElement(
    GrowthTargetType) const {
  return {};
}
void DinoGameController::CallDinos(GrowthTargetType) {}
bool DinoGameController::TryActivateBall(const Platform::PointerEventData&) { return false; }
Quarn::Sound::AudioInfo DinoGameController::PlayTutorialSound(DinoClipReference&) { return {}; }
const DinoLocalizationConfigItem* DinoGameController::CurrentLocalizationItem() const {
  return nullptr;
}
Platform::Ref<DinoDifficultySet> DinoGameController::DifficultySet() const { return {}; }
const std::vector<Ingredient2Sprites>& DinoGameController::IngredientBase() const {
  static const std::vector<Ingredient2Sprites> none;
  return _dinoConfig ? _dinoConfig->IngredientBase() : none;
}
std::int32_t DinoGameController::ExamplesPerCookingMiniGame() const {
  return _dinoConfig ? _dinoConfig->ExamplesPerCookingMiniGame() : 0;
}
void DinoGameController::ShowEatMinigame(DinoCookingPlace&) {}
void DinoGameController::CookingCompleted() {}
void DinoGameController::FadeAndShowDinoGame() {}
void DinoGameController::ShowDinoGame() {}
void DinoGameController::BornDino() {}
void DinoGameController::UpdateStore() {}
bool DinoGameController::IsInMiniGame() const { return _isInMiniGame; }
void DinoGameController::SetIsInMiniGame(bool value) { _isInMiniGame = value; }
void DinoGameController::StartNextCareWait() {}
void DinoGameController::SetEggShown(bool) {}
void DinoGameController::SetEggOn(bool) {}
void DinoGameController::StartEggHandTimer() {}
void DinoGameController::HideEggHelpHand() {}
std::shared_ptr<DinoData> DinoGameController::Data() const { return nullptr; }
void DinoGameController::Flush() {}
void DinoGameController::LateUpdate() {}
void DinoGameController::OnDisable() {}
void DinoGameController::OnDestroy() {}

}  // namespace Velmoor::App::Dino
