/*
 * Looks up a mini-game's view component and its stories, returning null when there is nothing to
 * find.
 */
#include "games/city/CitylifeConfig.h"

#include "games/city/flow/ICitylifeMinigame.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Random.h"

namespace Velmoor::App::Citylife {

const LocalizedMiniGameStorySettings::Clip* LocalizedMiniGameStorySettings::GetRandom() const {
  if (RandomStories.empty()) return nullptr;
  // The upper bound is exclusive: with three stories the index is 0, 1 or 2.
  return &RandomStories[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(RandomStories.size())))];
}

ICitylifeMinigameInformer* MiniGameConfig::Informer() const {
  if (!MiniGameInformer) return nullptr;
  // The interface is not itself a component type, so each behaviour on the template's root is
  // cast, and the first match wins.
  for (const Platform::Ref<Platform::MonoBehaviour>& component :
       MiniGameInformer->GetComponents<Platform::MonoBehaviour>())
    if (auto* informer = dynamic_cast<ICitylifeMinigameInformer*>(component.Get())) return informer;
  return nullptr;
}

const LocalizedMiniGameStorySettings* MiniGameConfig::FindStories(
    const std::string& language) const {
  for (const LocalizedMiniGameStorySettings& stories : LocalizedStories)
    if (stories.Language == language) return &stories;
  // A second pass, so an English entry listed first cannot win over the requested language further
  // down.
  for (const LocalizedMiniGameStorySettings& stories : LocalizedStories)
    if (stories.Language == "English") return &stories;
  return nullptr;
}

}  // namespace Velmoor::App::Citylife
