#pragma once
// What the cooking and feeding views share: the running game (reached through the view's cafe
// controller), its save, its screen and its loaded ingredient assets, looked up the same way by
// both. Each gives none without a controller. Main thread only.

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
  using Controller = std::shared_ptr<CafeController>;

  static std::shared_ptr<CafeGameState> Game(const Controller& controller);
  static Platform::Ref<CafeConfig> Config(const Controller& controller);
  static std::shared_ptr<CafeStateData> Data(const Controller& controller);
  // The screen's view; none while the screen is not open.
  static Platform::Ref<CafeViewInformer> Screen(const Controller& controller);
  // The loaded ingredient asset of that name; none when none is loaded.
  static Platform::Ref<CookingIngredient> FindIngredient(
      const std::vector<Platform::Ref<CookingIngredient>>& ingredients, const std::string& name);
  // The meal's asset name (its table column and its key in UnlockedMeals), not its display name.
  static std::string AssetName(const Platform::Ref<Meal>& meal);
  // The mentor on the screen says it; nothing without the screen.
  static void Say(const Controller& controller, const Platform::Ref<Quarn::Sound::Sound>& speech);
};

}  // namespace Velmoor::Cafe::detail
