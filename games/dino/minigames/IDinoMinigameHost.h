#pragma once
// What the egg-care, hatching and cooking mini-games ask of the pet world's game controller. The
// mini-games keep a host for as long as they live; `DinoGameController` is served through
// DinoControllerMinigameHost, and the tests give a fake of their own.
//
// A host never throws: a configuration without a voice-over item for the language (nor
// "English") is logged by the host, which then answers null, and the mini-games go on silently.

#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/Object.h"

namespace Platform {
class AudioClip;
class GameObject;
}  // namespace Platform
namespace Quarn::Engine {
template <class T>
class AssetReference;
}

namespace Velmoor::App::Dino {

class DinoCookingPlace;
struct DinoLocalizationConfigItem;
struct Ingredient2Sprites;

class IDinoMinigameHost {
 public:
  virtual ~IDinoMinigameHost() = default;

  // The clip once on a pooled source; an empty reference plays nothing (an empty handle).
  virtual Quarn::Sound::AudioInfo PlayTutorialSound(
      const Quarn::Engine::AssetReference<Platform::AudioClip>& clip) = 0;
  // The voice-overs of the current language; null when the configuration has none.
  virtual const DinoLocalizationConfigItem* CurrentLocalizationItem() = 0;
  virtual const std::vector<Ingredient2Sprites>& IngredientBase() = 0;
  virtual int ExamplesPerCookingMiniGame() = 0;
  // The world's home button, which the cooking mini-game hides while it is open.
  virtual Platform::Ref<Platform::GameObject> HomeButtonObject() = 0;

  // Once per hatching.
  virtual void BornDino() = 0;
  // One more portion on the place; a null place means the scene's cooking place.
  virtual void FoodCookingCompleted(const Platform::Ref<DinoCookingPlace>& place) = 0;
  // The save remembers that cooking was done.
  virtual void CookingCompleted() = 0;
  virtual void FadeAndShowDinoGame() = 0;
};

}  // namespace Velmoor::App::Dino
