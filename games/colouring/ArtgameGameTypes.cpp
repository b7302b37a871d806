/*
 * Adds the game's reflection module to the registry once, after the registrations it builds on,
 * and fills it group by group.
 */
#include "games/colouring/ArtgameGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/colouring/detail/ArtgameTypeParts.h"
#include "games/common/GamesCommonTypes.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Artgame {

void RegisterArtgameGameTypes(Base::Reflection::Registry& registry) {
  // The module's presence serves as the done flag, so repeated calls change nothing.
  if (registry.FindModule("Artgame_Game_Assembly") != nullptr) return;
  // The shell, onboarding and common game types go in before this module is added, so that what it
  // refers to is registered first.
  RegisterShellTypes(registry);
  // The tutorial hand of the rooms.
  Onboarding::RegisterOnboardingTypes(registry);
  Common::RegisterGamesCommonTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Artgame_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding", "Games_Common"}});
  detail::RegisterArtgameModelTypes(module);
  detail::RegisterArtgameLayerTypes(module);
  detail::RegisterArtgameSceneTypes(module);
  detail::RegisterArtgameGalleryTypes(module);
  detail::RegisterArtgameDrawingTypes(module);
}

}  // namespace Velmoor::App::Artgame
