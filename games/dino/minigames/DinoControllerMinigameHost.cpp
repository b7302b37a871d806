/*
 * Passes the mini-games' requests on to the game controller, so that they depend on the host
 * interface alone. Calls without a controller do nothing or return a neutral value. The Init
 * overloads at the end wrap a controller in such a host and hand it to the mini-game's main Init.
 */
#include "games/dino/minigames/DinoControllerMinigameHost.h"

#include "framework/engine/assets/AssetReference.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/elements/DinoCookingPlace.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/minigames/DinoBirthMinigame.h"
#include "games/dino/minigames/DinoCareEggMinigame.h"
#include "games/dino/minigames/DinoCookingMinigame.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Dino {

DinoControllerMinigameHost::DinoControllerMinigameHost(DinoGameController& controller)
    : _controller(&controller) {}

Quarn::Sound::AudioInfo DinoControllerMinigameHost::PlayTutorialSound(
    const Quarn::Engine::AssetReference<Platform::AudioClip>& clip) {
  if (!_controller) return {};
  // The controller gets a local reference built from clip, not the caller's const object.
  DinoClipReference reference = clip;
  return _controller->PlayTutorialSound(reference);
}

const DinoLocalizationConfigItem* DinoControllerMinigameHost::CurrentLocalizationItem() {
  return _controller ? _controller->CurrentLocalizationItem() : nullptr;
}

const std::vector<Ingredient2Sprites>& DinoControllerMinigameHost::IngredientBase() {
  // The result is returned by reference, so the empty fallback must outlive the call.
  static const std::vector<Ingredient2Sprites> kNone;
  return _controller ? _controller->IngredientBase() : kNone;
}

int DinoControllerMinigameHost::ExamplesPerCookingMiniGame() {
  // One example is the fallback when there is no controller to ask.
  return _controller ? _controller->ExamplesPerCookingMiniGame() : 1;
}

Platform::Ref<Platform::GameObject> DinoControllerMinigameHost::HomeButtonObject() {
  if (!_controller || !_controller->HomeButton()) return nullptr;
  return _controller->HomeButton()->GameObject();
}

void DinoControllerMinigameHost::BornDino() {
  if (_controller) _controller->BornDino();
}

void DinoControllerMinigameHost::FoodCookingCompleted(
    const Platform::Ref<DinoCookingPlace>& place) {
  Platform::Ref<DinoCookingPlace> target = place;
  // Without a given place, one found in the scene is told instead; if there is none, the call has
  // no effect.
  if (!target) target = Platform::Object::FindObjectOfType<DinoCookingPlace>();
  if (target) target->FoodCookingCompleted();
}

void DinoControllerMinigameHost::CookingCompleted() {
  if (_controller) _controller->CookingCompleted();
}

void DinoControllerMinigameHost::FadeAndShowDinoGame() {
  if (_controller) _controller->FadeAndShowDinoGame();
}

// The mini-games' own start from the controller.

void DinoCareEggMinigame::Init(DinoGameController& controller) {
  // The mini-game shares ownership of the new host, which lives on after this call through its
  // _host.
  Init(std::make_shared<DinoControllerMinigameHost>(controller));
}

void DinoBirthMinigame::Init(DinoGameController& controller) {
  Init(std::make_shared<DinoControllerMinigameHost>(controller));
}

void DinoCookingMinigame::Init(DinoGameController& controller) {
  Init(std::make_shared<DinoControllerMinigameHost>(controller));
}

}  // namespace Velmoor::App::Dino
