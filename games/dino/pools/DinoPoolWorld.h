#pragma once
// The pools' view of the pet world over its DinoGameController; the fades go through the app's
// dinosaur neighbours (without them a fade calls back at once). A world controller that is gone
// answers as an empty world: nothing in a mini-game, no dinosaurs, no voices.

#include "games/dino/pools/IDinoPoolWorld.h"

namespace Velmoor::App::Dino {

class DinoGameController;

class DinoPoolWorld final : public IDinoPoolWorld {
 public:
  explicit DinoPoolWorld(Platform::Ref<DinoGameController> controller)
      : _controller(std::move(controller)) {}

  void CallDinos(GrowthTargetType target) override;
  bool IsInMiniGame() override;
  void SetIsInMiniGame(bool value) override;
  void FadeInWithCircle(const Platform::Vector3& centre, Base::Action<> covered) override;
  void FadeOut() override;
  void SetWorldCameraEnabled(bool enabled) override;
  Platform::Ref<DinoWaterfallMinigame> WaterfallMinigame() override;
  Quarn::RangeInt WaterQuestionSum() override;
  Quarn::Sound::AudioInfo PlayVoice(DinoPoolVoice voice, int number) override;
  void FadeAndShowDinoGame() override;
  std::vector<Platform::Ref<DinoController>> Dinosaurs() override;

 private:
  Platform::Ref<DinoGameController> _controller;
};

}  // namespace Velmoor::App::Dino
