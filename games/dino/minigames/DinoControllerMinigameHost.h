#pragma once
// The world's game controller as the mini-games' host: each call goes to the controller while it
// lives, and answers neutrally (nothing played, no items, no voice-overs) once it is gone.

#include <vector>

#include "games/dino/minigames/IDinoMinigameHost.h"

namespace Velmoor::App::Dino {

class DinoGameController;

class DinoControllerMinigameHost final : public IDinoMinigameHost {
 public:
  explicit DinoControllerMinigameHost(DinoGameController& controller);

  Quarn::Sound::AudioInfo PlayTutorialSound(
      const Quarn::Engine::AssetReference<Platform::AudioClip>& clip) override;
  const DinoLocalizationConfigItem* CurrentLocalizationItem() override;
  const std::vector<Ingredient2Sprites>& IngredientBase() override;
  int ExamplesPerCookingMiniGame() override;
  Platform::Ref<Platform::GameObject> HomeButtonObject() override;
  void BornDino() override;
  void FoodCookingCompleted(const Platform::Ref<DinoCookingPlace>& place) override;
  void CookingCompleted() override;
  void FadeAndShowDinoGame() override;

 private:
  Platform::Ref<DinoGameController> _controller;
};

}  // namespace Velmoor::App::Dino
