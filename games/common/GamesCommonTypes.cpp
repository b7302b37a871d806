/*
 * Adds the Games_Common reflection module to a registry once: a repeated call finds the module and
 * returns with nothing added.
 */
#include "games/common/GamesCommonTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/common/cargo/CargoTypes.h"
#include "games/common/levelmap/LevelMapTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Common {

void RegisterGamesCommonTypes(Base::Reflection::Registry& registry) {
  if (registry.FindModule("Games_Common") != nullptr) return;
  // Sits after the guard, so an existing Games_Common skips the shell types as well.
  RegisterShellTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Games_Common", .references = {"Base", "Platform", "Quarn", "App_Assembly"}});
  RegisterLevelMapTypes(module);
  RegisterCargoTypes(module);
}

}  // namespace Velmoor::App::Common
