/*
 * Adds the game's module to the registry once and has three detail functions fill it.
 */
#include "games/bedtime_stories/BedtimeStoriesGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/bedtime_stories/detail/BedtimeStoriesTypeParts.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::BedtimeStories {

void RegisterBedtimeStoriesGameTypes(Base::Reflection::Registry& registry) {
  // A module already present ends the call, so repeated calls register nothing twice.
  if (registry.FindModule("BedtimeStories_Game_Assembly") != nullptr) return;
  // Types added below have shell bases, so the shell's types go in first.
  RegisterShellTypes(registry);
  Base::Reflection::ModuleBuilder module =
      registry.AddModule({.fullName = "BedtimeStories_Game_Assembly",
                          .references = {"Base", "Platform", "Quarn", "App_Assembly"}});
  detail::RegisterBedtimeStoriesStoryTypes(module);
  detail::RegisterBedtimeStoriesModelTypes(module);
  detail::RegisterBedtimeStoriesMenuTypes(module);
}

}  // namespace Velmoor::App::BedtimeStories
