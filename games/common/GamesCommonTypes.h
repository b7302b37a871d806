#pragma once
// The shared game code's module, "Games_Common": the component types that several games'
// templates carry (the stroke engine's layers).

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Common {

void RegisterGamesCommonTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Common
