#pragma once
// The mini-games' fixture: the headless engine with the app's sound player, and a host that
// journals what the mini-games ask of the world ("voice Number3", "BornDino", "CookingCompleted",
// "FoodCookingCompleted", "FadeAndShowDinoGame"). Its voice-over item speaks Number1…NumberN
// (N = `numbers`), "Plus", "Equals" and "AddCorrect"; a voice plays as a real clip of
// `voiceSeconds` (0: an empty handle, as for a clip that cannot be played).
//
// The scenes are built in code, each as small as its tests need: CareScene (a camera of size 5 at
// the origin, two rope rows of five ropes 2 units apart with 1 × 1 hang zones, two buckets of five
// spots, a toy template, three dirt parts (skins "web_a", "leaves_a", "leaves_b")), BirthScene
// (a camera of size 6, the egg at (1, 2) with a "Shake"/"Born" animator, two sounds) and
// CookingScene (a camera, twelve table items, the fire at (0, 0), the recipe row, templates).

#include <memory>
#include <string>
#include <vector>

#include "games/dino/DinoConfig.h"
#include "games/dino/minigames/IDinoMinigameHost.h"
#include "platform/testing/EngineTest.h"

namespace Platform {
class AudioClip;
class AnimatorController;
class AudioSource;
class Camera;
class SkeletonDataAsset;
class PointerEventData;
}  // namespace Platform

namespace Velmoor::App::Dino {
class DinoBirthMinigame;
class DinoCareEggMinigame;
class DinoCookingMinigame;
}  // namespace Velmoor::App::Dino

namespace Velmoor::App::Dino::Testing {

class FakeHost final : public IDinoMinigameHost {
 public:
  FakeHost();

  Quarn::Sound::AudioInfo PlayTutorialSound(
      const Quarn::Engine::AssetReference<Platform::AudioClip>& clip) override;
  const DinoLocalizationConfigItem* CurrentLocalizationItem() override;
  const std::vector<Ingredient2Sprites>& IngredientBase() override { return ingredients; }
  int ExamplesPerCookingMiniGame() override { return examples; }
  Platform::Ref<Platform::GameObject> HomeButtonObject() override { return homeButton; }
  void BornDino() override { journal.push_back("BornDino"); }
  void FoodCookingCompleted(const Platform::Ref<DinoCookingPlace>&) override {
    journal.push_back("FoodCookingCompleted");
  }
  void CookingCompleted() override { journal.push_back("CookingCompleted"); }
  void FadeAndShowDinoGame() override { journal.push_back("FadeAndShowDinoGame"); }

  // The journal since the last call.
  std::vector<std::string> Take();
  int Count(const std::string& line) const;
  // The voices journalled since the start ("Number3", "Plus", …).
  std::vector<std::string> Voices() const;
  void SetNumbers(int count);

  std::vector<std::string> journal;
  DinoLocalizationConfigItem voices;
  bool hasVoices = true;
  float voiceSeconds = 0.0f;
  std::vector<Ingredient2Sprites> ingredients;
  int examples = 2;
  Platform::Ref<Platform::GameObject> homeButton;
};

class MinigameTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;

  // An active object with a 2D box collider of that size (a trigger) on a static body.
  Platform::Ref<Platform::GameObject> CreateZone(std::string name, Platform::Vector3 position,
                                                 Platform::Vector2 size,
                                                 Platform::Ref<Platform::Transform> parent = {});
  Platform::Ref<Platform::Camera> CreateCamera(float size, Platform::Vector3 position);
  Platform::Ref<Platform::AudioClip> Clip(const std::string& name, float seconds = 0.5f);
  // A source of a clip of that name and length, not playing.
  Platform::Ref<Platform::AudioSource> Source(const std::string& name,
                                              Platform::Ref<Platform::Transform> parent,
                                              float seconds = 0.5f);
  // Names of the clips the scene's sources play now.
  std::vector<std::string> PlayingClips() const;
  // A primary pointer's event at a world point seen through the camera (pressed there too).
  std::shared_ptr<Platform::PointerEventData> PointerAt(
      const Platform::Ref<Platform::Camera>& camera, Platform::Vector3 world);

  std::shared_ptr<FakeHost> host;
};

}  // namespace Velmoor::App::Dino::Testing
