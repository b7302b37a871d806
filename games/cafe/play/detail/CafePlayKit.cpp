#include "games/cafe/play/detail/CafePlayKit.h"

#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeGameState.h"
#include "games/cafe/CafeStateData.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/Meal.h"
#include "games/cafe/flow/CafeViewController.h"
#include "games/cafe/flow/CafeViewInformer.h"

namespace Velmoor::Cafe::detail {

CafeGameState* CafePlayKit::Game() { return CafeGameState::Running(); }

Platform::Ref<CafeConfig> CafePlayKit::Config() {
  CafeGameState* game = Game();
  return game != nullptr ? game->Config() : Platform::Ref<CafeConfig>();
}

std::shared_ptr<CafeStateData> CafePlayKit::Data() {
  CafeGameState* game = Game();
  return game != nullptr ? game->Data() : nullptr;
}

void CafePlayKit::Flush() {
  if (CafeGameState* game = Game()) game->Flush();
}

Platform::Ref<CafeViewInformer> CafePlayKit::Screen() {
  CafeGameState* game = Game();
  if (game == nullptr || !game->ViewController()) return {};
  return game->ViewController()->Informer();
}

Platform::Ref<CookingIngredient> CafePlayKit::FindIngredient(
    const std::vector<Platform::Ref<CookingIngredient>>& ingredients, const std::string& name) {
  for (const auto& ingredient : ingredients) {
    if (ingredient && ingredient->Name == name) return ingredient;
  }
  return {};
}

std::string CafePlayKit::AssetName(const Platform::Ref<Meal>& meal) {
  return meal ? static_cast<const Platform::Object&>(*meal).Name() : std::string();
}

void CafePlayKit::Say(const Platform::Ref<Quarn::Sound::Sound>& speech) {
  if (const auto screen = Screen()) screen->PlayMentorSpeech(speech, {});
}

}  // namespace Velmoor::Cafe::detail
