/*
 * Looks things up from a cafe controller one link at a time, giving an empty result as soon as a
 * link is missing, so callers such as Say test only the end of the chain.
 */
#include "games/cafe/play/detail/CafePlayKit.h"

#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeGameState.h"
#include "games/cafe/CafeStateData.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/Meal.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/CafeViewController.h"
#include "games/cafe/flow/CafeViewInformer.h"

namespace Velmoor::Cafe::detail {

std::shared_ptr<CafeGameState> CafePlayKit::Game(const Controller& controller) {
  return controller ? controller->GameState() : nullptr;
}

Platform::Ref<CafeConfig> CafePlayKit::Config(const Controller& controller) {
  return controller ? controller->Config() : Platform::Ref<CafeConfig>();
}

std::shared_ptr<CafeStateData> CafePlayKit::Data(const Controller& controller) {
  return controller ? controller->Data() : nullptr;
}

Platform::Ref<CafeViewInformer> CafePlayKit::Screen(const Controller& controller) {
  const auto game = Game(controller);
  // Both links are tested first, because the last step calls through the view controller.
  if (!game || !game->ViewController()) return {};
  return game->ViewController()->Informer();
}

Platform::Ref<CookingIngredient> CafePlayKit::FindIngredient(
    const std::vector<Platform::Ref<CookingIngredient>>& ingredients, const std::string& name) {
  // Empty entries are skipped, and when two ingredients share a name the first in the list wins.
  for (const auto& ingredient : ingredients) {
    if (ingredient && ingredient->Name == name) return ingredient;
  }
  return {};
}

std::string CafePlayKit::AssetName(const Platform::Ref<Meal>& meal) {
  // The cast makes the lookup of Name start in Platform::Object, so a member of the same name in
  // Meal cannot be picked instead.
  return meal ? static_cast<const Platform::Object&>(*meal).Name() : std::string();
}

void CafePlayKit::Say(const Controller& controller,
                      const Platform::Ref<Quarn::Sound::Sound>& speech) {
  if (const auto screen = Screen(controller)) screen->PlayMentorSpeech(speech, {});
}

}  // namespace Velmoor::Cafe::detail
