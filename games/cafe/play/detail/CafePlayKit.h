#pragma once
// What the cooking and feeding views share: the running game, its save and its loaded
// ingredient assets, looked up the same way by both. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Cafe {
class CafeConfig;
class CafeController;
class CafeGameState;
class CafeStateData;
class CafeViewInformer;
class CookingIngredient;
class Meal;
}  // namespace Velmoor::Cafe

namespace Velmoor::Cafe::detail {

struct CafePlayKit {
  // The running game state; none outside the game.
  static CafeGameState* Game();
  static Platform::Ref<CafeConfig> Config();
  // The saved record; none without a running game.
  static std::shared_ptr<CafeStateData> Data();
  static void Flush();
  // The screen's view; none while the screen is not open.
  static Platform::Ref<CafeViewInformer> Screen();
  // The loaded ingredient asset of that name; none when none is loaded.
  static Platform::Ref<CookingIngredient> FindIngredient(
      const std::vector<Platform::Ref<CookingIngredient>>& ingredients, const std::string& name);
  // The meal's asset name (its table column and its key in UnlockedMeals), not its display name.
  static std::string AssetName(const Platform::Ref<Meal>& meal);
  // The mentor on the screen says it; nothing without the screen.
  static void Say(const Platform::Ref<Quarn::Sound::Sound>& speech);
};

}  // namespace Velmoor::Cafe::detail
